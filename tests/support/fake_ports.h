// Fakes of every port for headless games: a virtual clock that advances only when the game
// sleeps, a screen, sprite store, sounds, music and windows that record what they are asked,
// and FakeGame, which wires one of each to a context. Shared by the tests, the benchmarks and
// the level tools; nothing here depends on a test framework.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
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

// Time passes only in SleepUntil. The pump runs the actions scripted for the coming tick and
// the one-second game timer's work, as the main window's timer does.
class VirtualHost : public Host {
 public:
  std::int64_t TickCount() override { return now; }
  std::int64_t TimeOfDayMs() override { return timeOfDayAtZero + now; }
  void SleepUntil(std::int64_t tick) override;
  void PumpMessages() override;
  void SetGameTimer(bool running) override;
  bool GameTimerRunning() const override { return timerRunning; }
  void ShowWindow() override { Log("window shown"); }
  // As the main window's close box: the close is confirmed (or refused) at once.
  void CloseWindow() override;

  // Actions keyed by tick: an action for tick k runs in the pump that follows the k-th tick of
  // the current level (k >= 1; see StartLevelScript), so it acts from tick k + 1 on, as a key
  // change of a tape does.
  void StartLevelScript(std::multimap<int, Action> script);
  // Called at every pump with the number of ticks played before the one just played (0 after
  // the first).
  std::function<void(GameContext&, int)> onTick;
  // Called at the end of every pump, after the scripted actions and the game timer.
  std::function<void(GameContext&)> afterPump;

  GameContext* ctx = nullptr;
  std::int64_t now = 1'000'000;
  std::int64_t timeOfDayAtZero = 0;
  bool timerRunning = false;
  int timerMs = 0;
  int levelPumps = 0;
  int totalPumps = 0;
  int sleeps = 0;             // calls that waited
  int pumpLimit = 1'000'000;  // a runaway game is stopped here and flagged
  bool hitPumpLimit = false;
  bool windowClosed = false;
  std::vector<std::string>* events = nullptr;

 private:
  void Log(const std::string& e) {
    if (events) events->push_back(e);
  }
  std::multimap<int, Action> script_;
};

class RecordingScreen : public Screen {
 public:
  void PaintFrame() override;
  void SetFrozen(bool frozen) override;
  void RepaintNow() override { Log("repaint"); }
  void BuildBoardSurface() override { Log("board surface"); }
  void ShowSplash() override { Log("splash shown"); }
  void SetWorkingCaption(Language language) override {
    Log("caption " + std::to_string(static_cast<int>(language)));
  }
  void ShowTitle(bool visible) override { Log(visible ? "title shown" : "title hidden"); }
  void ClearWindow() override { Log("clear"); }
  void ShowCaption(const std::string& text) override {
    caption = text;
    Log(text.empty() ? "caption hidden" : "caption: " + text);
  }
  void Log(const std::string& e) {
    if (events) events->push_back(e);
  }

  int paints = 0;
  bool frozen = false;
  std::string caption;  // the caption shown now, "" for none
  std::vector<std::string>* events = nullptr;
  std::function<void()> onPaint;  // at every painted frame, when set
};

// Frame counts as a sprite store would report them.
class FakeSprites : public Sprites {
 public:
  FrameCounts LoadFixedSprites(const std::string& folder, const std::string& ext) override;
  FrameCounts LoadLevelSprites(const LevelSpriteNames& names) override;
  void FreeSprites(SpriteKind kind) override;

  int frames = 8;
  int explosionFrames = 10;
  LevelSpriteNames lastLevelNames;
  std::vector<std::string>* events = nullptr;
};

class RecordingSounds : public Sounds {
 public:
  void InitSound() override { Log("sound init"); }
  void LoadSamples() override { Log("samples"); }
  void PlaySound(int id) override { played.push_back(id); }
  void PlayLoop(const std::string& file, bool loop) override;
  void UpdateEnvironmentLoop(bool on) override {
    environment.push_back(on);
    Log(on ? "loop on" : "loop off");
  }
  void SetSampleVolume(int volume) override { sampleVolume = volume; }
  void SetLoopVolume(int volume) override { loopVolume = volume; }
  void CloseSound() override { Log("sound closed"); }

  std::vector<int> played;
  std::vector<bool> environment;
  std::vector<std::string> loops;
  int sampleVolume = -1, loopVolume = -1;
  std::vector<std::string>* events = nullptr;

 private:
  void Log(const std::string& e) {
    if (events) events->push_back(e);
  }
};

class RecordingMusic : public Music {
 public:
  void InitMusic() override { Log("music init"); }
  void PlayMusic(const std::string& file) override { files.push_back(file); }
  void StopMusic() override { Log("music stopped"); }
  void RestartMusic() override { Log("music restarted"); }
  void CheckMusicLoop() override { ++loopChecks; }
  void SetMusicVolume(int volume) override { this->volume = volume; }
  void CloseMusic() override { Log("music closed"); }

  std::vector<std::string> files;
  int loopChecks = 0;
  int volume = -1;
  std::vector<std::string>* events = nullptr;

 private:
  void Log(const std::string& e) {
    if (events) events->push_back(e);
  }
};

// Devices as given; remembers the choice.
class FakeJoysticks : public Joysticks {
 public:
  std::vector<int> ListDevices() override { return buttonCounts; }
  void UseDevice(int device) override { chosen = device; }
  std::vector<int> buttonCounts;  // one entry per device that answers
  int chosen = -1;
};

// Records every window shown and answers as scripted: the menu with the choices queued (None
// when the queue is empty), the quit question with quitAnswer, the level intro through onIntro
// (default: play), the closing notice and the scores through onNotice and onEndScores
// (default: closed as they came).
class ScriptedDialogs : public Dialogs {
 public:
  MenuChoice ShowMenu(const MenuView& view) override;
  void ShowOptions(const OptionsView& view) override;
  void CloseOptions() override { Note("options closed"); }
  std::optional<ExtraSettings> ShowExtraOptions(const ExtraOptionsView& view) override;
  void ShowHelp() override { Note("help"); }
  void ShowCredits() override { Note("credits"); }
  void ShowPause() override { Note("pause"); }
  bool AskQuit() override;
  void ShowClosingNotice(const ClosingNoticeView& view) override;
  IntroAnswer ShowLevelIntro(const LevelIntroView& view) override;
  void ShowInfo(const InfoView& view) override;
  void ShowGameCompleted(const GameCompletedView& view) override;
  void ShowRecordBroken(const RecordBrokenView& view) override;
  void ShowEndScores(const EndScoresView& view) override;
  EditorExit ShowLevelEditor(LevelEditorSession& session) override;
  int ChooseReplay(const ReplayListView& view) override {
    replayLists.push_back(view);
    Note("replays");
    return replayChoice;
  }

  std::deque<MenuChoice> menuChoices;
  bool quitAnswer = true;
  std::function<bool(GameContext&, const LevelIntroView&, int introNumber)> onIntro;
  // The intro of this number (from 1) asks to watch the level's best run, where it offers one.
  int watchAtIntro = 0;
  std::function<void(const ClosingNoticeView&)> onNotice;
  std::function<void(const EndScoresView&)> onEndScores;
  // The level editor window: closed at once unless this answers.
  std::function<EditorExit(LevelEditorSession&)> onEditor;
  // The replay window answers with this line (-1 none); the views shown are kept.
  int replayChoice = -1;
  std::vector<ReplayListView> replayLists;
  std::vector<MenuView> menus;
  std::vector<OptionsView> options;
  std::vector<ExtraOptionsView> extraOptions;
  std::optional<ExtraSettings> extraOptionsAnswer;  // nothing: cancelled
  std::vector<ClosingNoticeView> notices;
  std::vector<LevelIntroView> intros;
  std::vector<InfoView> infos;
  std::vector<GameCompletedView> completed;
  std::vector<EndScoresView> endScores;
  std::vector<RecordBrokenView> records;
  GameContext* ctx = nullptr;
  VirtualHost* host = nullptr;
  std::vector<std::string>* events = nullptr;
  bool timerRunningInDialog = false;
  bool frozenInDialog = false;
  RecordingScreen* screen = nullptr;

 private:
  void Note(const std::string& e);
};

// One headless game world with all its fakes wired to one context; events collects what the
// fakes were asked, in order.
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

}  // namespace tumbrix::testing
