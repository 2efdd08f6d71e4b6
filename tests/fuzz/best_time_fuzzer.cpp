// Best-time files: any bytes give times of one byte each, 255 past a short file's end; the best
// of all players is the lowest time above 0. Storing a time under any name, however strange,
// writes only that player's own record file in the program folder, as one whole 75-byte head
// with the old tail kept, and only when it improves on the stored time.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/best_times.h"
#include "files/file_io.h"
#include "fuzz_folder.h"

namespace {

int TimeIn(const std::string& bytes, int level) {
  const auto k = static_cast<std::size_t>(level - 1);
  return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 255;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbrix;
  using namespace tumbrix::fuzz;
  static FuzzFolder folder;
  folder.Clear();
  FuzzedDataProvider in(data, size);
  const std::string name = in.ConsumeRandomLengthString(300);
  const int level = in.ConsumeIntegralInRange<int>(-1, 77);
  const int seconds = in.ConsumeIntegralInRange<int>(-2, 300);
  const std::string other = in.ConsumeRandomLengthString(200);
  const std::string file = in.ConsumeRemainingBytesAsString();
  folder.Write("Fuzz.rec", file);
  folder.Write("Other.REC", other);

  const bool isLevel = level >= 1 && level <= 75;
  const int own = ReadOwnBestTime(folder.AppPath(), "fuzz", level);
  Check(own == (isLevel ? TimeIn(file, level) : 255), "the own best time misread");
  const int absolute = ReadAbsoluteBestTime(folder.AppPath(), level);
  int expected = 255;
  for (const std::string* bytes : {&file, &other}) {
    const int t = isLevel ? TimeIn(*bytes, level) : 255;
    if (t > 0 && t < expected) expected = t;
  }
  Check(absolute == expected, "the absolute best time misread");

  // The record file this name has or would get, if any.
  const bool portable = IsPortableFileName(name);
  std::string path;
  if (portable) {
    const auto found = FindFileNoCase(folder.AppPath(), name + ".rec");
    path = found ? *found : name + ".rec";
  }
  const std::string before = portable ? folder.Read(path) : "";
  const int ownBefore = portable ? ReadOwnBestTime(folder.AppPath(), name, level) : 255;
  const RecordOutcome outcome = RecordLevelTime(folder.AppPath(), name, level, seconds);

  const bool valid = isLevel && seconds >= 1 && seconds < 255;
  if (!valid) Check(outcome == RecordOutcome{}, "an impossible time broke a record");
  if (outcome.kind == RecordKind::Absolute) {
    Check(outcome.oldTime == absolute && seconds < absolute, "a wrong absolute record");
  }
  if (outcome.kind == RecordKind::Own) {
    Check(outcome.oldTime == ownBefore && seconds < ownBefore &&
              (seconds >= absolute || absolute == 255),
          "a wrong own record");
  }
  const bool stores = portable && valid && seconds < ownBefore;
  std::set<std::string> allowed{"Fuzz.rec", "Other.REC"};
  if (stores) {
    allowed.insert(path);
    const std::string after = folder.Read(path);
    std::string head = before.substr(0, 75);
    head.resize(75, '\xFF');
    head[static_cast<std::size_t>(level - 1)] = static_cast<char>(seconds);
    const std::string tail = before.size() > 75 ? before.substr(75) : "";
    Check(after == head + tail,
          "the record file was not written as its old bytes with the new time");
    Check(ReadOwnBestTime(folder.AppPath(), name, level) == seconds,
          "a stored time does not read back");
  } else if (portable && folder.Exists(path)) {
    Check(folder.Read(path) == before, "a record file changed without a better time");
  }
  folder.CheckOnly(allowed);
  return 0;
}
