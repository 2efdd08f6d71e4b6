// A fresh program folder per test: <parent>/game/, removed again with its parent.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tumbrix {

// Each instance owns its own parent folder, made by mkdtemp under the system temp directory, with
// the program folder "game" inside it. Copying is deleted so that only one destructor ever removes
// that folder.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tumbrix-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place, so pattern becomes the real path. On failure
    // the test is marked failed but construction carries on.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    parent_ = pattern;
    std::filesystem::create_directory(parent_ / "game");
  }
  ~TempFolder() {
    std::error_code ec;
    // Gives the owner full rights on "game" again before removal, so a test that locked the folder
    // still gets cleaned up. Errors go to ec, so the destructor does not throw.
    std::filesystem::permissions(parent_ / "game", std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(parent_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The program folder with its trailing "/".
  std::string AppPath() const { return (parent_ / "game").string() + "/"; }
  std::filesystem::path Parent() const { return parent_; }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(AppPath() + name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(AppPath() + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& name) const {
    return std::filesystem::exists(AppPath() + name);
  }
  // Every entry below the parent, relative to it, in order.
  std::vector<std::string> AllEntries() const {
    std::vector<std::string> entries;
    // The recursive order is unspecified, hence the sort below. The list includes "game" itself.
    for (const auto& e : std::filesystem::recursive_directory_iterator(parent_)) {
      entries.push_back(std::filesystem::relative(e.path(), parent_).string());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  }

 private:
  std::filesystem::path parent_;
};

}  // namespace tumbrix
