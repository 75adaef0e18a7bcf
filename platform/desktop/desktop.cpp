#include "platform/desktop/desktop.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/desktop/ad_overlay.h"
#include "platform/desktop/audio_output.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/input_feed.h"
#include "platform/desktop/png.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/ui_draw.h"

namespace hs {

namespace {

// Frames shorter than this wait out the rest, so a display without vertical
// sync (or a virtual one) does not spin the CPU.
constexpr double kMinFrameSeconds = 1.0 / 120;

[[noreturn]] void failWith(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Without a display SDL falls back to a driver that draws nowhere; a player
// would see nothing, so that is refused unless SDL_VIDEODRIVER asks for it.
bool drawsNowhere() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  return (driver == "offscreen" || driver == "dummy") && (!requested || driver != requested);
}

struct SdlVideo {
  SdlVideo() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) failWith("cannot start SDL video");
    if (drawsNowhere()) {
      SDL_Quit();
      throw std::runtime_error("no display: set DISPLAY or WAYLAND_DISPLAY, or use --headless");
    }
  }
  ~SdlVideo() { SDL_Quit(); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

SDL_Window* openWindow(WindowSize size) {
  SDL_Window* window = desktop::openGlWindow("haulstrike", size.width, size.height,
                                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) failWith("cannot open a window");
  return window;
}

SDL_GLContext makeContext(SDL_Window* window) {
  SDL_GLContext context = desktop::makeGlContext(window, true);
  if (!context) failWith("cannot make an OpenGL 3.3 core context");
  return context;
}

// ImGui with its SDL and OpenGL back ends, on a current context, and the
// fonts of its atlas.
struct ImGuiSession {
  desktop::FontSet fonts;

  ImGuiSession(SDL_Window* window, SDL_GLContext context) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
  }
  ~ImGuiSession() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  ImGuiSession(const ImGuiSession&) = delete;
  ImGuiSession& operator=(const ImGuiSession&) = delete;
};

// The SDL window, its OpenGL context and ImGui, torn down in reverse order.
class Window {
 public:
  explicit Window(WindowSize size)
      : window_(openWindow(size), SDL_DestroyWindow),
        context_(makeContext(window_.get()), SDL_GL_DeleteContext),
        imgui_(window_.get(), context_.get()) {}

  SDL_Window* handle() const { return window_.get(); }
  desktop::FontSet& fonts() { return imgui_.fonts; }

  // Size of the drawable area in pixels.
  std::pair<int, int> drawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {width, height};
  }

 private:
  SdlVideo video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(SDL_GLContext)> context_;
  ImGuiSession imgui_;
};

// Reads the frame just drawn (rows bottom to top) into a PNG.
bool saveBackBuffer(const std::filesystem::path& file, int width, int height) {
  std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  auto row = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)), row,
                topDown.begin() + static_cast<std::ptrdiff_t>(row * y));
  return desktop::writePng(file, width, height, topDown);
}

std::optional<std::filesystem::path> screenshotFile() {
  const char* file = std::getenv("HAULSTRIKE_SCREENSHOT");
  if (!file || !*file) return std::nullopt;
  return std::filesystem::path(file);
}

// Draws one frame: the scene, then the game's UI and the ads through ImGui,
// and collects what the UI's clicks asked for.
class Frame {
 public:
  Frame(Engine& engine, Window& window, std::ostream& err)
      : engine_(engine), window_(window), textures_(engine.assets(), err), renderer_(textures_) {}

  // What the frame's clicks asked for goes to `clicks`; null ignores them
  // (scripted runs, screenshots).
  void draw(desktop::UiActions* clicks) {
    auto [width, height] = window_.drawableSize();
    renderer_.draw(engine_, width, height);
    ImGui_ImplSDL2_NewFrame();
    // ImGui lays out in window points (the drawable may have more pixels).
    ImGuiIO& io = ImGui::GetIO();
    desktop::Canvas points = desktop::canvasFor(io.DisplaySize.x, io.DisplaySize.y);
    // A rebuilt font atlas is uploaded again with the back end's other objects.
    desktop::FontSet& fonts = window_.fonts();
    if (fonts.prepare(points.scale)) ImGui_ImplOpenGL3_DestroyDeviceObjects();
    io.FontDefault = fonts.widgetFont();
    // A scripted window shows no hover or press from wherever the pointer rests.
    if (!clicks) io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    desktop::UiActions actions;
    desktop::drawUi(engine_, points, fonts, textures_, actions);
    desktop::drawAds(engine_, points, fonts, actions);
    pointerOverUi_ = ImGui::IsAnyItemHovered();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    if (clicks) clicks->insert(clicks->end(), actions.begin(), actions.end());
    drawnWidth_ = width;
    drawnHeight_ = height;
  }

  // Whether the pointer was over a widget when the frame was drawn.
  bool pointerOverUi() const { return pointerOverUi_; }
  int drawnWidth() const { return drawnWidth_; }
  int drawnHeight() const { return drawnHeight_; }

 private:
  Engine& engine_;
  Window& window_;
  desktop::TextureCache textures_;
  desktop::SceneRenderer renderer_;
  int drawnWidth_ = 0, drawnHeight_ = 0;
  bool pointerOverUi_ = false;
};

}  // namespace

struct GameWindow::Parts {
  std::ostream& err;
  WindowInput input;
  Window window;
  desktop::TiltSensor tiltSensor;
  bool closed = false;
  Uint64 lastFrameStart = SDL_GetPerformanceCounter();
};

// What belongs to the attached engine: its drawing, input and sound.
struct GameWindow::Attached {
  Engine& engine;
  Frame frame;
  desktop::InputFeed feed;
  desktop::AudioOutput audio;

  desktop::InputNote note;
  // Clicks of the last frame drawn, run before the next one.
  desktop::UiActions clicks;

  Attached(Engine& engine, Window& window, std::ostream& err, desktop::InputNote note)
      : engine(engine),
        frame(engine, window, err),
        feed(engine.input(), note),
        audio(err),
        note(std::move(note)) {}
};

GameWindow::GameWindow(std::ostream& err, WindowInput input, WindowSize size)
    : parts_(new Parts{.err = err, .input = input, .window = Window(size)}) {}

GameWindow::~GameWindow() {
  detach();
}

void GameWindow::attach(Engine& engine, std::function<void(const std::string&)> note) {
  detach();
  attached_ = std::make_unique<Attached>(engine, parts_->window, parts_->err, std::move(note));
  bool player = parts_->input == WindowInput::Player;
  engine.setDrawCallback(
      [this, player] { attached_->frame.draw(player ? &attached_->clicks : nullptr); });
}

void GameWindow::detach() {
  if (!attached_) return;
  attached_->engine.setDrawCallback({});
  attached_.reset();
}

bool GameWindow::closed() const {
  return parts_->closed;
}

double GameWindow::waitForFrameStart() {
  auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64& last = parts_->lastFrameStart;
  double seconds = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
  if (seconds < kMinFrameSeconds)
    SDL_Delay(static_cast<Uint32>((kMinFrameSeconds - seconds) * 1000));
  Uint64 now = SDL_GetPerformanceCounter();
  seconds = static_cast<double>(now - last) / frequency;
  last = now;
  return seconds;
}

void GameWindow::frame(float seconds) {
  bool player = parts_->input == WindowInput::Player;
  // A press lands on what the player saw under the pointer: the frame last drawn.
  attached_->feed.setPointerOverUi(attached_->frame.pointerOverUi());
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) parts_->closed = true;
    if (!player) continue;
    ImGui_ImplSDL2_ProcessEvent(&event);
    attached_->feed.handle(event);
  }
  if (player) attached_->feed.finishFrame();
  runClicks();
  attached_->engine.frame(seconds);
  attached_->audio.mix(attached_->engine);
  SDL_GL_SwapWindow(parts_->window.handle());
}

// Clicks take effect between frames, as a script's presses do.
void GameWindow::runClicks() {
  desktop::UiActions clicks = std::move(attached_->clicks);
  attached_->clicks.clear();
  for (const desktop::UiAction& click : clicks) {
    if (attached_->note) attached_->note(click.command);
    click.run();
  }
}

std::string GameWindow::screenshot(const std::filesystem::path& file) {
  Frame& frame = attached_->frame;
  frame.draw(nullptr);
  if (!saveBackBuffer(file, frame.drawnWidth(), frame.drawnHeight()))
    return "cannot write the screenshot \"" + file.string() + "\"";
  return {};
}

int runDesktop(Engine& engine, std::ostream& err, const DesktopOptions& options) {
  try {
    GameWindow window(err, WindowInput::Player, options.size);
    window.attach(engine);
    std::optional<std::filesystem::path> screenshot = screenshotFile();
    for (long long frames = 0; !window.closed() && !engine.application().quitRequested() &&
                               (options.maxFrames < 0 || frames < options.maxFrames);
         ++frames)
      window.frame(static_cast<float>(window.waitForFrameStart()));
    if (screenshot) {
      std::string problem = window.screenshot(*screenshot);
      if (!problem.empty()) err << "haulstrike: " << problem << "\n";
    }
    return 0;
  } catch (const std::runtime_error& e) {
    err << "haulstrike: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace hs
