// Level set-up: holds the driving level index for the whole game, moves the
// vehicle rig onto that level's spawn point and keeps only that level's props.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

class GameManager;

class PlayerPositionManager : public Component {
 public:
  Ref<GameManager> mGameManager;
  static inline Ref<PlayerPositionManager> instance;
  // One spawn point per level.
  std::vector<Ref<GameObject>> playerPositions;
  // One group of props per level.
  std::vector<Ref<GameObject>> levelItems;
  // Its first child is the vehicle rig that gets moved.
  Ref<GameObject> playerHolder;
  Ref<GameObject> blockOut;
  // The driving level index, 0-based; lives for the process, not stored.
  static inline int currentLevel = 0;
  bool testing = false;
  int num = 0;

  static void reflect(TypeBuilder<PlayerPositionManager>& t);

  void awake() override;
  void start() override;
  void checkData(std::vector<std::string>& problems) const override;

  void playerPosition();
  // Puts the rig on spawn point `num`, shows the vehicle and prunes the props of
  // other levels; hides every other spawn point. Out of range: only hides.
  void setPlayerPosition(int num);
  void showHideLevelItems(int num);
};

}  // namespace hs::game
