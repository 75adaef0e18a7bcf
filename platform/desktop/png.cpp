/*
 * Checks the picture's size against its data, then has stb_image_write encode and write it.
 */
#include "platform/desktop/png.h"

#include <stb_image_write.h>

namespace hs::desktop {

bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgb) {
  constexpr int kChannels = 3;
  auto rowBytes = static_cast<std::size_t>(width) * kChannels;
  // A 2 × 2 picture needs 12 bytes; extra bytes are ignored.
  if (width <= 0 || height <= 0 || rgb.size() < rowBytes * static_cast<std::size_t>(height))
    return false;
  return stbi_write_png(file.c_str(), width, height, kChannels, rgb.data(),
                        static_cast<int>(rowBytes)) != 0;
}

}  // namespace hs::desktop
