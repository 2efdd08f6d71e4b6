// Art folders made by a test: pictures and masks written as BMP files under the names the
// sprite store reads ("2004/object0700.bmp", "2004/object0700.msk", ...).
#pragma once

#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "game/state.h"

namespace tumbrix::fixture {

// A picture filled with one colour.
QImage Solid(int w, int h, QRgb colour);
// A mask of one grey level (255 opaque, 0 transparent).
QImage SolidMask(int w, int h, int grey);

// A temporary program folder.
class ProgramFolder {
 public:
  ProgramFolder();
  // The folder with a trailing "/", as AppPath holds it.
  std::string AppPath() const;
  // Writes image as a BMP file at AppPath + relative, creating folders as needed.
  void Write(const std::string& relative, const QImage& image) const;
  // Frame k (0-based) of set SS as "object" SS FF ".bmp" / ".msk" in folder ("2004/").
  void WriteFrame(const std::string& folder, int set, int frame, const QImage& picture,
                  const QImage* mask) const;

 private:
  QTemporaryDir dir_;
};

// Both art sets of a whole game: six fixed sets and the level sets 20 (hazard), 21 (flag),
// 22 (brick) and 23 (wall), with the level background "object2900.bmp" in "2004/". The 2004
// set is shaded at 80 x 96 pixels, the 1994 set is pixel art at 20 x 24.
void WriteGameArt(const ProgramFolder& folder);

// A level over the state: border walls, bricks, flags, bombs, a hazard pool, the exit, the
// ball and the lift, and the names of the level sets written by WriteGameArt.
void SetUpLevel(GameState& state);

}  // namespace tumbrix::fixture
