// `expect …` and the conditions of `wait until …` (docs/scenarios.md): each
// parsed into a check over its arguments before the file runs.
#pragma once

#include "app/scenario/line.h"
#include "app/scenario/script.h"

namespace hs::app::scenario {

Expectation parseExpectation(Line& line);

// What the expectation sees; when it cannot look (a missing object), a failed
// observation that carries the reason.
Observation observeOrFailure(const Expectation& expectation, Session& session);

// Stored keys by kind, for `set store` and `expect store`.
enum class StoredKind { Int, Float, String };
StoredKind storedKind(Line& line);
const char* storedKindName(StoredKind kind);
// The value for a key of that kind.
Value checkedStoredValue(StoredKind kind, Line& line);

// OBJECT:Type — the first component of that type on the object.
struct ComponentOfType {
  std::string path;
  const TypeInfo* type;
  std::string text;

  Component& in(Session& s) const {
    for (const auto& component : s.object(path).components())
      if (component->type() == type) return *component;
    throw Failure(path + " has no " + type->name);
  }
};

ComponentOfType componentOfType(Line& line);

}  // namespace hs::app::scenario
