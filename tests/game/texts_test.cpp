// The table of texts: every text in every language, placeholders filled once and in order, and
// a language without a column reading English.
#include "game/texts.h"

#include <gtest/gtest.h>

namespace tumbrix {
namespace {

// A new language is one more column: a row left empty in it would show the player nothing.
TEST(Texts, EveryTextInEveryLanguage) {
  for (int id = 0; id < static_cast<int>(TextId::Count); ++id) {
    for (int language = 0; language < kLanguageCount; ++language) {
      EXPECT_FALSE(Text(static_cast<TextId>(id), static_cast<Language>(language)).empty())
          << "text " << id << " in language " << language;
    }
  }
}

TEST(Texts, ALanguageWithoutAColumnReadsEnglish) {
  for (const int language : {-1, kLanguageCount, 7}) {
    EXPECT_FALSE(HasTexts(static_cast<Language>(language)));
    EXPECT_EQ(Text(TextId::QuitQuestion, static_cast<Language>(language)), "Quit Tumbrix?");
  }
  EXPECT_TRUE(HasTexts(Language::Dutch));
  EXPECT_EQ(Text(TextId::QuitQuestion, Language::Dutch), "Tumbrix afsluiten?");
}

// Each placeholder takes its own value, in whatever order a language places them; a value is
// put in as it is, even one that looks like a placeholder; a placeholder without a value stays.
TEST(Texts, PlaceholdersAreFilledOnceAndInOrder) {
  struct Case {
    TextId id;
    Language language;
    std::initializer_list<std::string_view> values;
    std::string filled;
  };
  const Case cases[] = {
      {TextId::IntroGetReady, Language::English, {"Ann && Bob"}, "Get ready, Ann && Bob"},
      {TextId::RecordOwn,
       Language::English,
       {"50", "45"},
       "You have improved your best time for this level (50 sec.)! Your new best time is 45 "
       "sec."},
      {TextId::OptionsPlayerFrame, Language::Dutch, {"Zoe", "2"}, "Zoe"},
      {TextId::OptionsPlayerFrame, Language::English, {"Zoe", "2"}, "Player 2"},
      {TextId::IntroRemark, Language::English, {"De Tocht"}, "GOOD LUCK!"},
      {TextId::ScoreOfPlayer, Language::Dutch, {"{1}{2}"}, "Score {1}{2}:"},
      {TextId::RecordAbsolute,
       Language::Dutch,
       {"40"},
       "Je hebt de absolute beste tijd voor deze wereld (40 sec.) verbeterd! De nieuwe absolute "
       "beste tijd is {2} sec."},
      {TextId::Seconds, Language::English, {}, "{1} sec."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FillText(c.id, c.language, c.values), c.filled) << static_cast<int>(c.id);
  }
}

// The busy label's caption follows a language with texts and keeps any other.
TEST(Texts, WorkingCaptionFollowsTheLanguageAndKeepsOtherwise) {
  EXPECT_EQ(WorkingCaption(Language::Dutch, "...LOADING..."), "...BEZIG...");
  EXPECT_EQ(WorkingCaption(Language::English, "...LOADING..."), "...WORKING...");
  EXPECT_EQ(WorkingCaption(static_cast<Language>(2), "...LOADING..."), "...LOADING...");
  EXPECT_EQ(WorkingCaption(static_cast<Language>(-1), "x"), "x");
}

}  // namespace
}  // namespace tumbrix
