// The one registry of reflected types: fields, operations and static fields of
// components, data assets and plain records. The same tables serve the scene
// loader, button and dropdown bindings, delayed calls by name, animation events
// and the scenario runner.
//
//   struct TimeManager : Component {
//     static void reflect(TypeBuilder<TimeManager>& t) {
//       t.field("timeText", &TimeManager::timeText)
//        .op("timeDownSound", &TimeManager::timeDownSound)
//        .staticField("maxTime", &TimeManager::maxTime);
//     }
//   };
//   registry.component<TimeManager>("TimeManager");
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/value.h"

namespace hs {

class Asset;

// Bad data: a value of the wrong kind, an unknown name, a missing target.
// `pointer` is the JSON pointer of the offending value, relative to where the
// codec was handed the value; callers prefix their own path.
class DataError : public std::runtime_error {
 public:
  DataError(std::string message, std::string pointer = "")
      : std::runtime_error(std::move(message)), pointer_(std::move(pointer)) {}
  const std::string& pointer() const { return pointer_; }
  DataError within(const std::string& prefix) const { return {what(), prefix + pointer_}; }

 private:
  std::string pointer_;
};

// Turns reference values into objects while a scene or asset is loaded, or
// while the scenario runner sets a field.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  // The object named by `id` (a scene id, or an object path at run time).
  virtual GameObject* object(const std::string& id) = 0;
  // The asset stored at `path` under assets/, loaded once.
  virtual Asset* asset(const std::string& path) = 0;
};

// One entry of an enum's name table: see enumEntries().
struct EnumEntry {
  std::string_view name;
  int value;
};

// An operation called by name, with no or one argument.
enum class ArgKind { None, Int, Float, String, Bool };

struct FieldInfo {
  std::string name;
  std::string typeName;
  std::function<void(void* owner, const Value&, RefResolver&)> assign;
  std::function<Value(const void* owner)> read;
};

// `call` returns the operation's result when it is a reflected type (bool,
// int, float, string, enum…), else null.
struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<Value(void* owner, const Value& argument)> call;
};

// A static operation of a class: any number of int, float, string or bool
// arguments; the result as for OperationInfo.
struct StaticOperationInfo {
  std::string name;
  std::vector<ArgKind> args;
  std::function<Value(std::span<const Value> arguments)> call;
};

struct StaticInfo {
  std::string name;
  std::string typeName;
  std::function<void(const Value&, RefResolver&)> assign;
  std::function<Value()> read;
};

enum class TypeKind { Component, Asset, Record };

struct TypeInfo {
  std::string name;
  TypeKind kind = TypeKind::Component;
  std::type_index type = typeid(void);
  std::uint32_t hooks = 0;
  std::function<std::unique_ptr<Object>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::vector<StaticInfo> statics;
  std::vector<StaticOperationInfo> staticOperations;

  const FieldInfo* field(std::string_view name) const;
  const OperationInfo* operation(std::string_view name) const;
  const StaticInfo* staticField(std::string_view name) const;
  const StaticOperationInfo* staticOperation(std::string_view name) const;
};

// Converts between C++ values and dynamic values. Specialised below for every
// supported field type.
template <class T, class = void>
struct Codec;

template <class T>
concept Reflectable = requires {
  Codec<T>::decode;
};

template <class Owner>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class Base, class M>
  requires std::is_base_of_v<Base, Owner> TypeBuilder& field(std::string name, M Base::*member) {
    info_.fields.push_back(FieldInfo{std::move(name), Codec<M>::name(),
                                     [member](void* owner, const Value& v, RefResolver& r) {
                                       Codec<M>::decode(v, static_cast<Owner*>(owner)->*member, r);
                                     },
                                     [member](const void* owner) {
                                       return Codec<M>::encode(
                                           static_cast<const Owner*>(owner)->*member);
                                     }});
    return *this;
  }

  template <class Base, class R>
  requires std::is_base_of_v<Base, Owner> TypeBuilder& op(std::string name, R (Base::*fn)()) {
    info_.operations.push_back(
        OperationInfo{std::move(name), ArgKind::None, [fn](void* owner, const Value&) {
                        return resultOf([&] { return (static_cast<Owner*>(owner)->*fn)(); });
                      }});
    return *this;
  }

  template <class Base, class R, class A>
  requires std::is_base_of_v<Base, Owner> TypeBuilder& op(std::string name, R (Base::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.operations.push_back(
        OperationInfo{std::move(name), argKindOf<Arg>(), [fn](void* owner, const Value& argument) {
                        return resultOf([&] {
                          return (static_cast<Owner*>(owner)->*fn)(argumentAs<Arg>(argument));
                        });
                      }});
    return *this;
  }

  template <class R, class... A>
  TypeBuilder& staticOp(std::string name, R (*fn)(A...)) {
    info_.staticOperations.push_back(
        StaticOperationInfo{std::move(name),
                            {argKindOf<std::remove_cvref_t<A>>()...},
                            [fn](std::span<const Value> arguments) {
                              return callWith(fn, arguments, std::index_sequence_for<A...>{});
                            }});
    return *this;
  }

  template <class S>
  TypeBuilder& staticField(std::string name, S* address) {
    info_.statics.push_back(
        StaticInfo{std::move(name), Codec<S>::name(),
                   [address](const Value& v, RefResolver& r) { Codec<S>::decode(v, *address, r); },
                   [address]() { return Codec<S>::encode(*address); }});
    return *this;
  }

  // Copies the tables of a registered base type (fields of a base class).
  TypeBuilder& inherit(const TypeInfo& base) {
    info_.fields.insert(info_.fields.begin(), base.fields.begin(), base.fields.end());
    info_.operations.insert(info_.operations.begin(), base.operations.begin(),
                            base.operations.end());
    return *this;
  }

 private:
  template <class A>
  static constexpr ArgKind argKindOf() {
    if constexpr (std::is_same_v<A, bool>)
      return ArgKind::Bool;
    else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
      return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<A>)
      return ArgKind::Float;
    else {
      static_assert(std::is_same_v<A, std::string>,
                    "operation arguments: int, float, string, bool");
      return ArgKind::String;
    }
  }

  template <class A>
  static A argumentAs(const Value& v);

  // The value of `call()` when its type is reflected, else null.
  template <class Call>
  static Value resultOf(Call call) {
    using R = decltype(call());
    if constexpr (std::is_void_v<R>) {
      call();
      return {};
    } else if constexpr (Reflectable<std::remove_cvref_t<R>>) {
      return Codec<std::remove_cvref_t<R>>::encode(call());
    } else {
      call();
      return {};
    }
  }

  template <class R, class... A, std::size_t... I>
  static Value callWith(R (*fn)(A...), std::span<const Value> arguments,
                        std::index_sequence<I...>) {
    return resultOf([&] {
      return fn(
          argumentAs<std::remove_cvref_t<A>>(I < arguments.size() ? arguments[I] : Value{})...);
    });
  }

  TypeInfo& info_;
};

// Converts an operation's argument; a missing argument reads as the default.
Value coerceArgument(ArgKind kind, const Value& argument);

template <class Owner>
template <class A>
A TypeBuilder<Owner>::argumentAs(const Value& raw) {
  Value v = coerceArgument(argKindOf<A>(), raw);
  if constexpr (std::is_same_v<A, bool>)
    return v.asBool();
  else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
    return static_cast<A>(v.asInt());
  else if constexpr (std::is_floating_point_v<A>)
    return static_cast<A>(v.asNumber());
  else
    return v.asString();
}

class TypeRegistry {
 public:
  // The process-wide table; filled once at start-up by app/ and by tests.
  static TypeRegistry& global();

  // Registers a component type; T::reflect(TypeBuilder<T>&) is called when present.
  // Registering the same type again returns the existing entry.
  template <class T>
  TypeInfo& component(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    return add<T>(std::move(name), TypeKind::Component, hookMaskOf<T>());
  }
  // Registers a data asset type (loaded from JSON under assets/).
  template <class T>
  TypeInfo& asset(std::string name) {
    static_assert(std::is_base_of_v<Asset, T>);
    return add<T>(std::move(name), TypeKind::Asset, 0);
  }

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  std::vector<const TypeInfo*> all() const;

 private:
  template <class T>
  TypeInfo& add(std::string name, TypeKind kind, std::uint32_t hooks) {
    if (auto it = byType_.find(typeid(T)); it != byType_.end()) return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->kind = kind;
    info->type = typeid(T);
    info->hooks = hooks;
    if constexpr (std::is_default_constructible_v<T>)
      info->create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    if constexpr (requires(TypeBuilder<T> & b) { T::reflect(b); }) {
      TypeBuilder<T> builder(*info);
      T::reflect(builder);
    }
    return insert(std::move(info));
  }
  TypeInfo& insert(std::unique_ptr<TypeInfo> info);

  std::map<std::string, TypeInfo*, std::less<>> byName_;
  std::map<std::type_index, TypeInfo*> byType_;
  std::vector<std::unique_ptr<TypeInfo>> types_;
};

// ---- codecs -------------------------------------------------------------

[[noreturn]] void throwKindMismatch(const char* expected, const Value& got);

template <>
struct Codec<bool> {
  static const char* name() { return "bool"; }
  static void decode(const Value& v, bool& out, RefResolver&);
  static Value encode(bool v) { return v; }
};
template <>
struct Codec<int> {
  static const char* name() { return "int"; }
  static void decode(const Value& v, int& out, RefResolver&);
  static Value encode(int v) { return v; }
};
template <>
struct Codec<float> {
  static const char* name() { return "float"; }
  static void decode(const Value& v, float& out, RefResolver&);
  static Value encode(float v) { return v; }
};
template <>
struct Codec<double> {
  static const char* name() { return "float"; }
  static void decode(const Value& v, double& out, RefResolver&);
  static Value encode(double v) { return v; }
};
template <>
struct Codec<std::string> {
  static const char* name() { return "string"; }
  static void decode(const Value& v, std::string& out, RefResolver&);
  static Value encode(const std::string& v) { return v; }
};
template <>
struct Codec<Vec2> {
  static const char* name() { return "vector2"; }
  static void decode(const Value& v, Vec2& out, RefResolver&);
  static Value encode(Vec2 v);
};
template <>
struct Codec<Vec3> {
  static const char* name() { return "vector"; }
  static void decode(const Value& v, Vec3& out, RefResolver&);
  static Value encode(Vec3 v);
};
template <>
struct Codec<Quat> {
  static const char* name() { return "rotation"; }
  // Written as Euler angles in degrees [x, y, z].
  static void decode(const Value& v, Quat& out, RefResolver&);
  static Value encode(Quat v);
};
template <>
struct Codec<Color> {
  static const char* name() { return "colour"; }
  // Written as [r, g, b] or [r, g, b, a] in 0…1, or "#rrggbb" / "#rrggbbaa".
  static void decode(const Value& v, Color& out, RefResolver&);
  static Value encode(Color v);
};

// Enums: written by name or by value. The enum's names come from a function
// `std::span<const EnumEntry> enumEntries(E)` found next to the enum.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const char* name() { return "enum"; }
  static void decode(const Value& v, E& out, RefResolver&) {
    if (v.isInt()) {
      out = static_cast<E>(v.asInt());
      return;
    }
    if (!v.isString()) throwKindMismatch("enum name or number", v);
    for (const EnumEntry& entry : enumEntries(E{}))
      if (entry.name == v.asString()) {
        out = static_cast<E>(entry.value);
        return;
      }
    throw DataError("unknown enum name \"" + v.asString() + "\"");
  }
  static Value encode(E v) {
    for (const EnumEntry& entry : enumEntries(E{}))
      if (entry.value == static_cast<int>(v)) return std::string(entry.name);
    return static_cast<int>(v);
  }
};

// References: an object id ("truck"), or {"ref": id, "component": "Type"}
// for a component of a given type on it, or an asset path for asset types.
void decodeObjectRef(const Value& v, Ref<GameObject>& out, RefResolver& r);
Component* decodeComponentTarget(const Value& v, RefResolver& r,
                                 const std::function<bool(const Component&)>& fits);
Asset* decodeAssetTarget(const Value& v, RefResolver& r);
Value encodeObjectRef(const Object* target);

template <class T>
struct Codec<Ref<T>> {
  static const char* name() { return "reference"; }
  static void decode(const Value& v, Ref<T>& out, RefResolver& r) {
    if (v.isNull()) {
      out.reset();
    } else if constexpr (std::is_same_v<T, GameObject>) {
      decodeObjectRef(v, out, r);
    } else if constexpr (std::is_base_of_v<Component, T>) {
      Component* found = decodeComponentTarget(v, r, [](const Component& c) {
        if constexpr (std::is_same_v<T, Component>)
          return true;
        else
          return dynamic_cast<const T*>(&c) != nullptr;
      });
      out = dynamic_cast<T*>(found);
    } else {
      static_assert(std::is_base_of_v<Asset, T>,
                    "Ref fields point at objects, components or assets");
      Asset* asset = decodeAssetTarget(v, r);
      T* typed = dynamic_cast<T*>(asset);
      if (!typed) throw DataError("asset is not of the field's type");
      out = typed;
    }
  }
  static Value encode(const Ref<T>& v) { return encodeObjectRef(v.get()); }
};

template <class T>
struct Codec<std::vector<T>> {
  static std::string name() { return std::string("array of ") + Codec<T>::name(); }
  static void decode(const Value& v, std::vector<T>& out, RefResolver& r) {
    if (!v.isList()) throwKindMismatch("array", v);
    std::vector<T> items(v.asList().size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      try {
        if constexpr (std::is_same_v<T, bool>) {
          bool item = false;
          Codec<bool>::decode(v.asList()[i], item, r);
          items[i] = item;
        } else {
          Codec<T>::decode(v.asList()[i], items[i], r);
        }
      } catch (const DataError& e) {
        throw e.within("/" + std::to_string(i));
      }
    }
    out = std::move(items);
  }
  static Value encode(const std::vector<T>& items) {
    Value::List list;
    for (const auto& item : items)
      list.push_back(Codec<T>::encode(item));
    return list;
  }
};

// Plain records (`Vehicle`, `Weapon`, `AdSequence`): a struct with
// `static void reflect(TypeBuilder<T>&)` listing its fields, written as a map.
template <class T>
const TypeInfo& recordInfo() {
  static const TypeInfo info = [] {
    TypeInfo built;
    built.kind = TypeKind::Record;
    built.type = typeid(T);
    built.name = typeid(T).name();
    TypeBuilder<T> builder(built);
    T::reflect(builder);
    return built;
  }();
  return info;
}

void decodeRecord(const TypeInfo& info, const Value& v, void* out, RefResolver& r);
Value encodeRecord(const TypeInfo& info, const void* in);

template <class T>
    struct Codec < T,
    std::enable_if_t < std::is_class_v<T>&& requires(TypeBuilder<T>& b) {
  T::reflect(b);
} && !std::is_base_of_v < Object, T >>> {static const char * name(){return "record";
}  // namespace hs
static void decode(const Value& v, T& out, RefResolver& r) {
  decodeRecord(recordInfo<T>(), v, &out, r);
}
static Value encode(const T& in) {
  return encodeRecord(recordInfo<T>(), &in);
}
}
;

}  // namespace hs
