// Shows the coins owned.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class InAppCoins : public Component {
 public:
  Ref<Text> _CoinsCount;

  void update() override;

  static void reflect(TypeBuilder<InAppCoins>& t) {
    t.field("_CoinsCount", &InAppCoins::_CoinsCount);
  }
};

}  // namespace hs::game
