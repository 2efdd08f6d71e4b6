#include "files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "files/codepage.h"

namespace tumbrix {

namespace fs = std::filesystem;

namespace {

// A file descriptor closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { Close(); }
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool Close() {
    if (fd_ < 0) return true;
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Copies the old file's bytes [from, to) to out.
bool CopyRange(int in, int out, off_t from, off_t to) {
  char buffer[65536];
  while (from < to) {
    const auto want = std::min(sizeof buffer, static_cast<std::size_t>(to - from));
    const ssize_t n = ::pread(in, buffer, want, from);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;  // the old file shrank meanwhile
    if (!WriteAll(out, buffer, static_cast<std::size_t>(n))) return false;
    from += n;
  }
  return true;
}

// A link is followed, so that the file it points to is replaced and the link stays.
std::optional<fs::path> WriteTarget(const std::string& path) {
  std::error_code ec;
  if (!fs::is_symlink(fs::path(path), ec)) return fs::path(path);
  fs::path target = fs::canonical(fs::path(path), ec);
  if (ec) return std::nullopt;
  return target;
}

// A temporary file beside target that no other writer uses; its name ends in ".tmp" and starts
// with a dot, so no reader of the folder takes it for one of the game's files.
// The file's own name is cut so that the temporary name stays within a name's 255 bytes.
Fd CreateTemporary(const fs::path& target, std::string& name) {
  static std::atomic<unsigned> counter = 0;
  const std::string base = target.filename().string().substr(0, 200);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = (target.parent_path() / ("." + base + "." + std::to_string(::getpid()) + "." +
                                    std::to_string(++counter) + ".tmp"))
               .string();
    Fd fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() >= 0 || errno != EEXIST) return fd;
  }
  return Fd();
}

// The rename itself reaches the disk only with its folder.
void SyncFolder(const fs::path& folder) {
  Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

// What a write does to the old file's bytes.
enum class Old { Drop, Keep, KeepAndMustExist };
constexpr off_t kAtEnd = -1;

// The new file: the old file's bytes before offset (zeros where it ends before offset), then
// bytes, then the old file's bytes after them; or only bytes when the old ones are dropped.
// Built in a temporary file, flushed, and renamed over the old one.
bool Rewrite(const std::string& path, off_t offset, std::string_view bytes, Old old) {
  const std::optional<fs::path> target = WriteTarget(path);
  if (!target || offset < kAtEnd) return false;

  Fd in(::open(target->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (in.get() >= 0) {
    if (::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // A file we may not write keeps its contents, even where the folder would allow a rename.
    if (::access(target->c_str(), W_OK) != 0) return false;
  } else if (errno != ENOENT || old == Old::KeepAndMustExist) {
    return false;
  }
  const off_t oldSize = in.get() >= 0 && old != Old::Drop ? info.st_size : 0;
  if (offset == kAtEnd) offset = oldSize;
  const off_t after = offset + static_cast<off_t>(bytes.size());

  std::string temporary;
  Fd out = CreateTemporary(*target, temporary);
  if (out.get() < 0) return false;
  bool ok = in.get() < 0 || ::fchmod(out.get(), info.st_mode & 07777) == 0;
  ok = ok && CopyRange(in.get(), out.get(), 0, std::min(offset, oldSize));
  if (ok && oldSize < offset) {
    ok = ::ftruncate(out.get(), offset) == 0 && ::lseek(out.get(), offset, SEEK_SET) == offset;
  }
  ok = ok && WriteAll(out.get(), bytes.data(), bytes.size());
  ok = ok && CopyRange(in.get(), out.get(), after, oldSize);
  ok = ok && ::fsync(out.get()) == 0;
  ok = out.Close() && ok;
  ok = ok && ::rename(temporary.c_str(), target->c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(target->parent_path());
  return true;
}

}  // namespace

bool IsPlainFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
  // Not blocking on a pipe's open; such a file is refused right after.
  Fd in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (in.get() < 0 || ::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  std::string bytes;
  char buffer[4096];
  while (bytes.size() < maxBytes) {
    const ssize_t n = ::read(in.get(), buffer, std::min(sizeof buffer, maxBytes - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

bool WriteInPlace(const std::string& path, const std::string& bytes) {
  return Rewrite(path, 0, bytes, Old::Keep);
}

bool WriteByteAt(const std::string& path, long offset, unsigned char value) {
  if (offset < 0) return false;
  const char byte = static_cast<char>(value);
  return Rewrite(path, offset, std::string_view(&byte, 1), Old::KeepAndMustExist);
}

bool AppendToFile(const std::string& path, const std::string& bytes) {
  return Rewrite(path, kAtEnd, bytes, Old::Keep);
}

bool ReplaceFile(const std::string& path, const std::string& bytes) {
  return Rewrite(path, 0, bytes, Old::Drop);
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(fs::path(folder), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> FindFileNoCase(const std::string& folder, const std::string& name) {
  const std::string wanted = FoldCase(name);
  for (const std::string& entry : ListFiles(folder)) {
    if (FoldCase(entry) == wanted) return entry;
  }
  return std::nullopt;
}

}  // namespace tumbrix
