// A recorded session: how it started (seed, first scene, ad settings, the
// saved-settings store) and, frame by frame, the frame's length and the
// player's inputs that reached the game before it, as scenario commands.
// Stored as JSON Lines (docs/automation.md).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/store.h"

namespace hs::app {

struct RecordedFrame {
  float seconds = 0;
  // Applied in order before the frame runs.
  std::vector<std::string> inputs;
};

struct Recording {
  std::uint64_t seed = 1;
  std::string scene;  // loaded before the first frame
  // The engine ran headless (ads close by themselves) or with a window.
  bool headless = true;
  // The bot played (--autoplay): a replay runs it again; it plays through
  // the engine's input, so its moves are not inputs of the recording.
  bool autoplay = false;
  float frameTime = 1.0f / 60.0f;
  std::vector<std::string> adSettings;  // --ad KEY=VALUE
  std::vector<StoreEntry> store;        // as the session started
  std::vector<RecordedFrame> frames;
  // Filled when the session ended.
  std::string endScene;
  std::optional<std::uint64_t> endHash;
};

// Writes the recording; throws std::runtime_error when the file cannot be written.
void writeRecording(const Recording& recording, const std::filesystem::path& file);

// Reads a recording; throws DataError naming the file, the line and the fault.
Recording readRecording(const std::filesystem::path& file);

// The session as a scenario script: the store and ad settings it started
// with, the first scene, then the inputs and `advance` lines frame by frame,
// and the scene it ended in.
std::string recordingAsScenario(const Recording& recording);

}  // namespace hs::app
