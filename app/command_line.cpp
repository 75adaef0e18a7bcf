#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/check_data.h"
#include "app/play.h"
#include "app/prefs_command.h"
#include "app/scenario/runner.h"
#include "app/scenario/window.h"
#include "platform/ads/simulation.h"
#include "platform/engine/runtime.h"
#include "platform/engine/store.h"

namespace hs::app {

namespace {

// Rejects a --ad value that the ad simulation would not accept.
CLI::Validator adSettingValidator() {
  return CLI::Validator(
      [](std::string& assignment) -> std::string {
        ads::AdConfig scratch;
        try {
          ads::applyAdOverride(scratch, assignment);
        } catch (const DataError& e) {
          return e.what();
        }
        return {};
      },
      "", "ad setting");
}

}  // namespace

int runCommandLine(int argc, char** argv) {
  CLI::App cli{"haulstrike: a driving and commando-missions game"};
  cli.require_subcommand(0, 1);
  std::string dataDir, assetsDir;
  cli.add_option("--data-dir", dataDir, "Where saved settings live")->type_name("DIR");
  cli.add_option("--assets-dir", assetsDir, "The game's assets directory")->type_name("DIR");

  PlayOptions play;
  auto* playCommand = cli.add_subcommand("play", "Play the game (the default command)");
  for (CLI::App* app : {static_cast<CLI::App*>(&cli), playCommand}) {
    app->add_flag("--headless", play.headless, "No window: fixed frame time, deterministic");
    app->add_flag("--autoplay", play.autoplay,
                  "The bot plays the whole campaign (docs/autoplay.md)");
    app->add_option("--frames", play.frames, "Frames to run before quitting (headless or windowed)")
        ->check(CLI::NonNegativeNumber);
    app->add_option("--scene", play.scene, "Start in this scene of the build list");
    app->add_option("--frame-time", play.frameTime, "Headless frame length in seconds")
        ->check(CLI::Range(0.0001f, 1.0f));
    app->add_option("--seed", play.seed, "Seed of the random numbers");
    app->add_flag("--log", play.log, "Print the game's log");
    app->add_option("--ad", play.adOverrides, "One ad setting of assets/ads.json (repeatable)")
        ->type_name("KEY=VALUE")
        ->check(adSettingValidator());
    app->add_flag("--ad-report", play.adReport, "Print the ad report when the game ends");
  }

  ScenarioOptions scenario;
  std::vector<std::string> scenarioFiles;
  auto* scenarioCommand =
      cli.add_subcommand("run-scenario", "Run scenario scripts (headless unless --windowed)");
  scenarioCommand->add_option("files", scenarioFiles, "Scenario files (.scn)")->required();
  scenarioCommand->add_flag("--log", scenario.logEcho, "Print the game's log as it runs");
  scenarioCommand->add_option("--frame-time", scenario.frameTime, "Frame length in seconds")
      ->check(CLI::Range(0.0001f, 1.0f));
  bool windowed = false;
  scenarioCommand->add_flag("--windowed", windowed, "Draw the frames in a desktop window");

  auto* checkCommand = cli.add_subcommand("check-data", "Load and validate every scene and asset");

  std::vector<std::string> prefsArgs;
  auto* prefsCommand =
      cli.add_subcommand("prefs", "Inspect the saved-settings store: get|set|dump");
  prefsCommand->allow_extras();
  prefsCommand->prefix_command();

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = cli.exit(e);
    return code == 0 ? 0 : 2;
  }

  std::filesystem::path assets =
      assetsDir.empty() ? defaultAssetsDirectory() : std::filesystem::path(assetsDir);
  std::filesystem::path data = resolveDataDirectory(
      dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(dataDir));
  if (*scenarioCommand) {
    scenario.assetsDir = assets;
    std::unique_ptr<scenario::ScenarioWindow> window;
    if (windowed && !(window = scenario::openScenarioWindow(std::cerr))) return 1;
    scenario.window = window.get();
    return runScenarioFiles(scenarioFiles, scenario, std::cout);
  }
  if (*checkCommand) return runCheckData(assets, std::cout, std::cerr);
  if (*prefsCommand) return runPrefsCommand(prefsCommand->remaining(), data, std::cout, std::cerr);
  ads::setAdOverrides(play.adOverrides);
  play.assetsDir = assets;
  play.dataDir = data;
  return runPlay(play, std::cout, std::cerr);
}

}  // namespace hs::app
