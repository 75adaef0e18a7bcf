// A parsed scenario file: its set-up directives and its steps, ready to run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/session.h"

namespace hs::app::scenario {

// A check that an expectation, `wait until` or `not` applies to.
struct Expectation {
  // What was expected, as the failure message shows it; and its negation.
  std::string description;
  std::string negatedDescription;
  // Throws Failure when the thing to look at cannot be looked at (a missing object).
  std::function<Observation(Session&)> observe;
};

struct Step {
  int line = 0;
  std::function<void(Session&)> run;
};

struct Script {
  // `use store FILE`: the saved settings the file starts from.
  std::optional<std::filesystem::path> storeFile;
  // `use assets DIR`: the assets directory the engine loads from.
  std::optional<std::filesystem::path> assetsDir;
  // `use seed N`: the seed of the game's random numbers (1 without it).
  std::optional<std::uint64_t> seed;
  std::vector<Step> steps;
};

// The first mistake in a script, with its line number.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Parses a whole script; relative paths in it are taken from `directory`.
// Throws ScriptError on the first unknown command or bad argument.
Script parseScript(std::string_view text, const std::filesystem::path& directory);

}  // namespace hs::app::scenario
