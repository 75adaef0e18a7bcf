// The star-rating dialog: a high enough rating leads to the store page.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

class rateUsManager : public Component {
 public:
  Ref<Texture> yellowStar;
  Ref<Texture> blackStar;
  // The star buttons in order; each shows its star on its image.
  std::vector<Ref<Image>> btns;
  // The lowest rating that leads to the store page.
  int yourLimit = 0;
  // The store page without the package identifier.
  std::string rateLink;
  int ratedStars = 0;
  bool press = false;

  void start() override;

  void rateUs(int star);
  void ok();
  void remindMeLater();

  static void reflect(TypeBuilder<rateUsManager>& t);

 private:
  void colourStars(int lastYellow);
  void hideDialog() { gameObject().setActive(false); }
};

}  // namespace hs::game
