// "Instel.dat": any bytes load into settings that are all in their ranges; saving them writes
// the layout over the old file's start and keeps its tail, and loading that gives the same
// settings back. Only the two settings files are ever written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/settings_file.h"
#include "fuzz_folder.h"
#include "settings_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbrix;
  using namespace tumbrix::fuzz;
  static FuzzFolder folder;
  folder.Clear();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  folder.Write("Instel.dat", bytes);
  folder.Write("levels.dat", std::string(75, '\x01'));

  Settings settings;
  LoadSettings(settings, folder.AppPath(), size % 2 == 0);
  CheckSettingRanges(settings);
  for (int k = 1; k <= 75; ++k) Check(settings.LevelReached[k], "levels.dat was not read");
  folder.CheckOnly({"Instel.dat", "levels.dat"});
  Check(folder.Read("Instel.dat") == bytes, "loading changed the file");

  CheckSaveRoundTrip(folder, settings);
  return 0;
}
