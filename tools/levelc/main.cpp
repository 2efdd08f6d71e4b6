// levelc: compiles level sources into ".bal" files, and their hints into a ".hint" file beside
// each (none for a level without a hint).
//   levelc SOURCE.txt OUTPUT.bal
#include <filesystem>
#include <iostream>
#include <optional>

#include "files/file_io.h"
#include "game/level_source.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  if (tumbrix::ReplaceFile(path.string(), bytes)) return true;
  std::cerr << path.string() << ": cannot write\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: levelc SOURCE.txt OUTPUT.bal\n";
    return 2;
  }
  // One byte more than a source can hold is enough to refuse a larger file.
  const std::optional<std::string> text =
      tumbrix::ReadFileBytes(argv[1], tumbrix::kMaxLevelSourceBytes + 1);
  if (!text) {
    std::cerr << argv[1] << ": cannot read\n";
    return 1;
  }
  tumbrix::LevelSource level;
  std::string error;
  if (!tumbrix::ParseLevelSource(*text, level, error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  const auto bytes = tumbrix::CompileLevel(level);
  if (!WriteFile(argv[2], std::string(bytes.begin(), bytes.end()))) return 1;
  // The hint's file goes with the level file; a hint taken out of the source takes it away.
  const std::filesystem::path hintPath = std::filesystem::path(argv[2]).replace_extension(".hint");
  const std::string hint = tumbrix::FormatLevelHint(level);
  if (hint.empty()) {
    std::error_code ignored;
    std::filesystem::remove(hintPath, ignored);
    return 0;
  }
  return WriteFile(hintPath, hint) ? 0 : 1;
}
