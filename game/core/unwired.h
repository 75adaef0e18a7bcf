// check-data findings for what a level scene must wire: references left empty,
// sounds without a clip, and sequences whose animator never reaches their end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

// "FIELD is not set in the scene" when `reference` is empty.
template <class Reference>
void reportUnset(std::string_view field, const Reference& reference,
                 std::vector<std::string>& problems) {
  if (!reference) problems.push_back(std::string(field) + " is not set in the scene");
}

// An audio source field that must play something: set, and with a clip.
void reportSilent(std::string_view field, const AudioSource* source,
                  std::vector<std::string>& problems);

// A sequence object whose animator must call `op` (ActionOff, levelComplete) to end.
void reportEndless(std::string_view what, const GameObject* sequence, std::string_view op,
                   std::vector<std::string>& problems);

}  // namespace hs::game
