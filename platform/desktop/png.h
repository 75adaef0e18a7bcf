// A minimal PNG writer for screenshots: 8-bit RGB, uncompressed deflate blocks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace hs::desktop {

// Writes `rgb` (rows top to bottom, 3 bytes a pixel); false when the file
// cannot be written.
bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgb);

}  // namespace hs::desktop
