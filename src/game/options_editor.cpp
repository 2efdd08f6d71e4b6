/*
 * OptionsEditor writes one setting for each control change, through references to Settings and
 * GameState. The sound, music, art and volume setters also act at once through the ports, except
 * where the loading flag holds them back. Enabled and LevelOpen work out from the current settings
 * which controls and start levels are open. Close settles the names, the caption and the joystick
 * choice.
 */
#include "game/options_editor.h"

#include "files/player_names.h"
#include "game/art_switch.h"
#include "game/joystick_list.h"

namespace tumbrix {
namespace {

// With 25 levels per episode, (level - 1) % 25 == 0 opens levels 1, 26 and 51: for level 26, 25 %
// 25 is 0.
constexpr int kLevelsPerEpisode = 25;

}  // namespace

OptionsEditor::OptionsEditor(Settings& settings, GameState& state, OptionsPorts ports)
    : settings_(settings), state_(state), ports_(ports) {}

OptionsEnabled OptionsEditor::Enabled() const {
  // Player controls are open only with no game running and the new-game window not asked for.
  const bool players = !state_.GameActive && !settings_.OptionsAtNewGame;
  OptionsEnabled e;
  e.playerOne = players;
  e.playerTwo = players && settings_.TwoPlayers;
  e.onePlayerGameTypes = players && !settings_.TwoPlayers;
  // Each volume slider is open while its switch is on, in the order effects, environment, music.
  e.volume = {settings_.SoundOn, settings_.EnvironmentOn, settings_.MusicOn};
  return e;
}

bool OptionsEditor::LevelOpen(int level) const {
  // The range check comes first because LevelReached is indexed by the 1-based level itself.
  if (level < 1 || level > kLevelCount) return false;
  return (level - 1) % kLevelsPerEpisode == 0 ||
         settings_.LevelReached[static_cast<std::size_t>(level)];
}

std::vector<std::string> OptionsEditor::JoystickEntries() const {
  return JoystickListEntries(settings_.Language, ports_.joysticks.ListDevices());
}

void OptionsEditor::ChooseLanguage(Language language) { settings_.Language = language; }
void OptionsEditor::ChooseStartLevel(int level) { settings_.StartLevel = level; }
void OptionsEditor::ChooseTwoPlayers(bool twoPlayers) { settings_.TwoPlayers = twoPlayers; }

void OptionsEditor::ChooseGameType(bool twoPlayerGames, int gameType) {
  (twoPlayerGames ? settings_.GameType2 : settings_.GameType1) = gameType;
}

void OptionsEditor::ChooseDifficulty(int player, int difficulty) {
  // The player is used as the index directly, 1 or 2 as in PlayerName.
  settings_.PlayerDifficulty[static_cast<std::size_t>(player)] = difficulty;
}

void OptionsEditor::SetMirror(int player, bool mirrored) {
  settings_.PlayerMirror[static_cast<std::size_t>(player)] = mirrored;
}

void OptionsEditor::SetOptionsAtNewGame(bool on) { settings_.OptionsAtNewGame = on; }
void OptionsEditor::SetSound(bool on) { settings_.SoundOn = on; }

void OptionsEditor::SetEnvironment(bool on) {
  settings_.EnvironmentOn = on;
  // While loading, the setting is written but the loop is not touched.
  if (!loading) ports_.sounds.UpdateEnvironmentLoop(on);
}

void OptionsEditor::SetMusic(bool on) {
  settings_.MusicOn = on;
  // Off stops the music even while loading; on restarts it only outside loading.
  if (!on) {
    ports_.music.StopMusic();
  } else if (!loading) {
    ports_.music.RestartMusic();
  }
}

void OptionsEditor::SetNostalgia(bool on) {
  // While loading, or when the value is unchanged, neither the setting nor the art changes, so no
  // art set is reloaded needlessly.
  if (loading || on == settings_.Nostalgia) return;
  settings_.Nostalgia = on;
  SwitchArtSet(state_, ports_.sprites, ports_.sounds, ports_.screen,
               on ? ArtSetChoice::Art1994 : ArtSetChoice::Art2004);
}

// The value is stored for any slot; only the three known slots reach a port.
void OptionsEditor::SetVolume(int slot, int volume) {
  settings_.Volume[static_cast<std::size_t>(slot)] = volume;
  switch (slot) {
    case kVolumeEffects: ports_.sounds.SetSampleVolume(volume); break;
    case kVolumeEnvironment: ports_.sounds.SetLoopVolume(volume); break;
    case kVolumeMusic: ports_.music.SetMusicVolume(volume); break;
    default: break;
  }
}

void OptionsEditor::Close(const std::string& name1, const std::string& name2, int joystickEntry) {
  std::string listed1 = name1, listed2 = name2;  // the list trims its copies only
  AddPlayerName(state_.DataFolder(), listed1);
  AddPlayerName(state_.DataFolder(), listed2);
  settings_.PlayerName[1] = name1;
  settings_.PlayerName[2] = name2;
  // The working caption is set after the names, in the language the window left behind.
  ports_.screen.SetWorkingCaption(settings_.Language);
  ApplyJoystickChoice(ports_.joysticks, joystickEntry);
}

// The name is stored without any check here.
void OptionsEditor::ChooseLevelSet(const std::string& name) {
  // Settled against the sets there are as the next game starts.
  settings_.Extras.LevelSet = name;
}

}  // namespace tumbrix
