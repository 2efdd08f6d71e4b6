// The small interfaces through which the game reaches the clock and the main window, the
// pictures, the sounds and the music. The shell wires the real ones; tests and tools pass fakes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/language.h"
#include "game/level_play.h"

namespace tumbrix {

// The main window as the host of the game: the clock, the message pump, the one-second game
// timer, and the window itself.
class Host {
 public:
  virtual ~Host() = default;
  virtual std::int64_t TickCount() = 0;    // milliseconds, from any start
  virtual std::int64_t TimeOfDayMs() = 0;  // milliseconds since midnight
  // Sleeps until TickCount() reaches tick; returns at once when it already has.
  virtual void SleepUntil(std::int64_t tick) = 0;
  virtual void PumpMessages() = 0;  // input, timer ticks and dialogs run in here
  virtual void SetGameTimer(bool running) = 0;
  virtual bool GameTimerRunning() const = 0;
  virtual void ShowWindow() = 0;   // makes the main window visible
  virtual void CloseWindow() = 0;  // asks the main window to close, as its close box does
};

// The main window as the game paints it. Painting reads the game state and changes nothing.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual void PaintFrame() = 0;            // the board, the ball and the lift, onto the window
  virtual void SetFrozen(bool frozen) = 0;  // keep the last frame behind a dialog / release it
  virtual void RepaintNow() = 0;            // repaint the window at once
  virtual void BuildBoardSurface() = 0;     // fit cells and tiles to the window's current size
  virtual void ShowSplash() = 0;            // the maker's picture over the whole window
  virtual void SetWorkingCaption(Language language) = 0;  // the busy label's text for a language
  virtual void ShowTitle(bool visible) = 0;               // the title picture over the whole window
  virtual void ClearWindow() = 0;                         // black
  // A short caption over the board, drawn above whatever frame is shown (lines split by "\n");
  // "" takes it away.
  virtual void ShowCaption(const std::string& text) = 0;
};

// A level's pictures: file name prefixes below the program folder ("2004/object30"), and the
// background picture ("2004/object2900.bmp").
struct LevelSpriteNames {
  std::string background, hazard, flag, brick, wall;
};

// The sprite store: loads picture sets and says how many frames each has.
class Sprites {
 public:
  virtual ~Sprites() = default;
  // The sets of kFixedSets from the folder ("2004/"), pictures with the extension given.
  virtual FrameCounts LoadFixedSprites(const std::string& folder, const std::string& ext) = 0;
  // The background and the sets of kLevelSets.
  virtual FrameCounts LoadLevelSprites(const LevelSpriteNames& names) = 0;
  // Frees one kind, if it is loaded.
  virtual void FreeSprites(SpriteKind kind) = 0;
};

// The sound ids the game asks for.
enum SoundId : int {
  kSoundBombTaken = 1,
  kSoundExit = 2,
  kSoundBlast = 3,
  kSoundDeath = 4,
  kSoundFlag = 5,
  kSoundBounce = 6,
  kSoundCountDownZero = 7,  // 7 + seconds left, for 0..15 seconds
  kSoundDeathWater = 27,    // a death by the level's hazard; also chooses its environment loop
  kSoundDeathFire = 28,
  kSoundDeathElectricity = 29,
  kSoundDeathLaser = 30,
  kLastSoundId = 30,
};

// Sound effects and the one streamed sound (the start-up jingle or the environment loop).
class Sounds {
 public:
  virtual ~Sounds() = default;
  virtual void InitSound() = 0;    // opens the audio device; without one, all is silent
  virtual void LoadSamples() = 0;  // both art sets' effects, at the stored volumes
  virtual void PlaySound(int id) = 0;
  virtual void PlayLoop(const std::string& file, bool loop) = 0;  // full path
  virtual void UpdateEnvironmentLoop(bool on) = 0;
  virtual void SetSampleVolume(int volume) = 0;  // 0..100
  virtual void SetLoopVolume(int volume) = 0;    // 0..100
  virtual void CloseSound() = 0;
};

class Music {
 public:
  virtual ~Music() = default;
  virtual void InitMusic() = 0;
  virtual void PlayMusic(const std::string& file) = 0;  // full path
  virtual void StopMusic() = 0;                         // silent; the tune stays current
  virtual void RestartMusic() = 0;                      // the current tune from its beginning
  virtual void CheckMusicLoop() = 0;                    // once a second: an ended tune starts again
  virtual void SetMusicVolume(int volume) = 0;          // 0..100
  virtual void CloseMusic() = 0;
};

// The joysticks, as the options window lists and chooses them. While one is chosen, it writes
// the same input flags as the keys.
class Joysticks {
 public:
  virtual ~Joysticks() = default;
  // The number of buttons of each device that answers, in device order: the list ends at the
  // first device that does not answer.
  virtual std::vector<int> ListDevices() = 0;
  // Steer with device d (0 the first), or with the keyboard alone (-1).
  virtual void UseDevice(int device) = 0;
};

// The title tune, below the program folder.
constexpr const char* kTitleMusic = "muziek/003 Drowsy Maggie.mid";

}  // namespace tumbrix
