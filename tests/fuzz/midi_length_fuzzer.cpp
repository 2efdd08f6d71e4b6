// The MIDI length reader: any bytes give no length or a finite length of zero or more seconds,
// the same from memory and from a file, and a file larger than a tune can be is not read.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "audio/midi_length.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbrix;
  using namespace tumbrix::fuzz;
  const std::optional<double> seconds =
      MidiLengthSeconds(std::span<const std::uint8_t>(data, size));
  if (seconds) Check(std::isfinite(*seconds) && *seconds >= 0, "a length that is no time");

  static FuzzFolder folder;
  folder.Clear();
  folder.Write("muziek/001 Fuzz.mid", std::string_view(reinterpret_cast<const char*>(data), size));
  const std::optional<double> fromFile =
      MidiFileLengthSeconds(folder.AppPath() + "muziek/001 Fuzz.mid");
  Check(fromFile.has_value() == seconds.has_value() && (!seconds || *fromFile == *seconds),
        "the file reads differently from its bytes");
  folder.CheckOnly({"muziek", "muziek/001 Fuzz.mid"});
  return 0;
}
