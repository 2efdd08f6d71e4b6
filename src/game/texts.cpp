/*
 * Holds every text the game shows as a table, with one row per TextId and one column per Language,
 * and looks texts up and fills in their values. Text finds a row by using the id as an index; the
 * compile-time check below makes that index valid. A language without texts falls back to the
 * English column. FillText takes the looked-up text and replaces "{1}" to "{9}" with the values
 * given, in order, and leaves a placeholder without a value as written. WorkingCaption gives the
 * busy caption only for languages that have texts. The table's strings are literals, so every view
 * returned stays valid for the whole program.
 */
#include "game/texts.h"

#include <array>
#include <cstddef>

namespace tumbrix {
namespace {

// One row per text; its columns in the order of Language: Dutch, English.
struct TextRow {
  // Read only by RowsInIdOrder, which checks it against the row's index when compiling; at run
  // time the index alone finds the row.
  TextId id;
  // One view per language, indexed by the Language value: Dutch is column 0 and English column 1.
  // A row given fewer strings than kLanguageCount gets empty views for the missing columns, as
  // std::array aggregate initialisation leaves them value-initialised.
  std::array<std::string_view, kLanguageCount> text;
};

// A column may use some of the values and ignore others. OptionsPlayerFrame shows {1} in Dutch and
// {2} in English, so callers pass both values and each language picks its own; the English
// IntroRemark uses none. The rows must follow the enum's order: a row moved, left out or added
// twice shifts every later index, and the static_assert below then fails.
constexpr TextRow kTexts[] = {
    {TextId::MenuTitle, {"MENU", "MENU"}},
    {TextId::MenuNewGame, {"Begin nieuw spel", "Start new game"}},
    {TextId::MenuHighScores, {"Beste scores", "Highscores"}},
    {TextId::MenuOptions, {"Opties", "Options"}},
    {TextId::MenuHelp, {"Help (F1)", "Help (F1)"}},
    {TextId::MenuCredits, {"Medewerkers", "Credits"}},
    {TextId::MenuQuit, {"Einde", "Quit"}},

    {TextId::NewGameTitle, {"NIEUW SPEL", "NEW GAME"}},
    {TextId::NewGamePlayers, {"AANTAL SPELERS", "NUMBER OF PLAYERS"}},
    {TextId::NewGameOnePlayer, {"Eén speler", "One player"}},
    {TextId::NewGameTwoPlayers, {"Twee spelers", "Two players"}},
    {TextId::NewGameName, {"Naam speler {1}:", "Name player {1}:"}},
    {TextId::NewGameGameType, {"SPELTYPE", "GAMETYPE"}},
    {TextId::NewGameDifficulty, {"MOEILIJKHEID", "DIFFICULTY"}},
    {TextId::NewGameOk, {"Ok", "Ok"}},

    {TextId::DifficultyEasy, {"Gemakkelijk", "Easy"}},
    {TextId::DifficultyNormal, {"Normaal", "Normal"}},
    {TextId::DifficultyHard, {"Moeilijk", "Hard"}},
    {TextId::DifficultyExtreme, {"Aartsmoeilijk", "Extremely hard"}},
    {TextId::GameTypeNormal, {"Normaal", "Normal"}},
    {TextId::GameTypeAlwaysMoveOn, {"Altijd verder", "Always move on"}},
    {TextId::GameTypeFastestWins, {"Om ter snelst", "Fastest wins"}},
    {TextId::GameTypeImproveYourself, {"Verbeter je record", "Improve yourself"}},
    {TextId::GameTypeImproveRecord, {"Verbeter record", "Improve record"}},

    {TextId::OptionsOk, {"Klaar!", "Ready!"}},
    {TextId::OptionsConfiguration, {"Configuratie", "Configuration"}},
    {TextId::OptionsStartAtLevel, {"Beginwereld", "Start at level"}},
    {TextId::OptionsStartLevel, {"Wereld {1}", "Level {1}"}},
    {TextId::OptionsEpisode, {"Episode {1}", "Episode {1}"}},
    {TextId::OptionsGameOptions, {"Spelopties", "Game Options"}},
    {TextId::OptionsAskAtNewGame,
     {"Kies deze opties bij begin van een nieuw spel",
      "Select these options when starting a new game"}},
    {TextId::OptionsMultiPlayer, {"Twee spelers", "Multiplayer"}},
    {TextId::OptionsOnePlayer, {"1 Speler", "1 Player"}},
    {TextId::OptionsTwoPlayers, {"2  Spelers", "2  Players"}},
    // In Dutch the player frames carry the players' names.
    {TextId::OptionsPlayerFrame, {"{1}", "Player {2}"}},
    {TextId::OptionsGameType, {"Speltype", "Gametype"}},
    {TextId::OptionsMirror, {"Gespiegelde werelden", "Mirrored levels"}},
    {TextId::OptionsAudio, {"Audio", "Audio"}},
    {TextId::OptionsSound, {"Geluidseffecten", "Sound Effects"}},
    {TextId::OptionsEnvironment, {"Omgevingsgeluid", "Environmentsound"}},
    {TextId::OptionsMusic, {"Muziek", "Music"}},
    {TextId::OptionsInput, {"Invoer", "Input"}},
    {TextId::OptionsNostalgiaFrame, {"Nostalgie (terug naar 1994)", "Nostalgia (back to 1994)"}},
    {TextId::OptionsNostalgia,
     {"Tekeningen && geluiden uit 1994 (uit originele Tumbrix)",
      "Graphics && soundeffects from 1994 (from original Tumbrix)"}},
    // Read in every language alike: it is where a player finds their own language.
    {TextId::OptionsLanguageFrame, {"Taal / Language", "Taal / Language"}},
    {TextId::LanguageName, {"Nederlands / Dutch", "Engels / English"}},
    {TextId::DefaultPlayerName, {"Speler {1}", "Player {1}"}},
    {TextId::JoystickKeyboard, {"Toetsenbord", "Keyboard"}},
    {TextId::JoystickDevice, {"Joystick ({1} knoppen)", "Joystick ({1} buttons)"}},

    {TextId::IntroGetReady, {"Maak je klaar, {1}", "Get ready, {1}"}},
    // In Dutch the remark is the level's own title.
    {TextId::IntroRemark, {"{1}", "GOOD LUCK!"}},
    {TextId::ScoreOfPlayer, {"Score {1}:", "Score {1}:"}},
    {TextId::LevelLabel, {"Wereld:", "Level:"}},
    {TextId::IntroFlags, {"Vlaggen:", "Flags:"}},
    {TextId::IntroBombs, {"Bommen:", "Bombs:"}},
    {TextId::IntroTime, {"Tijd:", "Time:"}},
    {TextId::IntroYourBestTime, {"Jouw beste tijd:", "Your best time:"}},
    {TextId::IntroBestTime, {"Beste tijd:", "Best time:"}},
    {TextId::IntroStop, {"Stoppen", "Quit"}},
    {TextId::IntroPlay, {"Spelen!", "Play!"}},
    {TextId::Seconds, {"{1} sec.", "{1} sec."}},
    {TextId::InfoBombsTaken, {"Genomen bommen:", "Bombs taken:"}},
    {TextId::InfoTimeLeft, {"Resterende tijd:", "Time left:"}},
    {TextId::InfoScore, {"Score:", "Score:"}},
    {TextId::ContinueGame, {"Verder spelen", "Continue game"}},

    {TextId::PauseTitle, {"Pauze", "Pause"}},
    {TextId::QuitQuestion, {"Tumbrix afsluiten?", "Quit Tumbrix?"}},
    {TextId::QuitYes, {"Ja", "Yes"}},
    {TextId::QuitNo, {"Nee", "No"}},

    {TextId::Wow, {"! WOW !", "! WOW !"}},
    // No comma after the congratulation here, unlike the record window's.
    {TextId::CompletedCongratulation, {"Proficiat {1}!", "Congratulations {1}!"}},
    {TextId::CompletedText,
     {"Je hebt Tumbrix 2004 volledig uitgespeeld!", "You finished Tumbrix 2004 completely!"}},
    {TextId::RecordCongratulation, {"Proficiat, {1}!", "Congratulations, {1}!"}},
    {TextId::RecordAbsolute,
     {"Je hebt de absolute beste tijd voor deze wereld ({1} sec.) verbeterd! De nieuwe absolute "
      "beste tijd is {2} sec.",
      "You have improved the absolute best time for this level ({1} sec.)! The new absolute best "
      "time is {2} sec."}},
    {TextId::RecordOwn,
     {"Je hebt je eigen beste tijd voor deze wereld ({1} sec.) verbeterd! Je nieuwe beste tijd "
      "is {2} sec.",
      "You have improved your best time for this level ({1} sec.)! Your new best time is {2} "
      "sec."}},
    {TextId::RecordWow, {"!WOW!", "!WOW!"}},
    {TextId::ScoresTitle, {"BESTE SCORES", "HIGHSCORES"}},
    {TextId::ScoresHeading, {"SCORES", "SCORES"}},

    {TextId::HelpTitle, {"Help", "Help"}},
    {TextId::HelpGoal,
     {"De bedoeling van het spel is om alle vlaggetjes te vinden en dan naar de uitgang te gaan.",
      "The game's objective is to find all flags and then go to the exit."}},
    {TextId::HelpKeys,
     {"Hiervoor kan je volgende toetsen gebruiken:",
      "To do this, you can use the following keys:"}},
    {TextId::HelpArrowKeys, {"Pijltjestoetsen:", "Arrow keys:"}},
    {TextId::HelpMoveBall, {"Beweeg de bal", "Move the ball"}},
    {TextId::HelpSpaceBar, {"Spatiebalk:", "Spacebar:"}},
    {TextId::HelpExplodeBomb, {"Ontplof bom", "Explode bomb"}},
    {TextId::HelpEscape, {"Esc:", "Esc:"}},
    {TextId::HelpGiveUp, {"Geef het op", "Give up"}},
    {TextId::HelpP, {"P:", "P:"}},
    {TextId::HelpPause, {"Pauze", "Pause"}},
    {TextId::HelpEnter, {"Enter:", "Enter:"}},
    {TextId::HelpShowInformation, {"Toon informatie", "Show information"}},
    {TextId::HelpOptions, {"Opties", "Options"}},
    {TextId::HelpO, {"O", "O"}},

    {TextId::CreditsTitle, {"Medewerkers", "Credits"}},
    {TextId::CreditsProgramming, {"Concept && Programma:", "Concept && Programming:"}},
    {TextId::CreditsGraphics, {"Tekeningen && Animaties:", "Graphics && Animations:"}},
    {TextId::CreditsSound, {"Geluid:", "Sound:"}},
    {TextId::CreditsMusic, {"Muziek uitgevoerd door:", "Music sequenced by:"}},
    {TextId::CreditsLevels, {"Ontwerp werelden:", "Leveldesign:"}},
    {TextId::CreditsThanks, {"Met dank aan:", "Thanks to:"}},
    // Everything in the game was made by its own team, much of it by the team's own programs.
    {TextId::CreditsTeam, {"Het Tumbrix 2004-team", "The Tumbrix 2004 team"}},
    {TextId::CreditsArtGenerator,
     {"Getekend door onze eigen tekenmachine", "Drawn by our own art generator"}},
    {TextId::CreditsSoundMaker,
     {"Gemaakt met onze eigen geluidsmaker", "Made with our own sound maker"}},
    {TextId::CreditsMusicProgram,
     {"Gecomponeerd door ons eigen muziekprogramma", "Composed by our own music program"}},
    {TextId::CreditsSolver,
     {"Elke wereld uitgespeeld door onze oplosser", "Every level won by our own solver"}},
    {TextId::CreditsTestSuite,
     {"Onze testreeks (beta-testing en morele steun)",
      "Our test suite (beta-testing and moral support)"}},
    {TextId::CreditsAbout,
     {"Tumbrix 2004 is een gratis spel van Brixel Software, gemaakt door het Tumbrix 2004-team. "
      "Alle werelden, tekeningen, geluiden en muziek zijn voor dit spel gemaakt. Kopiëren mag: "
      "geef het door aan je vrienden!",
      "Tumbrix 2004 is a free game by Brixel Software, made by the Tumbrix 2004 team. Every "
      "level, picture, sound and tune was made for this game. Copying is allowed: pass it on to "
      "your friends!"}},

    {TextId::NoticeTitle, {"DIT SPEL IS GRATIS!", "THIS GAME IS FREE!"}},
    {TextId::NoticeFree,
     {"Tumbrix 2004, een remake van Brixel Software's eerste spel (Tumbrix uit 1994), is "
      "volledig gratis!",
      "Tumbrix 2004, a remake of Brixel Software's first game (Tumbrix from 1994), is completely "
      "free!"}},
    {TextId::NoticeShare,
     {"Kopiëer dit spel voor al je vrienden! Er zitten geen adders onder het gras; geen spyware, "
      "adware of iets dergelijks. Spellen maken is onze hobby, ze spelen hopelijk de jouwe!",
      "Please share this game with all your friends! No strings attached; no spyware, no adware "
      "etc. Creating games is our hobby, hopefully playing them is yours!"}},
    {TextId::NoticeMoreInformation,
     {"Voor meer informatie over Brixel Software en meer gratis spelletjes: bezoek onze website!",
      "For more information about Brixel Software and more free games: visit our website!"}},
    {TextId::NoticeDontShowAgain,
     {"Toon dit venster niet meer.", "Don't show this window next time."}},
    // The maker's site: a name under the reserved ".example" domain, since Brixel Software lives
    // only in this game's world.
    {TextId::NoticeAddress, {"http://www.brixel.example/nl/", "http://www.brixel.example/en/"}},

    {TextId::Working, {"...BEZIG...", "...WORKING..."}},

    {TextId::TitleInvitation, {"Klik of druk op een toets", "Click or press a key"}},

    {TextId::EditorCheckNoBall,
     {"Er is geen bal: zet er precies één neer.", "There is no ball: place exactly one."}},
    {TextId::EditorCheckSeveralBalls, {"Er is meer dan één bal.", "There is more than one ball."}},
    {TextId::EditorCheckNoExit, {"Er is geen uitgang.", "There is no exit."}},
    {TextId::EditorCheckSeveralLifts, {"Er is meer dan één lift.", "There is more than one lift."}},
    {TextId::EditorCheckFlagSealed,
     {"De vlag in kolom {1}, rij {2} is ingemetseld: de bal kan er nooit komen.",
      "The flag in column {1}, row {2} is walled in: the ball can never get there."}},
    {TextId::EditorCheckExitSealed,
     {"De uitgang in kolom {1}, rij {2} is ingemetseld: de bal kan er nooit komen.",
      "The exit in column {1}, row {2} is walled in: the ball can never get there."}},
    {TextId::EditorCheckNoTitle, {"Het level heeft geen titel.", "The level has no title."}},
    {TextId::EditorCheckNotProven,
     {"Nog niet bewezen dat dit level te winnen is.",
      "Not yet proven that this level can be won."}},
    {TextId::EditorTitle, {"Leveleditor", "Level editor"}},
    {TextId::EditorCellEmpty, {"Leeg", "Empty"}},
    {TextId::EditorCellWall, {"Muur", "Solid wall"}},
    {TextId::EditorCellBrick, {"Breekbare muur", "Breakable wall"}},
    {TextId::EditorCellFlag, {"Vlag", "Flag"}},
    {TextId::EditorCellBomb, {"Bom", "Bomb"}},
    {TextId::EditorCellHazard, {"Dodelijke tegel", "Deadly tile"}},
    {TextId::EditorCellExit, {"Uitgang", "Exit"}},
    {TextId::EditorCellBall, {"Bal", "Ball"}},
    {TextId::EditorCellLift, {"Lift", "Lift"}},
    {TextId::EditorLevelTitle, {"Titel", "Title"}},
    {TextId::EditorColour, {"Achtergrondkleur", "Background colour"}},
    {TextId::EditorTime, {"Tijdslimiet (s)", "Time limit (s)"}},
    {TextId::EditorLiftDirection, {"Lift gaat eerst", "Lift goes first"}},
    {TextId::EditorLiftUp, {"omhoog", "up"}},
    {TextId::EditorLiftDown, {"omlaag", "down"}},
    {TextId::EditorHintDutch, {"Tip (Nederlands)", "Hint (Dutch)"}},
    {TextId::EditorHintEnglish, {"Tip (Engels)", "Hint (English)"}},
    {TextId::EditorDifficulty, {"Moeilijkheid", "Difficulty"}},
    {TextId::EditorMirror, {"Gespiegeld", "Mirrored"}},
    {TextId::EditorTestPlay, {"Speel (F5)", "Play (F5)"}},
    {TextId::EditorProve, {"Bewijs (F6)", "Prove (F6)"}},
    {TextId::EditorCancel, {"Stop", "Cancel"}},
    {TextId::EditorSave, {"Bewaar (Ctrl+S)", "Save (Ctrl+S)"}},
    {TextId::EditorNew, {"Nieuw", "New"}},
    {TextId::EditorSetName, {"Eigen levelset", "Own level set"}},
    {TextId::EditorLevelNumber, {"Level", "Level"}},
    {TextId::EditorProving, {"Zoekt een winnende route...", "Searching for a winning run..."}},
    {TextId::EditorWinnable, {"Te winnen in {1} s.", "Winnable in {1} s."}},
    {TextId::EditorNoWin, {"Geen winst gevonden.", "No win found."}},
    {TextId::EditorProofCancelled, {"Zoeken gestopt.", "Search cancelled."}},
    {TextId::EditorProposedLimit,
     {"Voorgestelde tijdslimiet: {1} s", "Proposed time limit: {1} s"}},
    {TextId::EditorUseLimit, {"Neem over", "Use it"}},
    {TextId::EditorWatch, {"Bekijk de winnende route (F7)", "Watch the winning run (F7)"}},
    {TextId::EditorSaved, {"Bewaard als level {1} van set {2}.", "Saved as level {1} of set {2}."}},
    {TextId::EditorSaveFailed, {"Kon het level niet bewaren.", "Could not save the level."}},
    {TextId::EditorBadSetName,
     {"Een setnaam mag niet leeg zijn, geen / of \\ bevatten en niet .. zijn.",
      "A set name may not be empty, hold / or \\, or be .."}},
    {TextId::EditorRecoveryOffer,
     {"Er is niet bewaard werk van de editor gevonden. Terughalen?",
      "Unsaved work of the editor was found. Restore it?"}},
    {TextId::EditorChecks, {"Controles", "Checks"}},
    {TextId::EditorAllGood, {"Alles in orde.", "All good."}},
    {TextId::EditorRunPlayer, {"Bewijs", "Proof"}},
    {TextId::EditorOpen, {"Open", "Open"}},
    {TextId::EditorImport, {"Importeer map (F8)", "Import folder (F8)"}},
    {TextId::EditorImportTitle,
     {"Kies een map met levelbronnen (s1.txt ...)",
      "Choose a folder of level sources (s1.txt ...)"}},
    {TextId::EditorImported,
     {"{1} level(s) geïmporteerd in de nieuwe set {2}.",
      "{1} level(s) imported into the new set {2}."}},
    {TextId::EditorImportNoSources,
     {"Geen levelbronnen (s1.txt tot s75.txt) in {1}.",
      "No level sources (s1.txt to s75.txt) in {1}."}},
    {TextId::EditorImportUnreadable, {"Kan de map {1} niet lezen.", "Cannot read the folder {1}."}},
    {TextId::EditorImportAllBroken,
     {"Geen bron in {1} is te lezen; er is geen set gemaakt.",
      "No source in {1} reads; no set was made."}},
    {TextId::EditorImportCannotWrite,
     {"Kon de nieuwe set niet in de datamap schrijven.",
      "Could not write the new set into the data folder."}},
    {TextId::EditorShippedLevel, {"Level van het spel", "A level of the game"}},
    {TextId::EditorOpenCopy, {"Open als kopie", "Open as a copy"}},
    {TextId::EditorOpenedCopy,
     {"Een kopie van level {2} van {1}: bewaar het in een eigen set.",
      "A copy of level {2} of {1}: save it into an own set."}},
    {TextId::OwnSetBrokenSource,
     {"{1}, regel {2}, kolom {3}: {4}", "{1}, line {2}, column {3}: {4}"}},
    {TextId::EditorBrokenSources,
     {"Deze eigen levels kloppen niet en zijn weggelaten:",
      "These own levels do not read and were left out:"}},
    {TextId::NewGameLevelSet, {"Welke levels?", "Which levels?"}},
    {TextId::NewGameShippedLevels, {"Levels van het spel", "The game's levels"}},
    {TextId::ReplayCaption, {"{1} · wereld {2} · {3} sec.", "{1} · level {2} · {3} sec."}},
    {TextId::ReplayPaused, {"gepauzeerd", "paused"}},
    {TextId::ReplaySpeed, {"{1}×", "{1}×"}},
    {TextId::ReplayKeys,
     {"Spatie: pauze  1 2 4: snelheid  N: stap  R: opnieuw  Esc: stoppen",
      "Space: pause  1 2 4: speed  N: step  R: restart  Esc: leave"}},
    {TextId::ReplaysTitle, {"Herhalingen", "Replays"}},
    {TextId::ReplaysLine,
     {"{1}  wereld {2}  {3}  {4}  {5} sec.", "{1}  level {2}  {3}  {4}  {5} sec."}},
    {TextId::ReplaysRecord, {"record", "record"}},
    {TextId::ReplaysBest, {"beste", "best"}},
    {TextId::ReplaysLast, {"laatste", "last"}},
    {TextId::ReplaysNone, {"Nog geen herhalingen.", "No replays yet."}},
    {TextId::ReplaysWatch, {"Bekijken", "Watch"}},
    {TextId::DemoCaption, {"DEMO", "DEMO"}},
    {TextId::IntroWatchBest, {"W: bekijk de beste run", "W: watch the best run"}},
    {TextId::EndLevelComplete, {"Wereld gehaald in {1} sec.!", "Level complete in {1} sec.!"}},
    {TextId::EndNewBestTime, {"Nieuwe beste tijd!", "New best time!"}},
    {TextId::EndTimeUp, {"De tijd is op!", "Time is up!"}},
    {TextId::EndWater, {"Verdronken!", "Drowned!"}},
    {TextId::EndFire, {"Verbrand!", "Burnt!"}},
    {TextId::EndElectricity, {"Geëlektrocuteerd!", "Electrocuted!"}},
    {TextId::EndLaser, {"Geraakt door de laser!", "Hit by the laser!"}},
    {TextId::EndDeadlyTile, {"Dodelijk!", "Deadly!"}},
    {TextId::EndGaveUp, {"Opgegeven", "Given up"}},
    {TextId::FocusPaused,
     {"GEPAUZEERD\nKlik op het spel om verder te spelen", "PAUSED\nClick the game to play on"}},
    {TextId::StatusLine,
     {"Tijd {1}   Vlaggen {2}   Bommen {3}   {4}", "Time {1}   Flags {2}   Bombs {3}   {4}"}},
    {TextId::ExtraOptionsTitle, {"Extra opties", "Extra options"}},
    {TextId::ExtraShowStatusLine,
     {"Toon tijd en vlaggen tijdens het spel", "Show time and flags while playing"}},
    {TextId::ExtraGhostAlways,
     {"Toon de schaduwbal in elk speltype", "Show the ghost ball in every game type"}},
    {TextId::ExtraOptionsOk, {"OK", "OK"}},
    {TextId::MenuExtraKeys,
     {"X extra opties   R herhalingen   L level-editor",
      "X extra options   R replays   L level editor"}},
    {TextId::NewGameEnterKeeps, {"Enter houdt: {1}", "Enter keeps: {1}"}},
    {TextId::NewGameMoreLevelSets,
     {"Meer levelsets: blad {1} van {2}", "More level sets: page {1} of {2}"}},
    {TextId::ScoresOwnLevelSet, {"Levelset: {1}", "Level set: {1}"}},
};

// A text is found by its id as the row's index.
constexpr bool RowsInIdOrder() {
  // Compares each row's id with its position; the first mismatch makes the whole check false.
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    if (static_cast<std::size_t>(kTexts[i].id) != i) return false;
  }
  // Catches a table shorter or longer than the enum. With every row matching its index, a missing
  // last id would otherwise pass, because no row would be out of place.
  return std::size(kTexts) == static_cast<std::size_t>(TextId::Count);
}
// Runs while compiling, so Text can index the table directly and never has to search or check ids
// at run time.
static_assert(RowsInIdOrder(), "one row per TextId, in the order of the enum");

}  // namespace

std::string_view Text(TextId id, Language language) {
  const auto row = static_cast<std::size_t>(id);
  // An id at or past the table's end, such as TextId::Count itself or a cast value out of range,
  // gives an empty view rather than reading past the array.
  if (row >= std::size(kTexts)) return {};
  // HasTexts decides which languages own a column; any other language reads English, so a valid id
  // always yields a text.
  const Language column = HasTexts(language) ? language : Language::English;
  return kTexts[row].text[static_cast<std::size_t>(column)];
}

// For example, StatusLine in English with the values "74", "3", "0" and "Player 1" gives "Time 74
// Flags 3   Bombs 0   Player 1".
std::string FillText(TextId id, Language language, std::initializer_list<std::string_view> values) {
  const std::string_view text = Text(id, language);
  std::string filled;
  // The text's own length is only a first guess: values can make the result longer, and an empty
  // value can make it shorter.
  filled.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // "{n}" with one digit n from 1: the game's texts have at most two values.
    if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
        text[i + 2] == '}') {
      // Placeholders count from one, values from zero: "{1}" takes values[0] and "{2}" takes
      // values[1].
      const auto n = static_cast<std::size_t>(text[i + 1] - '1');
      // A number beyond the values given is kept literally. "{3}" with two values copies '{' here,
      // then '3' and '}' on the next passes.
      if (n < values.size()) {
        // Values go into the result and the scan goes on in the text, so a value is never
        // rescanned; a player name holding "{1}" comes out unchanged.
        filled += values.begin()[n];
        i += 3;
        continue;
      }
    }
    // Every other character is copied one at a time, including a lone '{' and any bytes of
    // multi-byte characters.
    filled += text[i++];
  }
  return filled;
}

// For a language without texts, the caller's current caption is returned unchanged, rather than
// the English fallback that Text would give. With texts, the view is copied into a new string.
std::string WorkingCaption(Language language, const std::string& current) {
  return HasTexts(language) ? std::string(Text(TextId::Working, language)) : current;
}

}  // namespace tumbrix
