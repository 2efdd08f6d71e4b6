// "scores.dat": any bytes give ten names on one line each, no longer than a name can be, and
// ten scores; the list saved from them reads back to the same file, and entering a score keeps
// the list in its order. Only "scores.dat" is ever written.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/codepage.h"
#include "files/high_scores.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbrix;
  using namespace tumbrix::fuzz;
  static FuzzFolder folder;
  folder.Clear();
  folder.Write("scores.dat", std::string_view(reinterpret_cast<const char*>(data), size));

  HighScoreList list = LoadHighScores(folder.AppPath());
  for (const std::string& name : list.names) {
    const std::string bytes = Utf8ToCp1252(name);
    Check(bytes.size() <= 255, "a name longer than a name can be");
    Check(bytes.find_first_of("\r\n") == std::string::npos, "a name across lines");
  }
  folder.CheckOnly({"scores.dat"});

  // Saved, read and saved again: the same file, twenty lines.
  Check(SaveHighScores(folder.AppPath(), list), "the list could not be saved");
  const std::string first = folder.Read("scores.dat");
  std::size_t lines = 0;
  for (std::size_t i = 0; i + 1 < first.size(); ++i)
    lines += first[i] == '\r' && first[i + 1] == '\n';
  Check(lines == 20 && first.size() >= 2 && first.compare(first.size() - 2, 2, "\r\n") == 0,
        "the saved file is not twenty whole lines");
  const HighScoreList back = LoadHighScores(folder.AppPath());
  Check(back.values == list.values, "saved scores read back differently");
  Check(SaveHighScores(folder.AppPath(), back) && folder.Read("scores.dat") == first,
        "a saved list does not read back to the same file");

  // A score entered goes below every entry that is not lower than it; a list in order stays so.
  bool ordered = true;
  for (std::size_t i = 1; i < list.values.size(); ++i)
    ordered = ordered && list.values[i - 1] >= list.values[i];
  const long long near =
      static_cast<long long>(list.values[size % 10]) + static_cast<long long>(size % 3) - 1;
  const int score = static_cast<int>(std::clamp<long long>(near, INT_MIN, INT_MAX));
  AddHighScore(list, "Fuzz", score);
  if (ordered) {
    for (std::size_t i = 1; i < list.values.size(); ++i) {
      Check(list.values[i - 1] >= list.values[i], "entering a score broke the order");
    }
  }
  folder.CheckOnly({"scores.dat"});
  return 0;
}
