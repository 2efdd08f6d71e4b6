// The splash, the two title pictures and the icon: large 4:3 pictures whose titles differ only
// in the invitation's language, an icon at every size a desktop asks for plus a scalable one,
// and loud failures when they cannot be written.
#include "opening.h"
#include "icon.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

QString GameDir(const tumbrix::testing::TempFolder& dir) {
  return QString::fromStdString(dir.path().string());
}

TEST(OpeningPictures, AreLargeAndFourByThreeAndInviteInBothLanguages) {
  QString error;
  EXPECT_TRUE(art::loadOpeningFonts(error)) << error.toStdString();
  const QImage splash = art::splashPicture();
  const QImage dutch = art::titlePicture(tumbrix::Language::Dutch);
  const QImage english = art::titlePicture(tumbrix::Language::English);
  for (const QImage* picture : {&splash, &dutch, &english}) {
    EXPECT_GE(picture->width(), 1920);
    EXPECT_GE(picture->height(), 1440);
    EXPECT_EQ(picture->width() * 3, picture->height() * 4);
  }
  // The two titles differ, and only in a band across the lower middle: the invitation.
  int top = dutch.height(), bottom = -1;
  for (int y = 0; y < dutch.height(); ++y)
    for (int x = 0; x < dutch.width(); x += 2)
      if (dutch.pixel(x, y) != english.pixel(x, y)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(bottom, 0) << "the titles are the same picture";
  EXPECT_GT(top, dutch.height() / 2);
  EXPECT_LT(bottom - top, dutch.height() / 8);
}

TEST(OpeningPictures, AreWrittenBesideTheProgram) {
  tumbrix::testing::TempFolder dir;
  QString error;
  int files = 0;
  ASSERT_TRUE(art::writeOpeningPictures(GameDir(dir), error, files)) << error.toStdString();
  EXPECT_EQ(files, 3);
  for (const QString& name : {art::splashFileName(), art::titleFileName(tumbrix::Language::Dutch),
                              art::titleFileName(tumbrix::Language::English)})
    EXPECT_EQ(QImage(GameDir(dir) + "/" + name).size(),
              QSize(art::kOpeningWidth, art::kOpeningHeight))
        << name.toStdString();
}

TEST(Icon, ComesInEveryDesktopSizeAndAsSvg) {
  tumbrix::testing::TempFolder dir;
  QString error;
  int files = 0;
  ASSERT_TRUE(art::writeIcons(GameDir(dir), error, files)) << error.toStdString();
  EXPECT_EQ(files, static_cast<int>(art::iconSizes().size()) + 1);
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QImage icon(GameDir(dir) + "/" + art::iconPath(size));
    ASSERT_EQ(icon.size(), QSize(size, size)) << art::iconPath(size).toStdString();
    // The tile fills most of the square, so the icon does not shrink to a dot in a title bar.
    int solid = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) solid += qAlpha(icon.pixel(x, y)) >= 128;
    EXPECT_GT(solid, size * size * 3 / 4) << size;
  }
  QSvgRenderer svg(GameDir(dir) + "/" + art::iconPath(0));
  EXPECT_TRUE(svg.isValid());
  EXPECT_EQ(art::iconPath(0), "icons/hicolor/scalable/apps/tumbrix.svg");
  EXPECT_EQ(art::iconPath(48), "icons/hicolor/48x48/apps/tumbrix.png");
}

TEST(OpeningWriters, FailAndNameThePathWhenTheyCannotWrite) {
  tumbrix::testing::TempFolder dir;
  dir.WriteBytes("icons", {0});         // a file where the icon tree should start
  dir.WriteBytes("splash.png/x", {0});  // a folder where the splash should be
  QString error;
  int files = 0;
  EXPECT_FALSE(art::writeIcons(GameDir(dir), error, files));
  EXPECT_TRUE(error.contains("icons/hicolor")) << error.toStdString();
  error.clear();
  EXPECT_FALSE(art::writeOpeningPictures(GameDir(dir), error, files));
  EXPECT_TRUE(error.contains("splash.png")) << error.toStdString();
  EXPECT_EQ(files, 0);
}

}  // namespace
