// A horizontal strip of pages (the child buttons of its content) that snaps to
// the nearest page when a drag ends.
#pragma once

#include <optional>

#include "platform/engine.h"

namespace hs {

class ScrollSnap : public Component {
 public:
  // Holds the pages as children; empty: this object.
  Ref<GameObject> content;
  // The page shown at start; clamped to the pages that exist.
  int startingPage = 0;
  // Distance between two pages, in reference pixels.
  float pageWidth = 300;
  // How fast the strip slides to its page, in pages per second.
  float snapSpeed = 8;

  static void reflect(TypeBuilder<ScrollSnap>& t);

  void start() override;
  void update() override;

  int pageCount() const;
  int currentPage() const { return currentPage_; }
  // Shows `page` at once (clamped); setting the starting page after start does the same.
  void setStartingPage(int page);
  // Slides to `page` (clamped).
  void goToPage(int page);
  void nextPage() { goToPage(currentPage_ + 1); }
  void previousPage() { goToPage(currentPage_ - 1); }

  // A drag by the player: the strip follows, and snaps to the nearest page on release.
  void beginDrag();
  void drag(float deltaPixels);
  void endDrag();
  // Scroll offset of the content from where it stood, in pixels (page n at -n × pageWidth).
  float offset() const { return offset_; }
  bool dragging() const { return dragging_; }

 private:
  GameObject& pages() const;
  int clampPage(int page) const;
  void placeContent();

  int currentPage_ = 0;
  float offset_ = 0;
  // The content's x before the strip first moved it: page 0's place.
  std::optional<float> origin_;
  bool dragging_ = false;
};

}  // namespace hs
