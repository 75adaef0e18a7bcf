// Sharing a title and a link through the share plug-in.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/share.h"

namespace hs::game {

class SocialNetworks : public Component {
 public:
  // Qualified class name of the share plug-in (a build setting).
  static constexpr const char* kPluginClassName = "com.haulstrike.share.SharePlugin";

  static inline std::optional<SharePluginClass> pluginClass;
  static inline SharePlugin* jObject = nullptr;

  static void reflect(TypeBuilder<SocialNetworks>& t);

  // Shares `title`, a line feed and `url`.
  static void ShareURL(std::string title, std::string url);
};

}  // namespace hs::game
