/*
 * Gives a marked target a separate marker object and keeps the two in step. MinimapMarker creates
 * the marker in start() and passes its own enabling, disabling and destruction on to it, while the
 * MinimapItem on the marker copies the target's position in lateUpdate().
 */
#include "platform/minimap.h"

namespace hs {

void Minimap::reflect(TypeBuilder<Minimap>& t) {
  t.field("target", &Minimap::target)
      .field("zoom", &Minimap::zoom)
      .field("rotateWithTarget", &Minimap::rotateWithTarget);
}

GameObject& Minimap::markTarget(GameObject& target, bool button) {
  GameObject& marker =
      target.engine().createObject(button ? kMinimapButtonItemName : kMinimapItemName);
  // Placed at once, so the marker is already in position before its first lateUpdate().
  marker.transform().setPosition(target.transform().position());
  auto& item = marker.addComponent<MinimapItem>();
  item.target = &target;
  item.button = button;
  return marker;
}

void MinimapCompass::reflect(TypeBuilder<MinimapCompass>& t) {
  t.field("target", &MinimapCompass::target);
}

float MinimapCompass::heading() const {
  return target ? target->transform().eulerAngles().y : 0.0f;
}

void MinimapMarker::reflect(TypeBuilder<MinimapMarker>& t) {
  t.field("button", &MinimapMarker::button).field("color", &MinimapMarker::color);
}

void MinimapMarker::start() {
  // An existing marker is kept, so a repeated start() adds no second one.
  if (!marker_) marker_ = &Minimap::markTarget(gameObject(), button);
}

void MinimapMarker::onEnable() {
  // Before start() has run there is no marker to switch on.
  if (marker_) marker_->setActive(true);
}

void MinimapMarker::onDisable() {
  if (marker_) marker_->setActive(false);
}

void MinimapMarker::onDestroy() {
  if (marker_) engine().destroy(*marker_);
}

void MinimapItem::reflect(TypeBuilder<MinimapItem>& t) {
  t.field("target", &MinimapItem::target).field("button", &MinimapItem::button);
}

void MinimapItem::lateUpdate() {
  if (!target) {
    engine().destroy(gameObject());
    return;
  }
  transform().setPosition(target->transform().position());
}

}  // namespace hs
