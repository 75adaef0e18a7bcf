// Moving between scenes: the splash, the start-up forwarder, the two loaders
// with progress bars and the navigation buttons by build index.
#pragma once

#include <memory>
#include <string>

#include "platform/engine.h"

namespace hs::game {

// Build indices of the scene list that the front end relies on.
inline constexpr int kStartMenuIndex = 1;
inline constexpr int kShopIndex = 2;

// Waits 4 s of game time, then opens the main menu.
class SplashManager : public Component {
 public:
  static constexpr float kSplashSeconds = 4;

  void start() override;
  void startGame();

  static void reflect(TypeBuilder<SplashManager>& t) {
    t.op("startGame", &SplashManager::startGame);
  }
};

// Loads build index 1 at once.
class LoadNextLevel : public Component {
 public:
  void start() override;
};

// Loads `LevelName` in the background with a progress bar, "BE READY" and the
// ad hub's banner.
class LoadingManager : public Component {
 public:
  static constexpr float kReadyProgress = 0.8f;

  Ref<Text> loadingText;
  std::string LevelName;
  Ref<Image> fill;
  std::shared_ptr<AsyncOperation> asyncOper;

  void start() override;
  void update() override;

  void startLoading();
  void READY();
  void ActivateScene();

  static void reflect(TypeBuilder<LoadingManager>& t);

 private:
  Routine loadLevel();
};

// Loads a build index with a progress bar and holds the switch until the load
// reaches its final stage.
class laodingScene : public Component {
 public:
  // Where a held background load stops.
  static constexpr float kHeldProgress = 0.9f;

  std::shared_ptr<AsyncOperation> AsyOp;
  Ref<Image> _LoadingBar;
  int LoadingSceneIndex = 0;

  void start() override;

  static void reflect(TypeBuilder<laodingScene>& t);

 private:
  Routine loadScene();
  void completeWhenHeld();
};

// Navigation buttons by build index and the daily-reward panel.
class loadNextScene : public Component {
 public:
  Ref<GameObject> DailyRewardPanel;

  void PlayBtnClick();
  void BackBtnClick();
  void ShowDailyRewardPanel();
  void RevealAchievement(int) {}

  static void reflect(TypeBuilder<loadNextScene>& t);
};

}  // namespace hs::game
