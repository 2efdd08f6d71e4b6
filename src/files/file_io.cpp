#include "files/file_io.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "files/codepage.h"

namespace tumbrix {

namespace fs = std::filesystem;

namespace {

bool WriteAndClose(std::FILE* f, const std::string& bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && written;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::path(path), ec);
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  std::size_t n = 0;
  while (bytes.size() < maxBytes &&
         (n = std::fread(buffer, 1, std::min(sizeof buffer, maxBytes - bytes.size()), f)) > 0) {
    bytes.append(buffer, n);
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;
  return bytes;
}

bool WriteInPlace(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "r+b");
  // "wb" truncates, so it is only used for a file that is not there yet.
  if (f == nullptr && !Exists(path)) f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  return WriteAndClose(f, bytes);
}

bool WriteByteAt(const std::string& path, long offset, unsigned char value) {
  std::FILE* f = std::fopen(path.c_str(), "r+b");
  if (f == nullptr) return false;
  if (std::fseek(f, offset, SEEK_SET) != 0) {
    std::fclose(f);
    return false;
  }
  return WriteAndClose(f, std::string(1, static_cast<char>(value)));
}

bool AppendToFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (f == nullptr) return false;
  return WriteAndClose(f, bytes);
}

bool ReplaceFile(const std::string& path, const std::string& bytes) {
  if (Exists(path)) {
    // A file we may not write keeps its contents, even where the folder would allow a rename.
    std::FILE* probe = std::fopen(path.c_str(), "r+b");
    if (probe == nullptr) return false;
    std::fclose(probe);
  }
  const std::string temporary = path + ".new";
  std::FILE* f = std::fopen(temporary.c_str(), "wb");
  if (f == nullptr) return false;
  std::error_code ec;
  if (!WriteAndClose(f, bytes)) {
    fs::remove(fs::path(temporary), ec);
    return false;
  }
  fs::rename(fs::path(temporary), fs::path(path), ec);
  if (ec) {
    fs::remove(fs::path(temporary), ec);
    return false;
  }
  return true;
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
