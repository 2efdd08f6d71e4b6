// Fits the board to the window: the cell size, the board surface, and the cell-sized sets
// stretched or composed from the source sets once, so that a frame needs only copies.
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <string>

#include "render/sprite_frames.h"
#include "render/sprite_store.h"

namespace tumbrix {

constexpr int kVisibleColumns = 16;
constexpr int kVisibleRows = 10;
// The top-left patch of the level background that textures a 2004 cell, and its opacity.
constexpr int kPatchWidth = 40;
constexpr int kPatchHeight = 48;
constexpr int kPatchOpacity = 96;

// extent / cells rounded to the nearest integer, halves to even (648 / 16 gives 40).
int CellSize(int extent, int cells);

// Frees the previous board; then, when both the fixed and the level sets are loaded, fits the
// cells to a window of width x height pixels and builds every cell-sized set.
void BuildBoardSurface(SpriteStore& store, int width, int height);

// The w x h background every tile of the art folder stands on: "1994/" the plain level colour,
// "2004/" the background patch blended over the level colour and stretched to the cell; any
// other folder paints nothing (black).
QImage CellBackground(const std::string& artFolder, std::uint32_t levelColour,
                      const QImage& background, int w, int h);

// Every frame with its mask as a premultiplied w x h sprite: the spriteSize rectangle of the
// picture, transparent where the mask is and, in mode 2, where the picture has the key colour,
// stretched after the mask is applied so that smoothing never blends in the hidden colours.
// A source that was never created leaves the destination untouched.
void ScaleSpriteSet(const SpriteFrames& pictures, const SpriteFrames& masks,
                    SpriteFrames& destination, int w, int h, QSize spriteSize, bool smooth,
                    int mode);

// Every frame stretched to the cell and drawn through its mask over the cell background.
void ComposeSpriteSet(const SpriteFrames& pictures, SpriteFrames& destination,
                      const SpriteFrames& masks, const QImage& cellBackground, QSize spriteSize,
                      bool smooth);

}  // namespace tumbrix
