/*
 * Builds preview images from the sprite files on disk. loadSet reads a set's numbered picture and
 * mask BMP pairs, cellBackground makes a cell's backdrop, and compose and maskDraw blend a
 * stretched sprite over that backdrop, using the mask's grey level as opacity. contactSheet,
 * closeUp and backgroundSheet lay such tiles on a dark sheet and label them with drawNumber.
 * composeBoard places tiles on a 16 × 10 grid by cell code and then draws the ball and the lift
 * with a colour key; mockBoard fills a BoardView from a fixed layout and passes it to
 * composeBoard. The retro folder gets a plain-colour backdrop and unsmoothed scaling.
 */
#include "preview.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace art {

namespace {

// A null picture marks a frame that was not found; frameOf returns such an empty Sprite.
struct Sprite {
  QImage picture;
  QImage mask;
};

// Frames 00..99 are read from files named object plus two set digits and two frame digits, e.g.
// object0703 for set 7, frame 3. The first missing .bmp ends the set.
std::vector<Sprite> loadSet(const QString& gameDir, const QString& folder, int set) {
  std::vector<Sprite> frames;
  for (int f = 0; f < 100; ++f) {
    const QString base = QStringLiteral("%1/%2/object%3%4")
                             .arg(gameDir, folder)
                             .arg(set, 2, 10, QLatin1Char('0'))
                             .arg(f, 2, 10, QLatin1Char('0'));
    if (!QFile::exists(base + QStringLiteral(".bmp"))) break;
    Sprite s;
    s.picture.load(base + QStringLiteral(".bmp"), "BMP");
    s.mask.load(base + QStringLiteral(".msk"), "BMP");
    frames.push_back(s);
  }
  return frames;
}

// Sixteen level colours, indexed 0..15.
const std::array<QRgb, 16> kLevelColours = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};

// Aspect ratio is ignored so that any sprite fills the cell exactly. The result is converted to
// RGB32 for pixel reads and writes.
QImage stretch(const QImage& img, int w, int h, bool smooth) {
  return img
      .scaled(w, h, Qt::IgnoreAspectRatio,
              smooth ? Qt::SmoothTransformation : Qt::FastTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

// The picture over dst as the mask allows: grey level = opacity; key colour transparent.
void maskDraw(QImage& dst, int x0, int y0, const QImage& pic, const QImage& mask, bool keyColour) {
  // Pixels outside dst are skipped. The blend is (s·a + d·(255 − a)) / 255, so a 255 shows the
  // picture, a 0 keeps dst, and a 96 over black turns 255 into 96. With a colour key, magenta
  // pixels are skipped whatever the mask says.
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x) {
      const int dx = x0 + x, dy = y0 + y;
      if (dx < 0 || dy < 0 || dx >= dst.width() || dy >= dst.height()) continue;
      const QRgb s = pic.pixel(x, y);
      if (keyColour && (s & 0xFFFFFF) == 0xFF00FF) continue;
      const int a = qGray(mask.pixel(x, y));
      const QRgb d = dst.pixel(dx, dy);
      auto bl = [a](int sv, int dv) { return (sv * a + dv * (255 - a)) / 255; };
      dst.setPixel(dx, dy,
                   qRgb(bl(qRed(s), qRed(d)), bl(qGreen(s), qGreen(d)), bl(qBlue(s), qBlue(d))));
    }
}

// Cell background of a composed tile: plain level colour (1994) or the level colour with the
// background patch blended in at 96/255 (2004).
QImage cellBackground(const QString& gameDir, bool retro, QRgb colour, int backgroundSet, int w,
                      int h) {
  // The patch is always 40 × 48 and is stretched afterwards. Without the retro flag, frame 00 of
  // the background set is blended at a constant grey of 96; if that file fails to load, the cell
  // stays plain colour.
  QImage patch(40, 48, QImage::Format_RGB32);
  patch.fill(colour);
  if (!retro) {
    QImage bg;
    bg.load(QStringLiteral("%1/2004/object%2")
                    .arg(gameDir)
                    .arg(backgroundSet, 2, 10, QLatin1Char('0')) +
                QStringLiteral("00.bmp"),
            "BMP");
    if (!bg.isNull()) {
      QImage mask(40, 48, QImage::Format_RGB32);
      mask.fill(qRgb(96, 96, 96));
      maskDraw(patch, 0, 0, bg.copy(0, 0, 40, 48), mask, false);
    }
  }
  return stretch(patch, w, h, true);
}

QImage compose(const QImage& background, const Sprite& s, int w, int h, bool smooth) {
  // The background is copied so that one background can serve every cell.
  QImage tile = background.copy();
  maskDraw(tile, 0, 0, stretch(s.picture, w, h, smooth), stretch(s.mask, w, h, smooth), false);
  return tile;
}

}  // namespace

void drawNumber(QImage& img, int x, int y, int number, int scale) {
  static const char* digits[10] = {"111101101101111", "010110010010111", "111001111100111",
                                   "111001111001111", "101101111001001", "111100111001111",
                                   "111100111101111", "111001001001001", "111101111101111",
                                   "111101111001111"};
  // Numbers are padded to two digits (7 becomes "07"). Each glyph is five rows of three
  // characters, and each '1' fills a scale × scale white block. Digits advance four columns: three
  // for the glyph, one for the gap.
  const QString text = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
  for (int i = 0; i < text.size(); ++i) {
    const char* g = digits[text[i].digitValue()];
    for (int r = 0; r < 5; ++r)
      for (int col = 0; col < 3; ++col)
        if (g[r * 3 + col] == '1')
          for (int sy = 0; sy < scale; ++sy)
            for (int sx = 0; sx < scale; ++sx)
              img.setPixel(x + (i * 4 + col) * scale + sx, y + r * scale + sy, qRgb(255, 255, 255));
  }
}

QImage contactSheet(const QString& gameDir, const QString& folder) {
  const bool retro = folder == QStringLiteral("1994");
  const int cw = 40, ch = 48, maxCols = 24, label = 36;
  // The sheet has one row per set 0..61 and up to 24 frames a row, at a pitch of 42 × 50, after a
  // 36-pixel label column.
  QImage sheet(label + maxCols * (cw + 2), 62 * (ch + 2), QImage::Format_RGB32);
  sheet.fill(qRgb(24, 24, 28));
  for (int set = 0; set <= 61; ++set) {
    const auto frames = loadSet(gameDir, folder, set);
    const int y = set * (ch + 2);
    drawNumber(sheet, 4, y + 16, set, 3);
    // Each row over another level colour, to check readability on all of them.
    const QRgb colour = kLevelColours[static_cast<size_t>((set + 1) % 16)];
    const QImage bg = cellBackground(gameDir, retro, colour, 29, cw, ch);
    for (size_t f = 0; f < frames.size() && f < static_cast<size_t>(maxCols); ++f) {
      const QImage tile = compose(bg, frames[f], cw, ch, !retro);
      QPainter p(&sheet);
      p.drawImage(label + static_cast<int>(f) * (cw + 2), y, tile);
    }
  }
  return sheet;
}

QImage closeUp(const QString& gameDir, const QString& folder, const std::vector<int>& sets,
               int frame) {
  const bool retro = folder == QStringLiteral("1994");
  const int cw = 160, ch = 192, cols = 8;
  // Rows round up: 9 sets need 2 rows. An empty list still yields one row, so the image is never
  // zero high.
  const int rows = (static_cast<int>(sets.size()) + cols - 1) / cols;
  QImage sheet(cols * (cw + 4), std::max(1, rows) * (ch + 4), QImage::Format_RGB32);
  sheet.fill(qRgb(24, 24, 28));
  const QImage bg = cellBackground(gameDir, retro, kLevelColours[1], 29, cw, ch);
  for (size_t i = 0; i < sets.size(); ++i) {
    const auto frames = loadSet(gameDir, folder, sets[i]);
    if (frames.empty()) continue;
    // The frame index wraps, so frame 5 of a three-frame set shows frame 2. Sets without frames
    // leave their cell dark.
    const QImage tile =
        compose(bg, frames[static_cast<size_t>(frame) % frames.size()], cw, ch, !retro);
    QPainter p(&sheet);
    p.drawImage(static_cast<int>(i % cols) * (cw + 4), static_cast<int>(i / cols) * (ch + 4), tile);
  }
  return sheet;
}

QImage backgroundSheet(const QString& gameDir) {
  // Sixteen background sets (rows) over four level colours (columns). Each block repeats one tile
  // 4 × 2 times, with a 6-pixel gap between blocks.
  const int sets[16] = {4, 11, 17, 21, 22, 29, 31, 38, 39, 44, 45, 48, 52, 56, 59, 61};
  const int colours[4] = {1, 0, 4, 7};
  const int cw = 40, ch = 48, cellsX = 4, cellsY = 2, gap = 6;
  const int blockW = cellsX * cw + gap, blockH = cellsY * ch + gap;
  QImage sheet(36 + 4 * blockW, 16 * blockH, QImage::Format_RGB32);
  sheet.fill(qRgb(24, 24, 28));
  const auto empty = loadSet(gameDir, QStringLiteral("2004"), 0);
  QPainter p(&sheet);
  for (int row = 0; row < 16; ++row) {
    drawNumber(sheet, 4, row * blockH + 40, sets[row], 3);
    for (int col = 0; col < 4; ++col) {
      const QImage bg = cellBackground(
          gameDir, false, kLevelColours[static_cast<size_t>(colours[col])], sets[row], cw, ch);
      // Set 0 of the non-retro folder is drawn over the background when it exists; otherwise the
      // bare background shows.
      const QImage tile = empty.empty() ? bg : compose(bg, empty[0], cw, ch, true);
      for (int j = 0; j < cellsY; ++j)
        for (int i = 0; i < cellsX; ++i)
          p.drawImage(36 + col * blockW + i * cw, row * blockH + j * ch, tile);
    }
  }
  return sheet;
}

QImage composeBoard(const QString& gameDir, const QString& folder, const BoardView& view) {
  const bool retro = folder == QStringLiteral("1994");
  const int cw = 40, ch = 48;
  const QImage bg = cellBackground(gameDir, retro, view.colour, view.background, cw, ch);
  auto frameOf = [&](int set) {
    auto frames = loadSet(gameDir, folder, set);
    if (frames.empty()) return Sprite{};
    // tick modulo the frame count picks the animation frame.
    return frames[static_cast<size_t>(view.tick) % frames.size()];
  };
  const Sprite empty = frameOf(0), flag = frameOf(view.flag), brick = frameOf(view.brick),
               wall = frameOf(view.wall), hazard = frameOf(view.hazard), bomb = frameOf(10),
               exitDoor = frameOf(11), ball = frameOf(7), lift = frameOf(2);
  QImage board(16 * cw, 10 * ch, QImage::Format_RGB32);
  board.fill(Qt::black);
  QPainter p(&board);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 16; ++c) {
      const Sprite* s = &empty;
      // Codes not listed here draw set 0. A cell whose sprite has no picture stays black.
      switch (view.cells[static_cast<size_t>(r)][static_cast<size_t>(c)]) {
        case 42: s = &exitDoor; break;
        case 108: s = &flag; break;
        case 111: s = &bomb; break;
        case 118: s = &hazard; break;
        case 176: s = &brick; break;
        case 178: s = &wall; break;
        default: break;
      }
      if (s->picture.isNull()) continue;
      p.drawImage(c * cw, r * ch, compose(bg, *s, cw, ch, !retro));
    }
  // The painter is ended before maskDraw writes into board's pixels directly.
  p.end();
  // Sprites at board units (a cell is 100 × 120, the border cell is 0): the ball from its
  // centre, the lift from its top-left corner.
  auto at = [&](double u, double v) {
    // One is subtracted because the border cell is 0: u 250 gives (2.5 − 1)·40 = 60.
    return QPoint(static_cast<int>(std::lround((u / 100 - 1) * cw)),
                  static_cast<int>(std::lround((v / 120 - 1) * ch)));
  };
  if (!ball.picture.isNull() && view.ballX > 0) {
    // The ball's centre offset is applied first: ballX 250 and ballY 1150 become (200, 1080),
    // which maps to (40, 384).
    const QPoint b = at(view.ballX - 50, view.ballY - 70);
    maskDraw(board, b.x(), b.y(), stretch(ball.picture, cw, ch, !retro),
             stretch(ball.mask, cw, ch, !retro), true);
  }
  if (!lift.picture.isNull() && view.liftX > 0) {
    const QPoint l = at(view.liftX, view.liftY);
    maskDraw(board, l.x(), l.y(), stretch(lift.picture, cw, ch, !retro),
             stretch(lift.mask, cw, ch, !retro), true);
  }
  return board;
}

QImage mockBoard(const QString& gameDir, const QString& folder, const BoardPicks& picks) {
  static const char* layout[10] = {"L      ##     LE", "####   ##   ####", "    BB    L     ",
                                   " O  BB  #####   ", "####BB      B   ", "   L    O   B  L",
                                   "  #####   ##### ", "L     B         ", "    O B    ##   ",
                                   "###VVV######VV##"};
  BoardView view;
  // Masking with 15 keeps any index inside the 16-entry table.
  view.colour = kLevelColours[static_cast<size_t>(picks.colourIndex & 15)];
  view.background = picks.background;
  view.flag = picks.flag;
  view.brick = picks.brick;
  view.wall = picks.wall;
  view.hazard = picks.hazard;
  view.tick = picks.tick;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 16; ++c) {
      int code = 0;
      // Characters map to the same codes composeBoard switches on; spaces and other characters
      // stay 0 and draw set 0.
      switch (layout[r][c]) {
        case '#': code = 178; break;
        case 'B': code = 176; break;
        case 'L': code = 108; break;
        case 'O': code = 111; break;
        case 'E': code = 42; break;
        case 'V': code = 118; break;
        default: break;
      }
      view.cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = code;
    }
  // Ball centre in the middle of column 2 of the visible board, 70 units into row 9. Lift at
  // column 11, 50 units into row 6.
  view.ballX = 250;
  view.ballY = 9 * 120 + 70;
  view.liftX = 1100;
  view.liftY = 6 * 120 + 50;
  return composeBoard(gameDir, folder, view);
}

}  // namespace art
