// UI events bound in scenes: a button's onClick, a dropdown's onValueChanged.
// Each binding names a target component and one of its registered operations;
// names are resolved once, when the scene loads.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/reflection.h"

namespace hs {

struct EventBinding {
  Ref<Component> target;
  const OperationInfo* operation = nullptr;
  // The bound argument; when absent, the event's own argument (a dropdown's
  // new index) is passed instead.
  Value argument;
  bool passEventArgument = false;
};

class Event {
 public:
  std::vector<EventBinding> bindings;

  // Calls every binding whose target still exists, in order. A binding added
  // from code is called with `argument`.
  void fire(const Value& eventArgument = {}) const;
  // Adds a call from code (the way a component subscribes at run time).
  void addBinding(Component& target, std::string_view operation, Value argument = {});
};

// In scene files: [{"target": "id", "component": "Type", "op": "name", "arg": 3}, …]
template <>
struct Codec<Event> {
  static const char* name() { return "event"; }
  static void decode(const Value& v, Event& out, RefResolver& r);
  static Value encode(const Event& event);
};

}  // namespace hs
