// A program folder for fuzz targets: <parent>/game/, made once per process on a memory file
// system when there is one (every save flushes to the disk, which would slow the run a
// hundredfold), emptied before each input, and checked after it: nothing may appear beside
// the program folder, and inside it only the files the game owns.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace tumbrix::fuzz {

// Stops the run with a message: the fuzzer reports the input that led here.
[[noreturn]] inline void Broken(std::string_view what) {
  std::fprintf(stderr, "broken promise: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}
inline void Check(bool holds, std::string_view what) {
  if (!holds) Broken(what);
}

class FuzzFolder {
 public:
  FuzzFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "tumbrix-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Broken("cannot make a temporary folder");
    parent_ = pattern;
    std::filesystem::create_directory(parent_ / "game");
  }
  ~FuzzFolder() {
    std::error_code ec;
    std::filesystem::remove_all(parent_, ec);
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;

  std::string AppPath() const { return (parent_ / "game").string() + "/"; }

  // Empties the program folder.
  void Clear() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(parent_ / "game", ec)) {
      std::filesystem::remove_all(entry.path(), ec);
    }
  }
  void Write(const std::string& relative, std::string_view bytes) const {
    const auto file = parent_ / "game" / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(parent_ / "game" / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& relative) const {
    std::error_code ec;
    return std::filesystem::exists(parent_ / "game" / relative, ec);
  }

  // Nothing beside the program folder, and in it (folders included, relative to it) only the
  // entries allowed: no temporary file left behind, no file under another name.
  void CheckOnly(const std::set<std::string>& allowed) const {
    for (const auto& entry : std::filesystem::directory_iterator(parent_)) {
      Check(entry.path().filename() == "game", "a file was written beside the program folder");
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(parent_ / "game")) {
      const std::string name = std::filesystem::relative(entry.path(), parent_ / "game").string();
      if (allowed.count(name) == 0) {
        Broken("unexpected file in the program folder: " + name);
      }
    }
  }

 private:
  std::filesystem::path parent_;
};

}  // namespace tumbrix::fuzz
