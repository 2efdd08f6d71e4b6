#include "audio/midi_length.h"

#include <algorithm>
#include <vector>

#include "files/file_io.h"

namespace tumbrix {
namespace {

constexpr std::uint32_t kDefaultTempo = 500000;  // microseconds a quarter note: 120 bpm
constexpr std::size_t kLargestFile = 16u << 20;

struct TempoChange {
  std::uint64_t tick;
  std::uint32_t microsPerQuarter;
};

// A bounds-checked reader over one chunk of the file. Every read reports failure instead of
// stepping past the end, so a truncated or corrupt file ends in "unknown".
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  std::size_t Left() const { return bytes_.size() - pos_; }

  bool Byte(std::uint8_t& out) {
    if (AtEnd()) return false;
    out = bytes_[pos_++];
    return true;
  }
  bool Peek(std::uint8_t& out) const {
    if (AtEnd()) return false;
    out = bytes_[pos_];
    return true;
  }
  bool BigEndian(int count, std::uint32_t& out) {
    out = 0;
    for (int i = 0; i < count; ++i) {
      std::uint8_t b;
      if (!Byte(b)) return false;
      out = (out << 8) | b;
    }
    return true;
  }
  // Variable-length quantity: at most four bytes of seven bits.
  bool VarLen(std::uint32_t& out) {
    out = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b;
      if (!Byte(b)) return false;
      out = (out << 7) | (b & 0x7Fu);
      if ((b & 0x80u) == 0) return true;
    }
    return false;
  }
  bool Skip(std::size_t count) {
    if (count > Left()) return false;
    pos_ += count;
    return true;
  }
  std::span<const std::uint8_t> Take(std::size_t count) {
    auto part = bytes_.subspan(pos_, count);
    pos_ += count;
    return part;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

bool ChunkId(Reader& r, std::uint32_t& id) { return r.BigEndian(4, id); }
constexpr std::uint32_t Id(const char (&s)[5]) {
  return (std::uint32_t(std::uint8_t(s[0])) << 24) | (std::uint32_t(std::uint8_t(s[1])) << 16) |
         (std::uint32_t(std::uint8_t(s[2])) << 8) | std::uint32_t(std::uint8_t(s[3]));
}

// Walks one track, collecting its tempo changes; returns the tick of its last event.
std::optional<std::uint64_t> ReadTrack(Reader track, std::vector<TempoChange>& tempos) {
  std::uint64_t tick = 0;
  std::uint8_t running = 0;  // 0: no running status
  while (!track.AtEnd()) {
    std::uint32_t delta;
    if (!track.VarLen(delta)) return std::nullopt;
    tick += delta;

    std::uint8_t status;
    if (!track.Peek(status)) return std::nullopt;
    if (status & 0x80u) {
      track.Skip(1);
    } else {
      if (running == 0) return std::nullopt;  // a data byte with nothing to repeat
      status = running;
    }

    if (status < 0xF0) {  // channel message
      running = status;
      const std::uint8_t kind = status & 0xF0u;
      if (!track.Skip(kind == 0xC0 || kind == 0xD0 ? 1 : 2)) return std::nullopt;
    } else if (status == 0xF0 || status == 0xF7) {  // sysex: skipped
      running = 0;
      std::uint32_t length;
      if (!track.VarLen(length) || !track.Skip(length)) return std::nullopt;
    } else if (status == 0xFF) {  // meta event
      running = 0;
      std::uint8_t type;
      std::uint32_t length;
      if (!track.Byte(type) || !track.VarLen(length) || length > track.Left()) return std::nullopt;
      auto data = track.Take(length);
      if (type == 0x2F) return tick;  // end of track
      if (type == 0x51 && length == 3) {
        const std::uint32_t tempo = (std::uint32_t(data[0]) << 16) | (data[1] << 8) | data[2];
        if (tempo > 0) tempos.push_back({tick, tempo});
      }
    } else {
      return std::nullopt;  // real-time and common messages do not belong in a file
    }
  }
  return tick;  // no end-of-track event: the chunk's end ends the track
}

double TicksToSeconds(std::uint64_t endTick, std::vector<TempoChange> tempos,
                      std::uint32_t ticksPerQuarter) {
  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
  double micros = 0;
  std::uint64_t tick = 0;
  std::uint32_t tempo = kDefaultTempo;
  for (const TempoChange& change : tempos) {
    if (change.tick >= endTick) break;
    micros += double(change.tick - tick) * tempo / ticksPerQuarter;
    tick = change.tick;
    tempo = change.microsPerQuarter;
  }
  micros += double(endTick - tick) * tempo / ticksPerQuarter;
  return micros / 1e6;
}

}  // namespace

std::optional<double> MidiLengthSeconds(std::span<const std::uint8_t> data) {
  Reader file(data);
  std::uint32_t id, length, format, trackCount, division;
  if (!ChunkId(file, id) || id != Id("MThd") || !file.BigEndian(4, length) || length < 6 ||
      length > file.Left()) {
    return std::nullopt;
  }
  Reader header(file.Take(length));
  header.BigEndian(2, format);
  header.BigEndian(2, trackCount);
  header.BigEndian(2, division);
  if (format > 1 || trackCount == 0 || division == 0) return std::nullopt;

  std::vector<TempoChange> tempos;
  std::uint64_t endTick = 0;
  std::uint32_t tracksRead = 0;
  while (tracksRead < trackCount) {
    if (!ChunkId(file, id) || !file.BigEndian(4, length) || length > file.Left()) {
      return std::nullopt;
    }
    Reader chunk(file.Take(length));
    if (id != Id("MTrk")) continue;  // unknown chunks are skipped
    auto trackEnd = ReadTrack(chunk, tempos);
    if (!trackEnd) return std::nullopt;
    endTick = std::max(endTick, *trackEnd);
    ++tracksRead;
  }

  if (division & 0x8000u) {  // SMPTE time: frames a second and ticks a frame; tempo does not apply
    const int fps = -static_cast<std::int8_t>(division >> 8);
    const int ticksPerFrame = division & 0xFF;
    if (fps <= 0 || ticksPerFrame == 0) return std::nullopt;
    const double framesPerSecond = fps == 29 ? 29.97 : fps;
    return double(endTick) / (framesPerSecond * ticksPerFrame);
  }
  return TicksToSeconds(endTick, std::move(tempos), division);
}

std::optional<double> MidiFileLengthSeconds(const std::string& path) {
  // One byte more than a tune may have tells a larger file, which is not read further.
  const std::optional<std::string> bytes = ReadFileBytes(path, kLargestFile + 1);
  if (!bytes || bytes->size() > kLargestFile) return std::nullopt;
  return MidiLengthSeconds(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
}

}  // namespace tumbrix
