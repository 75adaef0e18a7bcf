/*
 * Notices when the level-complete panel becomes visible, fills it once, then scales its stars each
 * frame. The change from hidden to shown makes lateUpdate call fill and stamp shownAt_, from which
 * animateStars works out each star's age. The reward is the current balance minus the one noted in
 * start, so start has to run before the level pays out.
 */
#include "game/visuals/level_results.h"

#include <string>

#include "game/core/keys.h"
#include "game/core/show_hide.h"
#include "game/driving/time_manager.h"
#include "game/visuals/pop.h"

namespace hs::game {

namespace {

constexpr float kStarPeak = 1.5f;

}  // namespace

void LevelResults::reflect(TypeBuilder<LevelResults>& t) {
  t.field("panel", &LevelResults::panel)
      .field("stars", &LevelResults::stars)
      .field("earnedStar", &LevelResults::earnedStar)
      .field("missedStar", &LevelResults::missedStar)
      .field("timeText", &LevelResults::timeText)
      .field("rewardText", &LevelResults::rewardText)
      .field("starInterval", &LevelResults::starInterval)
      .field("popSeconds", &LevelResults::popSeconds);
}

void LevelResults::start() {
  startingCash_ = engine().store().getInt(keys::kPlayerCash);
}

int LevelResults::earnedStars() const {
  auto* clock = TimeManager::instance.get();
  return clock ? clock->givingStars() : 0;
}

void LevelResults::lateUpdate() {
  bool shown = panel && panel->activeInHierarchy();
  if (!shown) {
    // Re-arms the fill, so a panel that is hidden and shown again gets fresh texts and replays its
    // pops.
    filled_ = false;
    return;
  }
  double now = engine().time().unscaledTime();
  if (!filled_) {
    fill();
    filled_ = true;
    shownAt_ = now;
  }
  animateStars(now);
}

void LevelResults::fill() {
  // With 500 at the start and 650 now the label reads "+150"; a negative difference already
  // carries its minus sign.
  int earned = engine().store().getInt(keys::kPlayerCash) - startingCash_;
  setLabel(rewardText, (earned >= 0 ? "+" : "") + std::to_string(earned));
  if (auto* clock = TimeManager::instance.get())
    setLabel(timeText, clock->timeFormater(TimeManager::maxTime));
  int count = earnedStars();
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (auto* star = stars[i].get())
      star->sprite = static_cast<int>(i) < count ? earnedStar : missedStar;
}

void LevelResults::animateStars(double now) {
  for (std::size_t i = 0; i < stars.size(); ++i) {
    auto* star = stars[i].get();
    if (!star) continue;
    // Star i waits i times starInterval: at the default 0.3, the third star stays at scale 0 for
    // 0.6 seconds, then appears at 1.5 and eases to 1.
    float age = static_cast<float>(now - shownAt_) - starInterval * static_cast<float>(i);
    float scale = age < 0 ? 0.0f : popScale(age, popSeconds, kStarPeak);
    star->transform().setLocalScale(Vec3::one() * scale);
  }
}

}  // namespace hs::game
