// What scenario commands point at: a component's field (`Canvas/Cash:Text.text`,
// `GameManager.objecthide`), a static field (`TimeManager.maxTime`) or an
// operation (`Counter:ScenarioCounter.add`), with an optional way into a
// field's value (`vehicles[2].price`).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/session.h"
#include "platform/engine/reflection.h"

namespace hs::app::scenario {

// One step into a value: a map member or a list index.
struct Selector {
  std::string member;
  std::size_t index = 0;
  bool isIndex = false;
};

// OBJECT[:Type].member — without a type, the first component of the object
// that has the member.
struct ComponentTarget {
  std::string objectPath;
  const TypeInfo* type = nullptr;
  std::string member;
  std::vector<Selector> selectors;
  std::string text;  // as written, for messages
};

struct StaticTarget {
  const TypeInfo* type = nullptr;
  const StaticInfo* info = nullptr;
  std::vector<Selector> selectors;
  std::string text;
};

// Parsers check type, field, static and operation names against the registry
// and throw SyntaxError for a name that does not exist.
ComponentTarget parseFieldTarget(std::string_view text);
ComponentTarget parseOperationTarget(std::string_view text);
StaticTarget parseStaticTarget(std::string_view text);

Value readField(Session& session, const ComponentTarget& target);
void writeField(Session& session, const ComponentTarget& target, const Value& value);
Value readStatic(const StaticTarget& target);
void writeStatic(Session& session, const StaticTarget& target, const Value& value);

// Why `argument` does not fit what the operation takes, or "" when it fits.
std::string argumentProblem(const OperationInfo& op, const Value* argument);

// Calls the target operation, checking the argument against what it takes;
// returns its result (null for none).
Value callOperation(Session& session, const ComponentTarget& target, const Value* argument);

// `Class.op` when the class has a static operation of that name, else null.
const StaticOperationInfo* findStaticOperation(std::string_view text);
// Why `arguments` do not fit the static operation, or "".
std::string staticArgumentProblem(const StaticOperationInfo& op,
                                  const std::vector<Value>& arguments);

// What `call` runs: a static operation (`Class.op`) or a component's operation.
struct Call {
  const StaticOperationInfo* staticOperation = nullptr;
  ComponentTarget target;
  std::vector<Value> arguments;

  Value run(Session& session) const;
};

// `Class.op` or OBJECT[:Type].op with its arguments; a static operation wins
// over an object named like its class. Throws SyntaxError when they do not fit.
Call parseCall(const std::string& text, std::vector<Value> arguments);

}  // namespace hs::app::scenario
