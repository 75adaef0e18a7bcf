/*
 * Reduces the engine's state to one 64-bit number by feeding store, time, scene objects and static
 * fields as text into a running hash. stateHash fixes the order of the parts and the helpers the
 * order within them. That order belongs to the result: adding, dropping or moving a part changes
 * every hash, and recordings with an end hash then no longer match on replay.
 */
#include "app/record/state_hash.h"

#include <algorithm>
#include <cstdio>
#include <variant>

#include "platform/engine/reflection.h"

namespace hs::app {

namespace {

// FNV-1a over the state written out as text (floats in their shortest exact
// form, so equal text means equal bits).
class Fingerprint {
 public:
  void add(std::string_view text) {
    // The unsigned char keeps bytes from 0x80 up from being sign-extended, which would disturb the
    // upper bits of the hash.
    for (unsigned char c : text) {
      hash_ ^= c;
      hash_ *= 0x100000001b3ULL;
    }
    hash_ ^= 0xff;  // separator, so that "ab","c" differs from "a","bc"
    hash_ *= 0x100000001b3ULL;
  }
  void add(const std::string& text) { add(std::string_view(text)); }
  void add(const Value& value) { add(value.toText()); }
  void add(Vec3 v) { add(Value(Value::List{v.x, v.y, v.z})); }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void addStore(Fingerprint& print, const Store& store) {
  std::vector<StoreEntry> entries = store.entries();
  // Sorted by key so that the order in which entries were saved does not count.
  std::sort(entries.begin(), entries.end(),
            [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
  for (const StoreEntry& entry : entries) {
    print.add(entry.key);
    std::visit([&](const auto& value) { print.add(Value(value)); }, entry.value);
  }
}

void addObject(Fingerprint& print, const GameObject& object) {
  print.add(object.path());
  print.add(object.tag());
  print.add(Value(object.activeSelf()));
  const Transform& transform = object.transform();
  print.add(transform.localPosition());
  Quat rotation = transform.localRotation();
  print.add(Value(Value::List{rotation.x, rotation.y, rotation.z, rotation.w}));
  print.add(transform.localScale());
  for (const auto& component : object.components()) {
    // Comes before the type test, so a component without type information still adds its enabled
    // flag.
    print.add(Value(component->enabled()));
    const TypeInfo* type = component->type();
    if (!type) continue;
    print.add(type->name);
    for (const FieldInfo& field : type->fields) {
      // The name goes in with the value, so equal values swapped between fields give another hash.
      print.add(field.name);
      print.add(field.read(component.get()));
    }
  }
}

void addStatics(Fingerprint& print) {
  for (const TypeInfo* type : TypeRegistry::global().all())
    for (const StaticInfo& info : type->statics) {
      print.add(type->name + "." + info.name);
      print.add(info.read());
    }
}

}  // namespace

std::uint64_t stateHash(Engine& engine) {
  Fingerprint print;
  addStore(print, engine.store());
  const Time& time = engine.time();
  print.add(Value(static_cast<std::int64_t>(time.frameCount())));
  print.add(Value(time.time()));
  print.add(Value(time.unscaledTime()));
  print.add(Value(time.timeScale()));
  print.add(engine.scenes().activeScene().name());
  // Objects are not sorted: the order the engine visits them in is part of the hash.
  engine.forEachObject([&](GameObject& object) { addObject(print, object); });
  addStatics(print);
  return print.value();
}

std::string hashText(std::uint64_t hash) {
  // Sixteen digits and the terminator. Leading zeros are kept, so 0xab gives 00000000000000ab, the
  // length readRecording insists on.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace hs::app
