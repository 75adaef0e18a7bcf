// The mission screen: objective panel, pause and resume, the level-up and
// level-fail panels after a short delay, and the replay, home and next-level
// buttons (the next-level button advances the stored progress).
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

class playerPositionHoldar;
class TypeWritter;

class GamePlayUIController : public Component {
 public:
  // Found at start; not used further.
  Ref<playerPositionHoldar> _GameManagerScript;
  // Loading screens: activating one starts its load (menu, or this mission again).
  Ref<GameObject> LoadingPanelBack;
  Ref<GameObject> LoadingPanelCurrent;
  Ref<GameObject> PausePanel;
  Ref<GameObject> GamePlayPanel;
  Ref<GameObject> levelUpPanel;
  Ref<GameObject> levelFailedPanel;
  // The win panel's buttons, shown once the win text is typed out.
  std::vector<Ref<GameObject>> LevelUpButtons;
  Ref<GameObject> LevelObjectPanel;
  std::vector<std::string> LevelObjectiveTxts;
  Ref<Text> LevelObejctiveText;
  // Shown when the player acknowledges the objective.
  Ref<GameObject> LevelContainer;
  std::vector<std::string> LevelCompleteText;
  Ref<Text> LevelUpText;
  std::vector<std::string> LevelFailText_Grenad;
  std::vector<std::string> LevelFailText_Mines;
  std::vector<std::string> LevelFailText_Time;
  std::vector<std::string> LevelFailTexts;
  Ref<Text> LevelFailText;
  // The mission being played, read at start.
  int LevelNumber = 0;
  // Set at start.
  static inline Ref<GamePlayUIController> share;
  // Causes of a loss; TimeOut is set by the countdown, the others by scene objects.
  bool MineExploded = false;
  bool TimeOut = false;
  bool gernadeKill = false;
  bool IsRewardReady = false;
  Ref<TypeWritter> _TypeWritter;
  // Latches of the two outcomes: the first one wins for the rest of the mission.
  bool LevelUpp = false;
  bool LevelFaill = false;

  void start() override;

  void StartLevelObective();
  void ObjectstartBtnClikck();
  void PauseBtnClick();
  void ResumeBtnClick();
  void ReplayBtnClick();
  void HomeBtClick();
  void NextLevelButton();
  // Advances the stored level number and the current difficulty's unlock counter.
  void UnlockNextLevelMethod();
  void LevelUpMethod();
  void LevelFailMethod();
  // Start the win and lose routines.
  void LevelUpDelay();
  void LevelFailDelay();
  void LevelUPPanelActive();
  void LevelFailPanelActive();
  void LevelFailInstructionText();
  void ComplementTextLevelComplete() {}

  static void reflect(TypeBuilder<GamePlayUIController>& t);

 private:
  Routine levelUpRoutine();
  Routine levelFailRoutine();
  // Points the typewriter at `label` and types `text` into it anew.
  void typeOutcome(const Ref<Text>& label, const std::string& text);
  bool typingCompleted() const;
  void setTypingCompleted(bool completed);
  void raiseUnlockCounter(std::string_view counterKey, int nextDifficulty);

  // The outcome labels' texts as the scene sets them, typed out when a panel opens.
  std::string winText_;
  std::string failText_;
};

}  // namespace hs::game
