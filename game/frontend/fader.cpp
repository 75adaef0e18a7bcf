/*
 * Runs each fade as a routine that changes the image's alpha once per frame, from opaque to clear
 * or the reverse.
 */
#include "game/frontend/fader.h"

namespace hs::game {

void Fader::reflect(TypeBuilder<Fader>& t) {
  t.field("fadeImage", &Fader::fadeImage)
      .op("FadeIn", &Fader::FadeIn)
      .op("FadeOut", &Fader::FadeOut)
      .staticField("_instance", &Fader::_instance);
}

void Fader::start() {
  _instance = this;
}

void Fader::FadeIn(float Length) {
  startRoutine(fadeIn(Length));
}

void Fader::FadeOut(float Length) {
  startRoutine(fadeOut(Length));
}

void Fader::setAlpha(float alpha) {
  if (auto* image = fadeImage.get()) image->color.a = clamp01(alpha);
}

Routine Fader::fadeIn(float length) {
  engine().log().info("Code in fadein");
  for (float t = 0; t < length;) {
    t += engine().time().deltaTime();
    // The last step can overshoot, and setAlpha() clamps it: with length 1 and t at 1.02 this
    // gives -0.02, which becomes 0.
    setAlpha(1 - t / length);
    co_await nextFrame();
  }
  if (auto* image = fadeImage.get()) image->setEnabled(false);
}

Routine Fader::fadeOut(float length) {
  if (auto* image = fadeImage.get()) {
    image->gameObject().setActive(true);
    // A finished fadeIn() leaves the image disabled, so it has to be enabled again before it can
    // cover the view.
    image->setEnabled(true);
  }
  setAlpha(0);
  for (float t = 0; t < length;) {
    t += engine().time().deltaTime();
    setAlpha(t / length);
    co_await nextFrame();
  }
  // A fade of no length never enters the loop and must still end opaque.
  setAlpha(1);
}

}  // namespace hs::game
