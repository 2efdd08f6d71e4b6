// The playing time of a standard MIDI file, taken from its own tempo map. The mixer cannot
// tell a MIDI tune's length or position, so the music player times its repeats with this.
// Plain C++: no SDL here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tumbrix {

// Seconds from the start of the tune to its last event (the latest end of track), or nothing
// when the data is not a standard MIDI file of format 0 or 1 that can be read to its end.
// Tempo changes in any track apply to all tracks; the default tempo is 120 beats a minute.
std::optional<double> MidiLengthSeconds(std::span<const std::uint8_t> data);

// The same for a file; nothing when it cannot be read, is not a plain file or is larger than a
// tune can be (16 MiB).
std::optional<double> MidiFileLengthSeconds(const std::string& path);

}  // namespace tumbrix
