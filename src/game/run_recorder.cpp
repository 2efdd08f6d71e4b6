#include "game/run_recorder.h"

namespace tumbrix {

void RunRecorder::Begin(const LevelPlay& play, int difficulty, bool mirror, int timeLimit) {
  changes_.clear();  // keeps its capacity: recording allocates nothing while playing
  difficulty_ = difficulty;
  mirror_ = mirror;
  start_ = {play.LiftPause, play.OnLift};
  timeLimit_ = timeLimit;
  ticks_ = 0;
  // BeginPlay lets go of every key; a difficulty outside 1..4 is no play a tape describes.
  exact_ = difficulty >= 1 && difficulty <= 4;
  afterStep_ = {};
}

void RunRecorder::Stepped(const LevelPlay& play, int difficulty) {
  ++ticks_;
  afterStep_ = Keys(play);
  if (difficulty != difficulty_) exact_ = false;
}

void RunRecorder::Pumped(const LevelPlay& play) {
  if (!exact_) return;
  static constexpr SteeringKey kKeys[] = {SteeringKey::Left, SteeringKey::Right, SteeringKey::Fire};
  const std::array<bool, 3> now = Keys(play);
  for (std::size_t k = 0; k < now.size(); ++k) {
    if (now[k] == afterStep_[k]) continue;
    if (changes_.size() == kMaxRunChanges) {
      exact_ = false;
      return;
    }
    changes_.push_back({ticks_, kKeys[k], now[k]});
  }
}

}  // namespace tumbrix
