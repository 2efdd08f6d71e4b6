/*
 * Draws the splash picture and the two title pictures at kOpeningWidth x kOpeningHeight and saves
 * them as PNG files in the game folder. Lettering uses two font families held in function-local
 * statics. loadOpeningFonts replaces them with the font files it manages to add, so it must run
 * before any drawing. Otherwise the generic sans serif is used. The title picture builds a board
 * from the set catalogue with renderFrame, blendedPatch and drawDesign. Both pictures share
 * centredText, drawHeroLettering and vignette, and writeOpeningPictures renders all three before
 * saving any.
 */
#include "opening.h"

#include "art_figures.h"
#include "art_writer.h"
#include "designs.h"

#include <QFile>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <string_view>

#include <QPainterPath>
#include <QRadialGradient>
#include "game/texts.h"

#include <cmath>

namespace art {

namespace {

// loadOpeningFonts appends the two file names to this folder.
const char* kFontFolder = "/usr/share/fonts/truetype/roboto/unhinted/";

// Kept in a function-local static so loadOpeningFonts can overwrite it, and heavyFont reads it on
// every call.
QString& heavyFamily() {
  static QString family = QStringLiteral("Sans Serif");
  return family;
}
QString& condensedFamily() {
  static QString family = QStringLiteral("Sans Serif");
  return family;
}

QFont heavyFont(double pixels) {
  QFont f(heavyFamily());
  f.setWeight(QFont::Black);
  // The pixel size is truncated to an int: 230.9 gives 230.
  f.setPixelSize(static_cast<int>(pixels));
  return f;
}

// spacing is a percentage of the normal letter spacing: 100 leaves it unchanged, and 150 adds half
// as much again.
QFont condensedFont(double pixels, double spacing = 100) {
  QFont f(condensedFamily());
  f.setWeight(QFont::Bold);
  f.setPixelSize(static_cast<int>(pixels));
  f.setLetterSpacing(QFont::PercentageSpacing, spacing);
  return f;
}

// Text as an outline, centred on a point (the middle of its ink, not of its line box).
QPainterPath centredText(const QString& text, const QFont& font, QPointF centre) {
  QPainterPath path;
  // The text is added at a baseline origin, then moved by the gap between the target and the ink's
  // centre. An ink box centred at (200, -80) with target (960, 890) moves by (760, 970).
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  return path.translated(centre - box.center());
}

// Heavy lettering: a drop shadow, an extruded side, a dark outline and a glossy gradient face.
void drawHeroLettering(QPainter& p, const QPainterPath& text, QColor top, QColor bottom,
                       QColor side, double depth, double outline) {
  const QRectF box = text.boundingRect();
  p.setPen(Qt::NoPen);
  // The shadow falls right and well down: with depth 12 it is offset by (7.2, 19.2).
  p.fillPath(text.translated(depth * 0.6, depth * 1.6), QColor(0, 0, 0, 120));
  // The extruded side is a stack of copies moved down by 1 to depth pixels. They are drawn from
  // the deepest up, so nearer layers cover deeper ones. The mix weight 1 - i/layers runs from 0 at
  // the deepest layer to 11/12 at the nearest for depth 12. A depth under 1 leaves no layers, so
  // the loop never divides.
  const int layers = static_cast<int>(depth);
  QPen edge(QColor(16, 12, 34), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  for (int i = layers; i >= 1; --i) {
    const QPainterPath layer = text.translated(0, i);
    p.strokePath(layer, edge);
    p.fillPath(layer, mix(shade(side, 0.55), side, 1.0 - static_cast<double>(i) / layers));
  }
  // The outline is stroked before the face is filled, so the face covers the stroke's inner half
  // and only the outer half shows as a border.
  p.strokePath(text, edge);
  // The close stops at 0.45 and 0.55 put a sharp step across the middle of the letters rather than
  // a smooth ramp.
  QLinearGradient face(0, box.top(), 0, box.bottom());
  face.setColorAt(0, shade(top, 1.15));
  face.setColorAt(0.45, top);
  face.setColorAt(0.55, mix(top, bottom, 0.5));
  face.setColorAt(1, bottom);
  p.fillPath(text, face);
  // Gloss on the upper part of the letters.
  p.save();
  p.setClipPath(text);
  QLinearGradient gloss(0, box.top(), 0, box.top() + box.height() * 0.5);
  gloss.setColorAt(0, QColor(255, 255, 255, 150));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.5), gloss);
  p.restore();
  // A thin light rim 0.18 of the outline wide, e.g. 2.52 for an outline of 14.
  p.strokePath(text, QPen(QColor(255, 255, 240, 110), outline * 0.18));
}

void vignette(QPainter& p, const QRectF& r, int alpha) {
  // The radius is 0.75 of the width, and the first 55% of it stays clear. On a 1920-wide picture
  // that is a radius of 1440, with nothing darkened within 792 pixels of the centre.
  QRadialGradient v(r.center(), r.width() * 0.75);
  v.setColorAt(0.55, QColor(0, 0, 0, 0));
  v.setColorAt(1, QColor(0, 0, 0, alpha));
  p.fillRect(r, v);
}

// The maker's mark: the letter B set in glossy bricks on a 5 × 7 grid.
void drawBrickB(QPainter& p, QPointF topLeft, double size, double gap) {
  // '#' marks a brick. Any other character draws only a faint inset outline of the empty slot.
  static const char* rows[7] = {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};
  const double step = size + gap;
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 5; ++c) {
      const QRectF cell(topLeft.x() + c * step, topLeft.y() + r * step, size, size);
      if (rows[r][c] != '#') {
        p.setPen(QPen(QColor(60, 70, 110, 90), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(cell.adjusted(4, 4, -4, -4), 10, 10);
        continue;
      }
      // The brick colour is chosen by row: t runs from 0 at the top row to 1 at the bottom row.
      const double t = r / 6.0;
      const QColor base = mix(QColor(255, 196, 40), QColor(226, 52, 60), t);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 110));
      p.drawRoundedRect(cell.translated(6, 9), 12, 12);
      QLinearGradient g(cell.topLeft(), cell.bottomLeft());
      g.setColorAt(0, shade(base, 1.3));
      g.setColorAt(0.5, base);
      g.setColorAt(1, shade(base, 0.62));
      p.setBrush(g);
      p.setPen(QPen(shade(base, 0.4), 3));
      p.drawRoundedRect(cell, 12, 12);
      QPainterPath shine;
      // The shine keeps to the upper part of the brick: for size 64, the bottom edge is inset by
      // about 33 pixels.
      shine.addRoundedRect(cell.adjusted(8, 6, -8, -size * 0.52), 8, 8);
      p.fillPath(shine, QColor(255, 255, 255, 90));
    }
}

}  // namespace

QString splashFileName() { return QStringLiteral("splash.png"); }

QString titleFileName(tumbrix::Language language) {
  // Every language other than Dutch gets the English file name.
  return language == tumbrix::Language::Dutch ? QStringLiteral("title_nl.png")
                                              : QStringLiteral("title_en.png");
}

// Each font file that loads replaces its family, and value(0, current) keeps the current family if
// none is reported. It returns false if either file fails, but a font that did load is still used.
bool loadOpeningFonts(QString& error) {
  const int heavy = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFolder) +
                                                      "RobotoTTF/Roboto-Black.ttf");
  const int condensed = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFolder) +
                                                          "RobotoCondensed-Bold.ttf");
  if (heavy >= 0)
    heavyFamily() = QFontDatabase::applicationFontFamilies(heavy).value(0, heavyFamily());
  if (condensed >= 0)
    condensedFamily() =
        QFontDatabase::applicationFontFamilies(condensed).value(0, condensedFamily());
  if (heavy < 0 || condensed < 0) {
    error = QStringLiteral("the Roboto fonts are missing from ") + QString::fromLatin1(kFontFolder);
    return false;
  }
  return true;
}

QImage splashPicture() {
  QImage img(kOpeningWidth, kOpeningHeight, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF all = img.rect();
  QRadialGradient sky(QPointF(960, 620), 1100);
  sky.setColorAt(0, QColor(26, 30, 66));
  sky.setColorAt(0.6, QColor(8, 10, 26));
  sky.setColorAt(1, QColor(0, 0, 0));
  p.fillRect(all, sky);

  const double size = 64, gap = 10;
  // With size 64 and gap 10, the emblem is 360 wide and 508 high.
  const double emblemW = 5 * size + 4 * gap, emblemH = 7 * size + 6 * gap;
  // A soft light behind the emblem.
  QRadialGradient halo(QPointF(960, 180 + emblemH / 2), emblemH * 0.85);
  halo.setColorAt(0, QColor(255, 170, 60, 70));
  halo.setColorAt(1, QColor(255, 120, 40, 0));
  p.fillRect(all, halo);
  // The emblem's left edge is at 960 - 180 = 780, which centres it.
  drawBrickB(p, QPointF(960 - emblemW / 2, 180), size, gap);

  const QPainterPath word =
      centredText(QStringLiteral("BRIXEL"), heavyFont(230), QPointF(960, 890));
  drawHeroLettering(p, word, QColor(250, 250, 255), QColor(150, 162, 196), QColor(90, 100, 140), 12,
                    14);

  // "SOFTWARE", widely spaced between two rules.
  const QPainterPath soft =
      centredText(QStringLiteral("SOFTWARE"), condensedFont(86, 150), QPointF(960, 1085));
  const QRectF sb = soft.boundingRect();
  // The gradient spans the full width, so each rule fades towards the outer edge of the picture.
  // The rules are 260 long and sit 40 pixels clear of the word, on its vertical centre.
  QLinearGradient rule(0, 0, 1920, 0);
  rule.setColorAt(0, QColor(255, 150, 40, 0));
  rule.setColorAt(0.5, QColor(255, 170, 60, 230));
  rule.setColorAt(1, QColor(255, 150, 40, 0));
  p.fillRect(QRectF(sb.left() - 300, sb.center().y() - 3, 260, 6), rule);
  p.fillRect(QRectF(sb.right() + 40, sb.center().y() - 3, 260, 6), rule);
  p.fillPath(soft, QColor(255, 176, 64));
  // The vignette comes last so it darkens the edges over everything drawn before.
  vignette(p, all, 140);
  return img;
}

QImage titlePicture(tumbrix::Language language) {
  QImage img(kOpeningWidth, kOpeningHeight, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const auto designs = allSetDesigns();
  // Indexes the catalogue directly, so every set number used here must be below its size.
  auto set = [&](int n) { return &designs[static_cast<size_t>(n)]; };
  // The board as the game shows it at this size: cells of 120 × 144 on a navy level colour
  // with the blue granite background; the tiles are drawn straight over it.
  const int cw = kOpeningWidth / 16, ch = kOpeningHeight / 10;
  const QImage patch = blendedPatch(renderFrame(*set(22), 0, kFormat2004).picture, qRgb(0, 0, 128));
  // Scaled once and reused for all 160 cells.
  const QImage empty = patch.scaled(cw, ch, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 16; ++c) p.drawImage(c * cw, r * ch, empty);
  // Darker towards the top, where the name stands.
  QLinearGradient dusk(0, 0, 0, kOpeningHeight);
  dusk.setColorAt(0, QColor(0, 0, 20, 170));
  dusk.setColorAt(0.55, QColor(0, 0, 20, 40));
  dusk.setColorAt(1, QColor(0, 0, 20, 0));
  p.fillRect(img.rect(), dusk);

  // A strip of level along the bottom: a floor of walls with a pool of water, bricks, a flag,
  // a bomb, the lift over the water and the exit.
  struct Placed {
    int set, col, row, frame;
  };
  // Each entry is {set, col, row, frame}, with row 9 the bottom row. Entries are drawn in array
  // order, so later tiles cover earlier ones.
  const Placed scene[] = {{53, 0, 9, 0},  {53, 1, 9, 0},  {53, 2, 9, 0},  {53, 3, 9, 0},
                          {53, 4, 9, 0},  {1, 5, 9, 3},   {1, 6, 9, 3},   {1, 7, 9, 3},
                          {53, 8, 9, 0},  {53, 9, 9, 0},  {53, 10, 9, 0}, {53, 11, 9, 0},
                          {53, 12, 9, 0}, {53, 13, 9, 0}, {53, 14, 9, 0}, {53, 15, 9, 0},
                          {3, 1, 8, 4},   {25, 3, 8, 0},  {25, 3, 7, 0},  {25, 4, 8, 0},
                          {10, 9, 8, 2},  {3, 11, 8, 9},  {11, 14, 8, 5}, {53, 15, 8, 0},
                          {53, 15, 7, 0}, {53, 15, 6, 0}, {3, 15, 5, 7}};
  for (const Placed& t : scene)
    p.drawImage(t.col * cw, t.row * ch, drawDesign(*set(t.set), t.frame, cw, ch));
  // Placed at the fractional point (720, 1137.6), not on the grid, over the cells of set 1 in
  // columns 5 to 7.
  p.drawImage(QPointF(6.0 * cw, 7.9 * ch), drawDesign(*set(2), 1, cw, ch));

  // The ball bouncing in from the left: fading copies along its arc, then the ball itself, large.
  const double ballW = cw * 2.3, ballH = ch * 2.3;
  // x runs from 2 to 11.2 cells. y rises by a sine arch of 2.6 cells plus a 0.9-cell climb. At t =
  // 0.86: x ≈ 1189.4 and y ≈ 1036.8 - 159.4 - 111.5 ≈ 765.9.
  auto ballAt = [&](double t) {  // 0..1 along a bounce from the bricks to the middle right
    const double x = 2.0 * cw + t * 9.2 * cw;
    const double y = 7.2 * ch - std::sin(M_PI * t) * 2.6 * ch - t * 0.9 * ch;
    return QPointF(x, y);
  };
  // t = i/7 stops short of the final ball at 0.86. The copies grow from 0.45 to about 0.74 of its
  // size, their opacity rises from 0.12 to 0.62, and they use frames 0, 3, 6, 9, 12 and 15.
  for (int i = 0; i < 6; ++i) {
    const double t = i / 7.0;
    const double scale = 0.45 + 0.4 * t;
    QImage ghost = drawDesign(*set(7), (i * 3) % 16, static_cast<int>(ballW * scale),
                              static_cast<int>(ballH * scale));
    p.setOpacity(0.12 + 0.1 * i);
    const QPointF at = ballAt(t);
    // Each copy is centred across the point and drawn 58% of its height above it, the same anchor
    // the final ball uses.
    p.drawImage(QPointF(at.x() - ghost.width() / 2.0, at.y() - ghost.height() * 0.58), ghost);
  }
  // Without this reset, the last copy's opacity of 0.62 would carry over to the ball and
  // everything after it.
  p.setOpacity(1.0);
  const QPointF hit = ballAt(0.86);
  const QImage ball = drawDesign(*set(7), 2, static_cast<int>(ballW), static_cast<int>(ballH));
  p.drawImage(QPointF(hit.x() - ballW / 2, hit.y() - ballH * 0.58), ball);

  // The name.
  const QPainterPath name =
      centredText(QStringLiteral("TUMBRIX"), heavyFont(330), QPointF(960, 300));
  drawHeroLettering(p, name, QColor(255, 226, 70), QColor(242, 96, 24), QColor(200, 70, 20), 22,
                    22);
  // "2004" on a red badge under its right-hand end.
  const QRectF nb = name.boundingRect();
  // The badge's right edge lines up with the ink of the name, 40 pixels below it.
  const QRectF badge(nb.right() - 470, nb.bottom() + 40, 470, 150);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 120));
  p.drawRoundedRect(badge.translated(8, 12), 28, 28);
  QLinearGradient bg(badge.topLeft(), badge.bottomLeft());
  bg.setColorAt(0, QColor(236, 60, 56));
  bg.setColorAt(1, QColor(150, 18, 30));
  p.setBrush(bg);
  p.setPen(QPen(QColor(16, 12, 34), 8));
  p.drawRoundedRect(badge, 28, 28);
  const QPainterPath year =
      centredText(QStringLiteral("2004"), condensedFont(124, 110), badge.center());
  p.fillPath(year.translated(4, 6), QColor(60, 0, 10, 160));
  p.fillPath(year, QColor(255, 250, 240));

  // The invitation, on a dark band so it reads over the board.
  const std::string_view text = tumbrix::Text(tumbrix::TextId::TitleInvitation, language);
  // Converted with an explicit length because a string_view need not end in a null.
  const QString invite = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QPainterPath line = centredText(invite, condensedFont(84, 104), QPointF(960, 1010));
  // The padding is 60 by 34 pixels, and a corner radius of half the height gives round ends.
  const QRectF lb = line.boundingRect().adjusted(-60, -34, 60, 34);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(6, 8, 30, 170));
  p.drawRoundedRect(lb, lb.height() / 2, lb.height() / 2);
  // The dark stroke is drawn first, so the white fill leaves only its outer 5 pixels as an edge.
  p.strokePath(line, QPen(QColor(10, 10, 30), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.fillPath(line, QColor(255, 255, 255));
  vignette(p, img.rect(), 110);
  return img;
}

bool writeOpeningPictures(const QString& gameDir, QString& error, int& filesWritten) {
  // All three pictures are rendered when the array is built, before any file is saved.
  const struct {
    QString name;
    QImage picture;
  } pictures[] = {
      {splashFileName(), splashPicture()},
      {titleFileName(tumbrix::Language::Dutch), titlePicture(tumbrix::Language::Dutch)},
      {titleFileName(tumbrix::Language::English), titlePicture(tumbrix::Language::English)}};
  // Stops at the first failure. A full run adds 3 to filesWritten.
  for (const auto& pic : pictures) {
    const QString path = gameDir + QLatin1Char('/') + pic.name;
    if (!pic.picture.save(path, "PNG")) {
      error = QStringLiteral("cannot write ") + path;
      return false;
    }
    ++filesWritten;
  }
  return true;
}

}  // namespace art
