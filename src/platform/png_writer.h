#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kit::detail {

// Writes 8-bit RGB rows (width * 3 bytes each, top row first) as an uncompressed PNG.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace kit::detail
