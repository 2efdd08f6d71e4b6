// Game controllers without setting up, tested with SDL's virtual joysticks: a virtual game
// controller's d-pad, left stick, lower button and Start arrive as the arrow keys, the space
// bar and P on the focused window; a plain joystick becomes a controller through a mapping from
// SDL_GAMECONTROLLERCONFIG or from "gamecontrollerdb.txt" in the data folder; damaged mapping
// files add nothing.
#include "shell/game_controllers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"
#include "ui/frmPauze.h"

namespace tumbrix::testing {
namespace {

// SDL's virtual game controller reads its buttons in SDL's order.
constexpr int kButtonA = 0, kButtonB = 1, kButtonStart = 6, kDpadLeft = 13, kDpadRight = 14;
constexpr int kControllerButtons = 15, kControllerAxes = 6;

// A virtual device, plugged in while it lives.
class VirtualDevice {
 public:
  VirtualDevice(SDL_JoystickType type, int axes, int buttons) {
    index_ = SDL_JoystickAttachVirtual(type, axes, buttons, 0);
    if (index_ >= 0) handle_ = SDL_JoystickOpen(index_);
  }
  ~VirtualDevice() { Unplug(); }
  VirtualDevice(const VirtualDevice&) = delete;
  VirtualDevice& operator=(const VirtualDevice&) = delete;

  bool Plugged() const { return handle_ != nullptr; }
  int Index() const { return index_; }
  void Stick(int x) { SDL_JoystickSetVirtualAxis(handle_, 0, static_cast<Sint16>(x)); }
  void Button(int button, bool down) {
    SDL_JoystickSetVirtualButton(handle_, button, down ? 1 : 0);
  }
  void Unplug() {
    if (handle_ == nullptr) return;
    SDL_JoystickDetachVirtual(index_);
    SDL_JoystickClose(handle_);
    handle_ = nullptr;
  }
  // The device's GUID as a mapping line names it: without the checksum of its name.
  std::string MappingGuid() const {
    SDL_JoystickGUID guid = SDL_JoystickGetDeviceGUID(index_);
    guid.data[2] = guid.data[3] = 0;
    char text[33];
    SDL_JoystickGetGUIDString(guid, text, sizeof text);
    return text;
  }

 private:
  int index_ = -1;
  SDL_Joystick* handle_ = nullptr;
};

// A window that writes down the keys it gets, as "press Left", "release Space" and so on.
class KeyLog : public QWidget {
 public:
  KeyLog() {
    setFocusPolicy(Qt::StrongFocus);
    resize(64, 48);
  }
  std::vector<std::string> Take() {
    QCoreApplication::processEvents();  // the keys are posted, as the keyboard's are
    return std::exchange(keys_, {});
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override { Note("press", event); }
  void keyReleaseEvent(QKeyEvent* event) override { Note("release", event); }

 private:
  void Note(const char* what, const QKeyEvent* event) {
    std::string name;
    switch (event->key()) {
      case Qt::Key_Left: name = "Left"; break;
      case Qt::Key_Right: name = "Right"; break;
      case Qt::Key_Space: name = event->text() == " " ? "Space" : "Space without text"; break;
      case Qt::Key_P: name = event->text() == "p" ? "P" : "P without text"; break;
      default: name = "another key"; break;
    }
    keys_.push_back(std::string(what) + " " + name);
  }
  std::vector<std::string> keys_;
};

using Keys = std::vector<std::string>;

// SDL's joysticks stay up for the whole test, so virtual devices live across the controllers'
// own start and end.
class GameControllersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.setFocus();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }
  KeyLog window;
};

// The d-pad or the stick beyond the middle half of its range steers, a quick turn lets go of
// one side before it presses the other, the d-pad wins over the stick, the lower button is the
// space bar and Start is P; other buttons do nothing.
TEST_F(GameControllersTest, AControllerPressesTheGamesKeys) {
  VirtualDevice pad(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kControllerAxes, kControllerButtons);
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  GameControllers controllers;
  controllers.Start({});
  EXPECT_GE(controllers.Count(), 1);
  EXPECT_EQ(window.Take(), Keys{});

  struct Step {
    const char* what;
    int x;
    std::vector<int> buttons;
    Keys keys;
  };
  const Step steps[] = {
      {"stick left", -32768, {}, {"press Left"}},
      {"stick held", -32768, {}, {}},
      {"stick in the middle half", -16384, {}, {"release Left"}},
      {"stick right", 16385, {}, {"press Right"}},
      {"quick turn", -32768, {}, {"release Right", "press Left"}},
      {"stick let go", 0, {}, {"release Left"}},
      {"d-pad right", 0, {kDpadRight}, {"press Right"}},
      {"d-pad right, stick left", -32768, {kDpadRight}, {}},
      {"d-pad let go, stick left", -32768, {}, {"release Right", "press Left"}},
      {"both pad sides", 0, {kDpadLeft, kDpadRight}, {"release Left"}},
      {"A", 0, {kButtonA}, {"press Space"}},
      {"A let go", 0, {}, {"release Space"}},
      {"B", 0, {kButtonB}, {}},
      {"Start", 0, {kButtonStart}, {"press P"}},
      {"Start held", 0, {kButtonStart}, {}},
      {"Start let go", 0, {}, {"release P"}},
  };
  for (const Step& step : steps) {
    pad.Stick(step.x);
    for (int b = 0; b < kControllerButtons; ++b) {
      pad.Button(b, std::find(step.buttons.begin(), step.buttons.end(), b) != step.buttons.end());
    }
    controllers.Poll();
    EXPECT_EQ(window.Take(), step.keys) << step.what;
  }
}

// Pulled out while steering and firing, a controller lets go of both; one plugged in while the
// game runs is taken up at the next look.
TEST_F(GameControllersTest, PluggedInAndOutWhileTheGameRuns) {
  GameControllers controllers;
  controllers.Start({});
  const int before = controllers.Count();
  auto pad = std::make_unique<VirtualDevice>(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kControllerAxes,
                                             kControllerButtons);
  ASSERT_TRUE(pad->Plugged()) << SDL_GetError();
  pad->Stick(32767);
  pad->Button(kButtonA, true);
  controllers.Poll();
  EXPECT_EQ(controllers.Count(), before + 1);
  EXPECT_EQ(window.Take(), (Keys{"press Right", "press Space"}));
  pad.reset();
  controllers.Poll();
  EXPECT_EQ(controllers.Count(), before);
  EXPECT_EQ(window.Take(), (Keys{"release Right", "release Space"}));
}

// A key is let go where it was pressed: a window that took the focus in between (the pause
// window Start opened) does not keep the game's window steering.
TEST_F(GameControllersTest, AReleaseGoesWhereThePressWent) {
  VirtualDevice pad(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kControllerAxes, kControllerButtons);
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  GameControllers controllers;
  controllers.Start({});
  pad.Stick(-32768);
  controllers.Poll();
  EXPECT_EQ(window.Take(), Keys{"press Left"});

  KeyLog other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  other.setFocus();
  pad.Stick(0);
  pad.Button(kButtonStart, true);
  controllers.Poll();
  EXPECT_EQ(window.Take(), Keys{"release Left"});
  EXPECT_EQ(other.Take(), Keys{"press P"});
}

// Start in the game's pause window is P there: the window closes, as it does on a letter.
TEST_F(GameControllersTest, StartClosesThePauseWindow) {
  VirtualDevice pad(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kControllerAxes, kControllerButtons);
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  GameControllers controllers;
  controllers.Start({});
  frmPauze pause(&window, Language::English);
  bool pressed = false, timedOut = false;
  QTimer look;
  QElapsedTimer clock;
  clock.start();
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (!pressed && QApplication::activeModalWidget() == &pause && QApplication::focusWidget()) {
      pad.Button(kButtonStart, true);
      controllers.Poll();
      pressed = true;
    } else if (clock.elapsed() > 5000) {
      timedOut = true;
      pause.reject();
    }
  });
  look.start(20);
  pause.exec();
  EXPECT_TRUE(pressed);
  EXPECT_FALSE(timedOut) << "the pause window stayed open";
}

// A plain joystick is no controller until a mapping names it. The program folder's mapping
// file is read, then the data folder's, whose mapping of the same device wins; the mapping's
// own buttons then press the keys.
TEST_F(GameControllersTest, TheDataFoldersMappingFileMakesAJoystickAController) {
  VirtualDevice stick(SDL_JOYSTICK_TYPE_ARCADE_STICK, 2, 8);
  ASSERT_TRUE(stick.Plugged()) << SDL_GetError();
  TempFolder program, data;
  const std::string guid = stick.MappingGuid();
  program.Write(
      "gamecontrollerdb.txt",
      "# the game's own\n" + guid + ",Arcade stick,a:b0,start:b1,leftx:a0,platform:Linux,\n");
  data.Write(
      "gamecontrollerdb.txt",
      "# the player's own\r\n" + guid + ",Arcade stick,a:b5,start:b7,leftx:a0,platform:Linux,\r\n");

  EXPECT_FALSE(SDL_IsGameController(stick.Index()));

  GameControllers controllers;
  controllers.Start({program.AppPath(), data.AppPath()});
  EXPECT_TRUE(SDL_IsGameController(stick.Index()));
  stick.Button(0, true);
  controllers.Poll();
  EXPECT_EQ(window.Take(), Keys{}) << "the program folder's mapping was overridden";
  stick.Button(5, true);
  stick.Button(7, true);
  controllers.Poll();
  EXPECT_EQ(window.Take(), (Keys{"press Space", "press P"}));
}

// SDL_GAMECONTROLLERCONFIG is read when SDL starts its joysticks.
TEST_F(GameControllersTest, TheEnvironmentsMappingMakesAJoystickAController) {
  std::string guid;
  {
    VirtualDevice probe(SDL_JOYSTICK_TYPE_ARCADE_STICK, 2, 8);
    guid = probe.MappingGuid();
  }
  SDL_Quit();  // the variable is read when the joysticks start
  ASSERT_EQ(SDL_WasInit(SDL_INIT_JOYSTICK), 0u);
  setenv("SDL_GAMECONTROLLERCONFIG",
         (guid + ",Arcade stick,a:b2,start:b3,leftx:a0,platform:Linux,").c_str(), 1);
  GameControllers controllers;
  unsetenv("SDL_GAMECONTROLLERCONFIG");
  VirtualDevice stick(SDL_JOYSTICK_TYPE_ARCADE_STICK, 2, 8);
  ASSERT_TRUE(stick.Plugged()) << SDL_GetError();
  EXPECT_TRUE(SDL_IsGameController(stick.Index()));
  controllers.Start({});
  stick.Button(2, true);
  controllers.Poll();
  EXPECT_EQ(window.Take(), Keys{"press Space"});
}

// A missing, damaged, oversized or odd mapping file adds no mapping and breaks nothing; a good
// one adds its lines for this platform only; a file cut at the size limit loses its cut line.
TEST(ControllerMappings, OnlyWholeMappingsOfPlainFilesAreAdded) {
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  TempFolder folder;
  const std::string guid = "030000001111000022220000333300";  // and two digits of a pad
  const std::string line = ",Pad,a:b0,start:b1,leftx:a0,platform:Linux,\n";
  folder.Write("good.txt", "# two pads\n" + guid + "01" + line + guid + "02" + line + guid +
                               "03,Pad,a:b0,platform:Windows,\n");
  const char junk[] = "\x00\xff\x01,,,\n:::\nnot a mapping\n";
  folder.Write("junk.txt", std::string(junk, sizeof junk - 1));
  folder.Write("folder/gamecontrollerdb.txt", "");  // so that "folder" is a folder
  // A line cut by the limit right after "a:b0," would still read as a mapping of its own.
  const std::string cutLine = guid + "04,Pad,platform:Linux,a:b0,";
  std::string big(4 * 1024 * 1024 - cutLine.size() - 1, '#');
  big += "\n" + cutLine + "start:b1,leftx:a0,\n";
  folder.Write("big.txt", big);
  folder.Write("whole.txt", big.substr(64));  // the same line, all within the limit

  EXPECT_EQ(AddControllerMappings(folder.AppPath() + "good.txt"), 2);
  EXPECT_EQ(AddControllerMappings(folder.AppPath() + "missing.txt"), 0);
  EXPECT_EQ(AddControllerMappings(folder.AppPath() + "junk.txt"), 0);
  EXPECT_EQ(AddControllerMappings(folder.AppPath() + "folder"), 0);
  EXPECT_EQ(AddControllerMappings("/dev/zero"), 0);
  EXPECT_EQ(AddControllerMappings(folder.AppPath() + "big.txt"), 0);
  EXPECT_EQ(AddControllerMappings(folder.AppPath() + "whole.txt"), 1);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace tumbrix::testing
