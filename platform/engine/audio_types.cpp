/*
 * Registers the clip as an asset and the source and listener as components, under their class
 * names.
 */
#include "platform/engine/audio.h"
#include "platform/engine/builtin.h"
#include "platform/engine/reflection.h"

namespace hs {

void registerAudioTypes(TypeRegistry& registry) {
  registry.asset<AudioClip>("AudioClip");
  registry.component<AudioSource>("AudioSource");
  registry.component<AudioListener>("AudioListener");
}

}  // namespace hs
