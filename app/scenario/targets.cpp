/*
 * Turns the text of a field, static field or operation target into a parsed target, then reads,
 * writes or calls it. Parsing checks what the type registry alone can tell and throws SyntaxError;
 * what depends on live objects waits until the step runs and throws Failure. A target without a
 * type therefore gets its member and argument checked at run time. Values are reached through
 * selectors, and a write to part of a value rebuilds the whole value and assigns that.
 */
#include "app/scenario/targets.h"

#include <cctype>
#include <span>

#include "app/scenario/paths.h"
#include "app/scenario/tokens.h"

namespace hs::app::scenario {

namespace {

bool isNameChar(char c) {
  // The cast matters: isalnum is undefined for a negative char, which bytes outside ASCII can be.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// "name.sub[2].x" → the first name and the selectors after it.
std::string parseMemberPath(std::string_view path, std::vector<Selector>& selectors,
                            std::string_view whole) {
  auto bad = [&] { return SyntaxError("bad member path in " + std::string(whole)); };
  std::size_t pos = 0;
  auto readName = [&] {
    std::size_t start = pos;
    while (pos < path.size() && isNameChar(path[pos]))
      ++pos;
    // An empty name fails here, which rejects a trailing dot as in "text." and a double one as in
    // "a..b".
    if (pos == start) throw bad();
    return std::string(path.substr(start, pos - start));
  };
  // For vehicles[2].price this returns vehicles and leaves two selectors: index 2, then member
  // price.
  std::string first = readName();
  while (pos < path.size()) {
    if (path[pos] == '.') {
      ++pos;
      selectors.push_back(Selector{readName(), 0, false});
    } else if (path[pos] == '[') {
      std::size_t close = path.find(']', pos);
      if (close == std::string_view::npos || close == pos + 1) throw bad();
      std::string digits(path.substr(pos + 1, close - pos - 1));
      // Nine digits keep every index inside the range stoul reads.
      if (digits.size() > 9) throw bad();
      // stoul would accept a sign or leading spaces, so each character is checked first.
      for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) throw bad();
      selectors.push_back(Selector{"", std::stoul(digits), true});
      pos = close + 1;
    } else {
      throw bad();
    }
  }
  return first;
}

const TypeInfo& registeredType(const std::string& name, TypeKind kind) {
  const TypeInfo* type = TypeRegistry::global().find(name);
  if (!type || type->kind != kind) throw SyntaxError("unknown component type \"" + name + "\"");
  return *type;
}

// Splits OBJECT[:Type].member… into its parts.
ComponentTarget splitComponentTarget(std::string_view text) {
  ComponentTarget target;
  target.text = std::string(text);
  std::string_view memberPath;
  // The last colon splits, so earlier colons stay in the object path. Canvas/Cash:Text.text gives
  // object Canvas/Cash, type Text and member text.
  if (std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
    target.objectPath = std::string(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos)
      throw SyntaxError("expected OBJECT:Type.member, got " + target.text);
    target.type = &registeredType(std::string(rest.substr(0, dot)), TypeKind::Component);
    memberPath = rest.substr(dot + 1);
  } else {
    // The dot is looked for after the last slash, so one in a parent's name stays in the path:
    // A.b/Cash.text gives object A.b/Cash and member text. In the last name the first dot splits,
    // so an object whose own name has a dot needs the form with a type.
    std::size_t slash = text.rfind('/');
    std::size_t dot = text.find('.', slash == std::string_view::npos ? 0 : slash + 1);
    if (dot == std::string_view::npos)
      throw SyntaxError("expected OBJECT[:Type].member, got " + target.text);
    target.objectPath = std::string(text.substr(0, dot));
    memberPath = text.substr(dot + 1);
  }
  if (target.objectPath.empty()) throw SyntaxError("an object path is missing in " + target.text);
  checkObjectPath(target.objectPath);
  target.member = parseMemberPath(memberPath, target.selectors, text);
  return target;
}

// The result is a reference into `whole`, or `whole` itself without selectors, so it lasts no
// longer than `whole` does.
const Value& select(const Value& whole, std::span<const Selector> selectors,
                    const std::string& text) {
  const Value* at = &whole;
  for (const Selector& s : selectors) {
    if (s.isIndex) {
      if (!at->isList() || s.index >= at->asList().size())
        throw Failure(text + ": no item [" + std::to_string(s.index) + "] in " + at->toText());
      at = &at->asList()[s.index];
    } else {
      at = at->find(s.member);
      if (!at) throw Failure(text + ": no member \"" + s.member + "\"");
    }
  }
  return *at;
}

// `whole` with the part that `selectors` name replaced by `value`.
Value replaced(const Value& whole, std::span<const Selector> selectors, const Value& value,
               const std::string& text) {
  if (selectors.empty()) return value;
  const Value& part = select(whole, selectors.first(1), text);
  // select throws when the part is missing, so the indexing below does not run past the list or
  // add a new map member.
  Value copy = whole;
  const Selector& s = selectors.front();
  Value& slot = s.isIndex ? copy.asList()[s.index] : copy.asMap()[s.member];
  // Each level copies its value and swaps one slot: setting vehicles[2].price to 50 gives a new
  // list whose item 2 is a copy with price 50.
  slot = replaced(part, selectors.subspan(1), value, text);
  return copy;
}

bool hasMember(const TypeInfo& type, const std::string& member, bool operation) {
  return operation ? type.operation(member) != nullptr : type.field(member) != nullptr;
}

// The component a target names: of the given type, else the first that has the member.
Component& targetComponent(Session& session, const ComponentTarget& target, bool operation) {
  GameObject& object = session.object(target.objectPath);
  // Components are tried in their order on the object, so with several matches the first wins. A
  // given type must be the very same registry entry.
  for (const auto& component : object.components()) {
    const TypeInfo* type = component->type();
    if (!type) continue;
    if (target.type ? type == target.type : hasMember(*type, target.member, operation))
      return *component;
  }
  if (target.type) throw Failure(target.objectPath + " has no " + target.type->name);
  throw Failure("no component of " + target.objectPath + " has " +
                (operation ? "an operation" : "a field") + " \"" + target.member + "\"");
}

const FieldInfo& fieldOf(const Component& component, const ComponentTarget& target) {
  const FieldInfo* field = component.type()->field(target.member);
  if (!field) throw Failure(component.type()->name + " has no field \"" + target.member + "\"");
  return *field;
}

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "no argument";
    case ArgKind::Int:
      return "an int";
    case ArgKind::Float:
      return "a number";
    case ArgKind::String:
      return "a string";
    case ArgKind::Bool:
      return "true or false";
  }
  return "";
}

// None fits no value, so argumentProblem deals with operations without an argument before it asks
// here. Int insists on isInt, while Float accepts what isNumber does.
bool fitsArgument(ArgKind kind, const Value& argument) {
  switch (kind) {
    case ArgKind::None:
      return false;
    case ArgKind::Int:
      return argument.isInt();
    case ArgKind::Float:
      return argument.isNumber();
    case ArgKind::String:
      return argument.isString();
    case ArgKind::Bool:
      return argument.isBool();
  }
  return false;
}

}  // namespace

ComponentTarget parseFieldTarget(std::string_view text) {
  ComponentTarget target = splitComponentTarget(text);
  // Without a type, the component is not known until the step runs, so the check is left to
  // targetComponent.
  if (target.type && !target.type->field(target.member))
    throw SyntaxError(target.type->name + " has no field \"" + target.member + "\"");
  return target;
}

ComponentTarget parseOperationTarget(std::string_view text) {
  ComponentTarget target = splitComponentTarget(text);
  if (!target.selectors.empty())
    throw SyntaxError("expected OBJECT[:Type].operation, got " + target.text);
  if (target.type && !target.type->operation(target.member))
    throw SyntaxError(target.type->name + " has no operation \"" + target.member + "\"");
  return target;
}

StaticTarget parseStaticTarget(std::string_view text) {
  StaticTarget target;
  target.text = std::string(text);
  std::size_t dot = text.find('.');
  // The first dot ends the class name: TimeManager.maxTime splits into TimeManager and maxTime,
  // and further dots become selectors. An empty class name is rejected.
  if (dot == std::string_view::npos || dot == 0)
    throw SyntaxError("expected Class.field, got " + target.text);
  std::string typeName(text.substr(0, dot));
  target.type = TypeRegistry::global().find(typeName);
  if (!target.type) throw SyntaxError("unknown class \"" + typeName + "\"");
  std::string name = parseMemberPath(text.substr(dot + 1), target.selectors, text);
  target.info = target.type->staticField(name);
  if (!target.info) throw SyntaxError(typeName + " has no static field \"" + name + "\"");
  return target;
}

Value readField(Session& session, const ComponentTarget& target) {
  Component& component = targetComponent(session, target, false);
  return select(fieldOf(component, target).read(&component), target.selectors, target.text);
}

void writeField(Session& session, const ComponentTarget& target, const Value& value) {
  Component& component = targetComponent(session, target, false);
  const FieldInfo& field = fieldOf(component, target);
  try {
    // Reads, patches and assigns the whole field, so its other parts are written back too. The
    // resolver turns paths in the value into objects and assets.
    field.assign(&component, replaced(field.read(&component), target.selectors, value, target.text),
                 session.resolver());
  } catch (const DataError& e) {
    throw Failure("cannot set " + target.text + ": " + e.what());
  }
}

Value readStatic(const StaticTarget& target) {
  return select(target.info->read(), target.selectors, target.text);
}

// The new value outlives the engine; it stays until another write, or until the next session start
// or restart puts the original back.
void writeStatic(Session& session, const StaticTarget& target, const Value& value) {
  try {
    target.info->assign(replaced(target.info->read(), target.selectors, value, target.text),
                        session.resolver());
  } catch (const DataError& e) {
    throw Failure("cannot set static " + target.text + ": " + e.what());
  }
}

std::string argumentProblem(const OperationInfo& op, const Value* argument) {
  if (op.arg == ArgKind::None) return argument ? op.name + " takes no argument" : std::string();
  if (!argument) return op.name + " takes " + argKindName(op.arg);
  if (!fitsArgument(op.arg, *argument))
    return op.name + " takes " + argKindName(op.arg) + ", got " + argument->toText();
  return {};
}

Value callOperation(Session& session, const ComponentTarget& target, const Value* argument) {
  Component& component = targetComponent(session, target, true);
  const OperationInfo* op = component.type()->operation(target.member);
  if (!op) throw Failure(component.type()->name + " has no operation \"" + target.member + "\"");
  if (std::string problem = argumentProblem(*op, argument); !problem.empty())
    throw Failure("cannot call " + target.text + ": " + problem);
  return op->call(&component, argument ? *argument : Value{});
}

const StaticOperationInfo* findStaticOperation(std::string_view text) {
  // A slash or colon marks an object path, so no class is looked up. Null is no error: parseCall
  // then reads the text as a component's operation.
  if (text.find_first_of("/:") != std::string_view::npos) return nullptr;
  std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return nullptr;
  const TypeInfo* type = TypeRegistry::global().find(text.substr(0, dot));
  return type ? type->staticOperation(text.substr(dot + 1)) : nullptr;
}

std::string staticArgumentProblem(const StaticOperationInfo& op,
                                  const std::vector<Value>& arguments) {
  std::string wanted;
  for (ArgKind kind : op.args)
    wanted += (wanted.empty() ? "" : ", ") + std::string(argKindName(kind));
  // The count is compared first and the loop stops at the first misfit, so op.args[i] stays in
  // range. An operation taking an int and a string, given one int, reports "takes an int, a
  // string".
  bool fits = arguments.size() == op.args.size();
  for (std::size_t i = 0; fits && i < arguments.size(); ++i)
    fits = fitsArgument(op.args[i], arguments[i]);
  if (fits) return {};
  return op.name + " takes " + (op.args.empty() ? std::string("no argument") : wanted);
}

Value Call::run(Session& session) const {
  if (staticOperation) return staticOperation->call(arguments);
  // parseCall lets at most one argument through for a component's operation, so the first is the
  // only one.
  return callOperation(session, target, arguments.empty() ? nullptr : &arguments.front());
}

Call parseCall(const std::string& text, std::vector<Value> arguments) {
  Call call;
  call.arguments = std::move(arguments);
  // The assignment is meant: a static operation found here is kept in the call for run, and the
  // text is not read as an object path.
  if ((call.staticOperation = findStaticOperation(text))) {
    std::string problem = staticArgumentProblem(*call.staticOperation, call.arguments);
    if (!problem.empty()) throw SyntaxError(problem);
    return call;
  }
  call.target = parseOperationTarget(text);
  if (call.arguments.size() > 1)
    throw SyntaxError(call.target.member + " takes at most one argument");
  const Value* argument = call.arguments.empty() ? nullptr : &call.arguments.front();
  // With a type the argument can be checked before the script runs; otherwise callOperation does
  // it once the component is found.
  if (call.target.type) {
    std::string problem =
        argumentProblem(*call.target.type->operation(call.target.member), argument);
    if (!problem.empty()) throw SyntaxError(problem);
  }
  return call;
}

}  // namespace hs::app::scenario
