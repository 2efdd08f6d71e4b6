// The pictures the program shows before play: the maker's splash and the title, in Dutch and
// English. They are 1920 × 1440 (4:3, the window's shape), so they stay sharp when the window
// is maximised; the program scales them down smoothly for smaller windows.
#pragma once

#include <QImage>
#include <QString>

#include "files/language.h"

namespace art {

constexpr int kOpeningWidth = 1920;
constexpr int kOpeningHeight = 1440;

// The file names beside the program.
QString splashFileName();                           // "splash.png"
QString titleFileName(tumbrix::Language language);  // "title_nl.png" or "title_en.png"

// Loads the lettering fonts; false (and the reason) when they are missing, and the pictures
// are then lettered in Qt's default face.
bool loadOpeningFonts(QString& error);

QImage splashPicture();
QImage titlePicture(tumbrix::Language language);  // the invitation from the table of texts

// Writes the splash and both title pictures into gameDir. False names the failing file.
bool writeOpeningPictures(const QString& gameDir, QString& error, int& filesWritten);

}  // namespace art
