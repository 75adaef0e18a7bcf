/*
 * Sets up an OpenGL 3.3 core window through SDL in two steps: the window first, then its context,
 * made current on the calling thread. The two free functions report failure with a null pointer,
 * while the hidden window built on them turns it into an exception and owns SDL itself, from start
 * to shutdown.
 */
#include "platform/desktop/gl_window.h"

#include <stdexcept>
#include <string>

namespace hs::desktop {

namespace {

// SDL reads these attributes while it creates the window and the context, so they have to be set
// before SDL_CreateWindow.
void requestContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

[[noreturn]] void failWith(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

SDL_Window* openGlWindow(const char* title, int width, int height, Uint32 flags) {
  requestContext();
  return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                          flags | SDL_WINDOW_OPENGL);
}

SDL_GLContext makeGlContext(SDL_Window* window, bool vsync) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return nullptr;
  SDL_GL_MakeCurrent(window, context);
  // The swap interval applies to the current context, so this follows SDL_GL_MakeCurrent.
  SDL_GL_SetSwapInterval(vsync ? 1 : 0);
  return context;
}

HiddenGlWindow::HiddenGlWindow(int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) failWith("cannot start SDL video");
  window_ = openGlWindow("haulstrike", width, height, SDL_WINDOW_HIDDEN);
  if (!window_) {
    SDL_Quit();
    failWith("cannot open a window");
  }
  context_ = makeGlContext(window_, false);
  if (!context_) {
    SDL_DestroyWindow(window_);
    SDL_Quit();
    failWith("cannot make an OpenGL 3.3 core context");
  }
}

// The context goes before its window, and both before SDL shuts down.
HiddenGlWindow::~HiddenGlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void HiddenGlWindow::swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace hs::desktop
