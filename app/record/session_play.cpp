/*
 * Plays a session that is recorded, replayed, hashed or driven from outside, and builds a
 * recording of it in each case. Inputs from the player, the old recording or the live driver
 * gather in one pending list, and when a frame is done they are stored with its length as one
 * recorded frame. The run fills in the recording's start values, opens the window, creates the
 * session from both, loads the first scene, runs one of three loops and then finishes. Finishing
 * hashes the end state, writes the files asked for and compares a replay with its original.
 */
#include "app/record/session_play.h"

#include <fstream>
#include <iostream>
#include <optional>

#include "app/automation/driver.h"
#include "app/autoplay/campaign.h"
#include "app/record/recording.h"
#include "app/record/state_hash.h"
#include "app/scenario/script.h"
#include "app/scenario/window.h"
#include "app/temp_dir.h"
#include "platform/ads/simulation.h"

namespace hs::app {

namespace {

using scenario::Session;

// Writes the entry back with the type it holds, so a number does not return to the store as text.
// The last branch expects a string; std::get throws for anything else.
void setStored(Store& store, const StoreEntry& entry) {
  if (const int* i = std::get_if<int>(&entry.value))
    store.setInt(entry.key, *i);
  else if (const float* f = std::get_if<float>(&entry.value))
    store.setFloat(entry.key, *f);
  else
    store.setString(entry.key, std::get<std::string>(entry.value));
}

// Runs one recorded input (a scenario command) on the session.
void runInput(Session& session, const std::string& input) {
  // A parse error is rethrown as a Failure, the same kind of error the scenario code uses, so a
  // caller can report both through what().
  scenario::Script script;
  try {
    script = scenario::parseScript(input, std::filesystem::current_path());
  } catch (const scenario::ScriptError& e) {
    throw scenario::Failure(e.what());
  }
  for (const scenario::Step& step : script.steps)
    step.run(session);
}

// The bot starts on the whole campaign when `on`.
void startCampaign(std::optional<autoplay::Campaign>& campaign, Session& session, bool on,
                   std::ostream& out) {
  // When off, the optional stays empty, and the loops test that to know whether the bot plays.
  if (on) campaign.emplace(session.engine(), out, autoplay::wholeCampaign(), kAutoplayGoalSeconds);
}

// A session being played: what it records, the hashes it prints, how it ends.
class SessionPlay {
 public:
  // With automation on stdio the output stream belongs to the driver's answers, so the game's own
  // messages go to the error stream and do not mix with the JSON lines.
  SessionPlay(const PlayOptions& options, std::ostream& out, std::ostream& err)
      : options_(options),
        answers_(out),
        out_(options.automation == "stdio" ? err : out),
        err_(err) {}

  int run();

 private:
  bool replaying() const { return !options_.replayFile.empty(); }
  bool driven() const { return !options_.automation.empty(); }
  bool windowClosed() const { return window_ && window_->closed(); }
  std::filesystem::path dataDirectory();
  scenario::SessionSetup setup();
  int startScene(Session& session);
  void frameDone(float seconds);
  int play(Session& session);
  int replay(Session& session);
  int automate(Session& session);
  int finish(Session& session, int status);

  const PlayOptions& options_;
  std::ostream& answers_;  // the live driver's answers (stdio)
  std::ostream& out_;      // everything else the game says
  std::ostream& err_;
  Recording recording_;
  Recording original_;  // the replayed recording
  // Inputs that arrived since the last finished frame, in order.
  std::vector<std::string> pendingInputs_;
  // A member rather than a local, so the directory outlives the session, which is local to run().
  std::optional<TempDir> replayStore_;
  std::unique_ptr<scenario::ScenarioWindow> window_;
  // Points at the local session of run(); frameDone needs it to hash the engine's state.
  Session* session_ = nullptr;
};

int SessionPlay::run() {
  if (replaying()) {
    original_ = readRecording(options_.replayFile);
    // The copy keeps the seed, frame time, ad settings and bot flag of the original. Its frames
    // are cleared because the replay records its own, and their number is later compared with the
    // original's.
    recording_ = original_;
    recording_.frames.clear();
    ads::setAdOverrides(original_.adSettings);
  } else {
    recording_.seed = options_.seed;
    recording_.frameTime = options_.frameTime;
    recording_.autoplay = options_.autoplay;
    recording_.adSettings = options_.adOverrides;
  }
  if (!options_.headless) {
    // A replayed or driven session only shows its frames; a recorded one is played.
    bool played = !replaying() && !driven();
    window_ = scenario::openScenarioWindow(
        err_, options_.window, played ? scenario::WindowUse::Play : scenario::WindowUse::Show);
    if (!window_) return 1;
  }
  // setup() reads the recording's start values and the window, so both must be ready by now.
  Session session(setup());
  session_ = &session;
  if (session.engine().store().notice())
    err_ << "haulstrike: " << *session.engine().store().notice() << "\n";
  // With no such scene the run stops here: finish() is skipped and no recording is written.
  if (int status = startScene(session)) return status;
  // Replay and automation cannot both be set, as optionProblem refuses that pair.
  int status = replaying() ? replay(session) : driven() ? automate(session) : play(session);
  return finish(session, status);
}

// A replay starts from the recorded store, in a directory of its own.
std::filesystem::path SessionPlay::dataDirectory() {
  if (!replaying()) return options_.dataDir;
  // The player's own store is left alone, and the entries the recording began with are written
  // into an empty one. The store opened here is destroyed on return, before the engine is given
  // the path.
  replayStore_.emplace("hs_replay_");
  std::unique_ptr<Store> store = Store::open(replayStore_->path());
  for (const StoreEntry& entry : original_.store)
    setStored(*store, entry);
  return replayStore_->path();
}

scenario::SessionSetup SessionPlay::setup() {
  // Played in a window the engine runs as the desktop game does (ads stay open
  // until ended); a replay keeps the recorded mode; a driven one runs headless.
  recording_.headless = replaying() ? original_.headless : options_.headless || driven();
  // The two callbacks hold `this`, so this object must stay in place while the session lives.
  // Building the value also has effects: it sets the recording's headless flag and, for a replay,
  // creates the store.
  return scenario::SessionSetup{
      .engine = EngineConfig{.assetsDir = options_.assetsDir,
                             .dataDir = dataDirectory(),
                             .headless = recording_.headless,
                             .frameTime = recording_.frameTime,
                             .seed = recording_.seed},
      .directory = std::filesystem::current_path(),
      .frameTime = recording_.frameTime,
      .logEcho = options_.log,
      .window = window_.get(),
      .playerInput = [this](const std::string& input) { pendingInputs_.push_back(input); },
      .frameDone = [this](float seconds) { frameDone(seconds); }};
}

void SessionPlay::frameDone(float seconds) {
  recording_.frames.push_back(RecordedFrame{seconds, std::move(pendingInputs_)});
  // A moved-from vector has no promised content, so it is emptied explicitly before the next
  // frame's inputs arrive.
  pendingInputs_.clear();
  // Counted after the push, so the first frame is number 1 and an interval of 60 prints at frames
  // 60, 120 and so on. The test for more than zero also keeps 0, "at the end only", out of the
  // modulo.
  auto frame = static_cast<long long>(recording_.frames.size());
  if (options_.stateHashEvery > 0 && frame % options_.stateHashEvery == 0)
    out_ << "haulstrike: state hash at frame " << frame << ": "
         << hashText(stateHash(session_->engine())) << "\n";
}

int SessionPlay::startScene(Session& session) {
  Engine& engine = session.engine();
  std::string name = replaying() ? original_.scene : options_.scene;
  const SceneInfo* first = firstScene(engine, name);
  if (!first) {
    err_ << "haulstrike: " << (replaying() ? "the recording's scene" : "--scene") << ": no scene \""
         << name
         << "\" in the build list; the scenes are: " << sceneNames(engine.scenes().buildList())
         << "\n";
    return 2;
  }
  // The store before the first scene wakes: a replay loads that scene on it again.
  recording_.store = engine.store().entries();
  engine.scenes().loadSceneNow(*first);
  // The name found is stored, not the one asked for, so a session started without --scene still
  // records a definite scene.
  recording_.scene = first->name;
  return 0;
}

int SessionPlay::play(Session& session) {
  // --frames 100 gives 100; headless without the bot gives 3600; with a window or the bot there is
  // no limit, marked by -1.
  long long frames = options_.frames >= 0                      ? options_.frames
                     : options_.headless && !options_.autoplay ? kDefaultHeadlessFrames
                                                               : -1;
  std::optional<autoplay::Campaign> campaign;
  startCampaign(campaign, session, options_.autoplay, out_);
  for (long long i = 0; frames < 0 || i < frames; ++i) {
    if (session.engine().application().quitRequested() || windowClosed()) break;
    if (campaign && !campaign->step()) break;
    // One frame at a time, so the quit request, the closed window and the bot are looked at
    // between frames.
    session.advanceFrames(1);
  }
  if (!campaign) return 0;
  campaign->printTable();
  return campaign->allWon() ? 0 : 1;
}

int SessionPlay::replay(Session& session) {
  std::optional<autoplay::Campaign> campaign;
  startCampaign(campaign, session, original_.autoplay, out_);
  for (std::size_t i = 0; i < original_.frames.size() && !windowClosed(); ++i) {
    const RecordedFrame& frame = original_.frames[i];
    for (const std::string& input : frame.inputs) {
      try {
        runInput(session, input);
      } catch (const std::exception& e) {
        // Frames are numbered from 1 in messages. The status 1 makes finish() skip the comparison,
        // but the files asked for are still written.
        err_ << "haulstrike: replay, before frame " << i + 1 << ": " << input << ": " << e.what()
             << "\n";
        return 1;
      }
      // Noted again once it has run, so a replay that is itself recorded carries the same inputs.
      pendingInputs_.push_back(input);
    }
    // The bot's answer is ignored here, unlike in play(): the number of recorded frames decides
    // when a replay ends.
    if (campaign) campaign->step();
    // Recorded frames may differ in length, so the length is set anew before each one.
    session.setFrameTime(frame.seconds);
    session.advanceFrames(1);
  }
  return 0;
}

int SessionPlay::automate(Session& session) {
  AutomationDriver driver(session,
                          [this](const std::string& input) { pendingInputs_.push_back(input); });
  // Whatever is not "stdio" was already checked as an address by optionProblem.
  if (options_.automation != "stdio") return serveLoopback(driver, options_.automation, out_, err_);
  serveStream(driver, std::cin, answers_);
  return 0;
}

int SessionPlay::finish(Session& session, int status) {
  Engine& engine = session.engine();
  // Taken once, so the printed line, the written recording and the comparison all use the same
  // value.
  std::uint64_t hash = stateHash(engine);
  recording_.endScene = engine.scenes().activeScene().name();
  recording_.endHash = hash;
  std::size_t frames = recording_.frames.size();
  if (options_.stateHashEvery >= 0)
    out_ << "haulstrike: state hash at the end (frame " << frames << "): " << hashText(hash)
         << "\n";
  if (!options_.recordFile.empty()) writeRecording(recording_, options_.recordFile);
  if (!options_.recordScenarioFile.empty()) {
    // Binary mode keeps the line ends as generated on every platform, and an older file is
    // replaced.
    std::ofstream script(options_.recordScenarioFile, std::ios::binary | std::ios::trunc);
    script << recordingAsScenario(recording_);
    // A stream does not throw by default; flushing makes a failed open or write show here instead
    // of passing silently.
    if (!script.flush())
      throw std::runtime_error("cannot write the scenario \"" +
                               options_.recordScenarioFile.string() + "\"");
  }
  if (replaying() && status == 0) {
    // Length comes first: if the window is closed after 40 of 100 frames, the hashes belong to
    // different moments and say nothing. A recording without an end hash is accepted on its length
    // alone, with no message.
    if (frames < original_.frames.size()) {
      err_ << "haulstrike: the replay stopped after " << frames << " of " << original_.frames.size()
           << " frames\n";
      status = 1;
    } else if (original_.endHash && *original_.endHash != hash) {
      err_ << "haulstrike: replayed " << frames << " frames; the state hash " << hashText(hash)
           << " differs from the recording's " << hashText(*original_.endHash) << "\n";
      status = 1;
    } else if (original_.endHash) {
      out_ << "haulstrike: replayed " << frames << " frames; the state hash matches the recording ("
           << hashText(hash) << ")\n";
    }
  }
  if (options_.adReport) out_ << ads::simulation(engine).reportText();
  return status;
}

// Options that cannot go together, or a refused automation address.
std::string optionProblem(const PlayOptions& options) {
  if (!options.automation.empty()) {
    if (std::string problem = automationProblem(options.automation); !problem.empty())
      return problem;
    if (!options.replayFile.empty()) return "--replay and --automation do not go together";
    if (options.autoplay) return "--autoplay and --automation do not go together";
  }
  // Such a script would hold none of the bot's moves, so it could not repeat the session.
  if (!options.recordScenarioFile.empty() && options.autoplay)
    return "--record-scenario writes the player's inputs; the bot (--autoplay) gives none";
  return {};
}

}  // namespace

int runSessionPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  // Checked before a file, window or engine is opened, so a refused combination leaves nothing
  // behind.
  if (std::string problem = optionProblem(options); !problem.empty()) {
    err << "haulstrike: " << problem << "\n";
    return 2;
  }
  Session::prepareProcess();
  try {
    SessionPlay play(options, out, err);
    return play.run();
  } catch (const DataError& e) {
    err << "haulstrike: " << e.what() << "\n";
  } catch (const StoreError& e) {
    err << "haulstrike: " << e.what() << "\n";
  } catch (const std::runtime_error& e) {
    err << "haulstrike: " << e.what() << "\n";
  }
  // Reached after a caught error, since a run that ends normally returns its own status from
  // inside the try block.
  return 1;
}

}  // namespace hs::app
