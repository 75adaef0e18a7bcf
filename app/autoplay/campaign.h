// Plays a list of goals one after the other with the bot, prints a progress
// line as each ends and a table at the end (docs/autoplay.md).
#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "app/autoplay/bot.h"

namespace hs::app::autoplay {

// The whole campaign from a fresh store: the ten driving levels in order with
// the best vehicle it can have, then the ten easy missions.
std::vector<Goal> wholeCampaign();

class Campaign {
 public:
  // A goal not ended after `goalSeconds` of real game time (paused time
  // included) is given up as lost.
  Campaign(Engine& engine, std::ostream& out, std::vector<Goal> goals, double goalSeconds);

  // Before every frame; false once every goal has been played.
  bool step();
  const std::vector<Attempt>& attempts() const { return attempts_; }
  bool allWon() const;
  void printTable() const;
  // Ends the goal under way as lost, if any.
  void giveUp();

 private:
  void endGoal(Attempt attempt);
  Attempt giveUpNow();
  void nextGoal();

  Engine& engine_;
  std::ostream& out_;
  Bot bot_;
  std::vector<Goal> goals_;
  std::size_t next_ = 0;
  double goalSeconds_;
  double goalStart_ = 0;
  std::vector<Attempt> attempts_;
};

// One line per ended attempt, as the progress lines show it.
std::string progressLine(const Attempt& attempt);

// Plays one goal from the current screen for at most `frames` frames, each run
// by `frame`; returns "" when it was won, else what went wrong and where.
std::string playGoal(Engine& engine, const Goal& goal, long frames,
                     const std::function<void()>& frame);

}  // namespace hs::app::autoplay
