// The ad test panel: buttons that fire ad event indices 0–4 and drive the
// second Facebook manager.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class Adtesting : public Component {
 public:
  static void reflect(TypeBuilder<Adtesting>& t);

  void showAdmobInit();
  void showorvexInit();
  void showorvexReward();
  void showchartboostInit();
  void showchartboostreward();
  void FBINT();
  void FBREWADED();
  void BANNERshow();
  void BannerDis();

 private:
  void showSequence(int index);
};

}  // namespace hs::game
