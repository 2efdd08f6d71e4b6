/*
 * Picks and loads the pictures shown before play and the window icon from the program folder, with
 * black standing in for a picture that cannot be read. FittedPicture then scales whatever
 * LoadOpeningPicture returned to the window's pixel size. It keeps that result until the source
 * image or the size changes.
 */
#include "shell/opening_pictures.h"

#include <QPainter>
#include <QPixmap>

#include "files/file_io.h"

namespace tumbrix {

std::string OpeningPictureFile(bool title, Language language) {
  if (!title) return "splash.png";
  return language == Language::Dutch ? "title_nl.png" : "title_en.png";
}

QImage LoadOpeningPicture(const std::string& appPath, bool title, Language language) {
  const std::string file = appPath + OpeningPictureFile(title, language);
  QImage picture;
  // A path that is not a plain file is never loaded, so the picture stays null and the black
  // fallback below is used.
  if (IsPlainFile(file)) picture.load(QString::fromStdString(file));
  if (picture.isNull()) {
    picture = QImage(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::black);
  }
  return picture;
}

const QImage& FittedPicture::To(const QImage& source, QSize pixels) {
  // The cache key differs for another image or a modified one, so either a new picture or a resize
  // rebuilds; otherwise the kept result is returned.
  if (source.cacheKey() != sourceKey_ || fitted_.size() != pixels) {
    sourceKey_ = source.cacheKey();
    fitted_ = QImage();
    // A null source or an empty size leaves fitted_ null.
    if (!source.isNull() && !pixels.isEmpty()) {
      const QImage scaled = source.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      // For example, 1920 × 1440 into 800 × 600 fits exactly; into 1000 × 600 it scales to 800 ×
      // 600 and is drawn 100 px in from the left.
      if (scaled.size() == pixels) {
        fitted_ = scaled;
      } else {
        fitted_ = QImage(pixels, QImage::Format_RGB32);
        fitted_.fill(Qt::black);
        QPainter p(&fitted_);
        p.drawImage((pixels.width() - scaled.width()) / 2, (pixels.height() - scaled.height()) / 2,
                    scaled);
      }
    }
  }
  return fitted_;
}

QIcon LoadWindowIcon(const std::string& appPath) {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QString file = QString::fromStdString(appPath) +
                         QStringLiteral("icons/hicolor/%1x%1/apps/tumbrix.png").arg(size);
    // Sizes with no file are skipped.
    if (!IsPlainFile(file.toStdString())) continue;
    const QPixmap picture(file);
    if (!picture.isNull()) icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace tumbrix
