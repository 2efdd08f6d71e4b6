// The designs of every sprite set: the fixed roles, the four hazards and the families of tiles
// that levels choose from (flags, breakable walls, solid walls).
#pragma once

#include "paint.h"

#include <QColor>

#include <functional>
#include <string>
#include <vector>

namespace art {

using DrawFn = std::function<void(QPainter&, const Ctx&)>;

struct SetDesign {
  int number = 0;       // set number SS of objectSSFF
  std::string family;   // "role", "hazard", "flag", "brick" or "wall"
  std::string name;     // what it shows, for the catalogue
  int frames = 1;
  bool spriteOutline = false;  // the pixel-art set darkens the shape's rim
  DrawFn draw;
};

// Every set 00..61, in number order.
std::vector<SetDesign> allSetDesigns();

// Fixed roles.
void drawEmpty(QPainter& p, const Ctx& c);
void drawLift(QPainter& p, const Ctx& c);
void drawExplosion(QPainter& p, const Ctx& c);
void drawBall(QPainter& p, const Ctx& c);
void drawBomb(QPainter& p, const Ctx& c);
void drawExit(QPainter& p, const Ctx& c);

// Hazards.
void drawWater(QPainter& p, const Ctx& c);
void drawFire(QPainter& p, const Ctx& c);
void drawElectricity(QPainter& p, const Ctx& c);
void drawLaser(QPainter& p, const Ctx& c);

// Flags: a pole and a waving cloth.
enum class ClothShape { Rectangle, Pennant, Swallowtail };
using ClothPattern = std::function<QColor(double u, double v)>;  // u along, v down, both 0..1
struct FlagStyle {
  ClothShape shape = ClothShape::Rectangle;
  ClothPattern pattern;
  QColor pole = QColor(120, 84, 46);
  QColor knob = QColor(232, 190, 60);
};
void drawFlag(QPainter& p, const Ctx& c, const FlagStyle& s);

// Breakable walls: bricks laid in courses, with cracks and chips.
struct BrickStyle {
  QColor brick;
  QColor mortar;
  int courses = 4;          // rows of bricks in a cell
  int perCourse = 2;        // bricks across a cell
  double variation = 0.18;  // brick-to-brick colour spread
  double grain = 0.25;      // surface noise strength
  uint32_t seed = 1;
  QColor glow = QColor(0, 0, 0, 0);  // colour seen in the cracks (molten, icy...), if any
};
void drawBricks(QPainter& p, const Ctx& c, const BrickStyle& s);
void drawCrate(QPainter& p, const Ctx& c, QColor wood, uint32_t seed);
void drawCrackedSlab(QPainter& p, const Ctx& c, QColor base, QColor vein, bool glassy, uint32_t seed);

// Solid walls: a full-cell texture with a raised edge, optionally riveted or set in blocks.
struct WallStyle {
  PixelFn texture;
  double bevelWidth = 5;
  int bevelLight = 90;
  int bevelDark = 110;
  bool rivets = false;
  int blocksX = 1;  // the cell split into fitted blocks (no cracks: they do not break)
  int blocksY = 1;
  // Background sets leave out the dark rim: their top-left quarter is tiled behind the board,
  // where a dark line would draw a grid.
  bool rim = true;
};
void drawWall(QPainter& p, const Ctx& c, const WallStyle& s);

// Textures for walls (and for the background patch of the 2004 set).
PixelFn marbleTexture(uint32_t seed, QColor base, QColor vein);
PixelFn woodTexture(uint32_t seed, QColor light, QColor dark, double plankHeight);
PixelFn graniteTexture(uint32_t seed, QColor base, QColor speck);
PixelFn cobbleTexture(uint32_t seed, QColor stone, QColor joint);
PixelFn weaveTexture(uint32_t seed, QColor warp, QColor weft);
PixelFn brushedTexture(uint32_t seed, QColor base);
PixelFn treadTexture(uint32_t seed, QColor base);
PixelFn mosaicTexture(uint32_t seed, std::vector<QColor> colours, QColor grout);
PixelFn slateTexture(uint32_t seed, QColor base);
PixelFn quiltTexture(uint32_t seed, QColor base);
PixelFn hexTexture(uint32_t seed, QColor base);

}  // namespace art
