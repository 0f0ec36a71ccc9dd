// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/PngFile.h"

#include <array>
#include <string_view>

#include <zlib.h>

namespace avl::host {

namespace {

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// The rows as PNG stores them, each with its filter: "Up" (each byte less the one above it)
// turns the layouts' wide areas of one colour, and the repeated rows of a figure's straight
// edges, into long runs of zeros.
std::vector<std::uint8_t> filteredRows(const platform::FrameBuffer& frame) {
  const auto width = static_cast<std::size_t>(frame.width());
  std::vector<std::uint8_t> rows;
  rows.reserve((3 * width + 1) * static_cast<std::size_t>(frame.height()));
  constexpr std::uint8_t kUp = 2;
  for (int y = 0; y < frame.height(); ++y) {
    rows.push_back(kUp);
    const std::uint32_t* line = frame.row(y);
    const std::uint32_t* above = y > 0 ? frame.row(y - 1) : nullptr;
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint32_t word = line[x];
      const std::uint32_t previous = above ? above[x] : 0;
      for (const int shift :
           {platform::kPixelLayout.red, platform::kPixelLayout.green, platform::kPixelLayout.blue})
        rows.push_back(static_cast<std::uint8_t>((word >> shift) - (previous >> shift)));
    }
  }
  return rows;
}

std::vector<std::uint8_t> deflated(std::vector<std::uint8_t>& raw) {
  z_stream stream{};
  // Run-length matching at the fastest level: on these pictures it finds nearly everything
  // that the slow levels find, in a fraction of the time.
  deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE);
  std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(raw.size())));
  stream.next_in = raw.data();
  stream.avail_in = static_cast<uInt>(raw.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const platform::FrameBuffer& frame) {
  constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> file(kSignature.begin(), kSignature.end());

  std::vector<std::uint8_t> header;
  putBigEndian(header, static_cast<std::uint32_t>(frame.width()));
  putBigEndian(header, static_cast<std::uint32_t>(frame.height()));
  constexpr std::uint8_t kBitDepth = 8, kTrueColour = 2;
  header.insert(header.end(), {kBitDepth, kTrueColour, 0, 0, 0});  // deflate, filters, no interlace
  putChunk(file, "IHDR", header);

  std::vector<std::uint8_t> rows = filteredRows(frame);
  putChunk(file, "IDAT", deflated(rows));
  putChunk(file, "IEND", {});
  return file;
}

}  // namespace avl::host
