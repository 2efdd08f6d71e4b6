// The options window: what it opens with, which controls are open, and what each change does
// at once to the settings, the sound, the music, the pictures and the input device.
#include "ui/frmOpties.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "files/player_names.h"
#include "support/fake_ports.h"
#include "support/temp_folder.h"
#include "ui/game_dialog.h"

namespace tumbrix::testing {
namespace {

class OptiesTest : public ::testing::Test {
 protected:
  OptiesTest() {
    game.state.AppPath = folder.AppPath();
    game.state.StartingUp = false;
    game.settings.Language = Language::Dutch;
    game.settings.PlayerName = {"", "Speler 1", "Speler 2"};
  }
  // With the names list as the game hands it in: the stored one.
  std::unique_ptr<frmOpties> Open() {
    auto w = std::make_unique<frmOpties>(
        game.settings, game.state,
        OptionsPorts{game.sounds, game.music, game.sprites, game.screen, joysticks},
        OptionsView{ReadPlayerNames(folder.AppPath())});
    w->show();
    return w;
  }
  bool Saw(const std::string& event) const {
    return std::find(game.events.begin(), game.events.end(), event) != game.events.end();
  }
  static QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
  }

  TempFolder folder;
  FakeGame game;
  FakeJoysticks joysticks;
};

// Every control that the players' or the game type's choice involves, with the state that
// opens it. A: a game runs, O: the new-game window is asked for, T: two players.
struct EnableCase {
  bool gameActive, optionsAtNewGame, twoPlayers;
  bool playerOne, playerTwo, onePlayerGameTypes;
};

std::vector<QWidget*> PlayerOneControls(const frmOpties& w) {
  std::vector<QWidget*> c{w.fraPlayer1, w.cmbSpeler[1], w.chkMirror1, w.fraMultiPlayer};
  c.insert(c.end(), w.optDifficulty1.begin(), w.optDifficulty1.end());
  c.insert(c.end(), w.optMultiPlayer.begin(), w.optMultiPlayer.end());
  return c;
}
std::vector<QWidget*> PlayerTwoControls(const frmOpties& w) {
  std::vector<QWidget*> c{w.fraPlayer2, w.cmbSpeler[2], w.chkMirror2, w.fraGameType2};
  c.insert(c.end(), w.optDifficulty2.begin(), w.optDifficulty2.end());
  c.insert(c.end(), w.optGameType2.begin(), w.optGameType2.end());
  return c;
}
std::vector<QWidget*> OnePlayerGameTypeControls(const frmOpties& w) {
  std::vector<QWidget*> c{w.fraGameType1};
  c.insert(c.end(), w.optGameType1.begin(), w.optGameType1.end());
  return c;
}
// Open whatever the state: language, start level, the new-game question, sound, input, art.
std::vector<QWidget*> AlwaysOpenControls(const frmOpties& w) {
  return {w.optLanguage[0], w.optLanguage[1], w.OptLevel[0],  w.chkSetOptionsInGame, w.chkSound,
          w.chkEnvironment, w.chkMusic,       w.cboJoysticks, w.chkNostalgie,        w.cmdOk};
}

void ExpectEnabled(const std::vector<QWidget*>& controls, bool enabled) {
  for (const QWidget* c : controls)
    EXPECT_EQ(c->isEnabled(), enabled) << c->objectName().toStdString();
}

TEST_F(OptiesTest, PlayersAndGameTypesOpenOnlyOutsideAGameWithoutTheNewGameWindow) {
  const EnableCase cases[] = {
      {false, false, false, true, false, true},  {false, false, true, true, true, false},
      {false, true, false, false, false, false}, {false, true, true, false, false, false},
      {true, false, false, false, false, false}, {true, false, true, false, false, false},
  };
  for (const EnableCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "A=" << c.gameActive << " O=" << c.optionsAtNewGame << " T=" << c.twoPlayers);
    game.state.GameActive = c.gameActive;
    game.settings.OptionsAtNewGame = c.optionsAtNewGame;
    game.settings.TwoPlayers = c.twoPlayers;
    auto w = Open();
    ExpectEnabled(PlayerOneControls(*w), c.playerOne);
    ExpectEnabled(PlayerTwoControls(*w), c.playerTwo);
    ExpectEnabled(OnePlayerGameTypeControls(*w), c.onePlayerGameTypes);
    ExpectEnabled(AlwaysOpenControls(*w), true);
  }
}

// Ticking the new-game question locks the players and game types at once; clearing it opens
// them by the number of players, which then switches the two players' controls.
TEST_F(OptiesTest, TheNewGameQuestionAndThePlayerCountSwitchControlsAtOnce) {
  game.settings.OptionsAtNewGame = false;
  game.settings.TwoPlayers = false;
  auto w = Open();
  w->chkSetOptionsInGame->click();
  EXPECT_TRUE(game.settings.OptionsAtNewGame);
  ExpectEnabled(PlayerOneControls(*w), false);
  ExpectEnabled(OnePlayerGameTypeControls(*w), false);
  w->chkSetOptionsInGame->click();
  ExpectEnabled(PlayerOneControls(*w), true);
  ExpectEnabled(OnePlayerGameTypeControls(*w), true);
  ExpectEnabled(PlayerTwoControls(*w), false);
  w->optMultiPlayer[1]->click();
  EXPECT_TRUE(game.settings.TwoPlayers);
  ExpectEnabled(PlayerTwoControls(*w), true);
  ExpectEnabled(OnePlayerGameTypeControls(*w), false);
  w->optMultiPlayer[0]->click();
  EXPECT_FALSE(game.settings.TwoPlayers);
  ExpectEnabled(PlayerTwoControls(*w), false);
}

// The controls open with the settings, and a click writes its setting at once.
TEST_F(OptiesTest, ControlsShowAndWriteTheSettings) {
  Settings& s = game.settings;
  s.OptionsAtNewGame = false;
  s.StartLevel = 26;
  s.PlayerDifficulty = {0, 3, 1};
  s.PlayerMirror = {false, false, true};
  s.GameType1 = 2;
  s.GameType2 = 3;
  auto w = Open();
  EXPECT_TRUE(w->OptLevel[25]->isChecked());
  EXPECT_TRUE(w->optDifficulty1[2]->isChecked());
  EXPECT_TRUE(w->optDifficulty2[0]->isChecked());
  EXPECT_FALSE(w->chkMirror1->isChecked());
  EXPECT_TRUE(w->chkMirror2->isChecked());
  EXPECT_TRUE(w->optGameType1[2]->isChecked());
  EXPECT_TRUE(w->optGameType2[3]->isChecked());
  EXPECT_TRUE(w->optLanguage[0]->isChecked());

  w->OptLevel[0]->click();
  w->optDifficulty1[3]->click();
  w->chkMirror1->click();
  w->optGameType1[1]->click();
  w->optMultiPlayer[1]->click();
  w->optDifficulty2[1]->click();
  w->optGameType2[0]->click();
  EXPECT_EQ(s.StartLevel, 1);
  EXPECT_EQ(s.PlayerDifficulty[1], 4);
  EXPECT_TRUE(s.PlayerMirror[1]);
  EXPECT_EQ(s.GameType1, 1);
  EXPECT_EQ(s.PlayerDifficulty[2], 2);
  EXPECT_EQ(s.GameType2, 0);
}

// Only levels reached can be started at, and the first level of each episode always.
TEST_F(OptiesTest, StartLevelsOpenWhenReached) {
  auto w = Open();
  for (int i = 0; i < kLevelCount; ++i) {
    EXPECT_EQ(w->OptLevel[i]->isEnabled(), i == 0 || i == 25 || i == 50) << i;
  }
  EXPECT_EQ(w->OptLevel[74]->text(), "Wereld 75");
  game.settings.LevelReached[2] = game.settings.LevelReached[75] = true;
  w = Open();
  EXPECT_TRUE(w->OptLevel[1]->isEnabled());
  EXPECT_TRUE(w->OptLevel[74]->isEnabled());
  EXPECT_FALSE(w->OptLevel[2]->isEnabled());
}

// A language switch relabels every control at once, turns a default name in a name box into
// the new language's one but keeps a typed name, and lists the input devices anew with the
// keyboard chosen.
TEST_F(OptiesTest, ALanguageSwitchRelabelsEverythingAtOnce) {
  joysticks.buttonCounts = {4, 12};
  game.settings.PlayerName = {"", "Tom & Jerry", "Speler 2"};
  auto w = Open();
  EXPECT_EQ(w->cmdOk->text(), "Klaar!");
  EXPECT_EQ(ShownText(w->fraPlayer1->title()), "Tom & Jerry") << "a name shows its one \"&\"";
  EXPECT_EQ(w->cmbSpeler[1]->currentText(), "Tom & Jerry");
  EXPECT_EQ(Items(w->cboJoysticks),
            (QStringList{"Toetsenbord", "Joystick (4 knoppen)", "Joystick (12 knoppen)"}));
  w->cboJoysticks->setCurrentIndex(2);

  w->optLanguage[1]->click();
  EXPECT_EQ(game.settings.Language, Language::English);
  EXPECT_EQ(w->cmdOk->text(), "Ready!");
  EXPECT_EQ(w->fraStartAtLevel->title(), "Start at level");
  EXPECT_EQ(w->fraPlayer1->title(), "Player 1");
  EXPECT_EQ(w->optMultiPlayer[1]->text(), "2  Players");
  EXPECT_EQ(w->optGameType2[1]->text(), "Fastest wins");
  EXPECT_EQ(w->optGameType1[1]->text(), "Always move on");
  EXPECT_EQ(w->optDifficulty2[3]->text(), "Extremely hard");
  EXPECT_EQ(w->chkEnvironment->text(), "Environmentsound");
  EXPECT_EQ(ShownText(QString(w->chkNostalgie->text()).replace('\n', ' ')),
            "Graphics & soundeffects from 1994 (from original Tumbrix)");
  EXPECT_EQ(w->OptLevel[9]->text(), "Level 10");
  EXPECT_EQ(w->fraAudio->title(), "Audio");
  EXPECT_EQ(w->fraLanguage->title(), "Taal / Language");
  EXPECT_EQ(w->cmbSpeler[1]->currentText(), "Tom & Jerry") << "a typed name stays";
  EXPECT_EQ(w->cmbSpeler[2]->currentText(), "Player 2");
  EXPECT_EQ(Items(w->cboJoysticks),
            (QStringList{"Keyboard", "Joystick (4 buttons)", "Joystick (12 buttons)"}));
  EXPECT_EQ(w->cboJoysticks->currentIndex(), 0);

  w->optLanguage[0]->click();
  EXPECT_EQ(w->fraPlayer1->title(), "Tom && Jerry");
  EXPECT_EQ(w->cmbSpeler[2]->currentText(), "Speler 2");
  EXPECT_EQ(w->chkMirror2->text(), "Gespiegelde werelden");
}

// The player frames, which in Dutch carry the players' names, show the names in the boxes: a
// first run in English switched to Dutch shows "Speler 1" over "Speler 1", and a name typed
// shows on its frame at once.
TEST_F(OptiesTest, PlayerFramesShowTheNamesInTheBoxes) {
  game.settings.Language = Language::English;
  game.settings.PlayerName = {"", "Player 1", "Player 2"};
  auto w = Open();
  EXPECT_EQ(w->fraPlayer1->title(), "Player 1");
  w->optLanguage[0]->click();
  EXPECT_EQ(w->cmbSpeler[1]->currentText(), "Speler 1");
  EXPECT_EQ(w->fraPlayer1->title(), "Speler 1");
  EXPECT_EQ(w->fraPlayer2->title(), "Speler 2");
  w->cmbSpeler[2]->setEditText("Bo & Al");
  EXPECT_EQ(ShownText(w->fraPlayer2->title()), "Bo & Al");
  w->optLanguage[1]->click();
  EXPECT_EQ(w->fraPlayer2->title(), "Player 2") << "in English the frames are numbered";
}

// Opening applies the stored volumes again; moving a bar is heard at once: effects and the
// environment loop through the sounds, the music through the music.
TEST_F(OptiesTest, VolumesReachTheSoundAndTheMusicAtOnce) {
  game.settings.Volume = {80, 60, 40};
  auto w = Open();
  EXPECT_EQ(game.sounds.sampleVolume, 80);
  EXPECT_EQ(game.sounds.loopVolume, 60);
  EXPECT_EQ(game.music.volume, 40);
  w->scrollVolume[0]->setValue(10);
  w->scrollVolume[1]->triggerAction(QAbstractSlider::SliderPageStepAdd);
  w->scrollVolume[2]->setValue(100);
  EXPECT_EQ(game.sounds.sampleVolume, 10);
  EXPECT_EQ(game.sounds.loopVolume, 70);
  EXPECT_EQ(game.music.volume, 100);
  EXPECT_EQ(game.settings.Volume, (std::array<int, 3>{10, 70, 100}));
}

// The switches act at once: the music stops and plays again, the environment loop stops; each
// bar is open while its sound is on. Opening the window starts nothing.
TEST_F(OptiesTest, SoundSwitchesActAtOnce) {
  auto w = Open();
  EXPECT_TRUE(game.events.empty()) << game.events.front();
  w->chkMusic->click();
  EXPECT_FALSE(game.settings.MusicOn);
  EXPECT_FALSE(w->scrollVolume[2]->isEnabled());
  w->chkMusic->click();
  w->chkEnvironment->click();
  w->chkSound->click();
  EXPECT_EQ(game.events,
            (std::vector<std::string>{"music stopped", "music restarted", "loop off"}));
  EXPECT_FALSE(game.settings.EnvironmentOn);
  EXPECT_FALSE(game.settings.SoundOn);
  EXPECT_FALSE(w->scrollVolume[0]->isEnabled());
  EXPECT_FALSE(w->scrollVolume[1]->isEnabled());
  EXPECT_TRUE(w->scrollVolume[2]->isEnabled());
}

// Ticking the 1994 set switches every picture to it at once, during a game too; clearing it
// goes back. Reopening shows the set in use and switches nothing.
TEST_F(OptiesTest, TheArtSetSwitchesAtOnce) {
  game.state.GameActive = true;
  game.state.HazardObject = "object06";
  auto w = Open();
  w->chkNostalgie->click();
  EXPECT_TRUE(game.settings.Nostalgia);
  EXPECT_EQ(game.state.ArtFolder, "1994/");
  EXPECT_EQ(game.events, (std::vector<std::string>{"free 1", "free 2", "free 3", "loop off",
                                                   "level sprites 1994/object06",
                                                   "fixed sprites 1994/ bmp", "board surface"}));
  w = Open();
  EXPECT_TRUE(w->chkNostalgie->isChecked());
  game.events.clear();
  w->chkNostalgie->click();
  EXPECT_EQ(game.state.ArtFolder, "2004/");
  EXPECT_TRUE(std::find(game.events.begin(), game.events.end(), "board surface") !=
              game.events.end());
}

// However it is closed: the names as typed become the players' names and go, trimmed, into
// the names list; the busy label follows the language; the chosen device takes over.
TEST_F(OptiesTest, ClosingSettlesNamesCaptionAndInputDevice) {
  joysticks.buttonCounts = {2, 6};
  auto w = Open();
  w->optLanguage[1]->click();
  w->cmbSpeler[1]->setEditText("  Eva ");
  w->cboJoysticks->setCurrentIndex(2);
  game.events.clear();
  QTest::keyClick(w.get(), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(game.settings.PlayerName[1], "  Eva ");
  EXPECT_EQ(game.settings.PlayerName[2], "Player 2");
  EXPECT_EQ(folder.Read("Namen.dat"), "Eva\r\n");
  EXPECT_EQ(game.events, std::vector<std::string>{"caption 1"});
  EXPECT_EQ(joysticks.chosen, 1);

  w = Open();
  EXPECT_EQ(w->cmbSpeler[1]->currentText(), "  Eva ");
  EXPECT_EQ(w->cmbSpeler[1]->itemText(0), "Eva");
  QTest::keyClick(w.get(), Qt::Key_Return);  // presses the default button, after its animation
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, 2000));
  EXPECT_EQ(joysticks.chosen, -1) << "the list starts at the keyboard";
}

// Its own look: a plain dialog that blocks nothing and is not see-through.
TEST_F(OptiesTest, APlainModelessDialogInTheSystemLook) {
  auto w = Open();
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowModality(), Qt::NonModal);
  EXPECT_EQ(w->windowTitle(), "Tumbrix 2004");
  EXPECT_DOUBLE_EQ(w->windowOpacity(), 1.0);
  EXPECT_NE(w->palette().color(QPalette::Window), QColor(0, 0, 128));
  EXPECT_EQ(w->size(), QSize(797, 534));
  EXPECT_TRUE(w->cmdOk->isDefault());
  EXPECT_EQ(w->OptLevel[27]->geometry(), QRect(96, 72, 86, 17));
}

}  // namespace
}  // namespace tumbrix::testing
