// The program's icon, named "tumbrix": the game's ball on a navy tile. It is written as an SVG
// and drawn from that SVG at the sizes a Linux desktop asks for, into a hicolor icon tree
// (icons/hicolor/<n>x<n>/apps/tumbrix.png and icons/hicolor/scalable/apps/tumbrix.svg) that an
// install step can copy as it is.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace art {

const std::vector<int>& iconSizes();  // 16, 22, 24, 32, 48, 64, 128, 256, 512

// The icon as SVG. The small version (for 24 pixels and less) leaves out the ball's thin
// stripes and thickens its outline, so that it still reads at 16 pixels.
QByteArray iconSvg(bool small);

// The icon drawn at size × size pixels, transparent around the tile.
QImage iconPicture(int size);

// The icon's path below the program folder for one size (0 = the scalable SVG).
QString iconPath(int size);

bool writeIcons(const QString& gameDir, QString& error, int& filesWritten);

}  // namespace art
