/*
 * Builds the plug-in class object afresh on each share and takes jObject from it before sending
 * the joined text.
 */
#include "game/frontend/social_networks.h"

namespace hs::game {

void SocialNetworks::reflect(TypeBuilder<SocialNetworks>& t) {
  t.staticOp("ShareURL", &SocialNetworks::ShareURL);
}

void SocialNetworks::ShareURL(std::string title, std::string url) {
  pluginClass.emplace(kPluginClassName);
  jObject = &pluginClass->instance();
  jObject->ShareOnClick(title + "\n" + url);
}

}  // namespace hs::game
