// A fresh program folder per test: <parent>/game/, removed again with its parent, so a test can
// also check that nothing was written beside the program folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tumbrix::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tumbrix-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    parent_ = pattern;
    std::filesystem::create_directory(parent_ / "game");
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(parent_ / "game", std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(parent_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The program folder, and the same with its trailing "/" as the game uses it.
  std::filesystem::path path() const { return parent_ / "game"; }
  std::string AppPath() const { return path().string() + "/"; }
  std::filesystem::path Parent() const { return parent_; }

  // Writes a file below the program folder, making the folders on its way.
  void Write(const std::string& relative, const std::string& bytes) const {
    const auto file = path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
  void WriteBytes(const std::string& relative, const std::vector<unsigned char>& bytes) const {
    Write(relative, std::string(bytes.begin(), bytes.end()));
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(path() / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& relative) const {
    return std::filesystem::exists(path() / relative);
  }
  // Every entry below the parent, relative to it, in order.
  std::vector<std::string> AllEntries() const {
    std::vector<std::string> entries;
    for (const auto& e : std::filesystem::recursive_directory_iterator(parent_)) {
      entries.push_back(std::filesystem::relative(e.path(), parent_).string());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  }

 private:
  std::filesystem::path parent_;
};

}  // namespace tumbrix::testing
