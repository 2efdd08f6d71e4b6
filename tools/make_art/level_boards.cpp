// The levels as the game shows them at their start, for looking at the art in real levels. The
// level files are read by the game's own loader, so the boards show what a player will see.
#include "preview.h"

#include "files/file_io.h"
#include "files/level_backgrounds.h"
#include "game/level_loader.h"
#include "game/state.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <optional>
#include <string>

namespace art {

namespace {

// "objectNN" or "objectNN00.bmp" to NN.
int setNumber(const std::string& name) {
  // The two digits sit at positions 6 and 7: "object07" and "object0700.bmp" both give 7. Names
  // shorter than 8 characters give 0.
  return name.size() >= 8 ? std::stoi(name.substr(6, 2)) : 0;
}

BoardView levelView(const tumbrix::GameState& s) {
  BoardView view;
  // LevelColour is packed as 0xRRGGBB, so 0x000080 becomes qRgb(0, 0, 128).
  view.colour =
      qRgb((s.LevelColour >> 16) & 0xFF, (s.LevelColour >> 8) & 0xFF, s.LevelColour & 0xFF);
  view.background = setNumber(s.LevelBackgroundName);
  view.flag = setNumber(s.FlagObject);
  view.brick = setNumber(s.BrickObject);
  view.wall = setNumber(s.WallObject);
  view.hazard = setNumber(s.HazardObject);
  // Board takes column then row, both counted from 1, while cells is indexed row first from 0:
  // Board(16, 10) lands in cells[9][15].
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 16; ++c)
      view.cells[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = s.play.Board(c, r);
  view.ballX = s.play.BallX;
  view.ballY = s.play.BallY;
  view.liftX = s.play.LiftX;
  view.liftY = s.play.LiftY;
  return view;
}

}  // namespace

// Returns the number of level files read across the three folders, or -1 with error set at the
// first file that cannot be written. Files written before that failure stay.
int writeLevelBoards(const QString& gameDir, const QString& outDir, QString& error) {
  if (!QDir().mkpath(outDir)) {
    error = QStringLiteral("cannot create folder ") + outDir;
    return -1;
  }
  int found = 0;
  for (const char* folder : {"1994/", "2004/", "2004/Extreem/"}) {
    std::vector<std::pair<int, tumbrix::GameState>> levels;
    // Tries s1.bal to s75.bal in each folder and skips missing or unreadable ones. Each level gets
    // a fresh state whose background table is filled first, because ApplyLevel takes entry n of
    // it.
    for (int n = 1; n <= 75; ++n) {
      tumbrix::GameState state;
      tumbrix::InitLevelBackgrounds(state.LevelBackground);
      const std::string path =
          gameDir.toStdString() + "/" + folder + "s" + std::to_string(n) + ".bal";
      const std::optional<std::string> bytes =
          tumbrix::ReadFileBytes(path, tumbrix::kMaxLevelFileBytes);
      if (!bytes) continue;
      const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
      tumbrix::ApplyLevel(state, tumbrix::ReadLevel({data, bytes->size()}, false),
                          state.LevelBackground[static_cast<size_t>(n)]);
      levels.emplace_back(n, std::move(state));
    }
    found += static_cast<int>(levels.size());
    if (levels.empty()) continue;
    // The folder becomes a file prefix, e.g. "2004/Extreem/" becomes "2004_Extreem".
    QString tag = QString::fromLatin1(folder);
    tag.chop(1);
    tag.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const QString& art : {QStringLiteral("2004"), QStringLiteral("1994")}) {
      // Five columns, with rows rounded up: 12 levels need 3 rows, giving a 1650 x 750 sheet. Each
      // 330 x 250 cell holds a 320 x 240 board with a 5-pixel margin.
      const int cols = 5, rows = (static_cast<int>(levels.size()) + cols - 1) / cols;
      QImage sheet(cols * 330, rows * 250, QImage::Format_RGB32);
      sheet.fill(qRgb(24, 24, 28));
      QPainter p(&sheet);
      for (size_t i = 0; i < levels.size(); ++i) {
        const QImage board = composeBoard(gameDir, art, levelView(levels[i].second));
        const QString file =
            QStringLiteral("%1/%2_s%3_%4.png").arg(outDir, tag).arg(levels[i].first).arg(art);
        if (!board.save(file, "PNG")) {
          error = QStringLiteral("cannot write ") + file;
          return -1;
        }
        const int x = static_cast<int>(i % cols) * 330, y = static_cast<int>(i / cols) * 250;
        p.drawImage(QRect(x + 5, y + 5, 320, 240),
                    board.scaled(320, 240, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // A black box in each cell's corner, under where the level number goes.
        p.fillRect(QRect(x + 5, y + 5, 36, 23), Qt::black);
      }
      // The painter is ended before drawNumber gets the sheet, so no painter is still open on it
      // while the numbers go on.
      p.end();
      for (size_t i = 0; i < levels.size(); ++i)
        drawNumber(sheet, static_cast<int>(i % cols) * 330 + 9,
                   static_cast<int>(i / cols) * 250 + 9, levels[i].first, 3);
      const QString file = QStringLiteral("%1/%2_%3.png").arg(outDir, tag, art);
      if (!sheet.save(file, "PNG")) {
        error = QStringLiteral("cannot write ") + file;
        return -1;
      }
    }
  }
  return found;
}

}  // namespace art
