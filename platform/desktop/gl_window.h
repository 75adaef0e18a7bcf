// SDL windows with the OpenGL context the renderer needs: 3.3 core,
// double-buffered, 24-bit depth, single-sampled (the scene renderer
// multisamples off screen when the quality level asks for it).
#pragma once

#include <SDL.h>

namespace hs::desktop {

// Opens a window of `flags` (SDL_WINDOW_OPENGL is added); nullptr when none
// can be made, with SDL_GetError() saying why.
SDL_Window* openGlWindow(const char* title, int width, int height, Uint32 flags);

// Makes the window's OpenGL context and makes it current, waiting for the
// display's refresh on each swap when `vsync`; nullptr when none can be made.
SDL_GLContext makeGlContext(SDL_Window* window, bool vsync);

// A window that is never shown, with its context current: for drawing off
// screen (the render benchmark). Throws std::runtime_error when SDL or OpenGL
// 3.3 cannot start.
class HiddenGlWindow {
 public:
  HiddenGlWindow(int width, int height);
  ~HiddenGlWindow();
  HiddenGlWindow(const HiddenGlWindow&) = delete;
  HiddenGlWindow& operator=(const HiddenGlWindow&) = delete;

  // Presents the frame drawn so far.
  void swap();

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace hs::desktop
