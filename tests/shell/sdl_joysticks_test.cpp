// The joysticks through SDL, tested with SDL's virtual joysticks: listing (also of a device
// plugged in while running), steering and firing through the input flags, a device pulled
// out during play, and a whole level played with the stick and a button.
#include "shell/sdl_joysticks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "support/scripted_play.h"

namespace tumbrix::testing {
namespace {

// A virtual device with two axes, four buttons and a hat, plugged in while it lives.
class VirtualPad {
 public:
  explicit VirtualPad(SDL_JoystickType type) {
    index_ = SDL_JoystickAttachVirtual(type, 2, 4, 1);
    if (index_ >= 0) handle_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Plugged() const { return handle_ != nullptr; }
  int Index() const { return index_; }
  bool IsController() const { return SDL_IsGameController(index_) == SDL_TRUE; }
  void Stick(int x) { SDL_JoystickSetVirtualAxis(handle_, 0, static_cast<Sint16>(x)); }
  void Button(int button, bool down) {
    SDL_JoystickSetVirtualButton(handle_, button, down ? 1 : 0);
  }
  void Hat(Uint8 value) { SDL_JoystickSetVirtualHat(handle_, 0, value); }
  void Unplug() {
    if (handle_ == nullptr) return;
    SDL_JoystickDetachVirtual(index_);
    SDL_JoystickClose(handle_);
    handle_ = nullptr;
  }

 private:
  int index_ = -1;
  SDL_Joystick* handle_ = nullptr;
};

// Both kinds SDL offers: one it reads by a game controller's layout, and a plain joystick.
class SdlJoysticksTest : public ::testing::TestWithParam<SDL_JoystickType> {
 protected:
  GameState state;
  SdlJoysticks joysticks{state};
};

INSTANTIATE_TEST_SUITE_P(Kinds, SdlJoysticksTest,
                         ::testing::Values(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_JOYSTICK_TYPE_ARCADE_STICK),
                         [](const auto& info) {
                           return info.param == SDL_JOYSTICK_TYPE_GAMECONTROLLER ? "Controller"
                                                                                 : "PlainJoystick";
                         });

// A device plugged in while the program runs is in the next list, with its buttons; one pulled
// out is gone from the next.
TEST_P(SdlJoysticksTest, TheListFollowsWhatIsPluggedIn) {
  const std::size_t before = joysticks.ListDevices().size();
  std::vector<int> with;
  {
    VirtualPad pad(GetParam());
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    with = joysticks.ListDevices();
  }
  ASSERT_EQ(with.size(), before + 1);
  EXPECT_EQ(with.back(), 4);
  EXPECT_EQ(joysticks.ListDevices().size(), before);
}

// The chosen device steers beyond the middle half of the stick's range and fires with its
// first two buttons, each on change; the pad (or hat) steers as the stick pushed all the way.
TEST_P(SdlJoysticksTest, TheChosenDeviceSteersAndFires) {
  VirtualPad pad(GetParam());
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  EXPECT_EQ(pad.IsController(), GetParam() == SDL_JOYSTICK_TYPE_GAMECONTROLLER);
  bool polling = false;
  joysticks.onPolling = [&](bool on) { polling = on; };
  joysticks.UseDevice(pad.Index());
  EXPECT_TRUE(polling);

  struct Step {
    int x;
    std::uint32_t buttons;
    Uint8 hat;
    bool left, right, fire;
  };
  const Step steps[] = {
      {-32768, 0, SDL_HAT_CENTERED, true, false, false},
      {-16385, 0, SDL_HAT_CENTERED, true, false, false},
      {-16384, 0, SDL_HAT_CENTERED, false, false, false},
      {16384, 0, SDL_HAT_CENTERED, false, true, false},
      {0, 0b0001, SDL_HAT_CENTERED, false, false, true},
      {0, 0b0001, SDL_HAT_CENTERED, false, false, true},
      {0, 0b0000, SDL_HAT_CENTERED, false, false, false},
      {0, 0b0010, SDL_HAT_CENTERED, false, false, true},   // button 2
      {0, 0b0100, SDL_HAT_CENTERED, false, false, false},  // 2 let go, 3 does not fire
      {0, 0b0000, SDL_HAT_LEFT, true, false, false},
      {0, 0b0000, SDL_HAT_RIGHT, false, true, false},
      {0, 0b0000, SDL_HAT_CENTERED, false, false, false},
  };
  for (const Step& step : steps) {
    pad.Stick(step.x);
    pad.Hat(step.hat);
    for (int b = 0; b < 4; ++b) pad.Button(b, (step.buttons >> b) & 1u);
    joysticks.PollJoystick();
    const std::string where = "x " + std::to_string(step.x) + " buttons " +
                              std::to_string(step.buttons) + " hat " + std::to_string(step.hat);
    EXPECT_EQ(state.play.KeyLeft, step.left) << where;
    EXPECT_EQ(state.play.KeyRight, step.right) << where;
    EXPECT_EQ(state.play.KeyFire, step.fire) << where;
  }

  joysticks.UseDevice(-1);
  EXPECT_FALSE(polling);
  pad.Stick(32767);
  joysticks.PollJoystick();
  EXPECT_FALSE(state.play.KeyRight) << "the keyboard alone";
}

// Pulled out while steering and firing, the device lets go of both; plugged in again at its
// number, it is read again.
TEST_P(SdlJoysticksTest, ADevicePulledOutLetsGoOfItsKeys) {
  auto pad = std::make_unique<VirtualPad>(GetParam());
  ASSERT_TRUE(pad->Plugged()) << SDL_GetError();
  const int index = pad->Index();
  joysticks.UseDevice(index);
  pad->Stick(32767);
  pad->Button(1, true);
  joysticks.PollJoystick();
  ASSERT_TRUE(state.play.KeyRight && state.play.KeyFire);
  pad.reset();
  joysticks.PollJoystick();
  EXPECT_FALSE(state.play.KeyRight);
  EXPECT_FALSE(state.play.KeyFire);

  VirtualPad again(GetParam());
  ASSERT_EQ(again.Index(), index);
  again.Stick(-32768);
  joysticks.PollJoystick();
  EXPECT_TRUE(state.play.KeyLeft);
}

// Without a device at the chosen number nothing is read and nothing breaks.
TEST(SdlJoysticks, ANumberWithoutADeviceReadsNothing) {
  GameState state;
  SdlJoysticks joysticks(state);
  joysticks.UseDevice(static_cast<int>(joysticks.ListDevices().size()) + 3);
  joysticks.PollJoystick();
  EXPECT_FALSE(state.play.KeyLeft || state.play.KeyRight || state.play.KeyFire);
}

// A level played with a virtual joystick polled once per message pump, as the window's timer
// does in play: the stick rolls the ball right onto a bomb and against a breakable wall, the
// first button blows the wall away, and the stick rolls on over the flag into the exit.
TEST(SdlJoysticks, AVirtualJoystickPlaysALevel) {
  VirtualPad pad(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  std::optional<SdlJoysticks> joysticks;
  bool fired = false;
  std::multimap<int, Action> script;
  script.insert(At(1, [&](GameContext& ctx) {
    joysticks.emplace(ctx.state);
    joysticks->UseDevice(pad.Index());
  }));
  for (int tick = 1; tick <= 600; ++tick) {
    script.insert(At(tick, [&](GameContext& ctx) {
      const GameState& s = ctx.state;
      const bool atTheWall = s.play.Board(3, 10) == kTileBrick && ColumnOf(s.play.BallX) == 2;
      pad.Stick(32767);
      pad.Button(0, atTheWall && s.play.BombsCarried > 0);
      fired = fired || (atTheWall && s.play.BombsCarried > 0);
      joysticks->PollJoystick();
    }));
  }
  const PlayResult r =
      PlayMap({.map = {"", "", "", "", "", "", "", "", "", "@o+..l.*"}}, std::move(script));
  EXPECT_TRUE(r.won);
  EXPECT_TRUE(fired);
  EXPECT_EQ(r.state.play.FlagsTaken, 1);
  EXPECT_NE(r.state.play.Board(3, 10), kTileBrick) << "blown away";
  EXPECT_FALSE(r.hung);
}

}  // namespace
}  // namespace tumbrix::testing
