/*
 * Turns press and release calls into per-frame edges: setters change the held state at once and
 * queue an edge, and beginFrame() publishes the queue as that frame's pressed and released sets.
 */
#include "platform/engine/input.h"

#include <cmath>

namespace hs {

// Only a real change queues an edge, so repeated downs and a release without a press are ignored.
// A tap between two frames queues both edges, though the key is no longer held.
template <class Key>
void Input::Buttons<Key>::set(const Key& key, bool down) {
  if (down && held.insert(key).second) pendingPressed.insert(key);
  if (!down && held.erase(key)) pendingReleased.insert(key);
}

template <class Key>
void Input::Buttons<Key>::beginFrame() {
  pressed = std::move(pendingPressed);
  released = std::move(pendingReleased);
  // A moved-from set has unspecified contents, so it is emptied explicitly.
  pendingPressed.clear();
  pendingReleased.clear();
}

bool Input::getKey(std::string_view key) const {
  return keys_.held.contains(key);
}
bool Input::getKeyDown(std::string_view key) const {
  return keys_.pressed.contains(key);
}
bool Input::getKeyUp(std::string_view key) const {
  return keys_.released.contains(key);
}
bool Input::getMouseButton(int button) const {
  return mouse_.held.contains(button);
}
bool Input::getMouseButtonDown(int button) const {
  return mouse_.pressed.contains(button);
}
bool Input::getMouseButtonUp(int button) const {
  return mouse_.released.contains(button);
}
bool Input::mouseButtonTakenByUi(int button) const {
  return takenByUi_.contains(button);
}

float Input::getAxis(std::string_view axis) const {
  auto it = axes_.find(axis);
  return it == axes_.end() ? 0.0f : it->second;
}

void Input::setKey(std::string_view key, bool down) {
  keys_.set(std::string(key), down);
}
void Input::setMouseButton(int button, bool down) {
  mouse_.set(button, down);
  if (!down) takenByUi_.erase(button);
}
void Input::takeMouseButtonForUi(int button) {
  if (mouse_.held.contains(button)) takenByUi_.insert(button);
}
void Input::setAxis(std::string_view axis, float value) {
  axes_[std::string(axis)] = value;
}

void Input::setTilt(float degrees) {
  if (std::isfinite(degrees)) tilt_ = degrees;
}

void Input::beginFrame() {
  keys_.beginFrame();
  mouse_.beginFrame();
}

}  // namespace hs
