// A minimal PNG writer: stored (uncompressed) deflate blocks, so no compression library is
// needed. Screenshots are for people to look at; size does not matter.
#include "platform/png_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace kit::detail {
namespace {

// Table-driven CRC-32. The inversion on entry undoes the one on return, so passing an earlier
// result as `crc` continues that checksum over more data.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // Eight steps push one byte through the bit-reversed CRC-32 polynomial, lowest bit first.
      // The table is built once, on the first call.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void putBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Appends one chunk: body length, four type letters, body, checksum. The length counts the body
// alone, while the checksum also covers the type, hence the + 4 below.
void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& body) {
  putBig32(out, static_cast<std::uint32_t>(body.size()));
  // An index rather than a pointer, because the inserts that follow may reallocate `out`.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  putBig32(out, crc32(out.data() + typeAt, body.size() + 4));
}

// The zlib stream of `raw` in stored blocks of at most 65535 bytes.
std::vector<std::uint8_t> storedZlib(const std::vector<std::uint8_t>& raw) {
  // The zlib header: deflate with a 32 KB window. Read as one big-endian number the two bytes must
  // be a multiple of 31, and 0x7801 = 30721 = 31 * 991.
  std::vector<std::uint8_t> z{0x78, 0x01};
  std::size_t at = 0;
  // The body runs at least once, so empty input still yields the final block a deflate stream
  // needs. A 640 x 480 picture has 480 * 1921 = 922080 raw bytes: 14 full blocks and a last one of
  // 4590.
  do {
    const std::size_t size = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + size == raw.size();
    z.push_back(last ? 1 : 0);
    // The length goes low byte first, followed by its complement. For 4590 = 0x11EE the four bytes
    // are EE 11 11 EE.
    z.push_back(static_cast<std::uint8_t>(size));
    z.push_back(static_cast<std::uint8_t>(size >> 8));
    z.push_back(static_cast<std::uint8_t>(~size));
    z.push_back(static_cast<std::uint8_t>(~size >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
             raw.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
  } while (at < raw.size());
  // Adler-32 over the uncompressed bytes. Reducing at each step keeps both sums far from overflow.
  // Unlike the block lengths, the result is stored high byte first.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  putBig32(z, (b << 16) | a);
  return z;
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb) {
  // `rgb` must hold at least height * rowBytes bytes. Each row grows by one byte in `raw` because
  // PNG puts a filter type in front of it.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  std::vector<std::uint8_t> raw;
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter type None
    const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y));
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
  }
  std::vector<std::uint8_t> header;
  putBig32(header, static_cast<std::uint32_t>(width));
  putBig32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace

  std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  putChunk(file, "IHDR", header);
  putChunk(file, "IDAT", storedZlib(raw));
  putChunk(file, "IEND", {});

  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  // fclose comes first in the expression so that the file is closed even after a short write. It
  // also flushes buffered data, so its failure counts as a failed write.
  return std::fclose(out) == 0 && written;
}

}  // namespace kit::detail
