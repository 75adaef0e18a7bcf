/*
 * One object, built on first use, keeps texts in call order; printing precedes the move that takes
 * the text.
 */
#include "platform/share.h"

#include <cstdio>

namespace hs {

SharePlugin& SharePlugin::instance() {
  static SharePlugin plugin;
  return plugin;
}

void SharePlugin::ShareOnClick(std::string text) {
  if (printing_) std::printf("Shared: %s\n", text.c_str());
  shared_.push_back(std::move(text));
}

}  // namespace hs
