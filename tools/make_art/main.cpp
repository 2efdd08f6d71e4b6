// make_art: draws every picture of the game into a program folder: the sprite pictures and
// masks of both art sets, the splash and title pictures and the icon.
//
//   make_art GAMEDIR                          writes GAMEDIR/2004/, GAMEDIR/1994/, the splash,
//                                             the titles and GAMEDIR/icons/
//   make_art --list                           the catalogue of sets as table rows
//   make_art --figures                        seams, calm, coverage and loop figures
//   make_art --levels GAMEDIR OUTDIR          every level file composed in both art sets
//   make_art --sheet GAMEDIR FOLDER OUT.png   contact sheet of one art folder
//   make_art --backgrounds GAMEDIR OUT.png      every level background behind empty cells
//   make_art --closeup GAMEDIR FOLDER OUT.png FRAME SET...   chosen sets, large
//   make_art --board GAMEDIR FOLDER OUT.png [colour background flag brick wall hazard tick]
//                                             a mock board composed like the game's
//
// Exits non-zero, naming the file, when anything cannot be written.
#include "art_figures.h"
#include "art_writer.h"
#include "icon.h"
#include "opening.h"
#include "preview.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: make_art GAMEDIR\n"
               "       make_art --list\n"
               "       make_art --figures\n"
               "       make_art --levels GAMEDIR OUTDIR\n"
               "       make_art --sheet GAMEDIR 1994|2004 OUT.png\n"
               "       make_art --backgrounds GAMEDIR OUT.png\n"
               "       make_art --closeup GAMEDIR 1994|2004 OUT.png FRAME SET...\n"
               "       make_art --board GAMEDIR 1994|2004 OUT.png [colour bg flag brick wall "
               "hazard tick]\n");
  return 2;
}

int savePng(const QImage& img, const QString& path) {
  if (!img.save(path, "PNG")) {
    std::fprintf(stderr, "make_art: cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Lettering needs a Qt application; without a display the offscreen platform serves.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc == 2 && argv[1][0] != '-') {
    const QString gameDir = QString::fromLocal8Bit(argv[1]);
    int files = 0;
    QString error;
    if (!art::loadOpeningFonts(error))
      std::fprintf(stderr, "make_art: warning: %s\n", qPrintable(error));
    for (const auto& format : {art::kFormat2004, art::kFormat1994}) {
      if (!art::writeArtFolder(gameDir, format, error, files)) {
        std::fprintf(stderr, "make_art: %s\n", qPrintable(error));
        return 1;
      }
    }
    if (!art::writeOpeningPictures(gameDir, error, files) ||
        !art::writeIcons(gameDir, error, files)) {
      std::fprintf(stderr, "make_art: %s\n", qPrintable(error));
      return 1;
    }
    std::printf("make_art: %d files in %s\n", files, argv[1]);
    return 0;
  }
  if (argc == 2 && QString::fromLatin1(argv[1]) == QStringLiteral("--list")) {
    for (const auto& d : art::allSetDesigns())
      std::printf("| %02d | %s | %s | %d |\n", d.number, d.family.c_str(), d.name.c_str(),
                  d.frames);
    return 0;
  }
  if (argc == 2 && QString::fromLatin1(argv[1]) == QStringLiteral("--figures")) {
    std::printf("%s", qPrintable(art::figuresReport()));
    return 0;
  }
  if (argc == 4 && QString::fromLatin1(argv[1]) == QStringLiteral("--levels")) {
    QString error;
    const int levels = art::writeLevelBoards(QString::fromLocal8Bit(argv[2]),
                                             QString::fromLocal8Bit(argv[3]), error);
    if (levels < 0) {
      std::fprintf(stderr, "make_art: %s\n", qPrintable(error));
      return 1;
    }
    std::printf("make_art: %d levels in both art sets in %s\n", levels, argv[3]);
    return 0;
  }
  if (argc == 4 && QString::fromLatin1(argv[1]) == QStringLiteral("--backgrounds"))
    return savePng(art::backgroundSheet(QString::fromLocal8Bit(argv[2])),
                   QString::fromLocal8Bit(argv[3]));
  if (argc == 5 && QString::fromLatin1(argv[1]) == QStringLiteral("--sheet"))
    return savePng(art::contactSheet(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3])),
                   QString::fromLocal8Bit(argv[4]));
  if (argc >= 6 && QString::fromLatin1(argv[1]) == QStringLiteral("--closeup")) {
    std::vector<int> sets;
    for (int i = 6; i < argc; ++i) sets.push_back(QString::fromLatin1(argv[i]).toInt());
    return savePng(art::closeUp(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3]), sets,
                                QString::fromLatin1(argv[5]).toInt()),
                   QString::fromLocal8Bit(argv[4]));
  }
  if (argc >= 5 && QString::fromLatin1(argv[1]) == QStringLiteral("--board")) {
    art::BoardPicks picks;
    int* fields[] = {&picks.colourIndex, &picks.background, &picks.flag, &picks.brick,
                     &picks.wall,        &picks.hazard,     &picks.tick};
    for (int i = 5; i < argc && i - 5 < 7; ++i)
      *fields[i - 5] = QString::fromLatin1(argv[i]).toInt();
    return savePng(
        art::mockBoard(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3]), picks),
        QString::fromLocal8Bit(argv[4]));
  }
  return usage();
}
