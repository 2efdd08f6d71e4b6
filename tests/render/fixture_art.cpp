#include "fixture_art.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "files/pad_number.h"

namespace tumbrix::fixture {

QImage Solid(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

QImage SolidMask(int w, int h, int grey) { return Solid(w, h, qRgb(grey, grey, grey)); }

ProgramFolder::ProgramFolder() { dir_.setAutoRemove(true); }

std::string ProgramFolder::AppPath() const { return dir_.path().toStdString() + "/"; }

void ProgramFolder::Write(const std::string& relative, const QImage& image) const {
  const QString path = QString::fromStdString(AppPath() + relative);
  QDir().mkpath(QFileInfo(path).path());
  image.save(path, "BMP");
}

void ProgramFolder::WriteFrame(const std::string& folder, int set, int frame, const QImage& picture,
                               const QImage* mask) const {
  const std::string stem = folder + "object" + PadNumber(set, 2) + PadNumber(frame, 2);
  Write(stem + ".bmp", picture);
  if (mask) Write(stem + ".msk", *mask);
}

namespace {

// Draws a frame twice: once in colour over the picture, once in white over the black mask.
using Shape = std::function<void(QPainter&, bool mask, double w, double h)>;

// Drawn without antialiasing, so that the mask's edge is the picture's edge and no picture
// pixel under the mask mixes with the magenta ground.
void WriteSet(const ProgramFolder& f, const std::string& folder, int set, int frames, QSize size,
              QRgb ground, const std::function<Shape(int)>& shapeOf) {
  for (int k = 0; k < frames; ++k) {
    QImage picture = Solid(size.width(), size.height(), ground);
    QImage mask = SolidMask(size.width(), size.height(), 0);
    const Shape shape = shapeOf(k);
    for (QImage* target : {&picture, &mask}) {
      QPainter p(target);
      p.setPen(Qt::NoPen);
      shape(p, target == &mask, size.width(), size.height());
    }
    f.WriteFrame(folder, set, k, picture, &mask);
  }
}

QColor Pick(bool mask, QColor colour, int grey = 255) {
  return mask ? QColor(grey, grey, grey) : colour;
}

void WriteArtSet(const ProgramFolder& f, const std::string& folder, QSize size) {
  const QRgb magenta = qRgb(255, 0, 255);
  f.Write(folder + "object0100.bmp", Solid(size.width(), size.height(), qRgb(0, 0, 0)));

  // 00 empty cell: nothing over the background.
  WriteSet(f, folder, 0, 1, size, magenta,
           [](int) { return [](QPainter&, bool, double, double) {}; });
  // 02 lift: a striped platform across the top quarter.
  WriteSet(f, folder, 2, 1, size, magenta, [](int) {
    return [](QPainter& p, bool m, double w, double h) {
      p.setBrush(Pick(m, QColor(230, 180, 40)));
      p.drawRect(QRectF(0, 0, w, h * 0.25));
      if (!m) {
        p.setBrush(QColor(90, 60, 10));
        for (int i = 0; i < 4; ++i)
          p.drawRect(QRectF(w * (i * 0.25 + 0.05), h * 0.05, w * 0.12, h * 0.15));
      }
    };
  });
  // 05 explosion: a growing fireball that fades out over eight frames.
  WriteSet(f, folder, 5, 8, size, magenta, [](int k) {
    return [k](QPainter& p, bool m, double w, double h) {
      const double r = 0.15 + 0.35 * (k + 1) / 8.0;
      p.setBrush(Pick(m, QColor(255, 200 - 20 * k, 40), 255 - 25 * k));
      p.drawEllipse(QPointF(w / 2, h / 2), w * r, h * r);
      p.setBrush(Pick(m, QColor(255, 250, 200), 255 - 25 * k));
      p.drawEllipse(QPointF(w / 2, h / 2), w * r * 0.5, h * r * 0.5);
    };
  });
  // 07 ball: sixteen roll positions of a red ball with a light spot going round.
  WriteSet(f, folder, 7, 16, size, magenta, [](int k) {
    return [k](QPainter& p, bool m, double w, double h) {
      const QPointF centre(w / 2, h * (70.0 / 120.0));
      p.setBrush(Pick(m, QColor(200, 30, 30)));
      p.drawEllipse(centre, w * 0.42, h * 0.35);
      if (!m) {
        const double a = k * 2 * M_PI / 16;
        p.setBrush(QColor(255, 220, 220));
        p.drawEllipse(centre + QPointF(std::cos(a) * w * 0.22, std::sin(a) * h * 0.18), w * 0.1,
                      h * 0.08);
      }
    };
  });
  // 10 bomb: a black bomb whose fuse sparks in two colours.
  WriteSet(f, folder, 10, 2, size, magenta, [](int k) {
    return [k](QPainter& p, bool m, double w, double h) {
      p.setBrush(Pick(m, QColor(30, 30, 40)));
      p.drawEllipse(QPointF(w * 0.5, h * 0.6), w * 0.3, h * 0.26);
      p.setBrush(Pick(m, k == 0 ? QColor(255, 240, 0) : QColor(255, 90, 0)));
      p.drawEllipse(QPointF(w * 0.72, h * 0.28), w * 0.1, h * 0.08);
    };
  });
  // 11 exit: a door whose opening pulses through four shades of green.
  WriteSet(f, folder, 11, 4, size, magenta, [](int k) {
    return [k](QPainter& p, bool m, double w, double h) {
      p.setBrush(Pick(m, QColor(60, 40, 20)));
      p.drawRect(QRectF(w * 0.15, h * 0.1, w * 0.7, h * 0.9));
      p.setBrush(Pick(m, QColor(40, 120 + 40 * k, 60)));
      p.drawRect(QRectF(w * 0.25, h * 0.2, w * 0.5, h * 0.8));
    };
  });
  // 20 hazard: water in the lower part of the cell, its surface moving.
  WriteSet(f, folder, 20, 4, size, magenta, [](int k) {
    return [k](QPainter& p, bool m, double w, double h) {
      QPainterPath path;
      path.moveTo(0, h * 0.45);
      for (int i = 0; i <= 8; ++i)
        path.lineTo(w * i / 8.0, h * (0.42 + 0.05 * std::sin((i + k * 2) * M_PI / 4)));
      path.lineTo(w, h);
      path.lineTo(0, h);
      path.closeSubpath();
      p.setBrush(Pick(m, QColor(30, 90, 220), 230));
      p.drawPath(path);
    };
  });
  // 21 flag: a pole and a green pennant that waves.
  WriteSet(f, folder, 21, 4, size, magenta, [](int k) {
    return [k](QPainter& p, bool m, double w, double h) {
      p.setBrush(Pick(m, QColor(220, 220, 220)));
      p.drawRect(QRectF(w * 0.25, h * 0.1, w * 0.08, h * 0.85));
      QPolygonF flag;
      flag << QPointF(w * 0.33, h * 0.1)
           << QPointF(w * (0.8 + 0.04 * (k % 2)), h * (0.22 + 0.03 * k))
           << QPointF(w * 0.33, h * 0.4);
      p.setBrush(Pick(m, QColor(40, 200, 60)));
      p.drawPolygon(flag);
    };
  });
  // 22 brick: a breakable wall of brown bricks with mortar showing the background.
  WriteSet(f, folder, 22, 1, size, magenta, [](int) {
    return [](QPainter& p, bool m, double w, double h) {
      p.setBrush(Pick(m, QColor(170, 80, 40)));
      for (int row = 0; row < 3; ++row) {
        const double off = row % 2 ? w * 0.25 : 0;
        for (int i = -1; i < 2; ++i)
          p.drawRect(QRectF(off + i * w * 0.5 + w * 0.03, row * h / 3 + h * 0.03, w * 0.44,
                            h / 3 - h * 0.06));
      }
    };
  });
  // 23 wall: a solid grey block with a light and a dark edge.
  WriteSet(f, folder, 23, 1, size, magenta, [](int) {
    return [](QPainter& p, bool m, double w, double h) {
      p.setBrush(Pick(m, QColor(150, 150, 160)));
      p.drawRect(QRectF(0, 0, w, h));
      if (!m) {
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(0, 0, w, h * 0.1));
        p.setBrush(QColor(90, 90, 100));
        p.drawRect(QRectF(0, h * 0.9, w, h * 0.1));
      }
    };
  });
}

}  // namespace

void WriteGameArt(const ProgramFolder& folder) {
  WriteArtSet(folder, "2004/", QSize(80, 96));
  WriteArtSet(folder, "1994/", QSize(20, 24));
  // The level background: diagonal bands of two strong colours.
  QImage background(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      background.setPixel(x, y, ((x + y) / 8) % 2 ? qRgb(250, 250, 250) : qRgb(0, 0, 80));
  folder.Write("2004/object2900.bmp", background);
}

void SetUpLevel(GameState& state) {
  // W wall, B brick, F flag, O bomb, H hazard, E exit, 3 a cell being blown away.
  static const char* const kRows[10] = {"................", "..F.......B..F..", "WWWW......BWWWW.",
                                        "..........B.....", ".....O....B..E..", "...BBBB3..WWWWWW",
                                        ".F..............", "WWWW.......F..O.", "....HHH.........",
                                        "WWWWWWWWWWWWWWWW"};
  state.play.cells.fill(kTileWall);
  for (int r = 1; r <= 10; ++r) {
    for (int c = 1; c <= 16; ++c) {
      int code = kTileEmpty;
      switch (kRows[r - 1][c - 1]) {
        case 'W': code = kTileWall; break;
        case 'B': code = kTileBrick; break;
        case 'F': code = kTileFlag; break;
        case 'O': code = kTileBomb; break;
        case 'H': code = kTileHazard; break;
        case 'E': code = kTileExit; break;
        case '3': code = 3; break;
      }
      state.play.SetBoard(c, r, code);
    }
  }
  state.HazardObject = "object20";
  state.FlagObject = "object21";
  state.BrickObject = "object22";
  state.WallObject = "object23";
  state.LevelBackgroundName = "object2900.bmp";
  state.LevelColour = 0x5A3A78;  // dusky purple
  state.play.BallX = 250;             // column 2, resting in row 2
  state.play.BallY = 2 * 120 + 70;
  state.play.BallFrame = 3;
  state.play.LiftX = 1200;  // top-left of column 12, row 7
  state.play.LiftY = 7 * 120;
}

}  // namespace tumbrix::fixture
