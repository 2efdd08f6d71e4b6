// "levels.dat": any bytes give one flag a level, true exactly where the file's byte is not 0,
// false past its end; saving writes 0 or 1 a level over the old start and keeps the old tail.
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
  // The Dutch default file: "levels.dat" is read only beside a settings file.
  folder.Write("Instel.dat", std::string("\x08Speler 1\x08Speler 2\x01\x00\x00\x02\x02\x00\x01"
                                         "\x01\x01\x01\x00\x01\x01\x64\x64\x4b",
                                         34));
  folder.Write("levels.dat", bytes);

  Settings settings;
  LoadSettings(settings, folder.AppPath(), true);
  CheckSettingRanges(settings);
  for (std::size_t k = 1; k <= 75; ++k) {
    Check(settings.LevelReached[k] == (k <= size && data[k - 1] != 0), "a level flag misread");
  }
  folder.CheckOnly({"Instel.dat", "levels.dat"});
  CheckSaveRoundTrip(folder, settings);
  return 0;
}
