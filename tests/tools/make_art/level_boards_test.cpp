// The boards to look at: every level file found, in both art sets, read by the game's own loader
// and composed with the level's colour, picture sets, ball and lift.
#include "art_writer.h"
#include "preview.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(LevelBoards, ShowEveryLevelFileInBothArtSets) {
  tumbrix::testing::TempFolder dir;
  const QString game = QString::fromStdString(dir.path().string());
  QString error;
  int files = 0;
  for (const auto& format : {art::kFormat2004, art::kFormat1994})
    ASSERT_TRUE(art::writeArtFolder(game, format, error, files)) << error.toStdString();
  tumbrix::LevelSource level = tumbrix::testing::MapSource(
      {"v", "", "", "", ".......@", "", "", "", "", "################"});
  level.colour = 4;   // dark red
  level.hazard = 30;  // laser
  level.flag = 3;
  level.brick = 25;
  level.wall = 17;  // oak
  dir.WriteBytes("2004/Extreem/s3.bal", tumbrix::CompileLevel(level));
  dir.WriteBytes("1994/s75.bal", tumbrix::CompileLevel(level));
  const QString out = QString::fromStdString((dir.Parent() / "boards").string());
  ASSERT_EQ(art::writeLevelBoards(game, out, error), 2) << error.toStdString();
  for (const char* name :
       {"2004_Extreem_s3_2004.png", "2004_Extreem_s3_1994.png", "1994_s75_2004.png",
        "1994_s75_1994.png", "2004_Extreem_2004.png", "1994_1994.png"})
    EXPECT_TRUE(QFile::exists(out + "/" + name)) << name;
  EXPECT_FALSE(QFile::exists(out + "/2004_2004.png")) << "no sheet for a folder without levels";
  const QImage board(out + "/1994_s75_1994.png");
  ASSERT_EQ(board.size(), QSize(640, 480));
  // The 1994 cells stand on the plain level colour; the laser's red core runs through the top
  // left cell; the ball sits in column 8, row 5.
  EXPECT_EQ(board.pixel(320, 20) & 0xFFFFFF, 0x800000u);
  EXPECT_GT(qRed(board.pixel(20, 24)), 200);
  EXPECT_NE(board.pixel(7 * 40 + 20, 4 * 48 + 36) & 0xFFFFFF, 0x800000u);
}

}  // namespace
