// Shows the entries of `sets` one at a time, each for `waitTime` seconds of
// game time, round and round.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace hs::game {

class arrowCortine : public Component {
 public:
  std::vector<Ref<GameObject>> sets;
  float waitTime = 0;
  // The entry shown next.
  int index = 0;

  void start() override;

  static void reflect(TypeBuilder<arrowCortine>& t) {
    t.field("sets", &arrowCortine::sets)
        .field("waitTime", &arrowCortine::waitTime)
        .field("index", &arrowCortine::index);
  }

 private:
  Routine cycle();
  void showOnly(int shown);
};

}  // namespace hs::game
