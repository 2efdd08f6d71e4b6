// The level editor window: board keys pick and paint, a drag paints a line, Ctrl+Z undoes; a
// proof runs on its thread while the window answers and ends with the answer, the proposed
// limit and the tape kept; a level without a win gets the cells the quick check points at
// marked; a level of the game opens as a copy; the winning run is offered to watch (F7) while the
// level is as proven, and the window is left with what it showed kept; a folder imports as a new
// set (F8); saving without a set's name saves nothing and asks for one.
#include "ui/frmLevelEditor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>

#include "../support/temp_folder.h"
#include "game/level_search.h"
#include "game/texts.h"

namespace tumbrix {
namespace {

using tumbrix::testing::TempFolder;

// Waits, answering events, until the proof has ended (at most a minute).
bool WaitForProof(frmLevelEditor& window) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 60000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!window.Proving()) return true;
  }
  return false;
}

TEST(LevelEditorWindow, BoardKeysPickAndPaintAndADragPaintsALine) {
  TempFolder folder;
  LevelEditorSession session(folder.AppPath(), folder.AppPath(), Language::English);
  frmLevelEditor window(nullptr, session, {});
  window.show();
  window.board->setFocus();
  // '#' picks the solid wall; down and space paint it below the ball.
  QTest::keyClicks(window.board, "#");
  QTest::keyClick(window.board, Qt::Key_Down);
  QTest::keyClick(window.board, Qt::Key_Space);
  EXPECT_EQ(session.editor.Cell(0, 1), '#');
  EXPECT_TRUE(window.palette[1]->isChecked());
  // A drag from (2,5) to (9,5) with the left button paints the row between.
  const QRect r = window.board->rect();
  auto centre = [&](int c, int row) {
    // The board keeps the game's 4:3 shape in the middle of the view.
    int w = r.width(), h = r.height();
    if (w * 3 > h * 4)
      w = h * 4 / 3;
    else
      h = w * 3 / 4;
    const int x0 = (r.width() - w) / 2, y0 = (r.height() - h) / 2;
    return QPoint(x0 + (2 * c + 1) * w / 32, y0 + (2 * row + 1) * h / 20);
  };
  QTest::keyClicks(window.board, "+");
  QTest::mousePress(window.board, Qt::LeftButton, {}, centre(2, 5));
  QMouseEvent move(QEvent::MouseMove, centre(9, 5), window.board->mapToGlobal(centre(9, 5)),
                   Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(window.board, &move);
  QTest::mouseRelease(window.board, Qt::LeftButton, {}, centre(9, 5));
  for (int c = 2; c <= 9; ++c) EXPECT_EQ(session.editor.Cell(c, 5), '+') << c;
  EXPECT_EQ(session.editor.Cell(10, 5), '.');
  // The right button clears.
  QTest::mouseClick(window.board, Qt::RightButton, {}, centre(4, 5));
  EXPECT_EQ(session.editor.Cell(4, 5), '.');
  // Ctrl+Z takes the clearing back, then the whole line at once.
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(session.editor.Cell(4, 5), '+');
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(session.editor.Cell(2, 5), '.');
  EXPECT_EQ(session.editor.Cell(0, 1), '#');
}

// The palette's pictures cost a board of their own: a painted cell draws only the board, a new
// picture set draws the palette again.
TEST(LevelEditorWindow, ThePaletteIsDrawnAgainOnlyWhenTheLevelsLookChanges) {
  TempFolder folder;
  LevelEditorSession session(folder.AppPath(), folder.AppPath(), Language::English);
  int draws = 0;
  frmLevelEditor window(nullptr, session, [&draws](const LevelData& level, QSize size) {
    ++draws;
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(level.pictureSets[1] * 37 % 360, 200, 200));
    return image;
  });
  // Not shown, so that the board itself is never painted: every draw is the palette's.
  EXPECT_EQ(draws, 1);
  const QImage flagBefore = window.palette[3]->icon().pixmap(16, 16).toImage();
  window.board->setFocus();
  QTest::keyClicks(window.board, "#");
  QTest::keyClick(window.board, Qt::Key_Down);
  QTest::keyClick(window.board, Qt::Key_Space);
  window.txtTitle->setText("Nieuw");
  ASSERT_EQ(session.editor.Cell(0, 1), '#');
  EXPECT_EQ(draws, 1);
  QComboBox* flags = window.cmbPictures[1];
  ASSERT_GT(flags->count(), 1);
  flags->setCurrentIndex(flags->currentIndex() == 0 ? 1 : 0);
  EXPECT_EQ(draws, 2);
  EXPECT_NE(window.palette[3]->icon().pixmap(16, 16).toImage(), flagBefore);
}

TEST(LevelEditorWindow, AProofAnswersWithTheWinTheLimitAndKeepsTheTape) {
  TempFolder folder;
  LevelEditorSession session(folder.AppPath(), folder.AppPath(), Language::English);
  EditedLevel level = BlankLevel();
  level.source.map = {"@......l.......*", "###############.", "................",
                      "................", "................", "................",
                      "................", "................", "................",
                      "................"};
  session.editor = LevelEditor(level);
  frmLevelEditor window(nullptr, session, {});
  window.show();
  EXPECT_FALSE(window.cmdWatch->isEnabled()) << "nothing to watch before a proof";
  window.StartProof();
  EXPECT_TRUE(window.Proving());
  EXPECT_FALSE(window.cmdProve->isEnabled());
  EXPECT_TRUE(window.cmdCancel->isEnabled());
  ASSERT_TRUE(WaitForProof(window));
  EXPECT_TRUE(window.lblAnswer->text().startsWith("Winnable in "))
      << window.lblAnswer->text().toStdString();
  EXPECT_TRUE(window.lblAnswer->text().contains("Proposed time limit"));
  ASSERT_TRUE(session.editor.Level().proof.has_value());
  EXPECT_EQ(window.barProof->value(), window.barProof->maximum());
  // The proposed limit goes into the level and the proof stays.
  window.UseProposedLimit();
  EXPECT_NE(session.editor.Level().source.time, BlankLevel().source.time);
  EXPECT_TRUE(session.editor.Level().proof.has_value());
  EXPECT_TRUE(window.cmdWatch->isEnabled());
}

TEST(LevelEditorWindow, F7LeavesToWatchTheRunWhileTheLevelIsAsProvenKeepingWhatItShowed) {
  TempFolder folder;
  LevelEditorSession session(folder.AppPath(), folder.AppPath(), Language::English);
  EditedLevel level = BlankLevel();
  level.source.map[0] = "@..............*";
  level.source.map[1] = "################";
  const auto bytes = CompiledLevel(level.source);
  level.proof = Prove(ReadLevel(*bytes, false), SearchedPlay{}).tape;
  ASSERT_TRUE(level.proof);
  session.editor = LevelEditor(level);  // as opened with its tape beside it
  session.answer = "Winnable in 1 s.";
  frmLevelEditor window(nullptr, session, {});
  window.show();
  ASSERT_TRUE(window.cmdWatch->isEnabled());
  // A change drops the run: nothing to watch, F7 stays.
  window.board->setFocus();
  QTest::keyClicks(window.board, "+");
  QTest::keyClick(window.board, Qt::Key_Down);
  QTest::keyClick(window.board, Qt::Key_Down);
  QTest::keyClick(window.board, Qt::Key_Right);
  QTest::keyClick(window.board, Qt::Key_Space);
  EXPECT_FALSE(window.cmdWatch->isEnabled());
  QTest::keyClick(window.board, Qt::Key_F7);
  EXPECT_TRUE(window.isVisible());
  // Undo brings the level back as proven, with its run.
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(window.cmdWatch->isEnabled());
  window.cmbSet->setEditText("Watched");
  QTest::keyClick(window.board, Qt::Key_F7);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.Exit(), EditorExit::WatchRun);
  EXPECT_EQ(session.setName, "Watched");
  EXPECT_EQ(std::pair(session.cursorColumn, session.cursorRow), std::pair(1, 2));
  EXPECT_EQ(session.pickedCell, '+');
  // The window made again shows it as it was.
  frmLevelEditor again(nullptr, session, {});
  EXPECT_EQ(again.lblAnswer->text(), "Winnable in 1 s.");
  EXPECT_EQ(std::pair(again.board->cursorColumn, again.board->cursorRow), std::pair(1, 2));
  EXPECT_TRUE(again.palette[2]->isChecked());
  EXPECT_EQ(again.cmbSet->currentText(), "Watched");
  EXPECT_TRUE(again.cmdWatch->isEnabled());
}

TEST(LevelEditorWindow, F8ImportsTheChosenFolderAsANewSetAndSaysWhatItLeftOut) {
  TempFolder folder;
  LevelEditorSession session(folder.AppPath(), folder.AppPath(), Language::English);
  frmLevelEditor window(nullptr, session, {});
  QString chosen;
  int asked = 0;
  window.chooseFolder = [&] {
    ++asked;
    return chosen;
  };
  window.show();
  // No folder chosen: nothing happens.
  QTest::keyClick(window.board, Qt::Key_F8);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(window.lblStatus->text().isEmpty());
  const std::filesystem::path source = folder.Parent() / "Mine";
  std::filesystem::create_directories(source);
  EditedLevel level = BlankLevel();
  level.source.title = "Goed";
  std::ofstream(source / "s2.txt") << FormatEditedLevel(level);
  std::ofstream(source / "s5.txt") << "title: Kapot\nmap:\n@.......Q.......\n";
  chosen = QString::fromStdString(source.string());
  window.cmdImport->click();
  EXPECT_EQ(asked, 2);
  const QStringList lines = window.lblStatus->text().split('\n');
  ASSERT_EQ(lines.size(), 2) << window.lblStatus->text().toStdString();
  EXPECT_EQ(lines[0], "1 level(s) imported into the new set Mine.");
  EXPECT_TRUE(lines[1].startsWith(chosen + "/s5.txt, line 3, column 9: "))
      << lines[1].toStdString();
  EXPECT_EQ(window.cmbSet->currentText(), "Mine");
  EXPECT_EQ(window.spnLevel->value(), 2);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "eigen/Mine/s2.bal"));
  // Open then opens the imported level.
  window.cmdOpen->click();
  EXPECT_EQ(session.editor.Level().source.title, "Goed");
}

TEST(LevelEditorWindow, OpensSayingWhichOwnSourcesWereLeftOutAndWhere) {
  TempFolder folder;
  const std::filesystem::path set = folder.path() / "eigen/Mijn set";
  std::filesystem::create_directories(set);
  EditedLevel level = BlankLevel();
  level.source.title = "Goed";
  std::ofstream(set / "s1.txt") << FormatEditedLevel(level);
  {
    LevelEditorSession session(folder.AppPath(), folder.AppPath(), Language::English);
    frmLevelEditor window(nullptr, session, {});
    EXPECT_TRUE(window.lblStatus->text().isEmpty()) << window.lblStatus->text().toStdString();
  }
  std::ofstream(set / "s4.txt") << "title: Kapot\nmap:\n@.......Q.......\n";
  LevelEditorSession session(folder.AppPath(), folder.AppPath(), Language::Dutch);
  frmLevelEditor window(nullptr, session, {});
  const QStringList lines = window.lblStatus->text().split('\n');
  ASSERT_EQ(lines.size(), 2) << window.lblStatus->text().toStdString();
  EXPECT_EQ(lines[0].toStdString(), Text(TextId::EditorBrokenSources, Language::Dutch));
  EXPECT_TRUE(lines[1].contains("Mijn set/s4.txt, regel 3, kolom 9: ")) << lines[1].toStdString();
  EXPECT_EQ(window.cmbSet->findText("Mijn set"), 0);
}

TEST(LevelEditorWindow, ALevelWithoutAWinGetsItsUnreachableFlagMarked) {
  TempFolder folder;
  LevelEditorSession session(folder.AppPath(), folder.AppPath(), Language::Dutch);
  EditedLevel level = BlankLevel();
  // The flag lies on a shelf above the ball's floor, with no lift to get there.
  level.source.map = {"................", "...l............", "..####..........",
                      "................", "................", "................",
                      "................", "................", "@..............*",
                      "################"};
  session.editor = LevelEditor(level);
  frmLevelEditor window(nullptr, session, {});
  window.show();
  QTest::keyClick(window.board, Qt::Key_F6);
  ASSERT_TRUE(window.Proving());
  ASSERT_TRUE(WaitForProof(window));
  EXPECT_EQ(window.lblAnswer->text().toStdString(), Text(TextId::EditorNoWin, Language::Dutch));
  EXPECT_FALSE(session.editor.Level().proof.has_value());
  const auto& marks = window.board->marks;
  EXPECT_NE(std::find(marks.begin(), marks.end(), std::pair{3, 1}), marks.end());
}

TEST(LevelEditorWindow, CancelStopsAProofAndClosingWaitsForItsThread) {
  TempFolder folder;
  LevelEditorSession session(folder.AppPath(), folder.AppPath(), Language::English);
  auto window = std::make_unique<frmLevelEditor>(nullptr, session, LevelPicture{});
  window->show();
  window->StartProof();
  QTest::keyClick(window->board, Qt::Key_Escape);  // stops the proof, does not close
  ASSERT_TRUE(WaitForProof(*window));
  EXPECT_TRUE(window->isVisible());
  // Closing in the middle of a proof leaves no thread behind (the test would abort).
  window->StartProof();
  window.reset();
}

// A level of the game opens as a copy, the last proof's answer gone with the old level; saving
// writes it into the own set and leaves the game's file as it was.
TEST(LevelEditorWindow, AGameLevelOpensAsACopyForAnOwnSet) {
  TempFolder folder;
  EditedLevel shipped = BlankLevel();
  shipped.source.title = "Van het spel";
  shipped.source.map[3] = "..++++..........";
  const std::vector<unsigned char> bytes = *CompiledLevel(shipped.source);
  folder.WriteBytes("2004/s3.bal", bytes);
  LevelEditorSession session(folder.AppPath(), folder.AppPath(), Language::English);
  session.answer = "Winnable in 5 s.";
  session.proposedLimit = 20;
  frmLevelEditor window(nullptr, session, {});
  window.show();
  window.cmbShipped->setCurrentIndex(window.cmbShipped->findText("2004"));
  window.spnLevel->setValue(3);
  window.cmdOpenShipped->click();
  EXPECT_EQ(session.editor.Level().source.title, "Van het spel");
  EXPECT_EQ(session.editor.Cell(4, 3), '+');
  EXPECT_EQ(window.lblStatus->text(), "A copy of level 3 of 2004: save it into an own set.");
  EXPECT_TRUE(window.lblAnswer->text().isEmpty());
  EXPECT_FALSE(window.cmdUseLimit->isVisible());
  // A level the game does not have changes nothing and says which file.
  window.spnLevel->setValue(4);
  window.cmdOpenShipped->click();
  EXPECT_EQ(session.editor.Level().source.title, "Van het spel");
  EXPECT_TRUE(window.lblStatus->text().contains("2004/s4.bal"))
      << window.lblStatus->text().toStdString();
  window.cmbSet->setEditText("Mine");
  window.spnLevel->setValue(3);
  window.Save();
  ASSERT_TRUE(std::filesystem::exists(folder.path() / "eigen/Mine/s3.txt"));
  EXPECT_NE(folder.Read("eigen/Mine/s3.txt").find("title: Van het spel"), std::string::npos);
  EXPECT_EQ(folder.Read("2004/s3.bal"), std::string(bytes.begin(), bytes.end()));
}

TEST(LevelEditorWindow, SavingWithoutASetNameSavesNothingAndAsksForOne) {
  TempFolder folder;
  LevelEditorSession session(folder.AppPath(), folder.AppPath(), Language::English);
  frmLevelEditor window(nullptr, session, {});
  window.show();
  window.activateWindow();
  window.Save();
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "eigen"));
  EXPECT_EQ(window.lblStatus->text().toStdString(),
            Text(TextId::EditorBadSetName, Language::English));
  window.cmbSet->setEditText("Set");
  window.Save();
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "eigen/Set/s1.txt"));
  EXPECT_TRUE(window.lblStatus->text().startsWith("Saved as level 1 of set Set."));
}

}  // namespace
}  // namespace tumbrix
