/*
 * Implements the editor session on top of the editor's current source. Most calls start from
 * CompiledLevel, so a level without a single ball gives no bytes, and playing, proving and
 * watching all fall back to nothing. A proof is trusted only after its tape replays to a win
 * against those bytes. A winning tape is stored in the editor's level, and WinningRun replays it
 * again before offering it. Saving, opening and importing report their outcome as text in the
 * session's language through an out-parameter. The recovery copy lives at one path in the data
 * folder.
 */
#include "game/level_editor_session.h"

#include <algorithm>
#include <filesystem>

#include "files/file_io.h"
#include "files/level_count.h"
#include "game/own_set_import.h"
#include "game/texts.h"
#include "game/time_limit_rules.h"

namespace tumbrix {

namespace {

// One source left out, with where it broke.
std::string BrokenLine(const BrokenSource& broken, Language language) {
  // The four fields go in the order file, line, column, message, the same order OpenOwn and
  // OpenShipped use for this text.
  return FillText(TextId::OwnSetBrokenSource, language,
                  {broken.file, std::to_string(broken.error.line),
                   std::to_string(broken.error.column), broken.error.message});
}

}  // namespace

LevelEditorSession::LevelEditorSession(std::string appPath, std::string dataFolder,
                                       Language language)
    : appPath_(std::move(appPath)), dataFolder_(std::move(dataFolder)), language_(language) {}

std::optional<std::vector<unsigned char>> LevelEditorSession::Compiled() const {
  return CompiledLevel(editor.Level().source);
}

std::optional<LevelData> LevelEditorSession::PlayedLevel() const {
  const auto bytes = Compiled();
  if (!bytes) return std::nullopt;
  // The bytes read back as the game sees them, with the session's mirroring applied.
  return ReadLevel(*bytes, mirror);
}

ProofAnswer LevelEditorSession::TakeProof(const SearchResult& result, bool cancelled) {
  ProofAnswer answer;
  // A search counts as cancelled only when it produced no tape; a cancelled search that found one
  // is judged by its replay.
  answer.cancelled = cancelled && !result.tape;
  const auto bytes = Compiled();
  // Without bytes or a tape, answer.won stays false and the level is reported as not won.
  if (result.tape && bytes) {
    const RunResult replay = ReplayTape(*bytes, *result.tape);
    answer.won = replay.won;
    answer.seconds = replay.secondsUsed;
  }
  if (answer.won) {
    // The proposed limit comes from the seconds the replay used, under the rules of the session's
    // difficulty.
    answer.proposedLimit = ProposedTimeLimit(TimeLimitRulesOf(difficulty), answer.seconds);
    editor.SetProof(result.tape);
    answer.text = FillText(TextId::EditorWinnable, language_, {std::to_string(answer.seconds)});
    return answer;
  }
  answer.text = std::string(
      Text(answer.cancelled ? TextId::EditorProofCancelled : TextId::EditorNoWin, language_));
  if (const auto level = PlayedLevel()) {
    // OutOfReachAtStart gives 1-based cells of the level as played, so mirroring must be undone.
    for (auto [column, row] : OutOfReachAtStart(*level)) {
      // Columns of the level as played (mirrored or not) back to the editor's columns.
      const int c = mirror ? kFieldColumns - column : column - 1;
      // Rows are never mirrored; they only shift from 1-based to 0-based.
      answer.outOfReach.emplace_back(c, row - 1);
    }
  }
  return answer;
}

std::optional<Tape> LevelEditorSession::WinningRun() const {
  const auto bytes = Compiled();
  const std::optional<Tape>& proof = editor.Level().proof;
  if (!bytes || !proof) return std::nullopt;
  const RunResult replay = ReplayTape(*bytes, *proof);
  if (!replay.won) return std::nullopt;  // the tape is dropped on any change; never a lost run
  // The returned copy carries the editor's player name and an end record built from the replay's
  // ticks and seconds; the stored proof is left as it is.
  Tape run = *proof;
  run.player = Text(TextId::EditorRunPlayer, language_);
  run.ended = RunEnd{true, replay.ticks, replay.secondsUsed};
  return run;
}

std::vector<std::string> LevelEditorSession::CheckLines() const {
  std::vector<std::string> lines;
  for (const LevelCheck& check : CheckLevel(editor.Level())) {
    lines.push_back(CheckText(check, language_));
  }
  // The all-good line appears only when CheckLevel finds nothing at all, NotProven included.
  if (lines.empty()) lines.emplace_back(Text(TextId::EditorAllGood, language_));
  return lines;
}

bool LevelEditorSession::Save(std::string& answer) {
  // OwnSetFolderName gives nothing for a name it does not accept, and nothing is written then.
  if (!OwnSetFolderName(setName)) {
    answer = Text(TextId::EditorBadSetName, language_);
    return false;
  }
  // The clamped number stays in the session, so the answer and later saves use it too.
  levelNumber = std::clamp(levelNumber, 1, kLevelCount);
  if (!SaveOwnLevel(dataFolder_, setName, levelNumber, editor.Level())) {
    answer = Text(TextId::EditorSaveFailed, language_);
    return false;
  }
  // Both happen only after a successful write; a failed save keeps the modified state and the
  // recovery copy.
  editor.MarkSaved();
  DropRecoveryCopy();
  answer = FillText(TextId::EditorSaved, language_,
                    {std::to_string(levelNumber), *OwnSetFolderName(setName)});
  return true;
}

bool LevelEditorSession::OpenOwn(const std::string& set, int number, std::string& answer) {
  SourceError error;
  const std::string folder = OwnSetFolder(dataFolder_, set);
  std::optional<EditedLevel> level;
  if (!folder.empty()) level = LoadOwnLevel(folder, number, error);
  if (!level) {
    answer = FillText(TextId::OwnSetBrokenSource, language_,
                      {folder + "s" + std::to_string(number) + ".txt", std::to_string(error.line),
                       std::to_string(error.column), error.message});
    return false;
  }
  // A fresh editor: the previous level's undo and redo are dropped, and the opened level counts as
  // saved.
  editor = LevelEditor(*level);
  setName = set;
  levelNumber = number;
  answer.clear();
  return true;
}

bool LevelEditorSession::OpenShipped(int shippedDifficulty, int number, std::string& answer) {
  const std::string path = appPath_ + LevelPath(shippedDifficulty, number);
  const std::optional<std::string> bytes = ReadFileBytes(path, kMaxLevelFileBytes);
  std::string why = "cannot be read";
  std::optional<LevelSource> source;
  if (bytes) {
    source = DecompileLevel(
        std::span(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size()), why);
  }
  if (!source) {
    // Line and column 0 mark the whole file as at fault, as SourceError counts.
    answer = FillText(TextId::OwnSetBrokenSource, language_, {path, "0", "0", why});
    return false;
  }
  // No proof: a shipped level opens without a winning tape.
  EditedLevel level;
  level.source = *source;
  // A copy: it is saved into an own set as a level of its own, never over the shipped file.
  editor = LevelEditor(level);
  answer.clear();
  return true;
}

// Only the level is reset; setName and levelNumber keep their values.
void LevelEditorSession::StartNew() { editor = LevelEditor(); }

bool LevelEditorSession::ImportFolder(const std::string& folder, std::vector<std::string>& lines) {
  const ImportedSet imported = ImportOwnSet(dataFolder_, folder);
  // Cleared first, so the lines hold only this import's outcome.
  lines.clear();
  switch (imported.outcome) {
    case ImportedSet::Outcome::Imported:
      lines.push_back(FillText(TextId::EditorImported, language_,
                               {std::to_string(imported.levels.size()), imported.name}));
      break;
    case ImportedSet::Outcome::Unreadable:
      lines.push_back(FillText(TextId::EditorImportUnreadable, language_, {folder}));
      break;
    case ImportedSet::Outcome::NoSources:
      lines.push_back(FillText(TextId::EditorImportNoSources, language_, {folder}));
      break;
    case ImportedSet::Outcome::AllBroken:
      lines.push_back(FillText(TextId::EditorImportAllBroken, language_, {folder}));
      break;
    case ImportedSet::Outcome::CannotWrite:
      lines.emplace_back(Text(TextId::EditorImportCannotWrite, language_));
      break;
  }
  // Broken sources are listed after the outcome line whatever the outcome was.
  for (const BrokenSource& broken : imported.broken) lines.push_back(BrokenLine(broken, language_));
  if (imported.outcome != ImportedSet::Outcome::Imported) return false;
  setName = imported.name;
  levelNumber = imported.levels.front();
  return true;
}

std::vector<std::string> LevelEditorSession::BrokenSourceLines(
    const std::vector<OwnSet>& sets) const {
  std::vector<std::string> lines;
  for (const OwnSet& set : sets) {
    for (const BrokenSource& broken : set.broken) lines.push_back(BrokenLine(broken, language_));
  }
  if (!lines.empty())
    lines.insert(lines.begin(), std::string(Text(TextId::EditorBrokenSources, language_)));
  return lines;
}

void LevelEditorSession::KeepRecoveryCopy() {
  // An unmodified level equals its saved state, so a copy would only repeat it and is removed
  // instead.
  if (editor.Modified()) {
    ReplaceFile(EditorRecoveryPath(dataFolder_), FormatEditedLevel(editor.Level()));
  } else {
    DropRecoveryCopy();
  }
}

std::optional<EditedLevel> LevelEditorSession::RecoveryCopy() const {
  const auto text = ReadFileBytes(EditorRecoveryPath(dataFolder_), kMaxLevelSourceBytes + 1);
  if (!text) return std::nullopt;
  SourceError error;
  // The error is thrown away: a copy that does not parse is simply not offered.
  return ParseEditedLevel(*text, error);
}

void LevelEditorSession::DropRecoveryCopy() {
  std::error_code error;
  // The error_code overload throws nothing, so a missing file or a failed removal is ignored.
  std::filesystem::remove(EditorRecoveryPath(dataFolder_), error);
}

}  // namespace tumbrix
