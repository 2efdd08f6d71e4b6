// Turns the designs into the picture and mask files of both art folders.
#pragma once

#include "designs.h"

#include <QImage>
#include <QString>

namespace art {

// The two art folders. The 2004 set is four times the size of the 1994 set in each direction.
struct ArtFormat {
  const char* folder;  // "2004" or "1994"
  int width;
  int height;
  bool retro;  // the pixel-art set
};
constexpr ArtFormat kFormat2004{"2004", 80, 96, false};
constexpr ArtFormat kFormat1994{"1994", 20, 24, true};

struct Frame {
  QImage picture;  // RGB32, never exactly 0xFF00FF
  QImage mask;     // Indexed8 grey: 255 opaque, 0 transparent
};

Frame renderFrame(const SetDesign& design, int frame, const ArtFormat& format);

// The 2004 drawing of one frame at any size, antialiased, with its transparency (premultiplied
// ARGB): the splash and title pictures use it to show the game's own tiles large.
QImage drawDesign(const SetDesign& design, int frame, int width, int height);

// Writes every frame of every set into gameDir/<folder>/objectSSFF.bmp and .msk.
// Returns false and names the failing file in error when a file cannot be written.
bool writeArtFolder(const QString& gameDir, const ArtFormat& format, QString& error,
                    int& filesWritten);

QString frameBaseName(int set, int frame);

}  // namespace art
