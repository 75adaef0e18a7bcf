/*
 * Runs the bot through a list of goals and keeps one Attempt for each that ended, in order. step()
 * lets the bot act once and collects its result; endGoal() prints and stores it, advances next_
 * and hands over the following goal. next_ therefore equals the number of stored attempts, and
 * reaching goals_.size() means the campaign is over. playGoal() wraps a single goal in a Campaign
 * limited by frames instead of seconds.
 */
#include "app/autoplay/campaign.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <sstream>

namespace hs::app::autoplay {

namespace {

constexpr int kDrivingLevels = 10;
constexpr int kMissionsPerDifficulty = 10;

}  // namespace

std::vector<Goal> wholeCampaign() {
  std::vector<Goal> goals;
  // Driving levels count from 0, while missions below count from 1.
  for (int level = 0; level < kDrivingLevels; ++level)
    goals.emplace_back(DrivingGoal{.level = level});
  for (int mission = 1; mission <= kMissionsPerDifficulty; ++mission)
    goals.emplace_back(MissionGoal{.difficulty = 0, .mission = mission});
  return goals;
}

std::string progressLine(const Attempt& attempt) {
  std::string line = fmt::format("autoplay: {} ({}, {}): {} after {:.1f} s of game time, cash {}",
                                 attempt.level, attempt.kind, attempt.vehicle,
                                 resultName(attempt.result), attempt.gameSeconds, attempt.cash);
  if (!attempt.detail.empty()) line += "; it was " + attempt.detail;
  return line;
}

Campaign::Campaign(Engine& engine, std::ostream& out, std::vector<Goal> goals, double goalSeconds)
    : engine_(engine),
      out_(out),
      bot_(engine),
      goals_(std::move(goals)),
      goalSeconds_(goalSeconds) {
  nextGoal();
}

void Campaign::nextGoal() {
  goalStart_ = engine_.time().unscaledTime();
  bot_.setGoal(next_ < goals_.size() ? std::optional<Goal>(goals_[next_]) : std::nullopt);
}

bool Campaign::step() {
  if (next_ >= goals_.size()) return false;
  bot_.step();
  std::optional<Attempt> ended = bot_.takeAttempt();
  // A result from this same step wins over the time limit.
  if (!ended && engine_.time().unscaledTime() - goalStart_ > goalSeconds_) ended = giveUpNow();
  if (ended) endGoal(std::move(*ended));
  return next_ < goals_.size();
}

Attempt Campaign::giveUpNow() {
  Attempt attempt = bot_.giveUp();
  attempt.detail = fmt::format("not ended after {:.0f} s; {}",
                               engine_.time().unscaledTime() - goalStart_, attempt.detail);
  return attempt;
}

void Campaign::giveUp() {
  if (next_ < goals_.size()) endGoal(giveUpNow());
}

// Prints its progress line and goes on to the next goal.
void Campaign::endGoal(Attempt attempt) {
  out_ << progressLine(attempt) << "\n" << std::flush;
  attempts_.push_back(std::move(attempt));
  ++next_;
  nextGoal();
}

bool Campaign::allWon() const {
  // The sizes are compared because all_of() is also true for an empty or unfinished list.
  return attempts_.size() == goals_.size() &&
         std::all_of(attempts_.begin(), attempts_.end(),
                     [](const Attempt& a) { return a.result == Result::Won; });
}

void Campaign::printTable() const {
  out_ << fmt::format("{:<11} {:<12} {:<16} {:>9} {:<6} {:>7}\n", "level", "kind", "vehicle",
                      "time (s)", "result", "cash");
  for (const Attempt& a : attempts_)
    out_ << fmt::format("{:<11} {:<12} {:<16} {:>9.1f} {:<6} {:>7}\n", a.level, a.kind, a.vehicle,
                        a.gameSeconds, resultName(a.result), a.cash);
}

std::string playGoal(Engine& engine, const Goal& goal, long frames,
                     const std::function<void()>& frame) {
  std::ostringstream lines;
  // No elapsed time exceeds infinity, so the frame count is the limit.
  Campaign campaign(engine, lines, {goal}, std::numeric_limits<double>::infinity());
  for (long i = 0; i < frames && campaign.step(); ++i)
    frame();
  // Does nothing if the goal has ended; otherwise it stores a lost attempt, so front() below has
  // one to return.
  campaign.giveUp();
  return campaign.allWon() ? "" : progressLine(campaign.attempts().front());
}

}  // namespace hs::app::autoplay
