// Draws the scene from the current camera: the sky, every live MeshRenderer
// lit by the sun (with a fitted shadow map), a hemisphere's ambient light and
// distance fog, then the particle systems. Needs a current OpenGL 3.3 context
// for its whole life. The look is described in docs/rendering.md.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/desktop/frustum.h"
#include "platform/desktop/gl_program.h"
#include "platform/desktop/gpu_meshes.h"
#include "platform/desktop/layout.h"
#include "platform/desktop/multisample_target.h"
#include "platform/desktop/particle_renderer.h"
#include "platform/desktop/shadow_map.h"
#include "platform/desktop/sky.h"
#include "platform/desktop/textures.h"
#include "platform/engine/render.h"

namespace hs::desktop {

// What a quality level buys. The lowest draws single-sampled with one coarser
// shadow map, plainer ground textures and coarser models sooner; from the
// middle up the scene is 4× multisampled with a finer map and every grain of
// the ground; the highest adds the sharp near shadow cascade. On a software
// rasterizer multisampling costs about 40 % of the frame.
struct RenderQuality {
  bool multisample = false;
  bool nearCascade = false;
  // Texels along a side of the far cascade's map (the near one has the most).
  int farShadowMap = 0;
  // Every grain of the ground textures (the plainer one drops a layer).
  bool fineShading = false;
  // How much sooner the coarser levels of detail take over: a mesh is drawn
  // at the level of one spanning this many times less of the view's height.
  float detailReach = 1;
};

// The quality of level `level` of `levels` (the application's quality levels,
// lowest first); a single level is the highest.
RenderQuality renderQualityFor(int level, int levels);

// What one frame cost: draw calls of every pass and the triangles they sent.
struct RenderStats {
  int drawCalls = 0;
  std::size_t triangles = 0;
};

class SceneRenderer {
 public:
  explicit SceneRenderer(TextureCache& textures);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the window and draws the scene; without a camera only clears.
  RenderStats draw(const Engine& engine, int width, int height);

 private:
  // One part of a renderer's mesh, ready to draw.
  struct Item {
    const GpuPart* part;
    GpuInstance instance;
    unsigned picture;
    float distance;
    // The lit shader's variant: surface kind × 2, plus 1 with a picture.
    int variant = 0;
    // A plane shape: ground or a marking, drawn after the other opaque parts.
    bool flat = false;
    // A plane's: how far the eye is from it, along its normal.
    float planeDistance = 0;
    // Its model matrix mirrors it (see drawBatch).
    bool mirrored = false;
    // In the camera's view.
    bool seen = false;
    // Opaque, and its shadow may fall where the camera sees it: bit i for
    // cascade i.
    unsigned shadowCascades = 0;
    bool transparent = false;
    // Drawn last, over the scene (MeshRenderer::overlay).
    bool overlay = false;
  };
  // The lit shader compiled for one surface kind, with or without a picture.
  struct LitVariant {
    LitVariant(Surface surface, bool picture, bool fine);
    GlProgram program;
    // Uniform locations, set once a frame.
    int viewProjection, shadowViewProjection, normalBias, shadowDistance, nearCascadeEnd, mapShare,
        time, eye, towardsSun, fogDensity;
  };
  struct View {
    Vec3 eye;
    Quat rotation;
    Mat4 viewProjection;
    float fieldOfView, aspect, nearClip, farClip;
    // The tangent of half the vertical view angle.
    float tanHalfView;
  };

  // The sun's view of one stretch of the camera's view: the near cascade up
  // to a few metres, the far one beyond, each with its own shadow map.
  static constexpr std::size_t kCascades = 2;
  struct Cascade {
    float begin = 0, end = 0;
    // Texels along a side of its map.
    int mapSize = 0;
    ShadowView view;
    // An empty cascade (the near one at low quality) draws nothing.
    bool empty() const { return end <= begin; }
  };
  // What each pass draws: the camera's view; per cascade the sun's, with the
  // stretch of the camera's view it shades (a caster's shadow must reach it).
  struct Culling {
    Culling(const View& view, const std::array<Cascade, kCascades>& cascades);
    // Bit i set: casts into cascade i.
    unsigned cascadesCastInto(Vec3 centre, float radius) const;
    Frustum camera;
    std::array<bool, kCascades> drawn{};
    std::array<Frustum, kCascades> sun, shaded;
  };

  // The variant for an item's key, with fine shading or plain.
  LitVariant& variant(int key, bool fine);
  // Gathers the parts either pass draws, culled, in drawing order.
  void collect(const Engine& engine, const View& view, const Culling& culling);
  void addItems(const GameObject& object, const MeshRenderer& renderer, const View& view,
                const Culling& culling);
  // The detail level of a mesh whose bounding sphere spans this share of the
  // view's height.
  static int detailLevel(float span);
  // Fits this frame's cascades to the view at quality_.
  void fitCascades(const View& view);
  void drawShadows();
  static float shadowDistance(const View& view);
  // Uses the variant's program with this frame's view, sun and fog.
  void useVariant(const LitVariant& lit, const View& view, float time);
  void drawLit(const std::vector<const Item*>& items, const View& view, float time);
  // The overlay renderers, over the finished scene.
  void drawOverlay(const View& view, float time);
  // Draws the copies of one part in one call.
  void drawBatch(std::span<const Item* const> batch);

  TextureCache& textures_;
  GpuMeshes meshes_;
  // Surface kind × picture or none × fine shading or not.
  std::array<std::unique_ptr<LitVariant>, kSurfaceKinds * 4> variants_;
  // This frame's, from the application's quality level.
  RenderQuality quality_;
  GlProgram caster_;
  ShadowMap shadowMap_;
  MultisampleTarget multisampled_;
  Sky sky_;
  ParticleRenderer particles_;
  std::array<Cascade, kCascades> cascades_;
  // How far along its normal a surface is moved before looking it up in each
  // cascade's shadow map.
  std::array<float, kCascades> normalBiases_{};

  std::vector<Item> items_;
  // items_ in drawing order.
  std::vector<const Item*> opaque_, transparent_, overlay_;
  // This pass's items left after culling, and the copies of one batch.
  std::vector<const Item*> visible_;
  std::vector<GpuInstance> instances_;
  std::vector<const ParticleSystem*> systems_;
  RenderStats stats_;
};

}  // namespace hs::desktop
