#include "host/Export.h"

#include <cstdio>
#include <string>

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include "app/Snapshot.h"

namespace avl::host {

namespace {

int cannotWrite(const std::string& path, const QString& reason) {
  std::fprintf(stderr, "avl-board: cannot write '%s': %s\n", path.c_str(),
               reason.toLocal8Bit().constData());
  return 1;
}

// PNG is compressed lightly: layouts are large flat areas, and a lecturer exporting at scale 3
// should not wait for the last few per cent.
constexpr int kPngQuality = 80;

}  // namespace

int exportLayout(const app::Options& options) {
  const double scale = options.scale.value_or(1.0);
  const platform::Rect area = options.workAreaOnly ? app::kWorkArea : app::kLayoutArea;
  const QString path = QString::fromStdString(options.outputPath);

  // Written beside the target under another name and renamed when complete, so that a failure
  // leaves neither a partial picture nor the old one half overwritten.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return cannotWrite(options.outputPath, file.errorString());

  if (options.format == app::Options::PictureFormat::Svg) {
    const std::optional<std::string> drawing =
        app::layoutDrawing(options.exportCaption, scale, area);
    if (!drawing) return 2;  // the command line was checked against the menu already
    if (file.write(drawing->data(), static_cast<qint64>(drawing->size())) !=
        static_cast<qint64>(drawing->size()))
      return cannotWrite(options.outputPath, file.errorString());
  } else {
    const std::optional<platform::FrameBuffer> picture =
        app::layoutPicture(options.exportCaption, scale, area);
    if (!picture) return 2;
    const QImage image(reinterpret_cast<const uchar*>(picture->data()), picture->width(),
                       picture->height(), static_cast<qsizetype>(picture->bytesPerLine()),
                       QImage::Format_RGB32);
    QImageWriter writer(&file, "png");
    writer.setQuality(kPngQuality);
    if (!writer.write(image)) {
      const QString reason =
          file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
      file.cancelWriting();
      return cannotWrite(options.outputPath, reason);
    }
  }
  if (!file.commit()) return cannotWrite(options.outputPath, file.errorString());
  return 0;
}

}  // namespace avl::host
