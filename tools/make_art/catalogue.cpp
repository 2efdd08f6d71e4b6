// Which design every set number shows. The numbers 1..61 are what level files pick; the roles of
// 00, 02, 05, 07, 10 and 11 and the four hazards 01, 06, 08 and 30 are fixed by the game.
// Sets 04, 11, 17, 21, 22, 29, 31, 38, 39, 44, 45, 48, 52, 56, 59 and 61 also give the levels
// their background texture (the top-left quarter of frame 00 in the 2004 set), so in the 2004 set
// they are calm textures that repeat every half cell.
#include "designs.h"

#include <cmath>

namespace art {

namespace {

// Puts a disc centred at u 0.45, v 0.5 on a plain field. dx is stretched by 1.43 because
// drawFlag's cloth is 70 units long but only 48 high, so the disc comes out round. The test is a
// squared radius of 0.07, about 0.26 in v. For example, u 0.45, v 0.7 gives 0.04 and falls in the
// disc.
ClothPattern solidWithDisc(QColor field, QColor disc) {
  return [=](double u, double v) {
    const double dx = (u - 0.45) * 1.43, dy = v - 0.5;
    return dx * dx + dy * dy < 0.07 ? disc : field;
  };
}

// Horizontal bands of equal height, chosen by v. The index is clamped to the last band so that v =
// 1 does not run one past the end. With five bands, v 0.5 picks index 2 and v 1.0 picks index 4.
ClothPattern stripes(std::vector<QColor> bands) {
  return [=](double, double v) {
    const auto i = std::min(bands.size() - 1, static_cast<size_t>(v * bands.size()));
    return bands[i];
  };
}

// The same banding as stripes, but taken across u, so the bands stand upright from the hoist to
// the fly.
ClothPattern verticalBands(std::vector<QColor> bands) {
  return [=](double u, double) {
    const auto i = std::min(bands.size() - 1, static_cast<size_t>(u * bands.size()));
    return bands[i];
  };
}

// Flags wave once in 32 frames (0.8 s at 40 frames a second), water and fire loop in 48
// (1.2 s), electricity and the laser in 24: a calm pace beside a ball that moves fast.
constexpr int kFlagFrames = 32, kFlowFrames = 48, kPulseFrames = 24;

// Every flag waves over kFlagFrames frames. The lambdas capture the style by value, so the pattern
// function lives inside the returned design after the caller's temporary style is gone.
SetDesign flag(int n, const std::string& name, FlagStyle style) {
  return {n,
          "flag",
          name,
          kFlagFrames,
          [style](QPainter& p, const Ctx& c) { drawFlag(p, c, style); },
          [style](PixelCanvas& k, const Ctx& c) { pixelFlag(k, c, style); }};
}

// Bricks are still pictures, so they get one frame. Both pictures are drawn from the same captured
// BrickStyle.
SetDesign bricks(int n, const std::string& name, BrickStyle style) {
  return {n,
          "brick",
          name,
          1,
          [style](QPainter& p, const Ctx& c) { drawBricks(p, c, style); },
          [style](PixelCanvas& k, const Ctx& c) { pixelBricks(k, c, style); }};
}

// The set number doubles as the seed for both the 2004 and the 1994 crate. Two crates with the
// same wood colour, such as 26 and 40, therefore still differ.
SetDesign crate(int n, const std::string& name, QColor wood) {
  return {n,
          "brick",
          name,
          1,
          [=](QPainter& p, const Ctx& c) { drawCrate(p, c, wood, n); },
          [=](PixelCanvas& k, const Ctx& c) { pixelCrate(k, c, wood, n); }};
}

// As with crates, the set number n is the seed passed to both pictures, so each slab set gets its
// own cracks.
SetDesign slab(int n, const std::string& name, QColor base, QColor vein, bool glassy) {
  return {n,
          "brick",
          name,
          1,
          [=](QPainter& p, const Ctx& c) { drawCrackedSlab(p, c, base, vein, glassy, n); },
          [=](PixelCanvas& k, const Ctx& c) { pixelCrackedSlab(k, c, base, vein, glassy, n); }};
}

// The 2004 and 1994 pictures come from two separate styles. A change to one never reaches the
// other, so the two must be kept alike by hand.
SetDesign wall(int n, const std::string& name, WallStyle style, PixelWallStyle pixels) {
  return {n,
          "wall",
          name,
          1,
          [style](QPainter& p, const Ctx& c) { drawWall(p, c, style); },
          [pixels](PixelCanvas& k, const Ctx& c) { pixelWall(k, c, pixels); }};
}

// A wall whose 2004 picture is also a level background: its texture squeezed to repeat every
// half cell, moved by `offset` so that no joint lies on the repeat's edge, and calmed to `keep`
// of its contrast.
SetDesign backgroundWall(int n, const std::string& name, PixelFn texture, double keep,
                         QPointF offset, PixelWallStyle pixels) {
  // The texture is squeezed and calmed once, here, and shared by every frame of the 2004 picture.
  // The 1994 picture is an ordinary pixelWall and is untouched by keep and offset.
  const BackgroundWallStyle style{halfCellCalm(std::move(texture), keep, offset)};
  return {n,
          "wall",
          name,
          1,
          [style](QPainter& p, const Ctx& c) { drawBackgroundWall(p, c, style); },
          [pixels](PixelCanvas& k, const Ctx& c) { pixelWall(k, c, pixels); }};
}

// Cloth colours of the flags.
const QColor kClothRed(206, 36, 40), kClothWhite(244, 244, 238), kClothBlue(36, 70, 180),
    kClothYellow(250, 204, 40), kClothGreen(30, 140, 60), kClothBlack(30, 30, 34),
    kClothPurple(120, 50, 160), kClothOrange(240, 130, 30), kClothCyan(40, 190, 210),
    kClothSilver(200, 204, 214);

}  // namespace

// This list is kept by hand, apart from the backgroundWall calls in allSetDesigns. Making another
// set a background means editing both places.
const std::vector<int>& backgroundSets() {
  static const std::vector<int> sets = {4,  11, 17, 21, 22, 29, 31, 38,
                                        39, 44, 45, 48, 52, 56, 59, 61};
  // The function-local static is built on the first call only, and every caller gets the same
  // vector by reference.
  return sets;
}

// Builds a fresh vector and fresh std::function objects on each call. Sets are added in number
// order, 0 to 61, so an index into the result equals the set number only while each number is
// added once and in that order.
std::vector<SetDesign> allSetDesigns() {
  using M = Material;
  std::vector<SetDesign> sets;
  // Moving the design in spares a copy of its two std::function members.
  auto add = [&](SetDesign d) { sets.push_back(std::move(d)); };

  // The fixed roles and hazards are written as SetDesign aggregates, in field order: number,
  // family, name, frames, 2004 picture, 1994 picture.
  add({0, "role", "empty cell: the level colour (and in 2004 the background)", 1, drawEmpty,
       pixelEmpty});
  add({1, "hazard", "water: rippling pool with rising bubbles", kFlowFrames, drawWater,
       pixelWater});
  // The lift loops in 8 frames, the same count as the bomb's fuse.
  add({2, "role", "lift: platform with warning stripes on a jet", 8, drawLift, pixelLift});
  // Only the shape and pattern are given, so the pole and knob keep FlagStyle's default brown and
  // gold.
  add(flag(3, "red flag with a yellow disc",
           {ClothShape::Rectangle, solidWithDisc(kClothRed, kClothYellow)}));
  // keep 0.7 leaves seven tenths of the marble's contrast. A zero QPointF leaves the squeezed
  // texture unshifted. The pixel style reuses seed 404.
  add(backgroundWall(4, "white marble",
                     marbleTexture(404, QColor(232, 230, 226), QColor(120, 118, 128)), 0.7,
                     QPointF(), {M::Marble, QColor(236, 234, 228), QColor(142, 140, 152), 404}));
  add({5, "role", "explosion: flash, glow and billowing fireball that cools into smoke",
       kExplosionFrames, drawExplosion, pixelExplosion});
  add({6, "hazard", "fire: flames over a bed of coals", kFlowFrames, drawFire, pixelFire});
  // Sixteen frames, one per roll position of the ball.
  add({7, "role", "ball: 16 roll positions, turning clockwise", 16, drawBall, pixelBall});
  add({8, "hazard", "electricity: arcs between two rails", kPulseFrames, drawElectricity,
       pixelElectricity});
  // The two extra colours replace the default pole and knob with silver.
  add(flag(9, "blue and white stripes",
           {ClothShape::Rectangle,
            stripes({kClothBlue, kClothWhite, kClothBlue, kClothWhite, kClothBlue}), kClothSilver,
            kClothSilver}));
  add({10, "role", "bomb with a sparking fuse", 8, drawBomb, pixelBomb});
  add({11, "role", "exit: swirling portal in a low stone archway", 16, drawExit, pixelExit});
  // The upright arm spans u 0.26 to 0.44 and the cross arm spans v 0.38 to 0.62. On the 70 by 48
  // cloth these are about 12.6 and 11.5 units wide, so the two arms look nearly equal.
  add(flag(12, "green with a white cross",
           {ClothShape::Rectangle, [](double u, double v) {
              return (std::abs(u - 0.35) < 0.09 || std::abs(v - 0.5) < 0.12) ? kClothWhite
                                                                             : kClothGreen;
            }}));
  add(flag(13, "chequered black and white",
           {ClothShape::Rectangle,
            [](double u, double v) {
              // A grid of 6 columns by 4 rows, coloured by the parity of column plus row. For
              // example, u 0.2 and v 0.1 give column 1 and row 0, a sum of 1, which is odd, so
              // black.
              return ((static_cast<int>(u * 6) + static_cast<int>(v * 4)) % 2) ? kClothBlack
                                                                               : kClothWhite;
            },
            kClothSilver, kClothSilver}));
  // The bands run purple at the pole, white in the middle and gold at the fly, each a third of the
  // length.
  add(flag(14, "purple, white and gold",
           {ClothShape::Rectangle, verticalBands({kClothPurple, kClothWhite, kClothYellow})}));
  add(flag(15, "yellow with a red sash", {ClothShape::Rectangle, [](double u, double v) {
                                            // The sash follows the diagonal u = v, from the top by
                                            // the pole to the bottom of the fly, and is 0.32 wide
                                            // in those units.
                                            return std::abs(u - v) < 0.16 ? kClothRed
                                                                          : kClothYellow;
                                          }}));
  // A white stripe fills v 0.4 to 0.6 along the middle of the pennant.
  add(flag(16, "cyan pennant",
           {ClothShape::Pennant,
            [](double, double v) { return std::abs(v - 0.5) < 0.1 ? kClothWhite : kClothCyan; },
            kClothSilver, kClothSilver}));
  // The offset of 10 units down shifts the 20-unit planks so that their edges stay off the
  // half-cell repeat's edge. keep 0.4 makes this one of the calmest backgrounds. The 1994 planks
  // are 5 pixels high.
  add(backgroundWall(
      17, "oak planks", woodTexture(1717, QColor(214, 160, 96), QColor(140, 88, 44), 20), 0.4,
      QPointF(0, 10), {M::Wood, QColor(200, 146, 84), QColor(120, 76, 36), 1717, 5}));
  // The top half is red and the bottom half white.
  add(flag(18, "red and white swallowtail", {ClothShape::Swallowtail, [](double, double v) {
                                               return v < 0.5 ? kClothRed : kClothWhite;
                                             }}));
  add(flag(19, "black with a white ring",
           {ClothShape::Rectangle,
            [](double u, double v) {
              // This uses the same centre and the same 1.43 stretch as solidWithDisc, so the ring
              // is round on the cloth.
              const double dx = (u - 0.45) * 1.43, dy = v - 0.5;
              const double d = std::sqrt(dx * dx + dy * dy);
              // The ring lies between radius 0.2 and 0.32 in v units. The knob is red, not the
              // default gold.
              return (d > 0.2 && d < 0.32) ? kClothWhite : kClothBlack;
            },
            kClothSilver, kClothRed}));
  add(flag(20, "white with a red diamond",
           {ClothShape::Rectangle, [](double u, double v) {
              // The 1.4 factor narrows the diamond along u. Its tips lie at u 0.2 and 0.8 (42
              // units) and at v 0.08 and 0.92 (about 40 units), so it looks nearly square.
              return (std::abs(u - 0.5) * 1.4 + std::abs(v - 0.5) < 0.42) ? kClothRed : kClothWhite;
            }}));
  // The offset (12, 9) moves the cobble joints off the repeat edges, and keep 0.5 halves their
  // contrast.
  add(backgroundWall(21, "grey cobblestones",
                     cobbleTexture(2121, QColor(132, 128, 120), QColor(86, 82, 76)), 0.5,
                     QPointF(12, 9), {M::Cobble, QColor(142, 140, 152), QColor(62, 60, 70), 2121}));
  add(backgroundWall(22, "blue granite",
                     graniteTexture(2222, QColor(70, 96, 150), QColor(220, 230, 255)), 1.0,
                     QPointF(), {M::Granite, QColor(86, 108, 148), QColor(180, 220, 252), 2222}));
  add(flag(23, "blue with a yellow chevron",
           {ClothShape::Rectangle,
            [](double u, double v) {
              // Yellow fills the space between two V lines that point towards the fly. At v 0.5
              // the band spans u 0.3 to 0.55. At v 0 and v 1 both lines shift back by 0.55, so the
              // band meets the hoist edge at the corners.
              return (u < 0.55 - std::abs(v - 0.5) * 1.1 && u > 0.3 - std::abs(v - 0.5) * 1.1)
                         ? kClothYellow
                         : kClothBlue;
            },
            kClothSilver, kClothSilver}));
  // Six colours, so each stripe is one sixth of the cloth's height.
  add(flag(24, "rainbow",
           {ClothShape::Rectangle, stripes({kClothRed, kClothOrange, kClothYellow, kClothGreen,
                                            kClothBlue, kClothPurple})}));
  // The fields are brick, mortar, 4 courses of 2 bricks, colour spread 0.15, grain 0.25, and a
  // seed equal to the set number, as for crates and slabs.
  add(bricks(25, "red clay bricks, cracked",
             {QColor(178, 62, 44), QColor(200, 190, 170), 4, 2, 0.15, 0.25, 25}));
  add(crate(26, "wooden crate", QColor(196, 142, 76)));
  add(slab(27, "cracked grey stone slab", QColor(150, 150, 156), QColor(100, 100, 108), false));
  add(slab(28, "cracked ice block", QColor(170, 225, 245), QColor(230, 250, 255), true));
  add(backgroundWall(29, "green marble",
                     marbleTexture(2929, QColor(30, 100, 60), QColor(170, 220, 190)), 0.5,
                     QPointF(), {M::Marble, QColor(40, 110, 50), QColor(190, 240, 160), 2929}));
  // A hazard, so it pulses over kPulseFrames frames like electricity.
  add({30, "hazard", "laser: a thick glowing beam between emitter pods", kPulseFrames, drawLaser,
       pixelLaser});
  add(backgroundWall(31, "sandstone",
                     graniteTexture(3131, QColor(214, 184, 130), QColor(250, 230, 190)), 1.0,
                     QPointF(), {M::Granite, QColor(200, 180, 140), QColor(234, 220, 180), 3131}));
  add(bricks(32, "crumbling sandstone bricks",
             {QColor(222, 186, 120), QColor(150, 120, 80), 3, 2, 0.22, 0.4, 32}));
  add(slab(33, "cracked glass block", QColor(60, 170, 160), QColor(170, 240, 230), true));
  add(bricks(34, "old mossy bricks",
             {QColor(150, 90, 70), QColor(90, 140, 60), 4, 2, 0.2, 0.3, 34}));
  add(bricks(35, "mud bricks", {QColor(150, 104, 64), QColor(96, 70, 46), 3, 2, 0.2, 0.35, 35}));
  add(slab(36, "cracked purple crystal", QColor(160, 90, 210), QColor(235, 200, 255), true));
  add(bricks(37, "small terracotta bricks",
             {QColor(214, 110, 60), QColor(230, 214, 190), 6, 3, 0.15, 0.2, 37}));
  // In PixelWallStyle the plank value 5 is written only to reach the rivets flag that follows it
  // by position.
  add(backgroundWall(38, "steel tread plate", treadTexture(3838, QColor(168, 178, 196)), 1.0,
                     QPointF(),
                     {M::Tread, QColor(142, 140, 152), QColor(62, 60, 70), 3838, 5, true}));
  add(backgroundWall(39, "red quilted padding", quiltTexture(3939, QColor(180, 40, 50)), 0.8,
                     QPointF(25, 30),
                     {M::Quilt, QColor(204, 52, 48), QColor(248, 176, 160), 3939}));
  add(crate(40, "green painted crate", QColor(90, 140, 90)));
  add(bricks(41, "blue glazed bricks",
             {QColor(50, 100, 200), QColor(210, 214, 220), 4, 2, 0.12, 0.15, 41}));
  // The optional last field, glow, colours the cracks with molten light.
  add(bricks(42, "basalt bricks over glowing lava",
             {QColor(70, 64, 66), QColor(200, 60, 10), 4, 2, 0.2, 0.35, 42, QColor(255, 200, 60)}));
  add(bricks(43, "white chalk bricks",
             {QColor(230, 228, 214), QColor(140, 136, 120), 4, 2, 0.08, 0.3, 43}));
  add(backgroundWall(44, "walnut planks",
                     woodTexture(4444, QColor(140, 92, 56), QColor(70, 40, 22), 24), 0.6,
                     QPointF(0, 12), {M::Wood, QColor(140, 88, 40), QColor(44, 26, 16), 4444, 6}));
  add(backgroundWall(45, "slate", slateTexture(4545, QColor(90, 100, 112)), 1.0, QPointF(),
                     {M::Slate, QColor(86, 108, 148), QColor(36, 32, 46), 4545}));
  // The WallStyle fields are bevel width 6, light 110, dark 120, and rivets on. The 1994 style
  // asks for rivets separately.
  add(wall(46, "riveted steel plate",
           {brushedTexture(4646, QColor(170, 176, 188)), 6, 110, 120, true},
           {M::Brushed, QColor(142, 140, 152), QColor(62, 60, 70), 4646, 5, true}));
  // Both styles split the cell into 2 by 3 blocks. The pixel style has to restate plank 5 and
  // rivets false so that the block counts land in the right fields.
  add(wall(
      47, "concrete blocks",
      {graniteTexture(4747, QColor(160, 160, 156), QColor(200, 200, 196)), 6, 70, 100, false, 2, 3},
      {M::Granite, QColor(142, 140, 152), QColor(190, 188, 198), 4747, 5, false, 2, 3}));
  add(backgroundWall(48, "hammered brass plates", hexTexture(4848, QColor(240, 198, 96)), 0.45,
                     QPointF(6, 4),
                     {M::Brushed, QColor(216, 176, 32), QColor(140, 108, 16), 4848}));
  add(wall(49, "obsidian",
           {marbleTexture(4949, QColor(34, 28, 44), QColor(150, 90, 200)), 5, 60, 120},
           {M::Marble, QColor(36, 32, 46), QColor(156, 80, 204), 4949}));
  // Only the bevel width is changed; the bevel shades and the block count keep their defaults.
  add(wall(50, "bronze plates", {hexTexture(5050, QColor(190, 120, 60)), 4},
           {M::Plates, QColor(192, 140, 80), QColor(44, 26, 16), 5050}));
  add(wall(51, "blue steel plates", {hexTexture(5151, QColor(80, 110, 170)), 4},
           {M::Plates, QColor(86, 108, 148), QColor(16, 24, 72), 5151}));
  add(backgroundWall(52, "jade", marbleTexture(5252, QColor(130, 196, 160), QColor(70, 140, 110)),
                     0.8, QPointF(), {M::Marble, QColor(124, 208, 96), QColor(30, 100, 40), 5252}));
  add(wall(
      53, "basalt blocks",
      {graniteTexture(5353, QColor(60, 58, 64), QColor(120, 118, 124)), 6, 60, 120, false, 2, 2},
      {M::Granite, QColor(62, 60, 70), QColor(142, 140, 152), 5353, 5, false, 2, 2}));
  add(wall(54, "chrome tread plate", {treadTexture(5454, QColor(200, 206, 218)), 5, 120, 120, true},
           {M::Tread, QColor(190, 188, 198), QColor(62, 60, 70), 5454, 5, true}));
  add(wall(55, "green felt",
           {weaveTexture(5555, QColor(40, 120, 60), QColor(30, 100, 50)), 4, 60, 90},
           {M::Weave, QColor(60, 156, 60), QColor(30, 100, 40), 5555}));
  // keep 0.3 is the lowest here, calming the five tile colours the most, and the (5, 5) offset
  // keeps the grout lines off the repeat edges.
  add(backgroundWall(56, "mosaic",
                     mosaicTexture(5656,
                                   {QColor(40, 110, 190), QColor(230, 200, 90), QColor(210, 90, 60),
                                    QColor(60, 160, 140), QColor(235, 232, 220)},
                                   QColor(60, 56, 52)),
                     0.3, QPointF(5, 5),
                     {M::Mosaic, QColor(236, 234, 228), QColor(62, 60, 70), 5656}));
  // Only a texture is given, so the bevel is the default 5 units with shades 90 and 110.
  add(wall(57, "ruby marble", {marbleTexture(5757, QColor(170, 30, 50), QColor(250, 180, 190))},
           {M::Marble, QColor(140, 28, 32), QColor(244, 180, 200), 5757}));
  add(wall(58, "birch planks",
           {woodTexture(5858, QColor(236, 214, 170), QColor(180, 150, 100), 30)},
           {M::Wood, QColor(234, 220, 180), QColor(156, 140, 116), 5858, 6}));
  add(backgroundWall(59, "pink granite",
                     graniteTexture(5959, QColor(200, 140, 140), QColor(60, 50, 50)), 1.0,
                     QPointF(), {M::Granite, QColor(208, 112, 140), QColor(62, 60, 70), 5959}));
  // Each tile is 25 by 30 units, which gives 4 by 4 tiles per 100 by 120 cell. The pattern
  // therefore repeats over a whole cell, like the other textures.
  add(wall(60, "blue-grey glazed tiles",
           {[](double x, double y) {
              // Square tiles in two close tones, each glaze a little uneven, in light grout.
              const int ix = static_cast<int>(x / 25), iy = static_cast<int>(y / 30);
              // These are the point's position inside its tile. fmod keeps the sign of x and y, so
              // the rules below count on coordinates that are not negative.
              const double fx = std::fmod(x, 25.0), fy = std::fmod(y, 30.0);
              QColor c = ((ix + iy) % 2) ? QColor(92, 108, 132) : QColor(120, 134, 156);
              // A per-tile factor from hash01, keyed only on the tile's indices, gives every point
              // of a tile the same glaze. A faint sine ripple is added on top.
              c = shade(c, 0.94 + 0.12 * hash01(6060, ix, iy) + 0.04 * std::sin(x * 0.3 + y * 0.2));
              // Grout is checked first, so the first 1.5 units along the top and left of each tile
              // are grout and never get the highlight below.
              if (fx < 1.5 || fy < 1.5) return QColor(176, 178, 182);
              // From 1.5 to 4 units in, the tile is lit. The far edges are darkened instead: x =
              // 24 gives fx 24, which is over 22, so the shade is 0.84.
              if (fx < 4.0 || fy < 4.0) return shade(c, 1.12);
              if (fx > 22.0 || fy > 27.0) return shade(c, 0.84);
              return c;
            },
            4},
           {M::Chequer, QColor(120, 134, 156), QColor(92, 108, 132), 6060}));
  add(backgroundWall(
      61, "indigo basket weave",
      [](double x, double y) {
        // Blocks of three strips, laid across and upright in turn; each strip
        // rounded by its light and dark edges, a little uneven in its dye.
        const int bx = static_cast<int>(x / 25), by = static_cast<int>(y / 30);
        // Blocks are 25 by 30 units, and their orientation alternates by the parity of their
        // indices, like a chequer.
        const bool across = (bx + by) % 2 == 0;
        // This maps the point to a value from 0 to 3, three strips per block. Across blocks use y,
        // with strips 10 units tall; upright blocks use x scaled so that their strips are about
        // 8.3 units wide. For example, x = 60 in an upright block gives fmod 10 and along 1.2,
        // which is strip 1 with f 0.2.
        const double along = across ? std::fmod(y, 30.0) / 10.0 : std::fmod(x, 25.0) / 25.0 * 3.0;
        const int strip = static_cast<int>(along);
        const double f = along - strip;
        // The dye key bx * 3 + strip gives each strip in a row of blocks its own key, so
        // neighbouring strips differ in tone.
        QColor c = shade(QColor(112, 136, 192), 0.92 + 0.16 * hash01(6161, bx * 3 + strip, by));
        // The first 18% of each strip is lightened and the last 20% darkened, which rounds it.
        // With f 0.2, the example above keeps the plain colour.
        if (f < 0.18) return shade(c, 1.25);
        if (f > 0.8) return shade(c, 0.7);
        return c;
      },
      0.6, QPointF(4, 5), {M::Weave, QColor(52, 104, 208), QColor(180, 220, 252), 6161}));
  // Returns all 62 designs, sets 0 to 61.
  return sets;
}

}  // namespace art
