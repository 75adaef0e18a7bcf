#include "platform/desktop/command_text.h"

#include "platform/engine/value.h"

namespace hs::desktop {

namespace {

// A name that a path would read as a step of another kind: "#3", "[Type]", "{tag}".
bool readsAsStep(const std::string& name) {
  bool index = name.size() > 1 && name.front() == '#' &&
               name.find_first_not_of("0123456789", 1) == std::string::npos;
  bool enclosed = name.size() > 1 && ((name.front() == '[' && name.back() == ']') ||
                                      (name.front() == '{' && name.back() == '}'));
  return index || enclosed;
}

// The step of `object` below its parent: its name, or "#N" when an earlier
// sibling has the same name or the name reads as another step.
std::string pathStep(const GameObject& object) {
  const GameObject* parent = object.parent();
  if (!parent) return object.name();
  const auto& siblings = parent->children();
  bool byIndex = readsAsStep(object.name());
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == &object) return byIndex ? "#" + std::to_string(i) : object.name();
    byIndex = byIndex || siblings[i]->name() == object.name();
  }
  return object.name();
}

}  // namespace

std::string commandWord(std::string_view text) {
  bool plain = !text.empty() && text.find_first_of(" \t\"") == std::string_view::npos &&
               text.front() != '#' && text.front() != '[' && text.front() != '{';
  return plain ? std::string(text) : Value(std::string(text)).toText();
}

std::string commandPath(const GameObject& object) {
  std::string path = pathStep(object);
  for (const GameObject* at = object.parent(); at; at = at->parent())
    path = pathStep(*at) + "/" + path;
  return commandWord(path);
}

}  // namespace hs::desktop
