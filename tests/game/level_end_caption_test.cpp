// The end of a level said: the caption over the last frame for each way a level ends, in both
// languages, shown before the next intro or the scores, and cut short by a typed key.
#include "game/level_end_caption.h"

#include <gtest/gtest.h>

#include "game/game_driver.h"
#include "game/key_input.h"
#include "game/physics.h"
#include "game/play_loop.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace tumbrix::testing {
namespace {

std::vector<unsigned char> LevelFile(const std::vector<std::string>& map, int hazard = 1,
                                     int time = 90) {
  LevelSource source = MapSource(map);
  source.hazard = hazard;
  source.time = time;
  return CompileLevel(source);
}

class LevelEndCaptionTest : public ::testing::Test {
 protected:
  LevelEndCaptionTest() {
    game.state.AppPath = folder.AppPath();
    game.settings.PlayerName = {"", "Ann", "Bob"};
    game.settings.PlayerDifficulty = {0, 2, 2};
    // The first level is played once; the second intro stops the game.
    game.dialogs.onIntro = [this](GameContext&, const LevelIntroView&, int n) {
      if (n == 1) game.host.StartLevelScript(script);
      return n == 1;
    };
  }
  // The captions shown, in order.
  std::vector<std::string> Captions() const {
    std::vector<std::string> shown;
    for (const std::string& e : game.events) {
      if (e.rfind("caption: ", 0) == 0) shown.push_back(e.substr(9));
    }
    return shown;
  }

  TempFolder folder;
  FakeGame game;
  std::multimap<int, Action> script;
};

TEST_F(LevelEndCaptionTest, EachWayALevelEndsIsSaidInBothLanguages) {
  const Action giveUp = [](GameContext& ctx) { GiveUp(ctx.state.play, &ctx.sounds); };
  struct Case {
    const char* why;
    std::vector<std::string> map;
    int hazard, time;
    bool giveUp;
    int bestBefore;  // the player's stored time for level 1, 0 for none
    const char *dutch, *english;
  };
  const Case cases[] = {
      {"won, a first time",
       {"@", "*"},
       1,
       90,
       false,
       0,
       "Wereld gehaald in 1 sec.!",
       "Level complete in 1 sec.!"},
      {"won, faster than before",
       {"@", "*"},
       1,
       90,
       false,
       20,
       "Wereld gehaald in 1 sec.!\nNieuwe beste tijd!",
       "Level complete in 1 sec.!\nNew best time!"},
      {"water", {"@", "v"}, 1, 90, false, 0, "Verdronken!", "Drowned!"},
      {"fire", {"@", "v"}, 6, 90, false, 0, "Verbrand!", "Burnt!"},
      {"electricity", {"@", "v"}, 8, 90, false, 0, "Geëlektrocuteerd!", "Electrocuted!"},
      {"laser", {"@", "v"}, 30, 90, false, 0, "Geraakt door de laser!", "Hit by the laser!"},
      {"time up", {"@", "#"}, 1, 2, false, 0, "De tijd is op!", "Time is up!"},
      {"given up", {"@", "#"}, 1, 90, true, 0, "Opgegeven", "Given up"},
  };
  for (const Case& c : cases) {
    for (const Language language : {Language::Dutch, Language::English}) {
      SCOPED_TRACE(c.why);
      TempFolder fresh;
      game.state.AppPath = fresh.AppPath();
      game.events.clear();
      game.settings.Language = language;
      fresh.WriteBytes("1994/s1.bal", LevelFile(c.map, c.hazard, c.time));
      fresh.WriteBytes("1994/s2.bal", LevelFile({"@", "*"}));
      if (c.bestBefore > 0) {
        std::vector<unsigned char> times(75, 255);
        times[0] = static_cast<unsigned char>(c.bestBefore);
        fresh.WriteBytes("Ann.rec", times);
      }
      script.clear();
      if (c.giveUp) script.insert(At(5, giveUp));
      RunGame(game.ctx, 1);
      EXPECT_EQ(Captions(),
                std::vector<std::string>{language == Language::Dutch ? c.dutch : c.english});
      EXPECT_EQ(game.screen.caption, "") << "taken away before the next intro";
      // Before the next intro, and before the record window of a new best time.
      const auto shown = std::find_if(game.events.begin(), game.events.end(),
                                      [](const auto& e) { return e.rfind("caption: ", 0) == 0; });
      const auto intros = std::count_if(game.events.begin(), shown, [](const std::string& e) {
        return e.rfind("intro ", 0) == 0;
      });
      EXPECT_EQ(intros, 1) << "after the level's intro, before the next";
      EXPECT_EQ(std::count(shown, game.events.end(), "record"), c.bestBefore > 0 ? 1 : 0)
          << "a record window comes after the caption";
      EXPECT_EQ(game.dialogs.records.size(), c.bestBefore > 0 ? 1u : 0u);
      game.dialogs.records.clear();
      game.dialogs.intros.clear();
    }
  }
}

// About a second and a half without a key; a typed key cuts it short and does nothing else
// (Enter would otherwise show the information, Escape give up, "p" pause).
TEST_F(LevelEndCaptionTest, StaysASecondAndAHalfUnlessAKeyIsTyped) {
  game.state.StartingUp = false;
  for (const int key : {0, kCharEnter, kCharEscape, int{'p'}}) {
    SCOPED_TRACE(key);
    game.state.StopRequested = false;
    game.state.GameActive = true;
    game.dialogs.infos.clear();
    game.events.clear();
    std::int64_t shownAt = -1, goneAt = -1;
    int pumpsShown = 0;
    game.host.afterPump = [&](GameContext& ctx) {
      if (game.screen.caption.empty()) return;
      if (shownAt < 0) shownAt = game.host.now;
      if (++pumpsShown == 4 && key != 0) KeyPress(ctx, key);
    };
    const std::int64_t start = game.host.now;
    ShowLevelEnd(game.ctx, "Drowned!");
    goneAt = game.host.now;
    game.host.afterPump = nullptr;
    ASSERT_GE(shownAt, start);
    if (key == 0) {
      EXPECT_EQ(goneAt - start, kEndCaptionMs);
    } else {
      EXPECT_LE(goneAt - start, 5 * kTickMs);
    }
    EXPECT_TRUE(game.dialogs.infos.empty());
    EXPECT_EQ(std::count(game.events.begin(), game.events.end(), "pause"), 0);
    EXPECT_FALSE(game.state.play.Dying);
    EXPECT_FALSE(game.state.EndCaptionShown);
  }
}

// Nothing to say for a level that did not end (the program closing), and nothing shown then.
TEST_F(LevelEndCaptionTest, NothingWhileClosing) {
  EXPECT_EQ(LevelEndCaption(Language::English, LevelEnding::None, 3, false, 0), "");
  game.state.StopRequested = true;
  ShowLevelEnd(game.ctx, "Drowned!");
  EXPECT_TRUE(Captions().empty());
}

}  // namespace
}  // namespace tumbrix::testing
