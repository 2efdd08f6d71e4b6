// A look-ahead peak limiter for the final mix: whatever the effects, the loop and the music add
// up to, no sample leaves above the ceiling, and the gain glides down before a peak and back
// up after it instead of flattening it. Plain C++; the mixer runs it on the audio thread.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace tumbrix {

// A soft ceiling for one sample (full scale 1.0): unchanged up to the knee at 0.7, then bent
// smoothly towards full scale, which it never reaches. The music passes through it before it
// becomes 16-bit samples, so a peak of a loud soundfont is rounded off instead of clipped.
float SoftCeiling(float x);

class PeakLimiter {
 public:
  // ceiling: the highest sample that leaves, full scale 1.0.
  PeakLimiter(int sampleRate, double ceiling, double lookAheadMs = 2.0, double releaseMs = 80.0);

  // Interleaved stereo, in place. The sound comes out lookAheadMs later.
  void Process(std::int16_t* stereo, int frames);

 private:
  double ceiling_;
  std::size_t window_;               // look-ahead in frames
  double release_;                   // how far the gain recovers towards 1 each frame
  std::vector<std::int16_t> delay_;  // window_ frames, a ring
  std::size_t position_ = 0;
  std::vector<double> needed_;  // the gain each frame in the window needs, a ring
  std::deque<std::pair<std::size_t, double>> minimum_;  // a falling queue over needed_
  std::vector<double> smoothing_;                       // the last window_ target gains, a ring
  double smoothingSum_;
  double target_ = 1.0;
  std::size_t frame_ = 0;
};

}  // namespace tumbrix
