#include "app/autoplay/campaign.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <sstream>

#include "game/core/keys.h"

namespace hs::app::autoplay {

namespace {

constexpr int kDrivingLevels = 10;
constexpr int kMissionsPerDifficulty = 10;

}  // namespace

std::vector<Goal> wholeCampaign() {
  std::vector<Goal> goals;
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
  if (!ended && engine_.time().unscaledTime() - goalStart_ > goalSeconds_) {
    Attempt late;
    late.level = describe(goals_[next_]);
    late.kind = "-";
    late.vehicle = "-";
    late.gameSeconds = goalSeconds_;
    late.result = Result::Lost;
    late.cash = engine_.store().getInt(game::keys::kPlayerCash);
    late.detail = "given up, " + bot_.activity();
    ended = late;
  }
  if (!ended) return true;
  record(std::move(*ended));
  ++next_;
  nextGoal();
  return next_ < goals_.size();
}

void Campaign::record(Attempt attempt) {
  out_ << progressLine(attempt) << "\n" << std::flush;
  attempts_.push_back(std::move(attempt));
}

bool Campaign::allWon() const {
  return attempts_.size() == goals_.size() &&
         std::all_of(attempts_.begin(), attempts_.end(),
                     [](const Attempt& a) { return a.result == Result::Won; });
}

void Campaign::printTable() const {
  out_ << fmt::format("{:<22} {:<12} {:<10} {:>9} {:<6} {:>7}\n", "level", "kind", "vehicle",
                      "time (s)", "result", "cash");
  for (const Attempt& a : attempts_)
    out_ << fmt::format("{:<22} {:<12} {:<10} {:>9.1f} {:<6} {:>7}\n", a.level, a.kind, a.vehicle,
                        a.gameSeconds, resultName(a.result), a.cash);
}

}  // namespace hs::app::autoplay

namespace hs::app::autoplay {

std::string playGoal(Engine& engine, const Goal& goal, long frames,
                     const std::function<void()>& frame) {
  std::ostringstream lines;
  Campaign campaign(engine, lines, {goal}, std::numeric_limits<double>::infinity());
  for (long i = 0; i < frames && campaign.step(); ++i)
    frame();
  if (campaign.allWon()) return "";
  if (campaign.attempts().empty())
    return describe(goal) + " not ended; it was " + campaign.activity();
  return progressLine(campaign.attempts().front());
}

}  // namespace hs::app::autoplay
