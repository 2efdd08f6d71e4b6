// The splash and title pictures and the window icon come from files beside the program: the
// right file for the player's language, black instead of a missing or broken picture, and a
// smooth fit to the window at any size.
#include "shell/opening_pictures.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

namespace tumbrix {
namespace {

std::string PngBytes(QColor colour, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

bool IsBlack(const QImage& image) {
  for (int y = 0; y < image.height(); y += 7)
    for (int x = 0; x < image.width(); x += 7)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0) return false;
  return true;
}

TEST(OpeningPictures, SplashAndTitleInThePlayersLanguage) {
  testing::TempFolder folder;
  folder.Write("splash.png", PngBytes(Qt::red, {40, 30}));
  folder.Write("title_nl.png", PngBytes(Qt::green, {40, 30}));
  folder.Write("title_en.png", PngBytes(Qt::blue, {40, 30}));
  const struct {
    bool title;
    Language language;
    QRgb colour;
  } cases[] = {{false, Language::Dutch, qRgb(255, 0, 0)},
               {false, Language::English, qRgb(255, 0, 0)},
               {true, Language::Dutch, qRgb(0, 255, 0)},
               {true, Language::English, qRgb(0, 0, 255)}};
  for (const auto& c : cases) {
    const QImage picture = LoadOpeningPicture(folder.AppPath(), c.title, c.language);
    EXPECT_EQ(picture.pixel(5, 5) | 0xFF000000u, c.colour)
        << "title " << c.title << ", language " << static_cast<int>(c.language);
  }
}

// A pipe under the splash's name is refused without waiting for a writer that never comes.
TEST(OpeningPictures, MissingOrBrokenPictureShowsBlack) {
  testing::TempFolder folder;
  const std::string whole = PngBytes(Qt::white, {40, 30});
  folder.Write("title_en.png", whole.substr(0, whole.size() / 2));  // cut off half way
  folder.Write("title_nl.png", "not a picture");
  ASSERT_EQ(mkfifo((folder.AppPath() + "splash.png").c_str(), 0600), 0);
  for (const auto& [title, language] :
       {std::pair{false, Language::Dutch}, std::pair{true, Language::English},
        std::pair{true, Language::Dutch}}) {
    const QImage picture = LoadOpeningPicture(folder.AppPath(), title, language);
    EXPECT_EQ(picture.size(), QSize(640, 480));
    EXPECT_TRUE(IsBlack(picture));
  }
}

TEST(FittedPicture, AveragesFineDetailInsteadOfDroppingIt) {
  // One-pixel black and white lines, shown at a third of their size: averaging gives grey,
  // dropping pixels would give lines of pure black or white.
  QImage lines(1920, 1440, QImage::Format_RGB32);
  for (int y = 0; y < lines.height(); ++y)
    for (int x = 0; x < lines.width(); ++x)
      lines.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  FittedPicture fit;
  const QImage& shown = fit.To(lines, QSize(640, 480));
  ASSERT_EQ(shown.size(), QSize(640, 480));
  for (int x = 10; x < 20; ++x) EXPECT_NEAR(qGray(shown.pixel(x, 100)), 128, 50) << x;
}

TEST(FittedPicture, FollowsTheWindowSizeAndThePicture) {
  QImage splash(1920, 1440, QImage::Format_RGB32);
  splash.fill(Qt::red);
  QImage title(1920, 1440, QImage::Format_RGB32);
  title.fill(Qt::blue);
  FittedPicture fit;
  EXPECT_EQ(fit.To(splash, QSize(640, 480)).size(), QSize(640, 480));
  EXPECT_EQ(fit.To(splash, QSize(1440, 1080)).size(), QSize(1440, 1080));
  EXPECT_EQ(qBlue(fit.To(title, QSize(1440, 1080)).pixel(10, 10)), 255)
      << "a new picture is scaled anew";
  EXPECT_TRUE(fit.To(title, QSize(0, 0)).isNull()) << "a window without area shows nothing";
  // A wide maximised window: the picture keeps its shape, with black bars at the sides.
  const QImage& wide = fit.To(title, QSize(1920, 1061));
  ASSERT_EQ(wide.size(), QSize(1920, 1061));
  EXPECT_EQ(wide.pixel(5, 530) & 0xFFFFFF, 0u);
  EXPECT_EQ(wide.pixel(1914, 530) & 0xFFFFFF, 0u);
  EXPECT_EQ(wide.pixel(960, 5) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(wide.pixel(960 - 1061 * 4 / 6 + 3, 530) & 0xFFFFFF, 0x0000FFu);
}

TEST(WindowIcon, TakesEverySizeThatIsThere) {
  testing::TempFolder folder;
  EXPECT_TRUE(LoadWindowIcon(folder.AppPath()).isNull());
  folder.Write("icons/hicolor/16x16/apps/tumbrix.png", PngBytes(Qt::red, {16, 16}));
  folder.Write("icons/hicolor/48x48/apps/tumbrix.png", PngBytes(Qt::red, {48, 48}));
  folder.Write("icons/hicolor/32x32/apps/tumbrix.png", "broken");
  std::filesystem::create_directories(folder.AppPath() + "icons/hicolor/64x64/apps");
  ASSERT_EQ(mkfifo((folder.AppPath() + "icons/hicolor/64x64/apps/tumbrix.png").c_str(), 0600), 0);
  const QIcon icon = LoadWindowIcon(folder.AppPath());
  const QList<QSize> sizes = icon.availableSizes();
  EXPECT_EQ(sizes.size(), 2);
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(48, 48)));
}

}  // namespace
}  // namespace tumbrix

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
