// A headless game for tests: fakes of every port, a virtual clock that advances only when the
// game sleeps, a script of actions at given ticks, and levels built from small text maps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "files/settings.h"
#include "game/context.h"
#include "game/dialogs.h"
#include "game/ports.h"
#include "game/state.h"

namespace tumbrix::testing {

using Action = std::function<void(GameContext&)>;

// Time passes only in Sleep1ms. The pump runs the actions scripted for the coming tick and
// the one-second game timer, which counts the level time down while a game is active.
class VirtualHost : public Host {
 public:
  std::int64_t TickCount() override { return now; }
  void Sleep1ms() override;
  void PumpMessages() override;
  void SetGameTimer(bool running) override;
  bool GameTimerRunning() const override { return timerRunning; }

  // Actions keyed by tick: an action for tick k runs in the pump just before tick k (k >= 1),
  // counting ticks from the start of the current level (see StartLevelScript).
  void StartLevelScript(std::multimap<int, Action> script);
  // Called at every pump with the number of the tick just played (0 for the first).
  std::function<void(GameContext&, int)> onTick;

  GameContext* ctx = nullptr;
  std::int64_t now = 1'000'000;
  bool timerRunning = false;
  int timerMs = 0;
  int levelPumps = 0;
  int totalPumps = 0;
  int pumpLimit = 1'000'000;  // a runaway game is stopped here and flagged
  bool hitPumpLimit = false;
  std::vector<std::string>* events = nullptr;

 private:
  std::multimap<int, Action> script_;
};

class RecordingScreen : public Screen {
 public:
  void PaintFrame() override { ++paints; }
  void SetFrozen(bool frozen) override;
  void RepaintNow() override { Log("repaint"); }
  void BuildBoardSurface() override { Log("board surface"); }
  void ShowTitle(bool visible) override { Log(visible ? "title shown" : "title hidden"); }
  void ClearWindow() override { Log("clear"); }
  void Log(const std::string& e) { if (events) events->push_back(e); }

  int paints = 0;
  bool frozen = false;
  std::vector<std::string>* events = nullptr;
};

// Frame counts as a sprite store would record them: fixed sets on LoadFixedSprites, the four
// level sets on LoadLevelSprites, and 0 again when freed.
class FakeSprites : public Sprites {
 public:
  void LoadFixedSprites(const std::string& folder, const std::string& ext) override;
  void LoadLevelSprites() override;
  void FreeSprites(int kind) override;

  GameState* state = nullptr;
  int frames = 8;
  int explosionFrames = 10;
  std::vector<std::string>* events = nullptr;
};

class RecordingSounds : public Sounds {
 public:
  void PlaySound(int id) override { played.push_back(id); }
  void UpdateEnvironmentLoop(bool on) override { environment.push_back(on); }
  std::vector<int> played;
  std::vector<bool> environment;
};

class RecordingMusic : public Music {
 public:
  void PlayMusic(const std::string& file) override { files.push_back(file); }
  std::vector<std::string> files;
};

// Records every view; the intro answers through onIntro (default: play).
class ScriptedDialogs : public Dialogs {
 public:
  bool ShowLevelIntro(const LevelIntroView& view) override;
  void ShowInfo(const InfoView& view) override;
  void ShowGameCompleted(const GameCompletedView& view) override;
  void ShowEndScores(const EndScoresView& view) override;
  void ShowRecordBroken(const std::string& proficiat, const std::string& tekst) override;

  std::function<bool(GameContext&, const LevelIntroView&, int introNumber)> onIntro;
  std::vector<LevelIntroView> intros;
  std::vector<InfoView> infos;
  std::vector<GameCompletedView> completed;
  std::vector<EndScoresView> endScores;
  std::vector<std::string> records;
  GameContext* ctx = nullptr;
  VirtualHost* host = nullptr;
  std::vector<std::string>* events = nullptr;
  bool timerRunningInDialog = false;
  bool frozenInDialog = false;
  RecordingScreen* screen = nullptr;

 private:
  void Note(const std::string& e);
};

// One headless game world with all its fakes wired to one context.
struct FakeGame {
  FakeGame();
  FakeGame(const FakeGame&) = delete;
  FakeGame& operator=(const FakeGame&) = delete;

  GameState state;
  Settings settings;
  VirtualHost host;
  RecordingScreen screen;
  FakeSprites sprites;
  RecordingSounds sounds;
  RecordingMusic music;
  ScriptedDialogs dialogs;
  std::vector<std::string> events;
  GameContext ctx{state, settings, host, screen, sprites, sounds, music, dialogs};
};

// A level from a text map of the 16 x 10 interior, one string a row (missing rows and columns
// are empty): '#' solid wall, '%' breakable wall, 'l' flag, 'o' bomb, 'v' hazard, '*' exit,
// 'B' the ball's start cell, 'U' / 'D' the lift moving up / down, anything else empty.
// Also counts the flags and bombs as the game driver does.
void BuildLevel(GameState& state, const std::vector<std::string>& rows);

struct LevelSetup {
  std::vector<std::string> map;
  int timeLimit = 100;
  int difficulty = 3;
  int frames = 8;
  int explosionFrames = 10;
  int ballFrames = 16;
  int deathSound = 28;
};

struct TickTrace {
  int x, y, vx, vy;
  bool onLift;
  int liftY, liftVY;
  int bombsCarried, flagsTaken;
  bool dying, exiting;
  std::size_t soundsSoFar;
};

struct PlayResult {
  bool won = false;
  GameState state;
  std::vector<int> sounds;
  std::vector<TickTrace> trace;  // the state after each tick, as the pump sees it
  int ticks = 0;
  bool timerRunningAfter = false;
  bool hung = false;
};

// Plays the map in a fresh headless game with a virtual clock and the script.
PlayResult PlayMap(const LevelSetup& setup, std::multimap<int, Action> script = {});

// Script helpers.
enum class Key { Left, Right, Fire };
std::pair<const int, Action> Press(int tick, Key key);
std::pair<const int, Action> Release(int tick, Key key);
std::pair<const int, Action> At(int tick, Action action);
std::pair<const int, Action> Quit(int tick);  // the player confirms closing the program

}  // namespace tumbrix::testing
