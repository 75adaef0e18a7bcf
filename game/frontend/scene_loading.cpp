/*
 * Moves the game from scene to scene, either directly or through a background load with a progress
 * bar. The splash and the navigation buttons call loadScene with a name or a build index. The two
 * loaders start a routine that keeps the load operation in a member: LoadingManager reads it from
 * update, while laodingScene drives its bar inside the routine itself.
 */
#include "game/frontend/scene_loading.h"

#include "game/core/show_hide.h"
#include "game/frontend/game_links.h"

namespace hs::game {

void SplashManager::start() {
  // The string matches the operation name that reflect registers for startGame.
  invoke("startGame", kSplashSeconds);
}

void SplashManager::startGame() {
  engine().scenes().loadScene("startMenu");
}

void LoadNextLevel::start() {
  engine().scenes().loadScene(kStartMenuIndex);
}

void LoadingManager::reflect(TypeBuilder<LoadingManager>& t) {
  t.field("loadingText", &LoadingManager::loadingText)
      .field("LevelName", &LoadingManager::LevelName)
      .field("fill", &LoadingManager::fill)
      .op("startLoading", &LoadingManager::startLoading)
      .op("READY", &LoadingManager::READY)
      .op("ActivateScene", &LoadingManager::ActivateScene);
}

void LoadingManager::start() {
  startLoading();
  showSceneBanner();
}

void LoadingManager::startLoading() {
  startRoutine(loadLevel());
}

Routine LoadingManager::loadLevel() {
  asyncOper = engine().scenes().loadSceneAsync(LevelName);
  if (!asyncOper) co_return;
  asyncOper->allowSceneActivation = false;
  // The wait also ends when the operation is gone or has failed, so a failed load does not keep
  // the routine waiting.
  co_await waitUntil([this] { return !asyncOper || asyncOper->isDone() || asyncOper->error(); });
}

void LoadingManager::update() {
  // Stays idle until loadLevel has obtained an operation, and for good if none could be started.
  if (!asyncOper) return;
  if (auto* bar = fill.get()) bar->setFillAmount(asyncOper->progress());
  if (asyncOper->progress() > kReadyProgress) READY();
  ActivateScene();
}

void LoadingManager::READY() {
  setLabel(loadingText, "BE READY");
}

void LoadingManager::ActivateScene() {
  if (asyncOper) asyncOper->allowSceneActivation = true;
}

void laodingScene::reflect(TypeBuilder<laodingScene>& t) {
  t.field("_LoadingBar", &laodingScene::_LoadingBar)
      .field("LoadingSceneIndex", &laodingScene::LoadingSceneIndex);
}

void laodingScene::start() {
  startRoutine(loadScene());
}

Routine laodingScene::loadScene() {
  engine().log().info("Code over Loading");
  engine().log().info("No error over");
  AsyOp = engine().scenes().loadSceneAsync(LoadingSceneIndex);
  if (!AsyOp) co_return;
  // Holds the scene switch, so the load stops at kHeldProgress until completeWhenHeld releases it.
  AsyOp->allowSceneActivation = false;
  while (!AsyOp->isDone()) {
    if (auto* bar = _LoadingBar.get()) bar->setFillAmount(AsyOp->progress());
    completeWhenHeld();
    co_await nextFrame();
  }
  completeWhenHeld();
}

// Needs a non-null AsyOp, which loadScene checks before the first call. At progress 0.6 nothing
// happens and the bar keeps its 0.6; at exactly 0.9 the bar jumps to full and the switch is
// allowed.
void laodingScene::completeWhenHeld() {
  if (AsyOp->progress() != kHeldProgress) return;
  if (auto* bar = _LoadingBar.get()) bar->setFillAmount(1);
  AsyOp->allowSceneActivation = true;
}

void loadNextScene::reflect(TypeBuilder<loadNextScene>& t) {
  t.field("DailyRewardPanel", &loadNextScene::DailyRewardPanel)
      .op("PlayBtnClick", &loadNextScene::PlayBtnClick)
      .op("BackBtnClick", &loadNextScene::BackBtnClick)
      .op("ShowDailyRewardPanel", &loadNextScene::ShowDailyRewardPanel)
      .op("RevealAchievement", &loadNextScene::RevealAchievement);
}

void loadNextScene::PlayBtnClick() {
  engine().scenes().loadScene(kShopIndex);
}

void loadNextScene::BackBtnClick() {
  engine().scenes().loadScene(kStartMenuIndex);
}

void loadNextScene::ShowDailyRewardPanel() {
  setShown(DailyRewardPanel, true);
}

}  // namespace hs::game
