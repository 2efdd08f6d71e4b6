// Which design every set number shows. The numbers 1..61 are what level files pick; the roles of
// 00, 02, 05, 07, 10 and 11 and the four hazards 01, 06, 08 and 30 are fixed by the game.
// Sets 04, 11, 17, 21, 22, 29, 31, 38, 39, 44, 45, 48, 52, 56, 59 and 61 also give the levels
// their background texture (the top-left quarter of frame 00 in the 2004 set), so they are all
// full-cell textures.
#include "designs.h"

#include <cmath>

namespace art {

namespace {

ClothPattern solidWithDisc(QColor field, QColor disc) {
  return [=](double u, double v) {
    const double dx = (u - 0.45) * 1.43, dy = v - 0.5;
    return dx * dx + dy * dy < 0.07 ? disc : field;
  };
}

ClothPattern stripes(std::vector<QColor> bands) {
  return [=](double, double v) {
    const auto i = std::min(bands.size() - 1, static_cast<size_t>(v * bands.size()));
    return bands[i];
  };
}

ClothPattern verticalBands(std::vector<QColor> bands) {
  return [=](double u, double) {
    const auto i = std::min(bands.size() - 1, static_cast<size_t>(u * bands.size()));
    return bands[i];
  };
}

SetDesign flag(int n, const std::string& name, FlagStyle style) {
  return {n, "flag", name, 12, true, [style](QPainter& p, const Ctx& c) { drawFlag(p, c, style); }};
}

SetDesign bricks(int n, const std::string& name, BrickStyle style) {
  return {n, "brick", name, 1, false, [style](QPainter& p, const Ctx& c) { drawBricks(p, c, style); }};
}

// Sets whose frame 00 also serves as a level background in the 2004 set.
bool isBackground(int n) {
  for (int b : {4, 11, 17, 21, 22, 29, 31, 38, 39, 44, 45, 48, 52, 56, 59, 61})
    if (b == n) return true;
  return false;
}

SetDesign wall(int n, const std::string& name, WallStyle style) {
  style.rim = !isBackground(n);
  return {n, "wall", name, 1, false, [style](QPainter& p, const Ctx& c) { drawWall(p, c, style); }};
}

const QColor kRed(206, 36, 40), kWhite(244, 244, 238), kBlue(36, 70, 180), kYellow(250, 204, 40),
    kGreen(30, 140, 60), kBlack(30, 30, 34), kPurple(120, 50, 160), kOrange(240, 130, 30),
    kCyan(40, 190, 210), kSilver(200, 204, 214);

}  // namespace

std::vector<SetDesign> allSetDesigns() {
  std::vector<SetDesign> sets;
  auto add = [&](SetDesign d) { sets.push_back(std::move(d)); };

  add({0, "role", "empty cell: faint dots where cells meet (2004), bare level colour (1994)", 1, false, drawEmpty});
  add({1, "hazard", "water: rippling pool with rising bubbles", 24, false, drawWater});
  add({2, "role", "lift: platform with warning stripes on a jet", 8, true, drawLift});
  add(flag(3, "red flag with a yellow disc", {ClothShape::Rectangle, solidWithDisc(kRed, kYellow)}));
  add(wall(4, "white marble", {marbleTexture(404, QColor(232, 230, 226), QColor(120, 118, 128))}));
  add({5, "role", "explosion: fireball (frames 00-04), then smoke (05-09)", 10, false, drawExplosion});
  add({6, "hazard", "fire: flames over a bed of coals", 16, false, drawFire});
  add({7, "role", "ball: 16 roll positions, turning clockwise", 16, true, drawBall});
  add({8, "hazard", "electricity: arcs between two rails", 12, false, drawElectricity});
  add(flag(9, "blue and white stripes", {ClothShape::Rectangle, stripes({kBlue, kWhite, kBlue, kWhite, kBlue}),
                                         kSilver, kSilver}));
  add({10, "role", "bomb with a sparking fuse", 8, true, drawBomb});
  add({11, "role", "exit: swirling portal in a stone arch", 16, false, drawExit});
  add(flag(12, "green with a white cross", {ClothShape::Rectangle, [](double u, double v) {
             return (std::abs(u - 0.35) < 0.09 || std::abs(v - 0.5) < 0.12) ? kWhite : kGreen;
           }}));
  add(flag(13, "chequered black and white", {ClothShape::Rectangle, [](double u, double v) {
             return ((static_cast<int>(u * 6) + static_cast<int>(v * 4)) % 2) ? kBlack : kWhite;
           }, kSilver, kSilver}));
  add(flag(14, "purple, white and gold", {ClothShape::Rectangle, verticalBands({kPurple, kWhite, kYellow})}));
  add(flag(15, "yellow with a red sash", {ClothShape::Rectangle, [](double u, double v) {
             return std::abs(u - v) < 0.16 ? kRed : kYellow;
           }}));
  add(flag(16, "cyan pennant", {ClothShape::Pennant, [](double, double v) {
             return std::abs(v - 0.5) < 0.1 ? kWhite : kCyan;
           }, kSilver, kSilver}));
  add(wall(17, "oak planks", {woodTexture(1717, QColor(214, 160, 96), QColor(140, 88, 44), 20)}));
  add(flag(18, "red and white swallowtail", {ClothShape::Swallowtail, [](double, double v) {
             return v < 0.5 ? kRed : kWhite;
           }}));
  add(flag(19, "black with a white ring", {ClothShape::Rectangle, [](double u, double v) {
             const double dx = (u - 0.45) * 1.43, dy = v - 0.5;
             const double d = std::sqrt(dx * dx + dy * dy);
             return (d > 0.2 && d < 0.32) ? kWhite : kBlack;
           }, kSilver, kRed}));
  add(flag(20, "white with a red diamond", {ClothShape::Rectangle, [](double u, double v) {
             return (std::abs(u - 0.5) * 1.4 + std::abs(v - 0.5) < 0.42) ? kRed : kWhite;
           }}));
  add(wall(21, "grey cobblestones", {cobbleTexture(2121, QColor(150, 150, 146), QColor(96, 94, 90)), 3}));
  add(wall(22, "blue granite", {graniteTexture(2222, QColor(70, 96, 150), QColor(220, 230, 255)), 6}));
  add(flag(23, "blue with a yellow chevron", {ClothShape::Rectangle, [](double u, double v) {
             return (u < 0.55 - std::abs(v - 0.5) * 1.1 && u > 0.3 - std::abs(v - 0.5) * 1.1) ? kYellow : kBlue;
           }, kSilver, kSilver}));
  add(flag(24, "rainbow", {ClothShape::Rectangle,
                           stripes({kRed, kOrange, kYellow, kGreen, kBlue, kPurple})}));
  add(bricks(25, "red clay bricks, cracked", {QColor(178, 62, 44), QColor(200, 190, 170), 4, 2, 0.15, 0.25, 25}));
  add({26, "brick", "wooden crate", 1, false,
       [](QPainter& p, const Ctx& c) { drawCrate(p, c, QColor(196, 142, 76), 26); }});
  add({27, "brick", "cracked grey stone slab", 1, false, [](QPainter& p, const Ctx& c) {
         drawCrackedSlab(p, c, QColor(150, 150, 156), QColor(100, 100, 108), false, 27);
       }});
  add({28, "brick", "cracked ice block", 1, false, [](QPainter& p, const Ctx& c) {
         drawCrackedSlab(p, c, QColor(170, 225, 245), QColor(230, 250, 255), true, 28);
       }});
  add(wall(29, "green marble", {marbleTexture(2929, QColor(40, 120, 80), QColor(200, 235, 210))}));
  add({30, "hazard", "laser: pulsing beam between emitter pods", 8, false, drawLaser});
  add(wall(31, "sandstone", {graniteTexture(3131, QColor(214, 184, 130), QColor(250, 230, 190)), 6, 80, 100}));
  add(bricks(32, "crumbling sandstone bricks", {QColor(222, 186, 120), QColor(150, 120, 80), 3, 2, 0.22, 0.4, 32}));
  add({33, "brick", "cracked glass block", 1, false, [](QPainter& p, const Ctx& c) {
         drawCrackedSlab(p, c, QColor(60, 170, 160), QColor(170, 240, 230), true, 33);
       }});
  add(bricks(34, "old mossy bricks", {QColor(150, 90, 70), QColor(90, 140, 60), 4, 2, 0.2, 0.3, 34}));
  add(bricks(35, "mud bricks", {QColor(150, 104, 64), QColor(96, 70, 46), 3, 2, 0.2, 0.35, 35}));
  add({36, "brick", "cracked purple crystal", 1, false, [](QPainter& p, const Ctx& c) {
         drawCrackedSlab(p, c, QColor(160, 90, 210), QColor(235, 200, 255), true, 36);
       }});
  add(bricks(37, "small terracotta bricks", {QColor(214, 110, 60), QColor(230, 214, 190), 6, 3, 0.15, 0.2, 37}));
  add(wall(38, "steel tread plate", {treadTexture(3838, QColor(150, 156, 168)), 5, 110, 120, true}));
  add(wall(39, "red quilted padding", {quiltTexture(3939, QColor(180, 40, 50)), 4, 60, 90}));
  add({40, "brick", "green painted crate", 1, false,
       [](QPainter& p, const Ctx& c) { drawCrate(p, c, QColor(90, 140, 90), 40); }});
  add(bricks(41, "blue glazed bricks", {QColor(50, 100, 200), QColor(210, 214, 220), 4, 2, 0.12, 0.15, 41}));
  add(bricks(42, "basalt bricks over glowing lava", {QColor(70, 64, 66), QColor(200, 60, 10), 4, 2, 0.2, 0.35, 42,
                                                     QColor(255, 200, 60)}));
  add(bricks(43, "white chalk bricks", {QColor(230, 228, 214), QColor(140, 136, 120), 4, 2, 0.08, 0.3, 43}));
  add(wall(44, "walnut planks", {woodTexture(4444, QColor(140, 92, 56), QColor(70, 40, 22), 24)}));
  add(wall(45, "slate", {slateTexture(4545, QColor(90, 100, 112)), 5}));
  add(wall(46, "riveted steel plate", {brushedTexture(4646, QColor(170, 176, 188)), 6, 110, 120, true}));
  add(wall(47, "concrete blocks", {graniteTexture(4747, QColor(160, 160, 156), QColor(200, 200, 196)), 6,
                                   70, 100, false, 2, 3}));
  add(wall(48, "brushed gold", {brushedTexture(4848, QColor(220, 176, 60)), 6, 120, 120}));
  add(wall(49, "obsidian", {marbleTexture(4949, QColor(34, 28, 44), QColor(150, 90, 200)), 5, 60, 120}));
  add(wall(50, "bronze plates", {hexTexture(5050, QColor(190, 120, 60)), 4}));
  add(wall(51, "blue steel plates", {hexTexture(5151, QColor(80, 110, 170)), 4}));
  add(wall(52, "jade", {marbleTexture(5252, QColor(90, 170, 120), QColor(30, 90, 60))}));
  add(wall(53, "basalt blocks", {graniteTexture(5353, QColor(60, 58, 64), QColor(120, 118, 124)), 6, 60, 120,
                                 false, 2, 2}));
  add(wall(54, "chrome tread plate", {treadTexture(5454, QColor(200, 206, 218)), 5, 120, 120, true}));
  add(wall(55, "green felt", {weaveTexture(5555, QColor(40, 120, 60), QColor(30, 100, 50)), 4, 60, 90}));
  add(wall(56, "mosaic", {mosaicTexture(5656, {QColor(40, 110, 190), QColor(230, 200, 90), QColor(210, 90, 60),
                                               QColor(60, 160, 140), QColor(235, 232, 220)},
                                        QColor(60, 56, 52)), 4}));
  add(wall(57, "ruby marble", {marbleTexture(5757, QColor(170, 30, 50), QColor(250, 180, 190))}));
  add(wall(58, "birch planks", {woodTexture(5858, QColor(236, 214, 170), QColor(180, 150, 100), 30)}));
  add(wall(59, "pink granite", {graniteTexture(5959, QColor(200, 140, 140), QColor(60, 50, 50))}));
  add(wall(60, "black and white chequered tiles", {[](double x, double y) {
             const int ix = static_cast<int>(x / 25), iy = static_cast<int>(y / 30);
             const double fx = std::fmod(x, 25.0), fy = std::fmod(y, 30.0);
             QColor c = ((ix + iy) % 2) ? QColor(34, 34, 40) : QColor(232, 230, 222);
             if (fx < 1.0 || fy < 1.0) return QColor(120, 120, 120);
             if (fx < 3.0 || fy < 3.0) return shade(c, 1.2);
             if (fx > 22.5 || fy > 27.5) return shade(c, 0.75);
             return c;
           }, 4}));
  add(wall(61, "denim", {weaveTexture(6161, QColor(50, 80, 150), QColor(200, 210, 230)), 4, 60, 90}));
  return sets;
}

}  // namespace art
