// The scenario runner's calls into the UI widgets and the physics service,
// kept together so that a change in those interfaces is fixed in one place.
// Each call fails (throws Failure) with a plain reason when it cannot act.
#pragma once

#include <string>
#include <vector>

#include "app/scenario/session.h"

namespace hs::app::scenario {

// Presses the object's Button; refused unless it is enabled, interactable and
// active in hierarchy.
void pressButton(GameObject& object);
// Holds a HoldButton down (refused as a press is) until releaseButton lets go.
void holdButton(GameObject& object);
// Lets go of the object's HoldButton or SteeringWheel; never refused.
void releaseButton(GameObject& object);
// Takes the object's SteeringWheel with the pointer at `pointerAngle` (refused
// as a press is); dragWheel moves that pointer (nothing while not held).
void grabWheel(GameObject& object, float pointerAngle);
void dragWheel(GameObject& object, float pointerAngle);
// Set the widget's value the way a player would, firing its bindings; refused
// like a press.
void setDropdownValue(GameObject& object, int index);
void setSliderValue(GameObject& object, float value);
void setScrollbarValue(GameObject& object, float value);
void setToggleValue(GameObject& object, bool on);

// The text of the object's Text label; fails when it has none.
std::string labelText(const GameObject& object);
// Whether the object's AudioSource is playing; fails when it has none.
bool audioPlaying(const GameObject& object);
// How often the object's AudioSource started a sound (play and one-shots).
int audioPlayCount(const GameObject& object);
// Each ear's gain of the object's AudioSource heard by the scene's AudioListener, before its
// volume (1 and 1 for a 2D sound or without a listener).
StereoGain audioHeard(const GameObject& object);
// A bool parameter of the object's Animator; fails when it has none.
bool animatorBool(const GameObject& object, const std::string& parameter);
// The speed in km/h of the object's VehicleController, else of its Rigidbody.
float speedKmh(const GameObject& object);
// The ad events the mediation was asked for; fails when there is no mediation.
const std::vector<int>& adEventsReceived(Engine& engine);

// Scripted trigger contacts: the mover's collider enters the volume's trigger
// collider at the next fixed step, stays while it is in, exits after exitTrigger.
void enterTrigger(Engine& engine, GameObject& mover, GameObject& volume);
void exitTrigger(Engine& engine, GameObject& mover, GameObject& volume);
// onCollisionEnter on both objects at the next fixed step.
void raiseCollision(Engine& engine, GameObject& a, GameObject& b);

// Scripted ad outcomes on the engine's ad simulation. Targets are "network"
// or "network.format" (admob.interstitial); an empty target is any open ad.
void checkAdTarget(const std::string& target);
void checkAdSetting(const std::string& assignment);
void scriptAdLoad(Engine& engine, const std::string& target, bool fill, const std::string& message);
enum class AdAction { Finish, Skip, Close, Abort, Click };
// `deliveries` 2 sends each callback of the ending twice (`ads duplicate`).
void actOnAd(Engine& engine, const std::string& target, AdAction action, int deliveries = 1);
void setAdSetting(Engine& engine, const std::string& assignment);

}  // namespace hs::app::scenario
