/*
 * Builds, once per window size and level, the cell-sized images a frame only copies.
 * BuildBoardSurface works out the cell size, makes one cell background from the art folder and
 * level colour, then fills each BoardCells set from the store's source sets. Free-moving sprites
 * are masked and stretched by ScaleSpriteSet; board tiles are stretched and drawn over that
 * background by ComposeSpriteSet. Both go through StretchedSprite, which applies the mask at
 * source size before any scaling.
 */
#include "render/board_surface.h"

#include <QPainter>
#include <cmath>

#include "render/fx_effects.h"

namespace tumbrix {
namespace {

// Sizes the destination like the source (element 0 unused); false for a never-created source.
bool Resize(const SpriteFrames& source, SpriteFrames& destination) {
  if (!source.Created()) return false;
  destination.frames.resize(source.frames.size());
  return true;
}

// Frame k through its mask, cut to the reference rectangle and stretched to w x h. A frame or
// mask without a picture gives a fully transparent sprite.
QImage StretchedSprite(const SpriteFrames& pictures, const SpriteFrames& masks, int k, int w, int h,
                       QSize spriteSize, bool smooth, int mode) {
  const QImage* picture = pictures.Frame(k);
  const QImage* mask = masks.Frame(k);
  // Such a frame still gets an image of the right size, so every index up to Last() holds a
  // picture.
  if (!picture || !mask || spriteSize.isEmpty()) {
    QImage empty(w, h, QImage::Format_ARGB32_Premultiplied);
    empty.fill(0);
    return empty;
  }
  const QRect part(QPoint(0, 0), spriteSize);
  // Masking happens before scaling, so smoothing never picks up the hidden pixels.
  const QImage sprite = MaskedSprite(picture->copy(part), mask->copy(part), kMagentaKey, mode);
  return sprite
      .scaled(w, h, Qt::IgnoreAspectRatio,
              smooth ? Qt::SmoothTransformation : Qt::FastTransformation)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

int CellSize(int extent, int cells) {
  // 1000 / 16 = 62.5 gives 62; 1432 / 10 = 143.2 gives 143.
  return static_cast<int>(std::nearbyint(static_cast<double>(extent) / cells));
}

QImage CellBackground(const std::string& artFolder, std::uint32_t levelColour,
                      const QImage& background, int w, int h) {
  QImage cell(w, h, QImage::Format_RGB32);
  cell.fill(Qt::black);
  // The colour is read as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
  const QRgb colour =
      qRgb((levelColour >> 16) & 0xFF, (levelColour >> 8) & 0xFF, levelColour & 0xFF);
  if (artFolder == "1994/") {
    cell.fill(colour);
  } else if (artFolder == "2004/") {
    QImage patch(kPatchWidth, kPatchHeight, QImage::Format_RGB32);
    patch.fill(colour);
    // The blend is done at patch size and the result stretched afterwards, so the texture grows
    // with the cell.
    FxAlphaBlend(patch, 0, 0, kPatchWidth, kPatchHeight, background, 0, 0, kPatchOpacity);
    cell = patch.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
               .convertToFormat(QImage::Format_RGB32);
  }
  return cell;
}

void ScaleSpriteSet(const SpriteFrames& pictures, const SpriteFrames& masks,
                    SpriteFrames& destination, int w, int h, QSize spriteSize, bool smooth,
                    int mode) {
  if (!Resize(pictures, destination)) return;
  // Frames run from 1 to Last(), matching the unused element 0.
  for (int k = 1; k <= pictures.Last(); ++k)
    destination.frames[static_cast<std::size_t>(k)] =
        StretchedSprite(pictures, masks, k, w, h, spriteSize, smooth, mode);
}

void ComposeSpriteSet(const SpriteFrames& pictures, SpriteFrames& destination,
                      const SpriteFrames& masks, const QImage& cellBackground, QSize spriteSize,
                      bool smooth) {
  if (!Resize(pictures, destination)) return;
  const int w = cellBackground.width(), h = cellBackground.height();
  for (int k = 1; k <= pictures.Last(); ++k) {
    // Each tile starts from a fresh copy, so no frame draws over another.
    QImage tile = cellBackground.copy();
    {
      // The painter is scoped so that it has finished with the tile before the tile is moved away.
      QPainter p(&tile);
      // Mode 0 lets only the mask make pixels transparent; the free-moving sprites use mode 2,
      // which also clears the key colour.
      p.drawImage(0, 0, StretchedSprite(pictures, masks, k, w, h, spriteSize, smooth, 0));
    }
    destination.frames[static_cast<std::size_t>(k)] = std::move(tile);
  }
}

void BuildBoardSurface(SpriteStore& store, int width, int height) {
  store.FreeSprites(SpriteKind::Board);
  if (!store.Loaded(SpriteKind::Fixed) || !store.Loaded(SpriteKind::Level)) return;
  BoardCells& b = store.Board();
  const GameState& state = store.State();
  // A 1920 x 1440 window gives 120 x 144 pixel cells.
  b.CellWidth = CellSize(width, kVisibleColumns);
  b.CellHeight = CellSize(height, kVisibleRows);
  const int w = b.CellWidth, h = b.CellHeight;
  // Any width under 8 pixels rounds to a zero cell width, since 7 / 16 is about 0.44.
  if (w <= 0 || h <= 0) return;  // a window too small for a cell: nothing to draw on

  // Pixel art stays crisp; the shaded set is stretched smoothly.
  const bool smooth = state.ArtFolder != "1994/";
  const QSize size = store.SpriteSize();
  const QImage ground =
      CellBackground(state.ArtFolder, state.LevelColour, store.Background(), w, h);
  auto scale = [&](SpriteSet s, SpriteFrames& to) {
    const SourceSet& set = store.Set(s);
    ScaleSpriteSet(set.pictures, set.masks, to, w, h, size, smooth, 2);
  };
  auto compose = [&](SpriteSet s, SpriteFrames& to) {
    const SourceSet& set = store.Set(s);
    ComposeSpriteSet(set.pictures, to, set.masks, ground, size, smooth);
  };
  scale(SpriteSet::Ball, b.BallSprites);
  compose(SpriteSet::Bomb, b.BombTiles);
  scale(SpriteSet::Lift, b.LiftSprites);
  compose(SpriteSet::Brick, b.BrickTiles);
  compose(SpriteSet::Wall, b.WallTiles);
  compose(SpriteSet::Explosion, b.ExplosionTiles);
  compose(SpriteSet::Exit, b.ExitTiles);
  compose(SpriteSet::Hazard, b.HazardTiles);
  compose(SpriteSet::Flag, b.FlagTiles);
  compose(SpriteSet::Empty, b.EmptyTiles);
  // The explosion set is built twice: as whole-cell tiles for blast cells and as free sprites for
  // a dying ball's blast.
  scale(SpriteSet::Explosion, b.ExplosionSprites);
  // BoardSize is written only once every set has been built.
  b.BoardSize = QSize(w * kVisibleColumns, h * kVisibleRows);
  store.SetBoardBuilt();
}

}  // namespace tumbrix
