/*
 * Carries out scenario commands on an object's components, the physics service and the ad
 * simulation, and reports what stands in the way as a Failure with a readable reason. Gestures
 * that start or set something go through usableWidget, which finds the component and then checks
 * that a player could use it. Releases, drags and most reads need only the component to exist,
 * whatever its enabled or active state. No state is kept here between calls, so a grab followed by
 * a drag relies on what the wheel itself remembers.
 */
#include "app/scenario/platform_calls.h"

#include "game/ads/ad_manager.h"
#include "platform/ads/simulation.h"
#include "platform/engine/audio.h"
#include "platform/vehicle.h"

namespace hs::app::scenario {

namespace {

// `typeName` serves only the message, so a caller that has already tried another component can
// name both, as releaseButton does.
template <class Widget>
Widget& widgetOf(const GameObject& object, const char* typeName) {
  Widget* widget = object.getComponent<Widget>();
  if (!widget) throw Failure(object.path() + " has no " + typeName);
  return *widget;
}

// Why a player could not use the widget, or "" when it can be used.
std::string refusal(const Component& widget, bool interactable) {
  // The first obstacle wins: a disabled widget on an inactive object is reported as inactive only.
  if (!widget.gameObject().activeInHierarchy()) return "it is not active in hierarchy";
  if (!widget.enabled()) return "it is disabled";
  if (!interactable) return "it is not interactable";
  return {};
}

// Works for widget types with an `interactable` member. A missing component fails before the
// refusal checks; a disabled Button gives "press PATH refused: it is disabled".
template <class Widget>
Widget& usableWidget(GameObject& object, const char* typeName, const char* action) {
  Widget& widget = widgetOf<Widget>(object, typeName);
  if (std::string reason = refusal(widget, widget.interactable); !reason.empty())
    throw Failure(std::string(action) + " " + object.path() + " refused: " + reason);
  return widget;
}

// The first collider that fits decides: if it is not live the call fails, without trying later
// ones. With `trigger` false any collider fits, a trigger included.
Collider& liveCollider(GameObject& object, bool trigger) {
  for (Collider* collider : object.getComponents<Collider>()) {
    if (trigger && !collider->isTrigger) continue;
    if (!collider->isLive())
      throw Failure("the collider of " + object.path() + " is not live (disabled or inactive)");
    return *collider;
  }
  throw Failure(object.path() + (trigger ? " has no trigger collider" : " has no collider"));
}

// An empty target becomes nullopt, which stands for any open ad; other text goes to the parser.
std::optional<ads::AdTarget> adTarget(const std::string& target) {
  if (target.empty()) return std::nullopt;
  return ads::parseAdTarget(target);
}

ads::AdEnding endingOf(AdAction action) {
  switch (action) {
    case AdAction::Skip:
      return ads::AdEnding::Skip;
    case AdAction::Close:
      return ads::AdEnding::Close;
    case AdAction::Abort:
      return ads::AdEnding::Abort;
    // Finish lands here. Click has no ending, and actOnAd handles it before calling this.
    default:
      return ads::AdEnding::Finish;
  }
}

}  // namespace

void pressButton(GameObject& object) {
  Button& button = usableWidget<Button>(object, "Button", "press");
  button.press();
}

void holdButton(GameObject& object) {
  usableWidget<HoldButton>(object, "HoldButton", "hold").hold();
}

void releaseButton(GameObject& object) {
  // A wheel takes precedence, so a HoldButton on the same object is not released. Skipping
  // usableWidget lets a script let go of a widget that was disabled while held.
  if (auto* wheel = object.getComponent<SteeringWheel>()) return wheel->release();
  widgetOf<HoldButton>(object, "HoldButton or SteeringWheel").release();
}

void grabWheel(GameObject& object, float pointerAngle) {
  usableWidget<SteeringWheel>(object, "SteeringWheel", "grab").grab(pointerAngle);
}

void dragWheel(GameObject& object, float pointerAngle) {
  widgetOf<SteeringWheel>(object, "SteeringWheel").drag(pointerAngle);
}

void setDropdownValue(GameObject& object, int index) {
  usableWidget<Dropdown>(object, "Dropdown", "set dropdown").setValue(index);
}

void setSliderValue(GameObject& object, float value) {
  usableWidget<Slider>(object, "Slider", "set slider").setValue(value);
}

void setScrollbarValue(GameObject& object, float value) {
  usableWidget<Scrollbar>(object, "Scrollbar", "set scrollbar").setValue(value);
}

void setToggleValue(GameObject& object, bool on) {
  usableWidget<Toggle>(object, "Toggle", "set toggle").setIsOn(on);
}

bool audioPlaying(const GameObject& object) {
  const auto* source = object.getComponent<AudioSource>();
  if (!source) throw Failure(object.path() + " has no AudioSource");
  return source->isPlaying();
}

// Adds both kinds of start: 2 plays and 3 one-shots give 5.
int audioPlayCount(const GameObject& object) {
  const auto& source = widgetOf<AudioSource>(object, "AudioSource");
  return source.playCount() + source.oneShotCount();
}

StereoGain audioHeard(const GameObject& object) {
  return widgetOf<AudioSource>(object, "AudioSource")
      .stereoGain(AudioListener::current(object.engine()));
}

bool animatorBool(const GameObject& object, const std::string& parameter) {
  return widgetOf<Animator>(object, "Animator").getBool(parameter);
}

float speedKmh(const GameObject& object) {
  // The vehicle's speed is returned unconverted; only the Rigidbody's velocity is scaled, so 10
  // m/s reads as 36.
  if (const auto* vehicle = object.getComponent<VehicleController>()) return vehicle->speed();
  constexpr float kKmhPerMetrePerSecond = 3.6f;
  return widgetOf<Rigidbody>(object, "VehicleController or Rigidbody").velocity.length() *
         kKmhPerMetrePerSecond;
}

// Falls back to a search of the engine's objects when no instance is set. The result refers to the
// manager's own list, so it must not outlive the manager.
const std::vector<int>& adEventsReceived(Engine& engine) {
  game::AdManager* mediation = game::AdManager::Instance.get();
  if (!mediation) mediation = engine.findObjectOfType<game::AdManager>();
  if (!mediation) throw Failure("there is no AdManager");
  return mediation->receivedEvents;
}

std::string labelText(const GameObject& object) {
  return widgetOf<Text>(object, "Text").text;
}

void enterTrigger(Engine& engine, GameObject& mover, GameObject& volume) {
  engine.physics().scriptTriggerEnter(liveCollider(mover, false), liveCollider(volume, true));
}

// Unlike enterTrigger, this does not require live colliders, so a contact can be ended after
// either object was deactivated.
void exitTrigger(Engine& engine, GameObject& mover, GameObject& volume) {
  Collider* moverCollider = mover.getComponent<Collider>();
  if (!moverCollider) throw Failure(mover.path() + " has no collider");
  for (Collider* collider : volume.getComponents<Collider>())
    if (collider->isTrigger) {
      engine.physics().scriptTriggerExit(*moverCollider, *collider);
      return;
    }
  throw Failure(volume.path() + " has no trigger collider");
}

void raiseCollision(Engine& engine, GameObject& a, GameObject& b) {
  engine.physics().raiseCollision(a, b);
}

// The parsed target is dropped; the call matters only for the error a bad one raises. An empty
// target passes unparsed.
void checkAdTarget(const std::string& target) {
  adTarget(target);
}

// Applies the assignment to a throwaway config, so a script can be checked without an engine and
// without changing its settings.
void checkAdSetting(const std::string& assignment) {
  ads::AdConfig scratch;
  ads::applyAdOverride(scratch, assignment);
}

// Parses the target directly, so an empty one does not mean any ad here.
void scriptAdLoad(Engine& engine, const std::string& target, bool fill,
                  const std::string& message) {
  ads::simulation(engine).scriptLoad(ads::parseAdTarget(target), fill, message);
}

// `deliveries` has no effect on a click. When nothing matches, the message names the target if one
// was given: "no open ad of admob.interstitial".
void actOnAd(Engine& engine, const std::string& target, AdAction action, int deliveries) {
  ads::AdSimulation& simulation = ads::simulation(engine);
  bool acted = action == AdAction::Click
                   ? simulation.click(adTarget(target))
                   : simulation.endOpenAd(adTarget(target), endingOf(action), deliveries);
  if (!acted)
    throw Failure(std::string(action == AdAction::Click ? "no open ad or banner" : "no open ad") +
                  (target.empty() ? "" : " of " + target));
}

void setAdSetting(Engine& engine, const std::string& assignment) {
  ads::simulation(engine).set(assignment);
}

}  // namespace hs::app::scenario
