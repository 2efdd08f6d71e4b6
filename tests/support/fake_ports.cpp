/*
 * Gives the fakes their behaviour. VirtualHost moves its clock only in SleepUntil and adds the
 * waited time to a one-second game timer that PumpMessages drains, after running the level
 * script's actions keyed to the coming tick. The recording fakes append what they were asked to
 * the shared event list when one is set. ScriptedDialogs answers from its queue and callbacks and
 * notes whether the timer ran or the screen was frozen while each window was up. FakeGame points
 * the fakes at its own context and event list.
 */
#include "support/fake_ports.h"

#include "game/program_flow.h"

namespace tumbrix::testing {

void VirtualHost::SleepUntil(std::int64_t tick) {
  // A tick at or before now neither moves the clock nor counts as a sleep; with the timer running,
  // sleeping from 1000 to 1250 adds 250 ms to timerMs.
  if (tick <= now) return;
  ++sleeps;
  if (timerRunning) timerMs += static_cast<int>(tick - now);
  now = tick;
}

void VirtualHost::SetGameTimer(bool running) {
  // Only a stopped-to-running change zeroes timerMs, so the first OnGameTimer comes a full 1000 ms
  // later; switching on an already running timer keeps its accrued time.
  if (running && !timerRunning) timerMs = 0;  // a restarted timer waits a whole interval
  timerRunning = running;
}

void VirtualHost::CloseWindow() {
  Log("close requested");
  if (ConfirmClose(*ctx)) windowClosed = true;
}

void VirtualHost::StartLevelScript(std::multimap<int, Action> script) {
  script_ = std::move(script);
  // Restarting the count means script keys are counted from this level's first pump, not from the
  // game's start.
  levelPumps = 0;
}

void VirtualHost::PumpMessages() {
  ++totalPumps;
  // The first pump of a level passes 0 to onTick and runs the actions keyed 1, so an action keyed
  // 0 never runs.
  const int tickPlayed = levelPumps++;
  if (onTick) onTick(*ctx, tickPlayed);
  auto [first, last] = script_.equal_range(tickPlayed + 1);
  for (auto it = first; it != last; ++it) it->second(*ctx);
  // Each full second owes one OnGameTimer call: timerMs 2300 runs it twice and leaves 300.
  while (timerRunning && timerMs >= 1000) {
    timerMs -= 1000;
    OnGameTimer(*ctx);
  }
  if (afterPump) afterPump(*ctx);
  // Once reached, every later pump asks the game to stop again, and hitPumpLimit stays set.
  if (totalPumps >= pumpLimit) {
    hitPumpLimit = true;
    ctx->state.StopRequested = true;
  }
}

void RecordingScreen::PaintFrame() {
  ++paints;
  if (onPaint) onPaint();
}

void RecordingScreen::SetFrozen(bool f) {
  frozen = f;
  Log(f ? "freeze" : "release");
}

FrameCounts FakeSprites::LoadFixedSprites(const std::string& folder, const std::string& ext) {
  FrameCounts counts{};
  for (SpriteSet s : kFixedSets) counts[static_cast<std::size_t>(s)] = frames;
  // Every fixed set gets frames first; the explosion's count then overrides its entry.
  counts[static_cast<std::size_t>(SpriteSet::Explosion)] = explosionFrames;
  if (events) events->push_back("fixed sprites " + folder + " " + ext);
  return counts;
}

FrameCounts FakeSprites::LoadLevelSprites(const LevelSpriteNames& names) {
  lastLevelNames = names;
  FrameCounts counts{};
  for (SpriteSet s : kLevelSets) counts[static_cast<std::size_t>(s)] = frames;
  if (events) events->push_back("level sprites " + names.hazard);
  return counts;
}

void FakeSprites::FreeSprites(SpriteKind kind) {
  if (events) events->push_back("free " + std::to_string(static_cast<int>(kind)));
}

void RecordingSounds::PlayLoop(const std::string& file, bool loop) {
  loops.push_back(file);
  Log(std::string(loop ? "loop " : "once ") + file);
}

void ScriptedDialogs::Note(const std::string& e) {
  if (events) events->push_back(e);
  // Snapshots the host's timer and the screen's freeze as they stand when this window opens; a
  // missing host or screen reads as false.
  timerRunningInDialog = host != nullptr && host->timerRunning;
  frozenInDialog = screen != nullptr && screen->frozen;
}

MenuChoice ScriptedDialogs::ShowMenu(const MenuView& view) {
  menus.push_back(view);
  Note("menu");
  if (menuChoices.empty()) return MenuChoice::None;
  const MenuChoice choice = menuChoices.front();
  menuChoices.pop_front();
  return choice;
}

void ScriptedDialogs::ShowOptions(const OptionsView& view) {
  options.push_back(view);
  Note("options");
}

std::optional<ExtraSettings> ScriptedDialogs::ShowExtraOptions(const ExtraOptionsView& view) {
  extraOptions.push_back(view);
  Note("extra options");
  return extraOptionsAnswer;
}

void ScriptedDialogs::ShowClosingNotice(const ClosingNoticeView& view) {
  notices.push_back(view);
  Note("closing notice");
  if (onNotice) onNotice(view);
}

bool ScriptedDialogs::AskQuit() {
  Note("quit?");
  return quitAnswer;
}

IntroAnswer ScriptedDialogs::ShowLevelIntro(const LevelIntroView& view) {
  intros.push_back(view);
  Note("intro " + view.verdieping);
  // Clears the previous level's script, so an onIntro that calls StartLevelScript supplies this
  // level's actions and a Watch answer leaves none.
  host->StartLevelScript({});
  const int number = static_cast<int>(intros.size());
  if (number == watchAtIntro && !view.watchLine.empty()) return IntroAnswer::Watch;
  // Without onIntro every intro is played.
  return !onIntro || onIntro(*ctx, view, number) ? IntroAnswer::Play : IntroAnswer::Stop;
}

void ScriptedDialogs::ShowInfo(const InfoView& view) {
  infos.push_back(view);
  Note("info");
}

void ScriptedDialogs::ShowGameCompleted(const GameCompletedView& view) {
  completed.push_back(view);
  Note("completed " + view.playerName);
}

void ScriptedDialogs::ShowRecordBroken(const RecordBrokenView& view) {
  records.push_back(view);
  Note("record");
}

void ScriptedDialogs::ShowEndScores(const EndScoresView& view) {
  endScores.push_back(view);
  Note(view.endOfGame ? "end scores" : "high scores");
  if (onEndScores) onEndScores(view);
}

EditorExit ScriptedDialogs::ShowLevelEditor(LevelEditorSession& session) {
  Note("level editor");
  return onEditor ? onEditor(session) : EditorExit::Close;
}

FakeGame::FakeGame() {
  host.ctx = &ctx;
  host.events = &events;
  screen.events = &events;
  sprites.events = &events;
  sounds.events = &events;
  music.events = &events;
  dialogs.ctx = &ctx;
  dialogs.host = &host;
  dialogs.screen = &screen;
  dialogs.events = &events;
}

}  // namespace tumbrix::testing
