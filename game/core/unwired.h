// check-data findings for what a level scene must wire: references left empty,
// sounds without a clip, and sequences whose animator never reaches their end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

// "FIELD is not set in the scene" when `set` is false.
void reportUnset(std::string_view field, bool set, std::vector<std::string>& problems);

// An audio source field that must play something: set, and with a clip.
void reportSilent(std::string_view field, const AudioSource* source,
                  std::vector<std::string>& problems);

// A sequence object whose animator must call `op` (ActionOff, levelComplete) to end.
void reportEndless(std::string_view what, const GameObject* sequence, std::string_view op,
                   std::vector<std::string>& problems);

}  // namespace hs::game
