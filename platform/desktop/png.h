// Screenshots as PNG files (stb_image_write).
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
