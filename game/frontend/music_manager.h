// Keeps the menu music object alive through the menu scenes (build indices
// 0 to 3) and ends it with the first scene above them.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class MusicManager : public Component {
 public:
  // The first instance; a later one removes its own object.
  static inline Ref<MusicManager> instance;

  static constexpr int kLastMenuScene = 3;

  void start() override;
  void update() override;

  static void reflect(TypeBuilder<MusicManager>& t) {
    t.staticField("instance", &MusicManager::instance);
  }
};

}  // namespace hs::game
