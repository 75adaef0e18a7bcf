/*
 * Turns a path's text into typed steps, then searches the object tree for them depth first,
 * backtracking where a match leads nowhere. parsePath does the checking for both public functions:
 * checkObjectPath lets its SyntaxError out, findObject turns it into null. Component types are
 * looked up in the global registry while parsing, so they have to be registered before a path that
 * names them is checked.
 */
#include "app/scenario/paths.h"

#include <charconv>
#include <functional>
#include <vector>

#include "app/scenario/tokens.h"

namespace hs::app::scenario {

namespace {

// `text` is a view into the caller's path, which must outlive the steps. `index` is meaningful for
// Index steps, `type` for Type steps.
struct Step {
  enum class Kind { Name, Index, Type, Tag };
  Kind kind = Kind::Name;
  std::string_view text;  // the name, or the tag
  std::size_t index = 0;
  const TypeInfo* type = nullptr;
};

bool enclosed(std::string_view step, char open, char close) {
  return step.size() >= 2 && step.front() == open && step.back() == close;
}

// Whatever matches no special form is a name: "#2" becomes index 2, while "#" and "#x" stay names.
Step parseStep(std::string_view step) {
  if (step.empty()) throw SyntaxError("an object path has an empty step");
  std::string_view digits = step.substr(1);
  if (step.front() == '#' && !digits.empty() &&
      digits.find_first_not_of("0123456789") == std::string_view::npos) {
    std::size_t index = 0;
    // The characters are known to be digits, so the error left to catch is a number too large for
    // size_t.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc()) throw SyntaxError("a child index is #N, got " + std::string(step));
    return Step{Step::Kind::Index, step, index};
  }
  if (enclosed(step, '[', ']')) {
    std::string name(step.substr(1, step.size() - 2));
    const TypeInfo* type = TypeRegistry::global().find(name);
    if (!type || type->kind != TypeKind::Component)
      throw SyntaxError("unknown component type \"" + name + "\" in an object path");
    return Step{Step::Kind::Type, step, 0, type};
  }
  if (enclosed(step, '{', '}')) return Step{Step::Kind::Tag, step.substr(1, step.size() - 2)};
  return Step{Step::Kind::Name, step};
}

std::vector<Step> parsePath(std::string_view path) {
  std::vector<Step> steps;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path.find('/', start);
    // At the last step slash is npos and substr clamps the length to the end. "A/" therefore gives
    // "A" and an empty step, which parseStep rejects.
    steps.push_back(parseStep(path.substr(start, slash - start)));
    if (slash == std::string_view::npos) return steps;
    start = slash + 1;
  }
}

bool hasComponent(const GameObject& object, const TypeInfo* type) {
  for (const auto& component : object.components())
    if (component->type() == type) return true;
  return false;
}

bool fits(const Step& step, const GameObject& object) {
  switch (step.kind) {
    case Step::Kind::Name:
      return object.name() == step.text;
    case Step::Kind::Tag:
      return object.tag() == step.text;
    case Step::Kind::Type:
      return hasComponent(object, step.type);
    // An index is a position in a level, not a property of an object; candidates() handles it
    // before calling fits().
    case Step::Kind::Index:
      return false;
  }
  return false;
}

using Level = std::vector<GameObject*>;

Level childrenOf(const GameObject& object) {
  Level children;
  for (const auto& child : object.children())
    children.push_back(child.get());
  return children;
}

// The objects of `level` that the step fits, in scene order; type and tag
// steps also look below the level.
Level candidates(const Step& step, const Level& level) {
  Level found;
  if (step.kind == Step::Kind::Index) {
    if (step.index < level.size()) found.push_back(level[step.index]);
    return found;
  }
  bool deep = step.kind == Step::Kind::Type || step.kind == Step::Kind::Tag;
  std::function<void(GameObject&)> visit = [&](GameObject& object) {
    // An object is added before its descendants, so the outermost match on a branch is tried
    // first.
    if (fits(step, object)) found.push_back(&object);
    if (deep)
      for (const auto& child : object.children())
        visit(*child);
  };
  for (GameObject* object : level)
    visit(*object);
  return found;
}

// Example: for "A/B" with two roots named A, of which the second alone has a child B, the first A
// yields null and the loop goes on to the second. `steps` must not be empty; parsePath returns at
// least one.
GameObject* follow(const std::vector<Step>& steps, std::size_t at, const Level& level) {
  for (GameObject* candidate : candidates(steps[at], level)) {
    if (at + 1 == steps.size()) return candidate;
    if (GameObject* found = follow(steps, at + 1, childrenOf(*candidate))) return found;
  }
  return nullptr;
}

}  // namespace

void checkObjectPath(std::string_view path) {
  parsePath(path);
}

GameObject* findObject(const Engine& engine, std::string_view path) {
  std::vector<Step> steps;
  try {
    steps = parsePath(path);
  } catch (const SyntaxError&) {
    return nullptr;
  }
  Level roots;
  engine.forEachObject([&](GameObject& object) {
    if (!object.parent()) roots.push_back(&object);
  });
  return follow(steps, 0, roots);
}

}  // namespace hs::app::scenario
