// The pictures shown before play (the maker's splash, then the title) and the window icon, read
// from the program folder, where the art generator writes them. A missing or unreadable picture
// never stops the program: black is shown instead.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

#include <string>

#include "files/language.h"

namespace tumbrix {

// "splash.png", or the title in the player's language: "title_nl.png" in Dutch, "title_en.png"
// otherwise.
std::string OpeningPictureFile(bool title, Language language);

// AppPath + that file; a plain black 640 × 480 picture when it is missing or cannot be read.
QImage LoadOpeningPicture(const std::string& appPath, bool title, Language language);

// The pictures are large (1920 × 1440) so that they stay sharp in a maximised window. For a
// smaller window they are scaled down by area averaging: plain drawing drops pixels and leaves
// the lettering ragged. A window of another shape than the picture's gets it whole, centred on
// black, rather than squashed. The result is kept until the picture or the size changes.
class FittedPicture {
 public:
  const QImage& To(const QImage& source, QSize pixels);

 private:
  qint64 sourceKey_ = 0;
  QImage fitted_;
};

// The window icon: every icons/hicolor/<n>x<n>/apps/tumbrix.png below AppPath that can be
// read; an empty icon when there is none.
QIcon LoadWindowIcon(const std::string& appPath);

}  // namespace tumbrix
