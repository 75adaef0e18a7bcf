/*
 * Runs a game session from its options to an exit code: it opens the store and the engine, loads
 * the first scene and hands over to one front end, headless, windowed or the bot's campaign.
 * Sessions that are recorded, replayed, hashed or driven from outside branch off at the start of
 * runPlay and share only the scene lookup and the bot's goal time with this path. The types are
 * registered before the engine is made, and the first scene is loaded before a front end runs its
 * first frame.
 */
#include "app/play.h"

#include <fmt/format.h>
#include <chrono>
#include <functional>
#include <memory>

#include "app/autoplay/campaign.h"
#include "app/record/session_play.h"
#include "app/registration.h"
#include "app/temp_dir.h"
#include "platform/ads/simulation.h"
#include "platform/engine.h"

#ifdef HAULSTRIKE_HAS_DESKTOP
#include "platform/desktop/desktop.h"
#endif

namespace hs::app {

namespace {

// Ends at the frame limit or when the game asks to quit, and returns 0 either way. The scene name
// is compared after each frame, so two changes within one frame print one line.
int runHeadless(Engine& engine, const PlayOptions& options, std::ostream& out) {
  // Zero is a real limit and runs no frame; a negative count means the default of 3600 frames, one
  // minute at 1/60 s.
  long long frames = options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
  std::string scene = engine.scenes().activeScene().name();
  out << "haulstrike: headless, " << frames << " frames of " << options.frameTime
      << " s, starting in \"" << scene << "\"\n";
  for (long long i = 0; i < frames && !engine.application().quitRequested(); ++i) {
    engine.frame();
    if (engine.scenes().activeScene().name() != scene) {
      scene = engine.scenes().activeScene().name();
      out << "haulstrike: frame " << engine.time().frameCount() << ": scene \"" << scene << "\"\n";
    }
  }
  out << "haulstrike: ran " << engine.time().frameCount() << " frames ("
      << engine.time().unscaledTime() << " s of game), ended in \"" << scene << "\"\n";
  return 0;
}

// The bot plays the whole campaign, one `frame` after another, then prints
// the table and the speed.
int playCampaign(Engine& engine, const PlayOptions& options, std::ostream& out,
                 const std::function<bool()>& frame) {
  out << "autoplay: playing the campaign from \"" << engine.scenes().activeScene().name() << "\"\n";
  autoplay::Campaign campaign(engine, out, autoplay::wholeCampaign(), kAutoplayGoalSeconds);
  auto started = std::chrono::steady_clock::now();
  // The order of the tests matters: the bot acts first, then the frame runs on what it did. When
  // step() returns false no further frame is run, and a false from frame() ends the campaign as
  // well.
  for (long long i = 0; (options.frames < 0 || i < options.frames) &&
                        !engine.application().quitRequested() && campaign.step() && frame();
       ++i) {
  }
  double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  campaign.printTable();
  double game = engine.time().unscaledTime();
  // The guard avoids dividing by zero when no measurable time has passed. As an example, 3600 s of
  // game in 60 s prints 60x.
  out << fmt::format("autoplay: {:.0f} s of game time in {:.1f} s ({:.0f}x real time), {}\n", game,
                     real, real > 0 ? game / real : 0.0,
                     campaign.allWon() ? "every level and mission won" : "not all won");
  return campaign.allWon() ? 0 : 1;
}

#ifdef HAULSTRIKE_HAS_DESKTOP
// In a window at normal speed; the window only shows, the bot plays.
int playCampaignWindowed(Engine& engine, const PlayOptions& options, std::ostream& out,
                         std::ostream& err) {
  try {
    GameWindow window(err, WindowInput::Script, options.window);
    window.attach(engine);
    // The wait paces the campaign and gives the frame its length; closing the window ends the
    // loop, and the table is still printed.
    int status = playCampaign(engine, options, out, [&] {
      window.frame(static_cast<float>(window.waitForFrameStart()));
      return !window.closed();
    });
    window.detach();
    return status;
  } catch (const std::runtime_error& e) {
    err << "haulstrike: " << e.what() << "\n";
    return 1;
  }
}
#endif

// Headless is settled first, so a build without the desktop part reaches its error only when a
// window would be needed.
int runFrontEnd(Engine& engine, const PlayOptions& options, std::ostream& out, std::ostream& err) {
  if (options.headless && options.autoplay)
    return playCampaign(engine, options, out, [&] { return engine.frame(), true; });
  if (options.headless) return runHeadless(engine, options, out);
#ifdef HAULSTRIKE_HAS_DESKTOP
  if (options.autoplay) return playCampaignWindowed(engine, options, out, err);
  return runDesktop(engine, err,
                    DesktopOptions{.maxFrames = options.frames, .size = options.window});
#else
  err << "haulstrike: this build has no desktop front end; use --headless\n";
  return 1;
#endif
}

}  // namespace

// When the directory in memory cannot be made, the second try uses the default place. If that
// fails too, the exception travels on to runPlay, which reports it and returns 1.
std::unique_ptr<TempDir> throwawayStore() {
  static constexpr const char* kPrefix = "haulstrike-autoplay-";
  try {
    return std::make_unique<TempDir>(kPrefix, "/dev/shm");
  } catch (const std::runtime_error&) {
    return std::make_unique<TempDir>(kPrefix);
  }
}

// The result points into the scene manager's build list and is not owned by the caller.
const SceneInfo* firstScene(Engine& engine, const std::string& name) {
  engine.scenes().loadBuildList();
  if (name.empty()) return &engine.scenes().buildList().front();  // never empty
  return engine.scenes().findInBuildList(name);
}

std::string sceneNames(const std::vector<SceneInfo>& scenes) {
  std::string names;
  for (const SceneInfo& info : scenes)
    names += (names.empty() ? "" : ", ") + info.name;
  return names;
}

int runPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  // A driven session prepares the process itself, so this comes before the registration.
  if (options.driven()) return runSessionPlay(options, out, err);
  registerAllTypes();
  try {
    // Declared before the engine so that it is destroyed after it: the directory has to exist for
    // as long as the engine uses the store in it. With --data-dir given, the bot plays on that
    // store instead.
    std::unique_ptr<TempDir> autoplayStore;
    if (options.autoplay && options.dataDir.empty()) autoplayStore = throwawayStore();
    Engine engine(EngineConfig{.assetsDir = options.assetsDir,
                               .dataDir = autoplayStore ? autoplayStore->path() : options.dataDir,
                               .headless = options.headless,
                               .frameTime = options.frameTime,
                               .seed = options.seed});
    engine.log().setEcho(options.log ? LogLevel::Info : LogLevel::Warning);
    if (engine.store().notice()) err << "haulstrike: " << *engine.store().notice() << "\n";
    const SceneInfo* first = firstScene(engine, options.scene);
    // An unknown scene name counts as a usage error, hence 2 rather than 1.
    if (!first) {
      err << "haulstrike: --scene: no scene \"" << options.scene
          << "\" in the build list; the scenes are: " << sceneNames(engine.scenes().buildList())
          << "\n";
      return 2;
    }
    engine.scenes().loadSceneNow(*first);
    int status = runFrontEnd(engine, options, out, err);
    // The report reads the engine, so it is printed before the engine goes out of scope, whatever
    // the status.
    if (options.adReport) out << ads::simulation(engine).reportText();
    return status;
  } catch (const DataError& e) {
    err << "haulstrike: " << e.what() << "\n";
    return 1;
  } catch (const StoreError& e) {
    err << "haulstrike: " << e.what() << "\n";
    return 1;
  } catch (const std::runtime_error& e) {  // no temporary store for the bot
    err << "haulstrike: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace hs::app
