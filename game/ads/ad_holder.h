// Ownership of Facebook ad objects that get replaced while on screen: a shown
// ad is kept alive until it closes, so its close (and, for a rewarded video,
// its completion) still arrives after a fresh ad of the same kind replaced it.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace hs::game {

template <class Ad>
class AdHolder {
 public:
  // Makes `next` the current ad; a current ad that is on screen is retired.
  void replace(std::unique_ptr<Ad>& current, std::unique_ptr<Ad> next) {
    if (current && current->isShowing()) retired_.push_back(std::move(current));
    current = std::move(next);
  }
  // Releases `ad`, the current one or a retired one.
  void release(std::unique_ptr<Ad>& current, const Ad* ad) {
    if (current.get() == ad) {
      current.reset();
      return;
    }
    std::erase_if(retired_, [ad](const std::unique_ptr<Ad>& r) { return r.get() == ad; });
  }
  void clear() { retired_.clear(); }

 private:
  std::vector<std::unique_ptr<Ad>> retired_;
};

}  // namespace hs::game
