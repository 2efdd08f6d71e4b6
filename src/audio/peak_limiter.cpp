#include "audio/peak_limiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tumbrix {

float SoftCeiling(float x) {
  constexpr float kKnee = 0.7f, kRoom = 1.0f - kKnee;
  const float size = std::fabs(x);
  if (size <= kKnee) return x;
  return std::copysign(kKnee + kRoom * std::tanh((size - kKnee) / kRoom), x);
}

PeakLimiter::PeakLimiter(int sampleRate, double ceiling, double lookAheadMs, double releaseMs)
    : ceiling_(ceiling),
      window_(std::max<std::size_t>(1, std::size_t(sampleRate * lookAheadMs / 1000.0))),
      release_(1.0 - std::exp(-1000.0 / (releaseMs * sampleRate))),
      delay_(2 * window_, 0),
      needed_(window_, 1.0),
      smoothing_(window_, 1.0),
      smoothingSum_(double(window_)) {}

// The gain a frame needs is the smallest over the look-ahead window of what each frame in it
// needs; averaging that over the same window ramps the gain down over the window and still
// reaches the needed gain when the peak comes out of the delay.
void PeakLimiter::Process(std::int16_t* stereo, int frames) {
  for (int i = 0; i < frames; ++i) {
    const int left = stereo[2 * i], right = stereo[2 * i + 1];
    const double peak = std::max(std::abs(left), std::abs(right)) / 32768.0;
    const double need = peak > ceiling_ ? ceiling_ / peak : 1.0;

    while (!minimum_.empty() && minimum_.back().second >= need) minimum_.pop_back();
    minimum_.emplace_back(frame_, need);
    while (minimum_.front().first + window_ <= frame_) minimum_.pop_front();
    target_ = std::min(minimum_.front().second, target_ + (1.0 - target_) * release_);

    const std::size_t slot = frame_ % window_;
    smoothingSum_ += target_ - smoothing_[slot];
    smoothing_[slot] = target_;
    const double gain = std::min(1.0, smoothingSum_ / double(window_));

    // The frame that went in window_ - 1 frames ago comes out now.
    const std::size_t out = (frame_ + 1) % window_;
    const std::int16_t delayedLeft = delay_[2 * out], delayedRight = delay_[2 * out + 1];
    delay_[2 * slot] = std::int16_t(left);
    delay_[2 * slot + 1] = std::int16_t(right);
    stereo[2 * i] = std::int16_t(std::lround(delayedLeft * gain));
    stereo[2 * i + 1] = std::int16_t(std::lround(delayedRight * gain));
    ++frame_;
  }
}

}  // namespace tumbrix
