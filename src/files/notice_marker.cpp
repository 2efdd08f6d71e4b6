#include "files/notice_marker.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "files/codepage.h"
#include "files/file_io.h"

namespace tumbrix {

bool NoticeMarkerExists(const std::string& dataFolder) {
  // A file that can be opened for reading, even an empty one; a folder of that name is none.
  const std::string path = dataFolder + kNoticeMarker;
  std::error_code ec;
  if (std::filesystem::is_directory(std::filesystem::path(path), ec)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

bool WriteNoticeMarker(const std::string& dataFolder) {
  const std::string text = Utf8ToCp1252(
      "Tumbrix 2004 is gratis! Kopiëer het spel voor al je vrienden!\r\n"
      "Tumbrix 2004 is free! Copy this game for all your friends!\r\n");
  return ReplaceFile(dataFolder + kNoticeMarker, text);
}

bool RemoveNoticeMarker(const std::string& dataFolder) {
  std::error_code ec;
  std::filesystem::remove(std::filesystem::path(dataFolder + kNoticeMarker), ec);
  return !ec;
}

}  // namespace tumbrix
