// levelc: compiles level sources into ".bal" files.
//   levelc SOURCE.txt OUTPUT.bal
#include <fstream>
#include <iostream>
#include <optional>

#include "files/file_io.h"
#include "game/level_source.h"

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
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}
