/*
 * Calls bound component operations when an event fires, and converts the bindings from and to
 * scene data. decode looks up the target and the operation by name in advance, so fire needs no
 * lookup. A binding made by addBinding carries its own argument, while a decoded one without "arg"
 * takes the event's argument if its operation accepts one.
 */
#include "platform/engine/event.h"

namespace hs {

void Event::fire(const Value& eventArgument) const {
  // Copy: a handler may rebind the event it was called from.
  std::vector<EventBinding> calls = bindings;
  for (const EventBinding& binding : calls) {
    // Read just before its own call, so a target that an earlier handler destroyed is skipped.
    Component* target = binding.target.get();
    if (!target || !binding.operation) continue;
    binding.operation->call(target, binding.passEventArgument ? eventArgument : binding.argument);
  }
}

void Event::addBinding(Component& target, std::string_view operation, Value argument) {
  const OperationInfo* op = target.type() ? target.type()->operation(operation) : nullptr;
  // An unknown operation name adds nothing and reports nothing, whereas decode throws.
  if (!op) return;
  bindings.push_back(EventBinding{Ref<Component>(target), op, std::move(argument), false});
}

void Codec<Event>::decode(const Value& v, Event& out, RefResolver& r) {
  if (!v.isList()) throwKindMismatch("array of bindings", v);
  // Filled locally and moved to `out` at the end, so an error part-way leaves `out` as it was.
  Event event;
  for (std::size_t i = 0; i < v.asList().size(); ++i) {
    const Value& entry = v.asList()[i];
    try {
      if (!entry.isMap()) throwKindMismatch("binding {\"target\", \"component\", \"op\"}", entry);
      const Value* target = entry.find("target");
      const Value* typeName = entry.find("component");
      const Value* opName = entry.find("op");
      if (!target || !typeName || !opName || !typeName->isString() || !opName->isString())
        throw DataError("a binding needs \"target\", \"component\" and \"op\"");
      // Repacks the entry under the keys "ref" and "component" for decodeComponentTarget; the
      // predicate accepts every component type.
      Value ref = Value::Map{{"ref", *target}, {"component", *typeName}};
      Component* component = decodeComponentTarget(ref, r, [](const Component&) { return true; });
      const OperationInfo* op = component->type()->operation(opName->asString());
      if (!op)
        throw DataError(
            component->type()->name + " has no operation \"" + opName->asString() + "\"", "/op");
      const Value* argument = entry.find("arg");
      // Without "arg", an operation that takes an argument gets the event's value, and one of kind
      // None gets an empty Value.
      EventBinding binding{Ref<Component>(component), op, argument ? *argument : Value{},
                           argument == nullptr && op->arg != ArgKind::None};
      event.bindings.push_back(std::move(binding));
    } catch (const DataError& e) {
      // Adds the binding's index to the place of the error, counted from 0: the third entry is
      // "/2".
      throw e.within("/" + std::to_string(i));
    }
  }
  out = std::move(event);
}

Value Codec<Event>::encode(const Event& event) {
  Value::List list;
  for (const EventBinding& binding : event.bindings) {
    Component* target = binding.target.get();
    Value::Map entry;
    // A missing target is written as an empty Value instead of dropping the entry, so the list
    // keeps its length and order.
    entry["target"] = target ? target->gameObject().path() : Value{};
    entry["component"] = target && target->type() ? target->type()->name : Value{};
    entry["op"] = binding.operation ? binding.operation->name : Value{};
    // Leaving "arg" out is what makes decode set passEventArgument again.
    if (!binding.passEventArgument) entry["arg"] = binding.argument;
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace hs
