#include "render/board_surface.h"

#include <QPainter>
#include <cmath>

#include "render/fx_effects.h"

namespace tumbrix {
namespace {

// The spriteSize rectangle of a frame stretched to w x h; the part of the rectangle outside a
// smaller frame is black.
QImage Stretch(const QImage& frame, QSize spriteSize, int w, int h, bool smooth) {
  QImage out(w, h, QImage::Format_RGB32);
  out.fill(Qt::black);
  if (frame.isNull() || spriteSize.isEmpty()) return out;
  const QImage part = frame.copy(0, 0, spriteSize.width(), spriteSize.height());
  QImage scaled = part.scaled(w, h, Qt::IgnoreAspectRatio,
                              smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
  return scaled.convertToFormat(QImage::Format_RGB32);
}

// Sizes the destination like the source (element 0 unused); false for a never-created source.
bool Resize(const SpriteFrames& source, SpriteFrames& destination) {
  if (!source.Created()) return false;
  destination.frames.resize(source.frames.size());
  return true;
}

void BuildMaskedSprites(const SpriteFrames& pictures, const SpriteFrames& masks,
                        SpriteFrames& sprites) {
  if (!Resize(pictures, sprites)) return;
  for (int k = 1; k <= pictures.Last(); ++k) {
    const QImage* p = pictures.Frame(k);
    const QImage* m = masks.Frame(k);
    sprites.frames[static_cast<std::size_t>(k)] =
        p && m ? MaskedSprite(*p, *m, kMagentaKey, 2) : QImage();
  }
}

}  // namespace

int CellSize(int extent, int cells) {
  return static_cast<int>(std::nearbyint(static_cast<double>(extent) / cells));
}

QImage CellBackground(const std::string& artFolder, std::uint32_t levelColour,
                      const QImage& background, int w, int h) {
  QImage cell(w, h, QImage::Format_RGB32);
  cell.fill(Qt::black);
  const QRgb colour = qRgb((levelColour >> 16) & 0xFF, (levelColour >> 8) & 0xFF, levelColour & 0xFF);
  if (artFolder == "1994/") {
    cell.fill(colour);
  } else if (artFolder == "2004/") {
    QImage patch(kPatchWidth, kPatchHeight, QImage::Format_RGB32);
    patch.fill(colour);
    FxAlphaBlend(patch, 0, 0, kPatchWidth, kPatchHeight, background, 0, 0, kPatchOpacity);
    cell = patch.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
               .convertToFormat(QImage::Format_RGB32);
  }
  return cell;
}

void ScaleSpriteSet(const SpriteFrames& source, SpriteFrames& destination, int w, int h,
                    QSize spriteSize, bool smooth) {
  if (!Resize(source, destination)) return;
  for (int k = 1; k <= source.Last(); ++k) {
    const QImage* frame = source.Frame(k);
    destination.frames[static_cast<std::size_t>(k)] =
        Stretch(frame ? *frame : QImage(), spriteSize, w, h, smooth);
  }
}

void ComposeSpriteSet(const SpriteFrames& pictures, SpriteFrames& destination,
                      const SpriteFrames& masks, const QImage& cellBackground, QSize spriteSize,
                      bool smooth) {
  if (!Resize(pictures, destination)) return;
  const int w = cellBackground.width(), h = cellBackground.height();
  for (int k = 1; k <= pictures.Last(); ++k) {
    QImage tile = cellBackground.copy();
    const QImage* picture = pictures.Frame(k);
    const QImage* mask = masks.Frame(k);
    if (picture && mask) {
      const QImage p = Stretch(*picture, spriteSize, w, h, smooth);
      const QImage m = Stretch(*mask, spriteSize, w, h, smooth);
      FxAlphaMask(tile, 0, 0, w, h, p, 0, 0, m, 0, 0, 0, 0);
    }
    destination.frames[static_cast<std::size_t>(k)] = std::move(tile);
  }
}

void BuildBoardSurface(SpriteStore& store, int width, int height) {
  store.FreeSprites(3);
  if (!store.Loaded(1) || !store.Loaded(2)) return;
  BoardCells& b = store.Board();
  const GameState& state = store.State();
  b.CellWidth = CellSize(width, kVisibleColumns);
  b.CellHeight = CellSize(height, kVisibleRows);
  const int w = b.CellWidth, h = b.CellHeight;
  if (w <= 0 || h <= 0) return;  // a window too small for a cell: nothing to draw on

  // Pixel art stays crisp; the shaded set is stretched smoothly.
  const bool smooth = state.ArtFolder != "1994/";
  const QSize size = store.SpriteSize();
  const QImage ground =
      CellBackground(state.ArtFolder, state.LevelColour, store.Background(), w, h);
  auto scale = [&](SpriteSet s, bool masks, SpriteFrames& to) {
    const SourceSet& set = store.Set(s);
    ScaleSpriteSet(masks ? set.masks : set.pictures, to, w, h, size, smooth);
  };
  auto compose = [&](SpriteSet s, SpriteFrames& to) {
    const SourceSet& set = store.Set(s);
    ComposeSpriteSet(set.pictures, to, set.masks, ground, size, smooth);
  };
  scale(SpriteSet::Ball, false, b.BallCells);
  compose(SpriteSet::Bomb, b.BombTiles);
  scale(SpriteSet::Lift, false, b.LiftCells);
  compose(SpriteSet::Brick, b.BrickTiles);
  compose(SpriteSet::Wall, b.WallTiles);
  compose(SpriteSet::Explosion, b.ExplosionTiles);
  compose(SpriteSet::Exit, b.ExitTiles);
  compose(SpriteSet::Hazard, b.HazardTiles);
  compose(SpriteSet::Flag, b.FlagTiles);
  compose(SpriteSet::Empty, b.EmptyTiles);
  scale(SpriteSet::Ball, true, b.BallMaskCells);
  scale(SpriteSet::Lift, true, b.LiftMaskCells);
  scale(SpriteSet::Explosion, false, b.ExplosionCells);
  scale(SpriteSet::Explosion, true, b.ExplosionMaskCells);
  BuildMaskedSprites(b.BallCells, b.BallMaskCells, b.BallSprites);
  BuildMaskedSprites(b.LiftCells, b.LiftMaskCells, b.LiftSprites);
  BuildMaskedSprites(b.ExplosionCells, b.ExplosionMaskCells, b.ExplosionSprites);
  b.BoardSize = QSize(w * kVisibleColumns, h * kVisibleRows);
  store.SetBoardBuilt();
}

}  // namespace tumbrix
