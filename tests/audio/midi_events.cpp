/*
 * Parses a standard MIDI file's header and track chunks into flat lists of note-ons, controller,
 * program and pitch-bend events and text-like meta events, plus the first tempo, a meter and a
 * count of later tempo events. ReadMidiEvents walks each declared track with a bounded Reader,
 * keeping running status and an absolute tick per track. It then stable-sorts each list by tick,
 * so events from all tracks interleave while events at the same tick keep their file order. Text
 * looks up a key among the resulting text events.
 */
#include "midi_events.h"

#include <algorithm>

namespace tumbrix::test {
namespace {

// Cursor over d: at advances as bytes are consumed, and end limits Left and VarLen to one chunk.
struct Reader {
  const std::vector<std::uint8_t>& d;
  std::size_t at, end;
  bool Left(std::size_t n) const { return at + n <= end; }
  std::uint32_t Big(int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | d[at++];
    return v;
  }
  // Seven bits per byte, with the high bit meaning more bytes follow, and at most four bytes: 0x81
  // 0x00 gives 128. Stops early at end and returns the bits read so far.
  std::uint32_t VarLen() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4 && at < end; ++i) {
      const std::uint8_t b = d[at++];
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) break;
    }
    return v;
  }
};

}  // namespace

std::string MidiEvents::Text(const std::string& key) const {
  for (const MidiText& t : texts) {
    // Only type 1 events count, and the key must be followed by a space. rfind from position 0
    // only tests the prefix.
    if (t.type == 1 && t.text.rfind(key + " ", 0) == 0) return t.text.substr(key.size() + 1);
  }
  return "";
}

std::optional<MidiEvents> ReadMidiEvents(const std::vector<std::uint8_t>& file) {
  // Fewer than 14 bytes cannot hold the header's id, length and three 16-bit fields.
  if (file.size() < 14 || std::string(file.begin(), file.begin() + 4) != "MThd")
    return std::nullopt;
  // Header fields start at byte 8, after the id and length. The first field, the format, is read
  // and discarded.
  Reader header{file, 8, file.size()};
  header.Big(2);
  const std::uint32_t tracks = header.Big(2);
  MidiEvents out;
  out.division = int(header.Big(2));
  bool tempoSeen = false;
  // Chunks are taken in order from byte 14, each one an 8-byte header followed by length bytes.
  std::size_t at = 14;
  for (std::uint32_t t = 0; t < tracks; ++t) {
    if (at + 8 > file.size()) return std::nullopt;
    Reader chunk{file, at + 4, file.size()};
    const std::uint32_t length = chunk.Big(4);
    // The event reader is clipped to the file, so a declared length past the end only shortens the
    // chunk.
    Reader r{file, at + 8, std::min(file.size(), at + 8 + length)};
    at += 8 + length;
    std::uint32_t tick = 0;
    std::uint8_t status = 0;
    while (r.at < r.end) {
      tick += r.VarLen();
      if (!r.Left(1)) return std::nullopt;
      // A byte with the high bit set is a new status. Otherwise the previous status is reused and
      // the byte is data.
      if (file[r.at] & 0x80) status = file[r.at++];
      if (status == 0xFF) {
        if (!r.Left(1)) return std::nullopt;
        const int type = file[r.at++];
        const std::uint32_t size = r.VarLen();
        if (!r.Left(size)) return std::nullopt;
        const std::string data(file.begin() + std::ptrdiff_t(r.at),
                               file.begin() + std::ptrdiff_t(r.at + size));
        r.at += size;
        // Every tempo after the first is counted. Only the first 3-byte tempo sets
        // quartersPerMinute: 500000 µs per quarter gives 120.
        if (type == 0x51 && tempoSeen) ++out.tempoChanges;
        if (type == 0x51 && size == 3 && !tempoSeen) {
          const auto* p = reinterpret_cast<const unsigned char*>(data.data());
          out.quartersPerMinute = 60000000.0 / double((p[0] << 16) | (p[1] << 8) | p[2]);
          tempoSeen = true;
        } else if (type == 0x58 && size >= 2) {
          out.meterNumerator = static_cast<unsigned char>(data[0]);
          // The denominator is stored as a power of two, so 3 becomes 8.
          out.meterDenominator = 1 << static_cast<unsigned char>(data[1]);
        } else if (type == 1 || type == 3 || type == 6) {
          out.texts.push_back({tick, type, data});
        }
        // End of track stops this track, and any remaining bytes of the chunk are ignored.
        if (type == 0x2F) break;
        continue;
      }
      if (status == 0xF0 || status == 0xF7) {
        // Sysex data is skipped whole, by its length.
        r.at += r.VarLen();
        continue;
      }
      // Program change and channel pressure carry one data byte, and the other channel messages
      // carry two.
      const int kind = status >> 4, size = (kind == 0xC || kind == 0xD) ? 1 : 2;
      if (!r.Left(std::size_t(size))) return std::nullopt;
      // A note-on with velocity 0 acts as a note-off and is not recorded.
      if (kind == 0x9 && file[r.at + 1] > 0) out.notes.push_back({tick, status & 0x0F, file[r.at]});
      if (kind == 0xB)
        out.controls.push_back({tick, status & 0x0F, kind, file[r.at], file[r.at + 1]});
      if (kind == 0xC) out.controls.push_back({tick, status & 0x0F, kind, file[r.at], 0});
      if (kind == 0xE) {
        // 14-bit bend, low 7 bits first, centred on zero: 0x00 0x40 gives 8192 - 8192 = 0.
        out.controls.push_back(
            {tick, status & 0x0F, kind, 0, ((file[r.at + 1] << 7) | file[r.at]) - 8192});
      }
      r.at += std::size_t(size);
    }
  }
  std::stable_sort(out.notes.begin(), out.notes.end(),
                   [](const MidiNote& a, const MidiNote& b) { return a.tick < b.tick; });
  std::stable_sort(out.controls.begin(), out.controls.end(),
                   [](const MidiControl& a, const MidiControl& b) { return a.tick < b.tick; });
  std::stable_sort(out.texts.begin(), out.texts.end(),
                   [](const MidiText& a, const MidiText& b) { return a.tick < b.tick; });
  return out;
}

}  // namespace tumbrix::test
