#include "game/frontend/music_manager.h"

namespace hs::game {

void MusicManager::start() {
  if (MusicManager* first = instance.get(); first && first != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
}

void MusicManager::update() {
  if (instance != this) return;
  if (engine().scenes().activeScene().buildIndex() > kLastMenuScene)
    engine().destroy(gameObject());
  else
    engine().scenes().keepAcrossLoads(gameObject());
}

}  // namespace hs::game
