/*
 * Each check appends at most one finding to the caller's list and returns nothing, so one list can
 * gather the problems of many fields.
 */
#include "game/core/unwired.h"

namespace hs::game {

void reportSilent(std::string_view field, const AudioSource* source,
                  std::vector<std::string>& problems) {
  if (!source)
    reportUnset(field, source, problems);
  else if (!source->clip)
    problems.push_back(std::string(field) + " has no clip: it can never sound");
}

void reportEndless(std::string_view what, const GameObject* sequence, std::string_view op,
                   std::vector<std::string>& problems) {
  // A missing sequence adds nothing here; callers report that with reportUnset. A missing animator
  // counts as a sequence without an end.
  if (!sequence) return;
  const auto* animator = sequence->getComponent<Animator>();
  if (!animator || !animator->callsOperation(op))
    problems.push_back(std::string(what) + " (" + sequence->path() + ") never calls " +
                       std::string(op) + ": the sequence has no end");
}

}  // namespace hs::game
