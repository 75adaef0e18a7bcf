#include "app/play.h"

#include "app/demo.h"
#include "app/record/session_play.h"
#include "app/registration.h"
#include "platform/ads/simulation.h"
#include "platform/engine.h"

#ifdef HAULSTRIKE_HAS_DESKTOP
#include "platform/desktop/desktop.h"
#endif

namespace hs::app {

namespace {

int runHeadless(Engine& engine, const PlayOptions& options, std::ostream& out) {
  long long frames = options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
  Demo demo(engine, out);
  std::string scene = engine.scenes().activeScene().name();
  out << "haulstrike: headless, " << frames << " frames of " << options.frameTime
      << " s, starting in \"" << scene << "\"\n";
  for (long long i = 0; i < frames && !engine.application().quitRequested(); ++i) {
    if (options.demo) demo.step();
    engine.frame();
    if (engine.scenes().activeScene().name() != scene) {
      scene = engine.scenes().activeScene().name();
      out << "haulstrike: frame " << engine.time().frameCount() << ": scene \"" << scene << "\"\n";
    }
  }
  out << "haulstrike: ran " << engine.time().frameCount() << " frames ("
      << engine.time().unscaledTime() << " s of game), ended in \"" << scene << "\"\n";
  if (options.demo) demo.report();
  return 0;
}

int runFrontEnd(Engine& engine, const PlayOptions& options, std::ostream& out, std::ostream& err) {
  if (options.headless) return runHeadless(engine, options, out);
#ifdef HAULSTRIKE_HAS_DESKTOP
  return runDesktop(engine, err, DesktopOptions{.maxFrames = options.frames});
#else
  err << "haulstrike: this build has no desktop front end; use --headless\n";
  return 1;
#endif
}

}  // namespace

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
  if (options.driven()) return runSessionPlay(options, out, err);
  registerAllTypes();
  try {
    Engine engine(EngineConfig{.assetsDir = options.assetsDir,
                               .dataDir = options.dataDir,
                               .headless = options.headless,
                               .frameTime = options.frameTime,
                               .seed = options.seed});
    engine.log().setEcho(options.log ? LogLevel::Info : LogLevel::Warning);
    if (engine.store().notice()) err << "haulstrike: " << *engine.store().notice() << "\n";
    const SceneInfo* first = firstScene(engine, options.scene);
    if (!first) {
      err << "haulstrike: --scene: no scene \"" << options.scene
          << "\" in the build list; the scenes are: " << sceneNames(engine.scenes().buildList())
          << "\n";
      return 2;
    }
    engine.scenes().loadSceneNow(*first);
    int status = runFrontEnd(engine, options, out, err);
    if (options.adReport) out << ads::simulation(engine).reportText();
    return status;
  } catch (const DataError& e) {
    err << "haulstrike: " << e.what() << "\n";
    return 1;
  } catch (const StoreError& e) {
    err << "haulstrike: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace hs::app
