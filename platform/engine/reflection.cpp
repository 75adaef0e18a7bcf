/*
 * Converts dynamic values to C++ fields and back, driven by the tables that TypeBuilder fills.
 * When a record is read, decodeRecord finds the field for each key and calls its assign closure,
 * which runs the codec of the member's type; encodeRecord goes the other way through read. Codecs
 * report bad data by throwing DataError, and each enclosing level adds its part of the path.
 * References by component type use the global registry, so types must be registered before such
 * data is decoded.
 */
#include "platform/engine/reflection.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/engine/asset.h"

namespace hs {

// The first match wins. inherit() puts base fields in front, so a base field hides a later one of
// the same name. The result points into the vector and is valid only until fields changes.
const FieldInfo* TypeInfo::field(std::string_view wanted) const {
  for (const FieldInfo& f : fields)
    if (f.name == wanted) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view wanted) const {
  for (const OperationInfo& op : operations)
    if (op.name == wanted) return &op;
  return nullptr;
}

const StaticInfo* TypeInfo::staticField(std::string_view wanted) const {
  for (const StaticInfo& s : statics)
    if (s.name == wanted) return &s;
  return nullptr;
}

const StaticOperationInfo* TypeInfo::staticOperation(std::string_view wanted) const {
  for (const StaticOperationInfo& op : staticOperations)
    if (op.name == wanted) return &op;
  return nullptr;
}

// Built on the first call, so registration does not depend on the order in which static objects
// are initialised.
TypeRegistry& TypeRegistry::global() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::insert(std::unique_ptr<TypeInfo> info) {
  TypeInfo& stored = *info;
  // The maps hold plain pointers into objects owned by types_. They survive growth of that vector,
  // since only the unique_ptrs move. A second type under a used name takes over the name; the
  // first is then found by type only.
  byName_[stored.name] = &stored;
  byType_[stored.type] = &stored;
  types_.push_back(std::move(info));
  return stored;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
  std::vector<const TypeInfo*> out;
  for (const auto& t : types_)
    out.push_back(t.get());
  return out;
}

const TypeInfo* findRegisteredType(const std::type_info& type) {
  // Sees the global registry only; a type registered just in another TypeRegistry gives nullptr.
  return TypeRegistry::global().find(std::type_index(type));
}

// ---- operation arguments ---------------------------------------------------

Value coerceArgument(ArgKind kind, const Value& argument) {
  // Unlike the codecs, this falls back to a default instead of throwing on a kind it cannot
  // convert: the text "7" gives 0 for Int and false for Bool.
  switch (kind) {
    case ArgKind::None:
      return {};
    case ArgKind::Bool:
      if (argument.isBool()) return argument;
      if (argument.isNumber()) return argument.asNumber() != 0;
      return false;
    case ArgKind::Int:
      if (argument.isInt()) return argument;
      // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
      if (argument.isNumber()) return static_cast<std::int64_t>(argument.asNumber());
      if (argument.isBool()) return argument.asBool() ? 1 : 0;
      return 0;
    case ArgKind::Float:
      if (argument.isNumber()) return argument.asNumber();
      return 0.0;
    case ArgKind::String:
      if (argument.isString()) return argument;
      if (argument.isNull()) return std::string();
      return argument.toText();
  }
  return {};
}

// ---- scalar codecs ---------------------------------------------------------

void throwKindMismatch(const char* expected, const Value& got) {
  // The error starts with an empty pointer; the records and arrays around the value fill it in
  // through within().
  throw DataError(std::string("expected ") + expected + ", got " + got.kindName() + " " +
                  got.toText());
}

void Codec<bool>::decode(const Value& v, bool& out, RefResolver&) {
  if (!v.isBool()) throwKindMismatch("bool", v);
  out = v.asBool();
}

void Codec<int>::decode(const Value& v, int& out, RefResolver&) {
  if (!v.isNumber()) throwKindMismatch("int", v);
  double d = v.asNumber();
  // Accepts 3.0 but not 3.5. NaN fails here too, as it differs from itself; infinity passes and is
  // stopped by the range check.
  if (d != std::floor(d)) throwKindMismatch("int", v);
  // Must come before the cast, which is undefined for a double outside the range of int, such as
  // 3e9.
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
    throw DataError("int out of range: " + v.toText());
  out = static_cast<int>(d);
}

void Codec<float>::decode(const Value& v, float& out, RefResolver&) {
  if (!v.isNumber()) throwKindMismatch("number", v);
  out = static_cast<float>(v.asNumber());
}

void Codec<double>::decode(const Value& v, double& out, RefResolver&) {
  if (!v.isNumber()) throwKindMismatch("number", v);
  out = v.asNumber();
}

void Codec<std::string>::decode(const Value& v, std::string& out, RefResolver&) {
  if (!v.isString()) throwKindMismatch("string", v);
  out = v.asString();
}

static std::vector<float> numbers(const Value& v, std::size_t minCount, std::size_t maxCount,
                                  const char* expected) {
  // Both bounds are inclusive. A bad item is reported with the whole list, so the message shows
  // the complete value.
  if (!v.isList() || v.asList().size() < minCount || v.asList().size() > maxCount)
    throwKindMismatch(expected, v);
  std::vector<float> out;
  for (const Value& item : v.asList()) {
    if (!item.isNumber()) throwKindMismatch(expected, v);
    out.push_back(static_cast<float>(item.asNumber()));
  }
  return out;
}

void Codec<Vec2>::decode(const Value& v, Vec2& out, RefResolver&) {
  auto n = numbers(v, 2, 2, "[x, y]");
  out = {n[0], n[1]};
}
Value Codec<Vec2>::encode(Vec2 v) {
  return Value::List{v.x, v.y};
}

void Codec<Vec3>::decode(const Value& v, Vec3& out, RefResolver&) {
  auto n = numbers(v, 3, 3, "[x, y, z]");
  out = {n[0], n[1], n[2]};
}
Value Codec<Vec3>::encode(Vec3 v) {
  return Value::List{v.x, v.y, v.z};
}

void Codec<Quat>::decode(const Value& v, Quat& out, RefResolver&) {
  auto n = numbers(v, 3, 3, "Euler angles [x, y, z]");
  out = Quat::euler(n[0], n[1], n[2]);
}
Value Codec<Quat>::encode(Quat v) {
  // Several angle triples describe one rotation, so the angles written may differ from those once
  // read.
  return Codec<Vec3>::encode(v.eulerAngles());
}

static bool parseHexColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Alpha starts at 255, so the short form is opaque: "#ff8000" fills three channels with 255, 128
  // and 0 and gives about (1, 0.502, 0, 1).
  unsigned channels[4] = {0, 0, 0, 255};
  // Runs three times for 7 characters and four times for 9, reading two digits after the '#' each
  // time.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    unsigned value = 0;
    if (std::sscanf(text.c_str() + 1 + i * 2, "%2x", &value) != 1) return false;
    channels[i] = value;
  }
  out = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
  return true;
}

void Codec<Color>::decode(const Value& v, Color& out, RefResolver&) {
  if (v.isString()) {
    if (!parseHexColor(v.asString(), out)) throwKindMismatch("colour", v);
    return;
  }
  // List channels are stored as given, neither divided by 255 nor clamped; a missing alpha becomes
  // 1.
  auto n = numbers(v, 3, 4, "colour [r, g, b(, a)]");
  out = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}
Value Codec<Color>::encode(Color v) {
  return Value::List{v.r, v.g, v.b, v.a};
}

// ---- references ------------------------------------------------------------

static const std::string& referenceId(const Value& v) {
  // The id is returned by reference, so v has to outlive its use.
  if (v.isString()) return v.asString();
  if (const Value* id = v.find("ref"); id && id->isString()) return id->asString();
  throwKindMismatch("reference (id string or {\"ref\": id})", v);
}

static GameObject& referencedObject(const Value& v, RefResolver& r) {
  const std::string& id = referenceId(v);
  GameObject* object = r.object(id);
  if (!object) throw DataError("reference to unknown object \"" + id + "\"");
  return *object;
}

void decodeObjectRef(const Value& v, Ref<GameObject>& out, RefResolver& r) {
  out = &referencedObject(v, r);
}

Component* decodeComponentTarget(const Value& v, RefResolver& r,
                                 const std::function<bool(const Component&)>& fits) {
  GameObject& object = referencedObject(v, r);
  const Value* typeName = v.find("component");
  // A named type must match a component's registered type exactly; a derived type does not count.
  // If that component does not suit the field, this throws rather than trying others.
  if (typeName && typeName->isString()) {
    const TypeInfo* wanted = TypeRegistry::global().find(typeName->asString());
    if (!wanted) throw DataError("unknown component type \"" + typeName->asString() + "\"");
    for (const auto& component : object.components())
      if (component->type() == wanted) {
        if (!fits(*component)) throw DataError(wanted->name + " does not fit the field's type");
        return component.get();
      }
    throw DataError("object \"" + object.name() + "\" has no " + wanted->name);
  }
  // With no type named, component order decides: a Ref<Collider> gets the first collider of any
  // shape on the object.
  for (const auto& component : object.components())
    if (fits(*component)) return component.get();
  throw DataError("object \"" + object.name() + "\" has no component of the field's type");
}

Asset* decodeAssetTarget(const Value& v, RefResolver& r) {
  const Value* path = v.isString() ? &v : v.find("asset");
  if (!path || !path->isString()) throwKindMismatch("asset path", v);
  // The asset's type is not checked here; Codec<Ref<T>> casts the result and throws if the cast
  // gives null.
  return r.asset(path->asString());
}

Value encodeObjectRef(const Object* target) {
  // Codec<Ref<T>> reads null as an empty reference, so an unset field survives a round trip.
  if (!target) return {};
  // Writes the object's path, not its scene id, so reading it back needs a resolver that accepts
  // paths.
  if (auto* object = dynamic_cast<const GameObject*>(target)) return object->path();
  if (auto* component = dynamic_cast<const Component*>(target)) {
    Value::Map ref{{"ref", component->gameObject().path()}};
    if (component->type()) ref["component"] = component->type()->name;
    return ref;
  }
  if (auto* asset = dynamic_cast<const Asset*>(target)) return Value::Map{{"asset", asset->path()}};
  return {};
}

// ---- records -----------------------------------------------------------------

void decodeRecord(const TypeInfo& info, const Value& v, void* out, RefResolver& r) {
  if (!v.isMap()) throwKindMismatch("object", v);
  // Walks the keys of the data, not the fields, so a field that is absent keeps its current value.
  // Fields assigned before an error stay changed.
  for (const auto& [name, value] : v.asMap()) {
    const FieldInfo* field = info.field(name);
    if (!field) throw DataError("unknown field \"" + name + "\"", "/" + name);
    try {
      // out is cast to the owner type unchecked, so it must point to an object of the type info
      // describes.
      field->assign(out, value, r);
    } catch (const DataError& e) {
      // Builds the path from the inside out: a bad "mass" in element 2 of "weapons" goes from
      // "/mass" to "/2/mass" in the vector codec, then to "/weapons/2/mass" here.
      throw e.within("/" + name);
    }
  }
}

Value encodeRecord(const TypeInfo& info, const void* in) {
  Value::Map map;
  // Every listed field is written, including those still at their defaults.
  for (const FieldInfo& field : info.fields)
    map[field.name] = field.read(in);
  return map;
}

}  // namespace hs
