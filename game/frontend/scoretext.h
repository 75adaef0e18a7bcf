// Shows the coins earned since the scene loaded.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class scoretext : public Component {
 public:
  Ref<Text> ScoreText;

  void update() override;

  static void reflect(TypeBuilder<scoretext>& t) { t.field("ScoreText", &scoretext::ScoreText); }
};

}  // namespace hs::game
