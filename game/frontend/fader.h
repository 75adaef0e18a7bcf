// A full-screen image that fades the view in from its colour or out to it, on
// game time.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class Fader : public Component {
 public:
  static inline Ref<Fader> _instance;

  Ref<Image> fadeImage;

  void start() override;

  void FadeIn(float Length);
  void FadeOut(float Length);

  static void reflect(TypeBuilder<Fader>& t);

 private:
  Routine fadeIn(float length);
  Routine fadeOut(float length);
  void setAlpha(float alpha);
};

}  // namespace hs::game
