/*
 * Turns the argument list into one call of a command's run function and passes that function's
 * exit code back. Validators check the texts while CLI11 parses, so the code after the parse
 * converts them without testing again. The play options are bound twice, to the program itself and
 * to the play subcommand, and both write the same PlayOptions, so the word "play" may be left out.
 * After the parse the commands are tested one by one, and what matches none of them falls through
 * to play.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <string_view>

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
  // CLI11 takes an empty string from a validator as "valid" and anything else as the message of
  // the usage error.
  return CLI::Validator(
      [](std::string& assignment) -> std::string {
        // The setting is tried on a throwaway config, because here only the error counts; the
        // accepted texts are handed over after the parse by setAdOverrides.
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

// A whole number of frames, 0 or more.
CLI::Validator frameCountValidator() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        // from_chars leaves the number alone when it fails, so it starts at -1, a value the test
        // below refuses as well.
        long long frames = -1;
        const char* end = text.data() + text.size();
        auto [stop, error] = std::from_chars(text.data(), end, frames);
        // An empty text and a number too big for long long give an error code, "12x" stops before
        // its end and "-5" is negative. What passes therefore fits the std::stoll that later reads
        // the --state-hash value.
        if (error != std::errc() || stop != end || frames < 0)
          return "expected a whole number of frames, 0 or more, got \"" + text + "\"";
        return {};
      },
      "", "frame count");
}

// Both ends are allowed. The error text below spells the bounds out, so it has to change along
// with them.
constexpr float kShortestFrame = 0.0001f, kLongestFrame = 1.0f;

// A frame length in seconds, from kShortestFrame to kLongestFrame.
CLI::Validator frameTimeValidator() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        float seconds = 0;
        const char* end = text.data() + text.size();
        auto [stop, error] = std::from_chars(text.data(), end, seconds);
        // from_chars also reads "inf" and "nan". A NaN compares false with both bounds and would
        // slip through the range test, hence isfinite.
        if (error != std::errc() || stop != end || !std::isfinite(seconds) ||
            seconds < kShortestFrame || seconds > kLongestFrame)
          return "expected seconds from 0.0001 to 1, got \"" + text + "\"";
        return {};
      },
      "", "frame time");
}

// The usage message of --window repeats these four numbers as text.
constexpr WindowSize kSmallestWindow{320, 240}, kLargestWindow{7680, 4320};

// WIDTHxHEIGHT in points, each within kSmallestWindow..kLargestWindow.
std::optional<WindowSize> parseWindowSize(std::string_view text) {
  WindowSize size;
  const char* end = text.data() + text.size();
  // In "1280x720" the first number stops at the 'x', and the second is read from the character
  // after it up to the end of the text.
  auto [cross, widthError] = std::from_chars(text.data(), end, size.width);
  // The end is tested before the character is read: for "1280" alone, cross points past the last
  // digit.
  if (widthError != std::errc() || cross == end || *cross != 'x') return std::nullopt;
  auto [stop, heightError] = std::from_chars(cross + 1, end, size.height);
  if (heightError != std::errc() || stop != end) return std::nullopt;
  // Each side is tested by itself and the bounds are included: 320x240 passes, while 300x900 fails
  // by its width alone.
  if (size.width < kSmallestWindow.width || size.width > kLargestWindow.width ||
      size.height < kSmallestWindow.height || size.height > kLargestWindow.height)
    return std::nullopt;
  return size;
}

// --window WIDTHxHEIGHT: the size the desktop window opens at.
CLI::Option* addWindowOption(CLI::App& app, WindowSize& size) {
  // CLI11 runs the check before the callback, so the optional is known to hold a size when it is
  // dereferenced. Without the option the callback does not run and size keeps its default. The
  // option is returned so that the caller can tie it to other flags.
  return app
      .add_option_function<std::string>(
          "--window", [&size](const std::string& text) { size = *parseWindowSize(text); },
          "Size the window opens at, in points (default 1280x720)")
      ->type_name("WIDTHxHEIGHT")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            if (parseWindowSize(text)) return {};
            return "expected WIDTHxHEIGHT from 320x240 to 7680x4320, got \"" + text + "\"";
          },
          "", "window size"));
}

// --record, --record-scenario, --replay, --state-hash [N], --automation (docs/automation.md).
void addSessionOptions(CLI::App& app, PlayOptions& play, std::vector<std::string>& stateHash) {
  app.add_option("--record", play.recordFile, "Record every input of the session to FILE")
      ->type_name("FILE");
  app.add_option("--record-scenario", play.recordScenarioFile,
                 "Write the session as a scenario script to FILE")
      ->type_name("FILE");
  // A missing file is refused during the parse, as a usage error, before a store or an engine is
  // opened.
  app.add_option("--replay", play.replayFile, "Play a recorded session back")
      ->type_name("FILE")
      ->check(CLI::ExistingFile);
  // N may be left out, so the value is gathered as text in a list and turned into a number after
  // the parse. Whether the option was given at all is told by its count, not by the list.
  app.add_option("--state-hash", stateHash,
                 "Print the state hash every N frames (none: at the end only)")
      ->expected(0, 1)
      ->type_name("[N]")
      ->check(frameCountValidator());
  app.add_option("--automation", play.automation,
                 "Take scenario commands as JSON lines: stdio or 127.0.0.1:PORT")
      ->type_name("WHERE");
}

}  // namespace

int runCommandLine(int argc, char** argv) {
  CLI::App cli{"haulstrike: a driving and commando-missions game"};
  // No subcommand is allowed too; that case ends in play.
  cli.require_subcommand(0, 1);
  cli.set_version_flag("--version", "haulstrike " HAULSTRIKE_VERSION);
  std::string helpTopic;
  auto* helpCommand = cli.add_subcommand("help", "Show how to use haulstrike or one command");
  // These names must match the subcommands added below, because the chosen one is looked up by
  // name to print its help.
  helpCommand->add_option("command", helpTopic, "The command to explain")
      ->check(CLI::IsMember({"play", "run-scenario", "check-data", "prefs", "help"}));
  std::string dataDir, assetsDir;
  cli.add_option("--data-dir", dataDir, "Where saved settings live")->type_name("DIR");
  cli.add_option("--assets-dir", assetsDir, "The game's assets directory")->type_name("DIR");

  PlayOptions play;
  std::vector<std::string> stateHash;
  auto* playCommand = cli.add_subcommand("play", "Play the game (the default command)");
  for (CLI::App* app : {static_cast<CLI::App*>(&cli), playCommand}) {
    // Kept so that --window, added further down in this loop, can exclude it: a headless run has
    // no window to size.
    CLI::Option* headless =
        app->add_flag("--headless", play.headless, "No window: fixed frame time, deterministic");
    app->add_flag("--autoplay", play.autoplay,
                  "The bot plays the whole campaign (docs/autoplay.md)");
    app->add_option("--frames", play.frames, "Frames to run before quitting (headless or windowed)")
        ->check(frameCountValidator());
    app->add_option("--scene", play.scene, "Start in this scene of the build list");
    app->add_option("--frame-time", play.frameTime, "Headless frame length in seconds")
        ->check(frameTimeValidator());
    app->add_option("--seed", play.seed, "Seed of the random numbers");
    app->add_flag("--log", play.log, "Print the game's log");
    app->add_option("--ad", play.adOverrides, "One ad setting of assets/ads.json (repeatable)")
        ->type_name("KEY=VALUE")
        ->check(adSettingValidator());
    app->add_flag("--ad-report", play.adReport, "Print the ad report when the game ends");
    addWindowOption(*app, play.window)->excludes(headless);
    addSessionOptions(*app, play, stateHash);
  }

  ScenarioOptions scenario;
  std::vector<std::string> scenarioFiles;
  auto* scenarioCommand =
      cli.add_subcommand("run-scenario", "Run scenario scripts (headless unless --windowed)");
  scenarioCommand->add_option("files", scenarioFiles, "Scenario files (.scn)")->required();
  scenarioCommand->add_flag("--log", scenario.logEcho, "Print the game's log as it runs");
  scenarioCommand->add_option("--frame-time", scenario.frameTime, "Frame length in seconds")
      ->check(frameTimeValidator());
  bool windowed = false;
  CLI::Option* windowedFlag =
      scenarioCommand->add_flag("--windowed", windowed, "Draw the frames in a desktop window");
  WindowSize windowSize;
  // A window size without --windowed is a usage error, since no window would open.
  addWindowOption(*scenarioCommand, windowSize)->needs(windowedFlag);

  auto* checkCommand = cli.add_subcommand("check-data", "Load and validate every scene and asset");

  std::vector<std::string> prefsArgs;
  auto* prefsCommand =
      cli.add_subcommand("prefs", "Inspect the saved-settings store: get|set|dump");
  // Together with prefix_command this leaves the words after "prefs" unparsed: in `prefs set KEY 5
  // --int` the flag --int is not taken for an unknown option but reaches the prefs command through
  // remaining().
  prefsCommand->allow_extras();
  prefsCommand->prefix_command();
  prefsCommand->set_help_flag();  // `prefs --help` is answered by the prefs command itself

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version also arrive here as exceptions, with code 0. cli.exit prints the text
    // or the message, and CLI11's various error codes are all folded into 2.
    int code = cli.exit(e);
    return code == 0 ? 0 : 2;
  }

  if (*helpCommand) {
    // CLI11's help for prefs would lack its arguments, which it does not know, so the command is
    // asked for its own; that needs no data directory.
    if (helpTopic == "prefs") return runPrefsCommand({"--help"}, {}, std::cout, std::cerr);
    std::cout << (helpTopic.empty() ? cli.help() : cli.get_subcommand(helpTopic)->help());
    return 0;
  }
  std::filesystem::path assets =
      assetsDir.empty() ? defaultAssetsDirectory() : std::filesystem::path(assetsDir);
  // Only the commands that keep saved settings look for the data directory.
  std::optional<std::filesystem::path> data =
      dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(dataDir);
  if (*scenarioCommand) {
    scenario.assetsDir = assets;
    std::unique_ptr<scenario::ScenarioWindow> window;
    // The window is owned here and outlives the run; the options carry a bare pointer, which stays
    // null when --windowed is absent.
    if (windowed && !(window = scenario::openScenarioWindow(std::cerr, windowSize))) return 1;
    scenario.window = window.get();
    return runScenarioFiles(scenarioFiles, scenario, std::cout);
  }
  if (*checkCommand) return runCheckData(assets, std::cout, std::cerr);
  if (*prefsCommand) return runPrefsCommand(prefsCommand->remaining(), data, std::cout, std::cerr);
  // The option exists on both the program and play, so the counts are added. Not given leaves -1
  // (off), a bare --state-hash gives 0 (at the end only), and --state-hash 60 gives 60.
  if (cli.count("--state-hash") + playCommand->count("--state-hash") > 0)
    play.stateHashEvery =
        stateHash.empty() || stateHash.front().empty() ? 0 : std::stoll(stateHash.front());
  // This has to come before runPlay creates the engine. A replay later puts the recording's
  // settings in their place.
  ads::setAdOverrides(play.adOverrides);
  play.assetsDir = assets;
  play.dataDir = data.value_or(std::filesystem::path());
  return runPlay(play, std::cout, std::cerr);
}

}  // namespace hs::app
