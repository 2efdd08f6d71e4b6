// The small interfaces through which the game reaches the clock, the window, the pictures,
// the sounds and the music. The shell wires the real ones; tests and tools pass fakes.
#pragma once

#include <cstdint>
#include <string>

namespace tumbrix {

// The clock, the message pump and the one-second game timer.
class Host {
 public:
  virtual ~Host() = default;
  virtual std::int64_t TickCount() = 0;  // milliseconds
  virtual void Sleep1ms() = 0;
  virtual void PumpMessages() = 0;  // input, timer ticks and dialogs run in here
  virtual void SetGameTimer(bool running) = 0;
  virtual bool GameTimerRunning() const = 0;
};

// The main window as the game sees it. Painting reads the game state and changes nothing.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual void PaintFrame() = 0;               // the board, the ball and the lift, onto the window
  virtual void SetFrozen(bool frozen) = 0;     // keep the last frame behind a dialog / release it
  virtual void RepaintNow() = 0;               // repaint the window at once
  virtual void BuildBoardSurface() = 0;        // fit cells and tiles to the window's current size
  virtual void ShowTitle(bool visible) = 0;    // the title picture over the whole window
  virtual void ClearWindow() = 0;              // black
};

// The sprite store. The loaders record each set's frame count in GameState::FrameCount.
class Sprites {
 public:
  virtual ~Sprites() = default;
  virtual void LoadFixedSprites(const std::string& folder, const std::string& ext) = 0;
  virtual void LoadLevelSprites() = 0;  // background and the four level sets named in the state
  virtual void FreeSprites(int kind) = 0;  // 1 fixed, 2 level, 3 board surface and cell sets
};

class Sounds {
 public:
  virtual ~Sounds() = default;
  virtual void PlaySound(int id) = 0;
  virtual void UpdateEnvironmentLoop(bool on) = 0;
};

class Music {
 public:
  virtual ~Music() = default;
  virtual void PlayMusic(const std::string& file) = 0;
};

}  // namespace tumbrix
