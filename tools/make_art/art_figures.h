// Figures that say whether the art does its job on the board: backgrounds that tile without a
// seam and stay calm behind the tiles, tiles that cover their cell, loops without a jump. The
// tests check them and `make_art --figures` prints them.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace art {

// The part of a background picture behind every cell (its top-left 40 × 48 pixels) blended
// over a level colour at 96/255, as the 2004 set composes its cells.
QImage blendedPatch(const QImage& picture, QRgb levelColour);

struct PatchFigures {
  double stepX = 0, stepY = 0;  // mean step between neighbouring pixels inside the patch
  double seamX = 0, seamY = 0;  // mean step across the edge where one cell meets the next
  double spread = 0;            // standard deviation of the grey level
  double meanR = 0, meanG = 0, meanB = 0;
};
// Steps are mean absolute differences per colour channel, in levels of 0..255.
PatchFigures patchFigures(const QImage& patch);

// The fraction of the mask's pixels that are at least half opaque.
double coverage(const QImage& mask);

// A frame as it shows over a mid-grey level colour: the picture through its mask.
QImage overGrey(const QImage& picture, const QImage& mask);
// Mean absolute difference per channel between two pictures of the same size.
double meanDifference(const QImage& a, const QImage& b);

// For an animation loop (frames as shown): the change from the last frame back to the first,
// divided by the largest change between two frames inside the loop. Up to about 1 the loop
// runs on without a jump.
double loopJump(const std::vector<QImage>& frames);

// For a one-shot animation (frames as shown): the largest change between two neighbouring
// frames divided by the mean change. A cut from one picture to another stands out far above 1.
double largestStep(const std::vector<QImage>& frames);

// Of a picture's pixels, the share whose four neighbours all have another colour: single
// pixels scattered like noise rather than shaded in patches. The edge row counts its three.
double isolatedShare(const QImage& picture);

// Every figure above for the sets they concern, as a text table.
QString figuresReport();

}  // namespace art
