/*
 * Each frame the surviving instance either asks again to be kept across loads or, from build index
 * 4 on, destroys its object.
 */
#include "game/frontend/music_manager.h"

#include "game/core/singleton.h"

namespace hs::game {

void MusicManager::start() {
  keepFirstInstance(instance, *this);
}

void MusicManager::update() {
  if (instance != this) return;
  if (engine().scenes().activeScene().buildIndex() > kLastMenuScene)
    engine().destroy(gameObject());
  else
    engine().scenes().keepAcrossLoads(gameObject());
}

}  // namespace hs::game
