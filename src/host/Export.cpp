// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/Export.h"

#include <csignal>
#include <cstdio>
#include <string>

#include "app/Snapshot.h"
#include "board/BoardGeometry.h"
#include "host/PngFile.h"
#include "host/WholeFile.h"
#include "text/Translation.h"

namespace avl::host {

namespace {

int cannotWrite(const std::string& path, const std::string& reason) {
  const std::string line =
      text::fill(text::trCommandLine("avl-board: „{0}“ lässt sich nicht schreiben: {1}"),
                 {path, reason}) +
      "\n";
  std::fputs(line.c_str(), stderr);
  return 1;
}

}  // namespace

int exportLayout(const app::Options& options) {
  const double scale = options.scale.value_or(1.0);
  const platform::Rect area = options.workAreaOnly ? board::kWorkArea : board::kLayoutArea;

  std::string bytes;
  if (options.format == app::Options::PictureFormat::Svg) {
    const std::optional<std::string> drawing =
        app::layoutDrawing(options.exportLayout, scale, area);
    if (!drawing) return 2;  // the command line was checked against the menu and the code already
    bytes = *drawing;
  } else {
    const std::optional<platform::FrameBuffer> picture =
        app::layoutPicture(options.exportLayout, scale, area);
    if (!picture) return 2;
    const std::vector<std::uint8_t> png = encodePng(*picture);
    bytes.assign(png.begin(), png.end());
  }
  // A limit on the size of files then shows as a write that fails with its reason, instead of
  // ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string failed = writeWholeFile(options.outputPath, bytes);
  if (!failed.empty()) return cannotWrite(options.outputPath, failed);
  return 0;
}

}  // namespace avl::host
