/*
 * Turns a page number or a drag into one scroll offset and writes it to the content's UiRect. A
 * drag moves the offset directly while update() stands aside; on release the nearest page becomes
 * the goal that update() slides to. Only setStartingPage() jumps there at once.
 */
#include "platform/scrollsnap.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui.h"

namespace hs {

void ScrollSnap::reflect(TypeBuilder<ScrollSnap>& t) {
  t.field("content", &ScrollSnap::content)
      .field("startingPage", &ScrollSnap::startingPage)
      .field("pageWidth", &ScrollSnap::pageWidth)
      .field("snapSpeed", &ScrollSnap::snapSpeed)
      .op("setStartingPage", &ScrollSnap::setStartingPage)
      .op("goToPage", &ScrollSnap::goToPage)
      .op("nextPage", &ScrollSnap::nextPage)
      .op("previousPage", &ScrollSnap::previousPage);
}

GameObject& ScrollSnap::pages() const {
  return content ? *content : gameObject();
}

int ScrollSnap::pageCount() const {
  return static_cast<int>(pages().childCount());
}

int ScrollSnap::clampPage(int page) const {
  // The inner max keeps the upper bound at 0 for an empty strip, since std::clamp needs low <=
  // high.
  return std::clamp(page, 0, std::max(pageCount() - 1, 0));
}

void ScrollSnap::start() {
  setStartingPage(startingPage);
}

void ScrollSnap::setStartingPage(int page) {
  startingPage = clampPage(page);
  currentPage_ = startingPage;
  offset_ = -static_cast<float>(currentPage_) * pageWidth;
  dragging_ = false;
  placeContent();
}

void ScrollSnap::goToPage(int page) {
  currentPage_ = clampPage(page);
  dragging_ = false;
}

void ScrollSnap::beginDrag() {
  dragging_ = true;
}

void ScrollSnap::drag(float deltaPixels) {
  if (!dragging_) return;
  float last = -static_cast<float>(std::max(pageCount() - 1, 0)) * pageWidth;
  offset_ = std::clamp(offset_ + deltaPixels, last, 0.0f);
  placeContent();
}

void ScrollSnap::endDrag() {
  if (!dragging_) return;
  dragging_ = false;
  // With pageWidth 300, an offset of -460 gives 1.53, so page 2; a width of 0 would divide by
  // zero.
  int nearest = pageWidth > 0 ? static_cast<int>(std::lround(-offset_ / pageWidth)) : 0;
  currentPage_ = clampPage(nearest);
}

void ScrollSnap::update() {
  if (dragging_) return;
  float goal = -static_cast<float>(currentPage_) * pageWidth;
  if (offset_ == goal) return;
  // Unscaled time keeps the strip sliding while the game is frozen.
  float step = snapSpeed * pageWidth * engine().time().unscaledDeltaTime();
  offset_ = moveTowards(offset_, goal, step);
  placeContent();
}

void ScrollSnap::placeContent() {
  auto* rect = pages().getComponent<UiRect>();
  if (!rect) return;
  // Captured once, so each placement is absolute and offsets never accumulate.
  if (!origin_) origin_ = rect->position.x;
  rect->position.x = *origin_ + offset_;
}

}  // namespace hs
