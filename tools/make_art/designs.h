// The designs of every sprite set: the fixed roles, the four hazards and the families of tiles
// that levels choose from (flags, breakable walls, solid walls). Each set is drawn twice: shaded
// and smooth for the 2004 set, as pixel art at its own size for the 1994 set.
#pragma once

#include "paint.h"
#include "pixel_canvas.h"

#include <QColor>

#include <functional>
#include <string>
#include <vector>

namespace art {

using DrawFn = std::function<void(QPainter&, const Ctx&)>;         // 2004: in cell units
using PixelArtFn = std::function<void(PixelCanvas&, const Ctx&)>;  // 1994: pixel by pixel

struct SetDesign {
  int number = 0;      // set number SS of objectSSFF
  std::string family;  // "role", "hazard", "flag", "brick" or "wall"
  std::string name;    // what it shows, for the catalogue
  int frames = 1;
  DrawFn draw;        // the 2004 picture
  PixelArtFn pixels;  // the 1994 picture
};

// Every set 00..61, in number order.
std::vector<SetDesign> allSetDesigns();

// Sets whose 2004 frame 00 is also a level background.
const std::vector<int>& backgroundSets();

// The explosion: one blast whose billows cool from fire into smoke over its frames.
constexpr int kExplosionFrames = 20;

// Fixed roles, 2004.
void drawEmpty(QPainter& p, const Ctx& c);
void drawLift(QPainter& p, const Ctx& c);
void drawExplosion(QPainter& p, const Ctx& c);
void drawBall(QPainter& p, const Ctx& c);
void drawBomb(QPainter& p, const Ctx& c);
void drawExit(QPainter& p, const Ctx& c);
// Fixed roles, 1994.
void pixelEmpty(PixelCanvas& k, const Ctx& c);
void pixelLift(PixelCanvas& k, const Ctx& c);
void pixelExplosion(PixelCanvas& k, const Ctx& c);
void pixelBall(PixelCanvas& k, const Ctx& c);
void pixelBomb(PixelCanvas& k, const Ctx& c);
void pixelExit(PixelCanvas& k, const Ctx& c);

// Hazards, 2004 and 1994.
void drawWater(QPainter& p, const Ctx& c);
void drawFire(QPainter& p, const Ctx& c);
void drawElectricity(QPainter& p, const Ctx& c);
void drawLaser(QPainter& p, const Ctx& c);
void pixelWater(PixelCanvas& k, const Ctx& c);
void pixelFire(PixelCanvas& k, const Ctx& c);
void pixelElectricity(PixelCanvas& k, const Ctx& c);
void pixelLaser(PixelCanvas& k, const Ctx& c);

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
void pixelFlag(PixelCanvas& k, const Ctx& c, const FlagStyle& s);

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
void drawCrackedSlab(QPainter& p, const Ctx& c, QColor base, QColor vein, bool glassy,
                     uint32_t seed);
void pixelBricks(PixelCanvas& k, const Ctx& c, const BrickStyle& s);
void pixelCrate(PixelCanvas& k, const Ctx& c, QColor wood, uint32_t seed);
void pixelCrackedSlab(PixelCanvas& k, const Ctx& c, QColor base, QColor vein, bool glassy,
                      uint32_t seed);

// Solid walls: a full-cell texture with a raised edge, optionally riveted or set in blocks.
struct WallStyle {
  PixelFn texture;
  double bevelWidth = 5;
  int bevelLight = 90;
  int bevelDark = 110;
  bool rivets = false;
  int blocksX = 1;  // the cell split into fitted blocks (no cracks: they do not break)
  int blocksY = 1;
};
void drawWall(QPainter& p, const Ctx& c, const WallStyle& s);

// A wall that is also a level background. Its top-left quarter is tiled behind every cell of
// the board, so the texture repeats every half cell (the quarter wraps onto itself without a
// seam), stays calm, and the raised edge is only shaded on the bottom and right, outside that
// quarter.
struct BackgroundWallStyle {
  PixelFn texture;  // repeats every 50 × 60 units
  int shadow = 110;
};
void drawBackgroundWall(QPainter& p, const Ctx& c, const BackgroundWallStyle& s);

// Pixel-art walls: a material laid out pixel by pixel in a colour's ramp.
enum class Material {
  Marble,
  Wood,
  Granite,
  Cobble,
  Weave,
  Brushed,
  Tread,
  Mosaic,
  Slate,
  Quilt,
  Plates,
  Chequer
};
struct PixelWallStyle {
  Material material;
  QColor base;
  QColor accent;  // veins, specks, the second thread or tile colour
  uint32_t seed = 1;
  int plank = 5;  // wood: plank height in pixels
  bool rivets = false;
  int blocksX = 1;
  int blocksY = 1;
};
void pixelWall(PixelCanvas& k, const Ctx& c, const PixelWallStyle& s);

// Textures for walls (and for the background patch of the 2004 set). Each repeats over a whole
// cell (100 × 120 units).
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
PixelFn stoneBlockTexture(uint32_t seed, QColor stone, QColor joint);

// A whole-cell texture squeezed to repeat every half cell (50 × 60 units), with its contrast
// around its own mean colour scaled by `keep` (1 = as it was, 0 = flat). The offset (in the
// texture's units) moves lines of the pattern (joints, plank edges) off the repeat's edges.
PixelFn halfCellCalm(PixelFn texture, double keep, QPointF offset = QPointF());

}  // namespace art
