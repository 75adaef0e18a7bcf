// Keyframed animation: clips of tracks (position, rotation, scale, active of
// the object or a child path) and events that call operations by name; the
// Animator runs a data-driven state machine of clips with bool parameters, the
// Animation player plays clips by name.
//
// assets/animators/door.json:
//   {"type": "AnimatorController", "fields": {
//     "defaultState": "closed", "parameters": ["open"],
//     "states": [{"name": "closed", "length": 1, "loop": true},
//                {"name": "open", "length": 0.5,
//                 "tracks": [{"path": "Leaf", "property": "rotation",
//                             "keys": [{"time": 0, "value": [0, 0, 0]},
//                                      {"time": 0.5, "value": [0, 90, 0]}]}],
//                 "events": [{"time": 0.5, "op": "doorOpened"}]}],
//     "transitions": [{"from": "closed", "to": "open", "parameter": "open", "value": true}]}}
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/object.h"
#include "platform/engine/reflection.h"

namespace hs {

enum class TrackProperty { Position, Rotation, Scale, Active };
std::span<const EnumEntry> enumEntries(TrackProperty);

struct AnimationKey {
  float time = 0;
  // Position, scale, or rotation as Euler degrees.
  Vec3 value;
  // For active tracks.
  bool active = true;

  static void reflect(TypeBuilder<AnimationKey>& t);
};

struct AnimationTrack {
  // "/"-separated child path from the animated object; "" for the object itself.
  std::string path;
  TrackProperty property = TrackProperty::Position;
  // In time order.
  std::vector<AnimationKey> keys;

  static void reflect(TypeBuilder<AnimationTrack>& t);
};

// Calls the operation `op` of the first component on the animated object that
// has one, with `arg` converted to the operation's argument type.
struct AnimationEvent {
  float time = 0;
  std::string op;
  std::string arg;

  static void reflect(TypeBuilder<AnimationEvent>& t);
};

struct AnimationClipData {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  template <class T>
  static void reflectClip(TypeBuilder<T>& t) {
    t.field("name", &AnimationClipData::name)
        .field("length", &AnimationClipData::length)
        .field("loop", &AnimationClipData::loop)
        .field("tracks", &AnimationClipData::tracks)
        .field("events", &AnimationClipData::events);
  }
  static void reflect(TypeBuilder<AnimationClipData>& t) { reflectClip(t); }
};

// A clip file for the legacy Animation player.
class AnimationClip : public Asset, public AnimationClipData {
 public:
  static void reflect(TypeBuilder<AnimationClip>& t) { reflectClip(t); }
};

// A switch to state `to` while bool `parameter` equals `value`; `from` is a
// state name, or "" for any state.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::string parameter;
  bool value = true;

  static void reflect(TypeBuilder<AnimatorTransition>& t);
};

class AnimatorController : public Asset {
 public:
  std::string defaultState;
  // Bool parameters, all false at start.
  std::vector<std::string> parameters;
  std::vector<AnimationClipData> states;
  std::vector<AnimatorTransition> transitions;

  static void reflect(TypeBuilder<AnimatorController>& t);

  const AnimationClipData* state(std::string_view name) const;
};

namespace detail {
// Plays one clip on an object: samples its tracks and fires its events as
// playback passes their times.
class ClipPlayback {
 public:
  void start(const AnimationClipData& clip, GameObject& object);
  void stop() { clip_ = nullptr; }
  // Moves playback on by `seconds` and applies the clip; events fire on `owner`'s object.
  void advance(float seconds, Component& owner);

  const AnimationClipData* clip() const { return clip_; }
  bool finished() const { return finished_; }
  float time() const { return time_; }

 private:
  void fireEvents(float from, float to, bool includeEnd, Component& owner);
  void apply();

  const AnimationClipData* clip_ = nullptr;
  std::vector<Ref<GameObject>> targets_;
  float time_ = 0;
  bool finished_ = false;
  std::uint64_t generation_ = 0;
};
}  // namespace detail

// Runs an AnimatorController: bool parameters, transitions on them and the
// current state's clip on scaled time (unscaled when `unscaledTime`). A
// disabled animator does not advance; enabling it starts the default state
// unless a state was played while it was off.
class Animator : public Component {
 public:
  Ref<AnimatorController> controller;
  float speed = 1;
  bool unscaledTime = false;

  static void reflect(TypeBuilder<Animator>& t);

  // An animator without a controller never plays: a scene must give it one.
  void checkData(std::vector<std::string>& problems) const override;
  // True when some state of the controller has an event calling `op`.
  bool callsOperation(std::string_view op) const;

  void onEnable() override;
  void onDisable() override;
  void update() override;

  void setBool(const std::string& parameter, bool value);
  bool getBool(const std::string& parameter) const;
  // Switches to `state` from its start; a state already playing goes on.
  void play(const std::string& state);
  // Name of the current state, "" before the first.
  const std::string& currentState() const { return currentState_; }
  float stateTime() const { return playback_.time(); }

 private:
  void enter(const AnimationClipData& state);
  void enterDefault();
  void followTransitions();

  std::map<std::string, bool, std::less<>> parameters_;
  std::string currentState_;
  detail::ClipPlayback playback_;
};

// The legacy player: clips by name, one playing at a time.
class Animation : public Component {
 public:
  std::vector<Ref<AnimationClip>> clips;
  // Played when the component is enabled; "" for none.
  std::string defaultClip;
  bool playAutomatically = true;

  static void reflect(TypeBuilder<Animation>& t);

  void onEnable() override;
  void update() override;

  // Starts the clip named `name` from its start; false when there is none.
  bool play(const std::string& name);
  void stop() { playback_.stop(); }
  bool isPlaying() const { return playback_.clip() && !playback_.finished(); }
  bool isPlaying(const std::string& name) const;

 private:
  detail::ClipPlayback playback_;
};

}  // namespace hs
