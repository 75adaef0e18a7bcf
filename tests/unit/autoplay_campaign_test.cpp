// The bot's reports on the shipped level scene when a level is not won: what
// it was doing, where, and why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/autoplay/campaign.h"
#include "app/registration.h"
#include "game/driving/player_position_manager.h"
#include "game/driving/truck_switch_manager.h"
#include "tests/unit/engine_test_support.h"

namespace hs::app::autoplay {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class AutoplayCampaignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerAllTypes();
    engine_ = std::make_unique<Engine>(EngineConfig{.dataDir = dir_});
    engine_->scenes().loadBuildList();
    game::PlayerPositionManager::currentLevel = 0;
    game::TruckSwitchManager::SELECTED_TRUCK = 0;
    engine_->scenes().loadSceneNow(*engine_->scenes().findInBuildList("Main"));
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  std::string playLevelOne(double seconds) {
    return playGoal(*engine_, DrivingGoal{.level = 0}, static_cast<long>(seconds * 60),
                    [this] { engine_->frame(); });
  }

  std::filesystem::path dir_ = test::freshTempDir("autoplay");
  std::unique_ptr<Engine> engine_;
};

TEST_F(AutoplayCampaignTest, ALevelNotWonInTimeIsGivenUpWithWhatTheBotWasDoingAndWhere) {
  std::string failure = playLevelOne(12);
  // It has not seen the shop, so the vehicle goes by its slot.
  EXPECT_THAT(failure, StartsWith("autoplay: level 1 (parking, vehicle 1): lost after "));
  EXPECT_THAT(failure, HasSubstr("; it was not ended after 12 s; driving to \"P"));
  EXPECT_THAT(failure, HasSubstr(" of 3), at ("));
  EXPECT_THAT(failure, HasSubstr(" km/h, trailer "));
}

TEST_F(AutoplayCampaignTest, ALevelWithoutARouteIsLostSayingSo) {
  engine_->destroy(*engine_->findByPath("Levels/Level0/AutoplayRoute"));
  engine_->frame();
  EXPECT_THAT(playLevelOne(30), HasSubstr("; it was no AutoplayRoute in Levels/Level0"));
}

}  // namespace
}  // namespace hs::app::autoplay
