/*
 * Samples keyframe tracks onto objects and fires timed events that call reflected operations by
 * name. Both components drive a ClipPlayback, which resolves a clip's targets once in start() and
 * then, on every advance(), writes the pose and fires the events of the time stepped over. Event
 * handlers can re-enter and start or stop a clip in mid-step, so the playback carries a generation
 * count that its loops recheck after such calls. The Animator picks clips through states and
 * transitions and keeps currentState_ in step with the playing clip; the Animation player starts
 * clips directly.
 */
#include "platform/engine/animation.h"

#include <algorithm>
#include <charconv>

#include "platform/engine/runtime.h"

namespace hs {

namespace {

// Spellings used for `property` in clip data. A new TrackProperty needs an entry here and a case
// in applyTrack().
constexpr EnumEntry kTrackProperties[] = {
    {"position", static_cast<int>(TrackProperty::Position)},
    {"rotation", static_cast<int>(TrackProperty::Rotation)},
    {"scale", static_cast<int>(TrackProperty::Scale)},
    {"active", static_cast<int>(TrackProperty::Active)},
};

// Index of the last key at or before `time` (0 when time is before the first).
std::size_t keyBefore(const std::vector<AnimationKey>& keys, float time) {
  // Finds the first key later than `time` and steps back one, so the keys must be sorted. Of
  // several keys at the same time the last wins, which lets two such keys make a sudden jump.
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const AnimationKey& key) { return t < key.time; });
  return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin() - 1);
}

void applyTrack(const AnimationTrack& track, GameObject& target, float time) {
  if (track.keys.empty()) return;
  std::size_t i = keyBefore(track.keys, time);
  const AnimationKey& a = track.keys[i];
  // At the last key `b` is `a` itself, so the span is 0 and the last value holds. Before the first
  // key the clamp holds the first value. For the door's keys at 0 and 0.5, time 0.25 gives t =
  // 0.5, half of the 90 degree turn.
  const AnimationKey& b = track.keys[std::min(i + 1, track.keys.size() - 1)];
  float span = b.time - a.time;
  float t = span > 0 ? clamp01((time - a.time) / span) : 0.0f;
  Transform& transform = target.transform();
  switch (track.property) {
    case TrackProperty::Position:
      transform.setLocalPosition(lerp(a.value, b.value, t));
      break;
    case TrackProperty::Rotation:
      transform.setLocalRotation(slerp(Quat::euler(a.value), Quat::euler(b.value), t));
      break;
    case TrackProperty::Scale:
      transform.setLocalScale(lerp(a.value, b.value, t));
      break;
    case TrackProperty::Active:
      // Activity is stepped, not blended: the earlier key's flag holds until the next key.
      // setActive() is called on a change only, not on every sample.
      if (target.activeSelf() != a.active) target.setActive(a.active);
      break;
  }
}

// An event's written argument as the value its operation takes.
Value eventArgument(ArgKind kind, const std::string& text) {
  switch (kind) {
    case ArgKind::None:
      return {};
    case ArgKind::String:
      return text;
    case ArgKind::Bool:
      return text == "true" || text == "1";
    case ArgKind::Int: {
      int parsed = 0;
      // On text that is no number, or one out of range, from_chars leaves `parsed` at 0; trailing
      // text is ignored, so "12x" gives 12.
      std::from_chars(text.data(), text.data() + text.size(), parsed);
      return parsed;
    }
    case ArgKind::Float: {
      float parsed = 0;
      std::from_chars(text.data(), text.data() + text.size(), parsed);
      return parsed;
    }
  }
  return {};
}

// Only the first component with the operation gets the call, so component order decides between
// several.
void callEvent(const AnimationEvent& event, GameObject& object) {
  for (const auto& component : object.components()) {
    const TypeInfo* type = component->type();
    const OperationInfo* op = type ? type->operation(event.op) : nullptr;
    if (!op) continue;
    op->call(component.get(), eventArgument(op->arg, event.arg));
    return;
  }
  object.engine().log().warning("animation event \"" + event.op + "\" has no receiver on \"" +
                                object.path() + "\"");
}

}  // namespace

std::span<const EnumEntry> enumEntries(TrackProperty) {
  return kTrackProperties;
}

void AnimationKey::reflect(TypeBuilder<AnimationKey>& t) {
  t.field("time", &AnimationKey::time)
      .field("value", &AnimationKey::value)
      .field("active", &AnimationKey::active);
}

void AnimationTrack::reflect(TypeBuilder<AnimationTrack>& t) {
  t.field("path", &AnimationTrack::path)
      .field("property", &AnimationTrack::property)
      .field("keys", &AnimationTrack::keys);
}

void AnimationEvent::reflect(TypeBuilder<AnimationEvent>& t) {
  t.field("time", &AnimationEvent::time)
      .field("op", &AnimationEvent::op)
      .field("arg", &AnimationEvent::arg);
}

void AnimatorTransition::reflect(TypeBuilder<AnimatorTransition>& t) {
  t.field("from", &AnimatorTransition::from)
      .field("to", &AnimatorTransition::to)
      .field("parameter", &AnimatorTransition::parameter)
      .field("value", &AnimatorTransition::value);
}

void AnimatorController::reflect(TypeBuilder<AnimatorController>& t) {
  t.field("defaultState", &AnimatorController::defaultState)
      .field("parameters", &AnimatorController::parameters)
      .field("states", &AnimatorController::states)
      .field("transitions", &AnimatorController::transitions);
}

// Names should be unique, as the first match wins. The pointer leads into `states`, so that vector
// must not change while a playback holds it.
const AnimationClipData* AnimatorController::state(std::string_view name) const {
  for (const AnimationClipData& candidate : states)
    if (candidate.name == name) return &candidate;
  return nullptr;
}

// ---- playback ----------------------------------------------------------------

namespace detail {

// Keeps a pointer to the clip, which must outlive the playback. Child paths are looked up only
// here, so a child added or renamed later is not picked up until the next start. The pose at time
// 0 is applied at once, while events at 0 wait for the first advance().
void ClipPlayback::start(const AnimationClipData& clip, GameObject& object) {
  clip_ = &clip;
  time_ = 0;
  finished_ = false;
  ++generation_;
  targets_.clear();
  for (const AnimationTrack& track : clip.tracks)
    targets_.emplace_back(track.path.empty() ? &object : object.findChild(track.path));
  apply();
}

void ClipPlayback::advance(float seconds, Component& owner) {
  if (!clip_ || finished_ || seconds <= 0) return;
  const std::uint64_t generation = generation_;
  const float length = std::max(clip_->length, 0.0f);
  float from = time_;
  float to = time_ + seconds;
  // A looping clip of zero length is played as a one-shot, since the wrapping loop below would
  // never end on it.
  if (!clip_->loop || length <= 0) {
    if (to >= length) {
      to = length;
      finished_ = true;
    }
    // The pose is written before the events fire, so handlers see the object where the step ends.
    // The clip stays set after finishing, with finished_ blocking further steps.
    time_ = to;
    apply();
    fireEvents(from, to, finished_, owner);
    return;
  }
  // A long step wraps once per whole clip; every pass fires that lap's events.
  while (to >= length) {
    // With length 1, a step of 0.5 from 0.8 fires events in [0.8, 1), then leaves 0.3 to play from
    // 0. Tracks are sampled once, at the final time, not per lap.
    time_ = 0;
    fireEvents(from, length, false, owner);
    // The rest of the step belongs to the old clip, so it is dropped if a handler started or
    // stopped one. stop() leaves the generation alone, hence the second test.
    if (generation != generation_ || !clip_) return;
    from = 0;
    to -= length;
  }
  time_ = to;
  apply();
  fireEvents(from, to, false, owner);
}

void ClipPlayback::fireEvents(float from, float to, bool includeEnd, Component& owner) {
  const std::uint64_t generation = generation_;
  const AnimationClipData* clip = clip_;
  for (const AnimationEvent& event : clip->events) {
    // The range is half open: an event exactly at `to` waits for the next step, which begins
    // there, and so fires once. A finishing step has no successor and includes its end, as the
    // door's event at 0.5 needs. Events fire in list order, not sorted by time.
    bool inside = event.time >= from && (event.time < to || (includeEnd && event.time <= to));
    if (!inside) continue;
    callEvent(event, owner.gameObject());
    // The event may have switched the state or turned the animation off.
    if (generation != generation_ || clip_ != clip || !owner.isLive()) return;
  }
}

void ClipPlayback::apply() {
  // targets_ runs parallel to the clip's tracks. A track whose target is null is skipped without a
  // warning.
  for (std::size_t i = 0; i < clip_->tracks.size(); ++i)
    if (GameObject* target = targets_[i].get()) applyTrack(clip_->tracks[i], *target, time_);
}

}  // namespace detail

// ---- Animator ----------------------------------------------------------------

void Animator::reflect(TypeBuilder<Animator>& t) {
  t.field("controller", &Animator::controller)
      .field("speed", &Animator::speed)
      .field("unscaledTime", &Animator::unscaledTime)
      .field("currentState", &Animator::currentState_)
      .op("play", &Animator::play);
}

void Animator::onEnable() {
  if (!playback_.clip()) enterDefault();
}

void Animator::checkData(std::vector<std::string>& problems) const {
  if (!controller) problems.push_back("controller is not set: the animator never plays");
}

bool Animator::callsOperation(std::string_view op) const {
  if (!controller) return false;
  return std::ranges::any_of(controller->states, [op](const AnimationClipData& state) {
    return std::ranges::any_of(state.events,
                               [op](const AnimationEvent& event) { return event.op == op; });
  });
}

void Animator::enterDefault() {
  if (!controller) return;
  if (const AnimationClipData* state = controller->state(controller->defaultState)) enter(*state);
}

// Clearing the state makes the next enable begin at the default one. Bool parameters keep their
// values.
void Animator::onDisable() {
  playback_.stop();
  currentState_.clear();
}

void Animator::update() {
  if (!controller) return;
  // A state name written from outside (scene data, scripts) is played like play().
  if (!currentState_.empty() && (!playback_.clip() || playback_.clip()->name != currentState_))
    play(currentState_);
  if (!playback_.clip()) enterDefault();
  const Time& time = engine().time();
  float seconds = (unscaledTime ? time.unscaledDeltaTime() : time.deltaTime()) * speed;
  // With time stopped or speed at 0 or below, transitions wait too, though a state name written
  // from outside has already been taken up above.
  if (seconds <= 0) return;
  followTransitions();
  playback_.advance(seconds, *this);
}

// Names are not checked against the controller's list. The value is read at the next update that
// follows transitions, so a flip back before then goes unnoticed.
void Animator::setBool(const std::string& parameter, bool value) {
  parameters_[parameter] = value;
}

bool Animator::getBool(const std::string& parameter) const {
  auto it = parameters_.find(parameter);
  return it != parameters_.end() && it->second;
}

void Animator::play(const std::string& state) {
  if (playback_.clip() && playback_.clip()->name == state) return;
  const AnimationClipData* found = controller ? controller->state(state) : nullptr;
  if (!found) {
    // The warning must precede the assignment, because update() may pass currentState_ itself as
    // `state`. Restoring the playing clip's name then keeps update() from retrying the unknown
    // name every frame.
    engine().log().warning("animator on \"" + gameObject().path() + "\" has no state \"" + state +
                           "\"");
    currentState_ = playback_.clip() ? playback_.clip()->name : std::string();
    return;
  }
  enter(*found);
}

void Animator::enter(const AnimationClipData& state) {
  currentState_ = state.name;
  playback_.start(state, gameObject());
}

// List order is priority, and at most one transition is taken per update. A parameter never set
// reads as false, so a transition waiting for false can fire at once.
void Animator::followTransitions() {
  for (const AnimatorTransition& transition : controller->transitions) {
    if (!transition.from.empty() && transition.from != currentState_) continue;
    // Without the test on `to`, an any-state transition into the current state would keep matching
    // and block those listed after it.
    if (transition.to == currentState_ || getBool(transition.parameter) != transition.value)
      continue;
    play(transition.to);
    return;
  }
}

// ---- Animation -----------------------------------------------------------------

void Animation::reflect(TypeBuilder<Animation>& t) {
  t.field("clips", &Animation::clips)
      .field("defaultClip", &Animation::defaultClip)
      .field("playAutomatically", &Animation::playAutomatically)
      .op("play", &Animation::play)
      .op("stop", &Animation::stop);
}

// There is no matching stop on disable: without a default clip to start, an unfinished clip is
// still set when the component is enabled again.
void Animation::onEnable() {
  if (playAutomatically && !defaultClip.empty()) play(defaultClip);
}

void Animation::update() {
  playback_.advance(engine().time().deltaTime(), *this);
}

// Unlike Animator::play(), this restarts a clip that is already playing. An unknown name leaves
// the current clip running.
bool Animation::play(const std::string& name) {
  for (const Ref<AnimationClip>& clip : clips)
    if (clip && clip->name == name) {
      playback_.start(*clip, gameObject());
      return true;
    }
  engine().log().warning("animation on \"" + gameObject().path() + "\" has no clip \"" + name +
                         "\"");
  return false;
}

bool Animation::isPlaying(const std::string& name) const {
  return isPlaying() && playback_.clip()->name == name;
}

}  // namespace hs
