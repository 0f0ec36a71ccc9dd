// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/Export.h"

#include <cstdio>
#include <string>

#include <QSaveFile>
#include <QString>

#include "app/Snapshot.h"
#include "host/PngFile.h"
#include "text/Translation.h"

namespace avl::host {

namespace {

int cannotWrite(const std::string& path, const QString& reason) {
  const std::string line =
      text::fill(text::trCommandLine("avl-board: „{0}“ lässt sich nicht schreiben: {1}"),
                 {path, reason.toLocal8Bit().toStdString()}) +
      "\n";
  std::fputs(line.c_str(), stderr);
  return 1;
}

}  // namespace

int exportLayout(const app::Options& options) {
  const double scale = options.scale.value_or(1.0);
  const platform::Rect area = options.workAreaOnly ? app::kWorkArea : app::kLayoutArea;
  const QString path = QString::fromStdString(options.outputPath);

  // Written beside the target under another name and renamed when complete, so that a failure
  // leaves neither a partial picture nor the old one half overwritten.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return cannotWrite(options.outputPath, file.errorString());

  std::string bytes;
  if (options.format == app::Options::PictureFormat::Svg) {
    const std::optional<std::string> drawing =
        app::layoutDrawing(options.exportCaption, scale, area);
    if (!drawing) return 2;  // the command line was checked against the menu already
    bytes = *drawing;
  } else {
    const std::optional<platform::FrameBuffer> picture =
        app::layoutPicture(options.exportCaption, scale, area);
    if (!picture) return 2;
    const std::vector<std::uint8_t> png = encodePng(*picture);
    bytes.assign(png.begin(), png.end());
  }
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size()))
    return cannotWrite(options.outputPath, file.errorString());
  if (!file.commit()) return cannotWrite(options.outputPath, file.errorString());
  return 0;
}

}  // namespace avl::host
