/*
 * Turns a Recording into JSON Lines, reads it back, and renders it as a scenario script. The file
 * is one header line, then a line for each frame that had inputs or an unusual length, then an end
 * line with the frame count, so long quiet stretches cost nothing and the reader fills the gaps
 * from the header's frame time. The readers throw plain reasons, and readRecording adds the file
 * and line number to them. A change to a writer here needs the same change in its reader.
 */
#include "app/record/recording.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "app/record/state_hash.h"
#include "platform/engine/reflection.h"
#include "platform/engine/value.h"

namespace hs::app {

namespace {

using Json = nlohmann::json;

constexpr const char* kFormatKey = "haulstrike recording";
constexpr int kFormatVersion = 1;

// The member `key` of a line as a T; a clear reason when it is missing or of another type.
template <class T>
T member(const Json& line, const char* key) {
  // The const operator[] used below must not be given an absent key, so presence is settled first.
  if (!line.is_object() || !line.contains(key))
    throw std::runtime_error(std::string("\"") + key + "\" is missing");
  try {
    // Number kinds convert into each other, so "seconds": 1 reads as 1.0f; text where a number
    // belongs throws.
    return line[key].get<T>();
  } catch (const Json::exception&) {
    throw std::runtime_error(std::string("\"") + key + "\" has a value of the wrong kind");
  }
}

// The same, or `fallback` when the line does not have it.
template <class T>
T optionalMember(const Json& line, const char* key, T fallback) {
  // The fallback covers absence only: a member that is present with the wrong type still throws.
  return line.contains(key) ? member<T>(line, key) : fallback;
}

// The value's type is kept in the member name, as in {"key": "coins", "int": 5}, so that an int 5
// and a float 5 come back as what they were.
Json storeJson(const std::vector<StoreEntry>& entries) {
  Json list = Json::array();
  for (const StoreEntry& entry : entries) {
    // The double braces make an object with one member, which the lines below extend.
    Json item{{"key", entry.key}};
    if (const int* i = std::get_if<int>(&entry.value))
      item["int"] = *i;
    else if (const float* f = std::get_if<float>(&entry.value))
      item["float"] = *f;
    else
      item["string"] = std::get<std::string>(entry.value);
    list.push_back(item);
  }
  return list;
}

Json headerJson(const Recording& r) {
  return Json{{kFormatKey, kFormatVersion}, {"seed", r.seed},
              {"scene", r.scene},           {"headless", r.headless},
              {"autoplay", r.autoplay},     {"frameTime", r.frameTime},
              {"ads", r.adSettings},        {"store", storeJson(r.store)}};
}

// An item with neither "int" nor "float" must have "string", or member reports that one as
// missing.
std::vector<StoreEntry> storeEntries(const Json& list) {
  if (!list.is_array()) throw std::runtime_error("\"store\" is not a list");
  std::vector<StoreEntry> entries;
  for (const Json& item : list) {
    std::string key = member<std::string>(item, "key");
    if (item.contains("int"))
      entries.push_back({key, member<int>(item, "int")});
    else if (item.contains("float"))
      entries.push_back({key, member<float>(item, "float")});
    else
      entries.push_back({key, member<std::string>(item, "string")});
  }
  return entries;
}

void readHeader(const Json& header, Recording& r) {
  // A first line without the format key yields 0, which is not the version, so an unrelated JSON
  // file gets this message and not one about a missing seed.
  if (optionalMember(header, kFormatKey, 0) != kFormatVersion)
    throw std::runtime_error("not a haulstrike recording (version 1)");
  r.seed = member<std::uint64_t>(header, "seed");
  r.scene = member<std::string>(header, "scene");
  r.headless = member<bool>(header, "headless");
  r.autoplay = member<bool>(header, "autoplay");
  r.frameTime = member<float>(header, "frameTime");
  r.adSettings = member<std::vector<std::string>>(header, "ads");
  r.store = storeEntries(member<Json>(header, "store"));
  // Checked before any frame is read, since readFrame and readEnd give this length to skipped
  // frames.
  if (!(r.frameTime >= 0.0001f && r.frameTime <= 1)) throw std::runtime_error("bad frameTime");
}

// A frame line: {"frame": N, "seconds": S, "inputs": [...]}; frames it skips
// last the header's frame time and have no inputs.
void readFrame(const Json& line, Recording& r) {
  // With frames 0 and 1 read, a line for frame 5 first adds 2, 3 and 4 as quiet frames and then
  // itself at index 5. An index equal to the size is simply the next frame; a repeated one is
  // smaller than the size and is refused.
  auto index = member<std::size_t>(line, "frame");
  if (index < r.frames.size()) throw std::runtime_error("frames are out of order");
  r.frames.resize(index, RecordedFrame{r.frameTime, {}});
  RecordedFrame frame{optionalMember(line, "seconds", r.frameTime),
                      optionalMember(line, "inputs", std::vector<std::string>{})};
  if (!(frame.seconds > 0 && frame.seconds <= 10)) throw std::runtime_error("bad seconds");
  r.frames.push_back(std::move(frame));
}

void readEnd(const Json& line, Recording& r) {
  // "end" is a count, not an index: after a last line for frame 5, an end of 10 adds the quiet
  // frames 6 to 9.
  auto frames = member<std::size_t>(line, "end");
  if (frames < r.frames.size()) throw std::runtime_error("the end comes before the last frame");
  r.frames.resize(frames, RecordedFrame{r.frameTime, {}});
  r.endScene = optionalMember(line, "scene", std::string());
  std::string hash = optionalMember(line, "hash", std::string());
  if (!hash.empty()) {
    // The form hashText writes. Sixteen hex digits are exactly 64 bits, so stoull can neither
    // overflow nor stop early.
    if (hash.size() != 16 || hash.find_first_not_of("0123456789abcdef") != std::string::npos)
      throw std::runtime_error("bad hash");
    r.endHash = std::stoull(hash, nullptr, 16);
  }
}

std::string storeLine(const StoreEntry& entry) {
  std::string key = Value(entry.key).toText();
  if (const int* i = std::get_if<int>(&entry.value))
    return "set store int " + key + " " + std::to_string(*i);
  if (const float* f = std::get_if<float>(&entry.value))
    return "set store float " + key + " " + Value(*f).toText();
  return "set store string " + key + " " + Value(std::get<std::string>(entry.value)).toText();
}

// Frame lengths a scenario accepts; a window's frames count at most 0.1 s.
float scriptFrameTime(float seconds, bool headless) {
  constexpr float kMinFrame = 0.001f, kMaxWindowFrame = 0.1f;
  // In a window 0.25 s becomes 0.1 s, while headless it stays 0.25 s; 0.0005 s becomes 0.001 s in
  // both.
  return std::max(kMinFrame, headless ? seconds : std::min(seconds, kMaxWindowFrame));
}

}  // namespace

void writeRecording(const Recording& recording, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write the recording \"" + file.string() + "\"");
  out << headerJson(recording).dump() << "\n";
  for (std::size_t i = 0; i < recording.frames.size(); ++i) {
    const RecordedFrame& frame = recording.frames[i];
    // The exact comparison is deliberate: a frame is left out only if the reader will rebuild the
    // very same length from the header.
    if (frame.inputs.empty() && frame.seconds == recording.frameTime) continue;
    Json line{{"frame", i}, {"seconds", frame.seconds}};
    if (!frame.inputs.empty()) line["inputs"] = frame.inputs;
    out << line.dump() << "\n";
  }
  Json end{{"end", recording.frames.size()}, {"scene", recording.endScene}};
  if (recording.endHash) end["hash"] = hashText(*recording.endHash);
  out << end.dump() << "\n";
  // Flushing here brings out errors of buffered writes, which the stream's destructor would
  // swallow.
  if (!out.flush())
    throw std::runtime_error("cannot write the recording \"" + file.string() + "\"");
}

Recording readRecording(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // On some systems a directory opens as a stream without error, hence the second test.
  if (!in || !std::filesystem::is_regular_file(file))
    throw DataError("cannot read the recording \"" + file.string() + "\"");
  Recording recording;
  std::string text;
  bool ended = false;
  for (int number = 1; std::getline(in, text); ++number) {
    try {
      // Even a blank line after the end counts as a fault.
      if (ended) throw std::runtime_error("lines after the end");
      Json line = Json::parse(text);
      if (number == 1)
        readHeader(line, recording);
      else if (line.contains("end"))
        readEnd(line, recording), ended = true;
      else
        readFrame(line, recording);
    } catch (const std::exception& e) {
      // Parse errors and the readers' own reasons both arrive here and leave as one kind of error.
      throw DataError(file.string() + ":" + std::to_string(number) + ": " + e.what());
    }
  }
  // An empty file ends up here too, as the loop never runs.
  if (!ended) throw DataError(file.string() + ": the recording has no end line (cut short?)");
  return recording;
}

std::string recordingAsScenario(const Recording& r) {
  std::ostringstream out;
  out << "# A recorded session (seed " << r.seed << ", " << r.frames.size() << " frames from \""
      << r.scene << "\").\n";
  if (r.seed != 1) out << "use seed " << r.seed << "\n";
  // Store and ad lines come before the scene is loaded, because the recording holds the store as
  // it was before the first scene woke.
  for (const StoreEntry& entry : r.store)
    out << storeLine(entry) << "\n";
  for (const std::string& setting : r.adSettings)
    out << "ads set " << setting << "\n";
  if (!r.headless) {
    out << "# In a window, ads stay open until the player ends them.\n";
    for (const char* network : {"admob", "chartboost", "facebook", "startapp", "orvex"})
      out << "ads set " << network << ".showSeconds=1000000000\n";
  }
  out << "load scene " << Value(r.scene).toText() << "\n";
  float frameTime = r.frameTime;
  out << "set frame time " << Value(scriptFrameTime(frameTime, r.headless)).toText() << "\n";
  // Frames not yet written as an advance line. Three quiet frames followed by one with an input
  // give "advance 3 frames", the input, and a new count starting at 1.
  long pending = 0;
  auto flush = [&] {
    if (pending > 0) out << "advance " << pending << (pending == 1 ? " frame\n" : " frames\n");
    pending = 0;
  };
  for (const RecordedFrame& frame : r.frames) {
    float seconds = scriptFrameTime(frame.seconds, r.headless);
    // Earlier frames must be written out before an input or a new length, or these would take
    // effect too soon.
    if (!frame.inputs.empty() || seconds != frameTime) flush();
    for (const std::string& input : frame.inputs)
      out << input << "\n";
    // Adjusted lengths are compared, so window frames of 0.2 s and 0.3 s, both 0.1 s here, need
    // one line between them.
    if (seconds != frameTime) {
      frameTime = seconds;
      out << "set frame time " << Value(seconds).toText() << "\n";
    }
    ++pending;
  }
  flush();
  if (!r.endScene.empty()) out << "expect scene " << Value(r.endScene).toText() << "\n";
  return out.str();
}

}  // namespace hs::app
