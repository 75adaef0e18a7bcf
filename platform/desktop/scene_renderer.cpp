/*
 * Draws one frame of the 3D scene from the engine's current camera. It fits the sun's shadow views
 * to the camera's view, collects the objects that are seen or cast a visible shadow into a list of
 * items, and sorts pointers to them into opaque, see-through and overlay lists. Shadow depth comes
 * first, then the opaque items, the sky, the see-through items, particles and the overlay. The
 * passes share the sorted lists, the scratch lists visible_ and instances_, and OpenGL state that
 * each leaves for the next, so their order matters.
 */
#include "platform/desktop/scene_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "platform/desktop/draw_batches.h"
#include "platform/desktop/frustum.h"
#include "platform/engine/particles.h"
#include "platform/engine/runtime.h"

namespace hs::desktop {

namespace {

constexpr Color kNoCamera{0.12f, 0.12f, 0.14f, 1};
// Side in texels of one cascade's half of the atlas. The lit shader gets the same number as
// SHADOW_MAP_SIZE, and a cascade's own map may be smaller but not larger.
constexpr int kShadowMapSize = 2048;
// Shadows are drawn this far from the camera, and from casters up to this
// far towards the sun beyond that.
constexpr float kShadowDistance = 60;
// Used both for fitting the sun's view and for testing which casters matter, so that the two agree
// on how far a shadow can come from.
constexpr float kCasterReach = 40;
// The near cascade's map covers the view up to this distance, so the shadows
// of the vehicle and whatever stands near it are about four times as sharp.
constexpr float kNearCascadeEnd = 12;
constexpr int kMultisamples = 4;
// A mesh whose bounding sphere spans less of the view's height than these is
// drawn at detail level 1, 2. Shadows are cast one level coarser, and not at
// all by what spans less than the last (a speck of shadow).
constexpr std::array<float, 2> kCoarserBelow{0.2f, 0.06f};
// Compared with the plain span, before the quality's detailReach divides it, so a lower quality
// does not drop more casters through this limit.
constexpr float kSmallestCaster = 0.015f;
static_assert(kCoarserBelow.size() + 1 == kDetailLevels, "a threshold below each coarser level");
// Fog thickens with the square of the distance; at 1/density metres it hides 63 %.
constexpr float kFogDensity = 1.0f / 230;

// A mat4 attribute takes four locations and a mat3 three: model fills 3 to 6, normalMatrix 7 to 9,
// and tint follows at 10. The shadow lookup point is moved along the surface normal before it is
// projected, by a distance of its own for each cascade, because their texels differ in size.
constexpr const char* kLitVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in mat4 model;
layout(location = 7) in mat3 normalMatrix;
layout(location = 10) in vec4 tint;
uniform mat4 viewProjection;
uniform mat4 shadowViewProjection[2];
uniform float normalBias[2];
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 pictureUv;
out vec3 nearShadowPosition;
out vec3 farShadowPosition;
flat out vec4 color;
void main() {
  vec4 world = model * vec4(position, 1.0);
  worldPosition = world.xyz;
  worldNormal = normalize(normalMatrix * normal);
  pictureUv = uv;
  color = tint;
  // Orthographic views: w stays 1.
  nearShadowPosition =
      (shadowViewProjection[0] * vec4(world.xyz + worldNormal * normalBias[0], 1.0)).xyz;
  farShadowPosition =
      (shadowViewProjection[1] * vec4(world.xyz + worldNormal * normalBias[1], 1.0)).xyz;
  gl_Position = viewProjection * world;
}
)";

// Lighting: the sun (Lambert and Blinn-Phong, in shadow or not), a
// hemisphere ambient from sky and ground, then fog towards the horizon's
// colour, in roughly linear light (squared in, square root out). Each surface
// kind is its own compiled variant (SURFACE, PICTURE): a software rasterizer
// pays for every branch of a shader, taken or not. Ground textures come from
// value noise in world x-z, so any size of plane tiles without seams.
constexpr const char* kLitFragmentShader = R"(
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 pictureUv;
in vec3 nearShadowPosition;
in vec3 farShadowPosition;
flat in vec4 color;
uniform sampler2D picture;
uniform sampler2DShadow shadowMaps;
uniform float shadowDistance;
uniform float nearCascadeEnd;
// How much of its half of the atlas each cascade's map fills (near, far).
uniform vec2 mapShare;
uniform float time;
uniform vec3 eye;
uniform vec3 towardsSun;
uniform float fogDensity;
out vec4 fragment;

const vec3 sunLight = vec3(1.0, 0.95, 0.86) * 2.1;
const vec3 skyLight = vec3(0.55, 0.66, 0.85) * 0.75;
const vec3 groundLight = vec3(0.42, 0.38, 0.32) * 0.55;

vec3 linear(vec3 c) { return c * c; }

#if SURFACE == ASPHALT || SURFACE == GRASS || SURFACE == DIRT || SURFACE == GRAVEL
// An arithmetic hash: no sine, whose range reduction a software rasterizer pays dearly for.
float hash(vec2 p) {
  vec3 q = fract(p.xyx * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
float noise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1, 0)), f.x), mix(hash(i + vec2(0, 1)), hash(i + 1.0), f.x),
             f.y);
}
#endif

#if SURFACE == ASPHALT
const float specularStrength = 0.12, shininess = 24.0;
vec3 groundTexture(vec2 p) {
#if FINE
  float grain = noise(p * 7.0) * 0.5 + noise(p * 23.0) * 0.5;
#else
  float grain = noise(p * 9.0);
#endif
  float patches = noise(p * 0.3);
  return vec3(0.26, 0.26, 0.28) * (0.82 + 0.3 * grain) * (0.88 + 0.24 * patches);
}
#elif SURFACE == GRASS
const float specularStrength = 0.03, shininess = 8.0;
vec3 groundTexture(vec2 p) {
#if FINE
  float blades = noise(p * 11.0), clumps = noise(p * 1.1), field = noise(p * 0.09);
#else
  float blades = noise(p * 11.0), clumps = 0.5, field = noise(p * 0.09);
#endif
  vec3 lush = vec3(0.33, 0.50, 0.22), dry = vec3(0.50, 0.52, 0.29);
  return mix(lush, dry, field * 0.7) * (0.8 + 0.3 * clumps) * (0.86 + 0.22 * blades);
}
#elif SURFACE == DIRT
const float specularStrength = 0.04, shininess = 8.0;
vec3 groundTexture(vec2 p) {
  float pebbles = noise(p * 15.0), ruts = noise(p * 1.7);
  return vec3(0.56, 0.44, 0.31) * (0.82 + 0.28 * ruts) * (0.85 + 0.25 * pebbles);
}
#elif SURFACE == GRAVEL
const float specularStrength = 0.06, shininess = 12.0;
vec3 groundTexture(vec2 p) {
  float stones = noise(p * 19.0), tracks = noise(p * 0.6);
#if FINE
  float chips = noise(p * 47.0);
#else
  float chips = 0.5;
#endif
  return vec3(0.46, 0.43, 0.38) * (0.78 + 0.32 * stones) * (0.9 + 0.2 * chips) * (0.85 + 0.25 * tracks);
}
#elif SURFACE == HAZARD
const float specularStrength = 0.25, shininess = 32.0;
#else
const float specularStrength = 0.35, shininess = 48.0;
#endif

// The near cascade's map up to its end, the far one beyond: the left and the
// right half of the atlas, a lookup kept half a texel inside its own half.
// Shadows fade out over the last fifth of their distance (compared squared).
float sunShadow(float distanceSquared) {
  bool near = distanceSquared < nearCascadeEnd * nearCascadeEnd;
  vec3 p = (near ? nearShadowPosition : farShadowPosition) * 0.5 + 0.5;
  float share = near ? mapShare.x : mapShare.y;
  float edge = 0.5 / (share * float(SHADOW_MAP_SIZE));
  p.xy = clamp(p.xy, edge, 1.0 - edge) * share;
  p.x = (p.x + (near ? 0.0 : 1.0)) * 0.5;
  float reach = shadowDistance * shadowDistance;
  float fade = smoothstep(0.64 * reach, reach, distanceSquared);
  return mix(texture(shadowMaps, p), 1.0, fade);
}

// Schlick's stand-in for pow(x, n), far cheaper on a software rasterizer.
float highlight(float x) { return x / (shininess - shininess * x + x); }

void main() {
#if PICTURE
  vec4 base = color * texture(picture, pictureUv);
#else
  vec4 base = color;
#endif
  vec3 albedo = linear(base.rgb);
#if SURFACE == ASPHALT || SURFACE == GRASS || SURFACE == DIRT || SURFACE == GRAVEL
  albedo *= linear(groundTexture(worldPosition.xz));
#elif SURFACE == HAZARD
  float stripe = step(0.5, fract((worldPosition.x + worldPosition.z + worldPosition.y) * 0.8));
  albedo = mix(vec3(0.01), albedo, stripe);
#endif
  vec3 fromSurface = eye - worldPosition;
  float distanceSquared = dot(fromSurface, fromSurface);
#if SURFACE == GOAL
  vec3 lit = albedo * (1.1 + 0.8 * (0.5 + 0.5 * sin(time * 6.2832)));
#else
  vec3 n = normalize(worldNormal);
  float sun = max(dot(n, towardsSun), 0.0) * sunShadow(distanceSquared);
  vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5);
  vec3 halfway = normalize(towardsSun + fromSurface * inversesqrt(distanceSquared));
  float specular = highlight(max(dot(n, halfway), 0.0)) * specularStrength;
  vec3 lit = albedo * (ambient + sunLight * sun) + sunLight * specular * sun;
#endif
  float haze = 1.0 - exp2(-distanceSquared * fogDensity * fogDensity * 1.442695);
  lit = mix(lit, linear(horizonColour), haze);
  fragment = vec4(sqrt(min(lit, vec3(1.0))), base.a);
}
)";

// Reads position and model from the same locations as the lit shader, so both passes can draw from
// the same vertex arrays and instance buffer.
constexpr const char* kCasterVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 3) in mat4 model;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * model * vec4(position, 1.0); }
)";

// Depth is written without any help from the shader, and the shadow pass needs nothing else.
constexpr const char* kCasterFragmentShader = R"(#version 330 core
void main() {}
)";

// The lit shader's variant for a surface kind, with or without a picture.
std::string litFragmentSource(Surface surface, bool picture, bool fine) {
  // The #version line has to come first, and the sky colours must precede the shader body, which
  // uses horizonColour. The surface is inserted as its enum value, so the numbers defined here
  // must stay equal to those of Surface, or a kind is compiled with another kind's texture.
  return fmt::format(
      "#version 330 core\n"
      "#define PLAIN 0\n#define ASPHALT 1\n#define GRASS 2\n#define DIRT 3\n#define GOAL 4\n"
      "#define HAZARD 5\n#define GRAVEL 6\n"
      "#define SURFACE {}\n#define PICTURE {}\n#define FINE {}\n"
      "#define SHADOW_MAP_SIZE {}\n{}{}",
      static_cast<int>(surface), picture ? 1 : 0, fine ? 1 : 0, kShadowMapSize, skyColoursGlsl(),
      kLitFragmentShader);
}

Vec3 column(const Mat4& m, int c) {
  return {m.at(0, c), m.at(1, c), m.at(2, c)};
}

// Whether the model matrix turns the model inside out (an odd number of
// negative scales), which reverses its triangles' winding on screen.
bool mirrors(const Mat4& model) {
  // The sign of the determinant of the upper 3×3 part. With scales (-1, 1, 1) the first two axes
  // cross to (0, 0, -1), and the dot product with (0, 0, 1) is -1: mirrored. With (-1, -1, 1) it
  // is 1: only a half turn. A zero scale gives 0 and counts as not mirrored.
  return dot(cross(column(model, 0), column(model, 1)), column(model, 2)) < 0;
}

// The model's normal matrix (see normalColumns), column-major for GLSL.
std::array<float, 9> normalMatrixOf(const Mat4& model) {
  // Column c starts at index c * 3, so elements 3 to 5 are the turned y axis, which addItems reads
  // as a plane's normal.
  std::array<float, 9> out;
  auto columns = normalColumns(column(model, 0), column(model, 1), column(model, 2));
  for (std::size_t c = 0; c < 3; ++c) {
    out[c * 3] = columns[c].x;
    out[c * 3 + 1] = columns[c].y;
    out[c * 3 + 2] = columns[c].z;
  }
  return out;
}

}  // namespace

SceneRenderer::LitVariant::LitVariant(Surface surface, bool picture, bool fine)
    : program(kLitVertexShader, litFragmentSource(surface, picture, fine).c_str()),
      viewProjection(program.uniform("viewProjection")),
      shadowViewProjection(program.uniform("shadowViewProjection")),
      normalBias(program.uniform("normalBias")),
      shadowDistance(program.uniform("shadowDistance")),
      nearCascadeEnd(program.uniform("nearCascadeEnd")),
      mapShare(program.uniform("mapShare")),
      time(program.uniform("time")),
      eye(program.uniform("eye")),
      towardsSun(program.uniform("towardsSun")),
      fogDensity(program.uniform("fogDensity")) {
  // glUniform1i acts on the program in use. The sampler units are set once here and must match
  // draw, which keeps the shadow atlas on unit 1 and leaves unit 0 active for pictures.
  program.use();
  glUniform1i(program.uniform("picture"), 0);
  glUniform1i(program.uniform("shadowMaps"), 1);
}

// Compiles the caster program, so a context must be current. The lit variants are left for the
// first frame that needs them.
SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures_(textures),
      meshes_(textures.err()),
      caster_(kCasterVertexShader, kCasterFragmentShader),
      shadowMap_(kShadowMapSize, kCascades),
      multisampled_(kMultisamples) {
  static_assert(kCascades == 2, "the lit shader picks the near or the far half of the atlas");
}

SceneRenderer::~SceneRenderer() = default;

// The key is the surface times 2, plus 1 with a picture, as addItems computes it. Surface 2 with a
// picture has key 5 and, with fine shading, slot 11; halving the key gives back the surface and
// its remainder the picture. A variant is compiled on first use and then kept, so variants_ needs
// four slots for each surface kind.
SceneRenderer::LitVariant& SceneRenderer::variant(int key, bool fine) {
  std::unique_ptr<LitVariant>& slot = variants_[static_cast<std::size_t>(key * 2 + (fine ? 1 : 0))];
  if (!slot) slot = std::make_unique<LitVariant>(static_cast<Surface>(key / 2), key % 2 == 1, fine);
  return *slot;
}

// Steps to a coarser level for each threshold the span is below, which needs the thresholds in
// falling order. A span of 0.1 is below 0.2 but not 0.06 and gives level 1; 0.05 gives 2; exactly
// 0.2 stays at 0.
int SceneRenderer::detailLevel(float span) {
  int level = 0;
  while (level < static_cast<int>(kCoarserBelow.size()) &&
         span < kCoarserBelow[static_cast<std::size_t>(level)])
    ++level;
  return level;
}

// Reads the fitted sun views, so fitCascades must have run for this frame. For each cascade it
// keeps two volumes: what the shadow map covers, and the slice of the camera's view that the map
// shades.
SceneRenderer::Culling::Culling(const View& view, const std::array<Cascade, kCascades>& cascades)
    : camera(view.viewProjection) {
  for (std::size_t i = 0; i < kCascades; ++i) {
    drawn[i] = !cascades[i].empty();
    // An empty cascade has no view fitted this frame, and a slice that begins and ends at the same
    // distance would make perspective divide by zero.
    if (!drawn[i]) continue;
    sun[i] = Frustum(cascades[i].view.viewProjection);
    shaded[i] =
        Frustum(perspective(view.fieldOfView, view.aspect, cascades[i].begin, cascades[i].end) *
                viewMatrix(view.eye, view.rotation));
  }
}

// Returns a bit mask, bit i for cascade i: 1 is the near one, 2 the far one, 3 both. The sphere is
// swept away from the sun along the path its shadow takes, so an object outside the camera's view
// still counts when its shadow may fall into it.
unsigned SceneRenderer::Culling::cascadesCastInto(Vec3 centre, float radius) const {
  unsigned cascades = 0;
  for (std::size_t i = 0; i < kCascades; ++i)
    if (drawn[i] && sun[i].overlapsSphere(centre, radius) &&
        shaded[i].overlapsSweptSphere(centre, radius, kTowardsSun * -kCasterReach))
      cascades |= 1u << i;
  return cascades;
}

// Turns one renderer into items, one or more for each mesh part, or none if it is neither seen nor
// casting. collect calls it for enabled renderers of active objects.
void SceneRenderer::addItems(const GameObject& object, const MeshRenderer& renderer,
                             const View& view, const Culling& culling) {
  const GpuMesh* mesh =
      renderer.mesh ? meshes_.model(*renderer.mesh) : &meshes_.shape(renderer.shape);
  // A renderer whose model yields no mesh is left out of the frame.
  if (!mesh) return;
  const Transform& t = object.transform();
  Mat4 model = modelMatrix(t.position(), t.rotation(), scale(t.lossyScale(), renderer.size));
  // The bounding sphere encloses the mesh's box after scaling: its radius is half the box's
  // diagonal, from the three half edges as scaled axes. A unit cube scaled by (2, 2, 1) has half
  // edges 1, 1 and 0.5, so the radius is the root of 2.25, 1.5.
  Vec3 half = (mesh->boundsMax - mesh->boundsMin) * 0.5f;
  Vec3 centre = model.transformPoint((mesh->boundsMax + mesh->boundsMin) * 0.5f);
  float radius =
      std::sqrt((column(model, 0) * half.x).sqrLength() + (column(model, 1) * half.y).sqrLength() +
                (column(model, 2) * half.z).sqrLength());
  bool flat = !renderer.mesh && renderer.shape == MeshShape::Plane;
  bool seen = culling.camera.overlapsSphere(centre, radius);
  float away = distance(centre, view.eye);
  // The share of the view's height the sphere spans. Radius 1 at distance 10 with a 60 degree
  // field of view gives 1 / (10 * 0.577), about 0.17. Using at least the radius as distance keeps
  // the value bounded when the eye is inside the sphere.
  float span = radius / (std::max(away, radius) * view.tanHalfView);
  // Flat planes, overlay items, goals and specks cast nothing, so the cascade tests are skipped
  // for them.
  unsigned casts =
      !flat && !renderer.overlay && renderer.surface != Surface::Goal && span >= kSmallestCaster
          ? culling.cascadesCastInto(centre, radius)
          : 0;
  // Leaves before any material or texture is looked up.
  if (!seen && !casts) return;
  // A material's colour replaces the renderer's own colour rather than multiplying it. A picture
  // of 0 means none.
  const Material* material = renderer.drawnMaterial();
  Color tint = material ? material->color : renderer.color;
  unsigned picture =
      material && material->mainTexture ? textures_.handle(*material->mainTexture) : 0;
  std::array<float, 9> normals = normalMatrixOf(model);
  // A plane's normal is its own y axis turned as normals are.
  const float planeDistance =
      flat ? std::abs(dot(view.eye - centre, Vec3{normals[3], normals[4], normals[5]}.normalized()))
           : 0;
  const int level = detailLevel(span / quality_.detailReach);
  const std::vector<GpuPart>& drawn = mesh->partsAt(level);
  // At the coarsest level there is nothing coarser to cast with, so the shadow then uses the same
  // parts as the camera.
  const std::vector<GpuPart>& cast = mesh->partsAt(std::min(level + 1, kDetailLevels - 1));
  const bool mirrored = mirrors(model);
  // What the camera sees and what casts shadows, one set of parts or two.
  auto add = [&](const GpuPart& part, bool seenPart, unsigned castsPart) {
    // The part's own colour multiplies the tint, but its own picture takes the place of the
    // material's. The variant formula has to match the way variant() takes the key apart.
    Item item{.part = &part,
              .instance = {.model = model,
                           .normalMatrix = normals,
                           .color = {tint.r * part.baseColor.r, tint.g * part.baseColor.g,
                                     tint.b * part.baseColor.b, tint.a * part.baseColor.a}},
              .picture = part.picture ? part.picture : picture,
              .distance = away,
              .variant = static_cast<int>(renderer.surface) * 2 + (part.picture || picture ? 1 : 0),
              .flat = flat,
              .planeDistance = planeDistance,
              .mirrored = mirrored,
              .seen = seenPart,
              .overlay = renderer.overlay};
    // The margin below 1 keeps a colour that is opaque but for rounding out of the blended pass.
    item.transparent = item.instance.color.a < 0.999f;
    // See-through items cast no shadow, which is why drawShadows can look through the opaque list
    // alone. One that was added just for its shadow is dropped on the next line.
    item.shadowCascades = item.transparent ? 0 : castsPart;
    if (item.seen || item.shadowCascades) items_.push_back(item);
  };
  // Compares addresses: two levels may share one list of parts. Then a single item is both seen
  // and casting; otherwise the seen items cast nothing and separate unseen ones carry the shadow.
  const bool sameParts = &drawn == &cast;
  if (seen)
    for (const GpuPart& part : drawn)
      add(part, true, sameParts ? casts : 0);
  if (casts && !(seen && sameParts))
    for (const GpuPart& part : cast)
      add(part, false, casts);
}

// Rebuilds the frame's lists from scratch. They point into items_, the meshes and the engine's
// components, so they are meant for the current draw only.
void SceneRenderer::collect(const Engine& engine, const View& view, const Culling& culling) {
  items_.clear();
  systems_.clear();
  engine.forEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
      if (!component->enabled()) continue;
      if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get()))
        addItems(object, *renderer, view, culling);
      else if (const auto* system = dynamic_cast<const ParticleSystem*>(component.get());
               system && !system->particles().empty())
        systems_.push_back(system);
    }
  });
  // Pointers into items_ are taken only now that it has stopped growing, since a push_back could
  // move its elements and leave them dangling. The overlay test comes first, so a see-through
  // overlay item goes to the overlay list.
  opaque_.clear();
  transparent_.clear();
  overlay_.clear();
  for (const Item& item : items_)
    (item.overlay ? overlay_ : item.transparent ? transparent_ : opaque_).push_back(&item);
  // Opaque ones by shader, then by what one instanced call draws, near to far,
  // and flat ones (ground, markings) after the rest, the plane nearest the eye
  // first (a marking, then the yard, then the field under both): hidden
  // surfaces then cost little. See-through ones far to near, so each blends
  // over what is behind.
  auto drawOrder = [](const Item* a, const Item* b) {
    // The fields before the distance bring items that can share a call next to each other. Plane
    // distance is 0 for items that are not flat, so it does not separate their copies.
    return std::tie(a->flat, a->planeDistance, a->variant, a->part, a->picture, a->mirrored,
                    a->distance) < std::tie(b->flat, b->planeDistance, b->variant, b->part,
                                            b->picture, b->mirrored, b->distance);
  };
  std::sort(opaque_.begin(), opaque_.end(), drawOrder);
  std::sort(overlay_.begin(), overlay_.end(), drawOrder);
  // Sorted by distance alone, so see-through copies share a call only where they happen to be
  // neighbours; grouping them by shader would break the blending order.
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Item* a, const Item* b) { return a->distance > b->distance; });
}

void SceneRenderer::drawOverlay(const View& view, float time) {
  if (overlay_.empty()) return;
  // Depth from here on is the overlay's own: the scene cannot hide it.
  glClear(GL_DEPTH_BUFFER_BIT);
  // Blending is still on from the see-through and particle passes.
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  drawLit(overlay_, view, time);
  // Puts back the culling and winding that drawBatch changed, for whatever draws next.
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
}

// Draws all items of a batch with one instanced call. The batch must not be empty, and its items
// must agree in part and in mirroring, because the first one speaks for all.
void SceneRenderer::drawBatch(std::span<const Item* const> batch) {
  instances_.clear();
  for (const Item* item : batch)
    instances_.push_back(item->instance);
  glBindBuffer(GL_ARRAY_BUFFER, meshes_.instanceBuffer());
  // Giving the buffer new storage for each batch lets the driver keep the old contents for a call
  // still in flight instead of waiting for it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(GpuInstance)),
               instances_.data(), GL_STREAM_DRAW);
  const GpuPart& part = *batch.front()->part;
  // The world is left-handed (x right, y up, z forward): a face wound
  // counter-clockwise about its outward normal shows clockwise on screen,
  // unless its model matrix mirrors it.
  glFrontFace(batch.front()->mirrored ? GL_CCW : GL_CW);
  glBindVertexArray(part.vertexArray);
  glDrawElementsInstanced(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.size()));
  ++stats_.drawCalls;
  // Shadow batches come through here as well, so a box of 36 indices drawn three times adds 36
  // triangles in the lit pass and its casters add theirs.
  stats_.triangles += static_cast<std::size_t>(part.indexCount / 3) * batch.size();
}

// Fills each cascade's part of the atlas with depth. It needs the cascades fitted and the opaque
// list sorted, and it also draws items the camera does not see.
void SceneRenderer::drawShadows() {
  caster_.use();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun, more on slanted faces, so that lit surfaces do not
  // shadow themselves. The lit shader's normal bias works to the same end on the receiving side.
  glPolygonOffset(2.0f, 4.0f);
  // Copies of the same geometry cast their shadows in one call.
  auto sameGeometry = [](const Item* a, const Item* b) {
    return a->part == b->part && a->mirrored == b->mirrored;
  };
  shadowMap_.beginDrawing();
  for (std::size_t i = 0; i < kCascades; ++i) {
    if (cascades_[i].empty()) continue;
    shadowMap_.target(static_cast<int>(i), cascades_[i].mapSize);
    glUniformMatrix4fv(caster_.uniform("viewProjection"), 1, GL_FALSE,
                       cascades_[i].view.viewProjection.m.data());
    // visible_ is scratch space, filled anew for each cascade and again by drawLit; the batches
    // are spans of pointers and must be drawn before it changes.
    visible_.clear();
    for (const Item* item : opaque_)
      if (item->shadowCascades & (1u << i)) visible_.push_back(item);
    for (std::span<const Item* const> batch : drawBatches<const Item*>(visible_, sameGeometry))
      drawBatch(batch);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Splits the shadowed distance between the cascades. With a near clip of 0.3 and a far clip of
// 500, the near one covers 0.3 to 12 and the far one 12 to 60. Without the near cascade the split
// falls on the near clip, so cascade 0 is empty and the far one covers everything. A far clip of
// 10 puts the split at 10 and leaves the far one empty instead.
void SceneRenderer::fitCascades(const View& view) {
  float end = shadowDistance(view);
  float split = quality_.nearCascade ? std::min(kNearCascadeEnd, end) : view.nearClip;
  cascades_[0].mapSize = kShadowMapSize;
  // Capped because a cascade has no more room than its half of the atlas.
  cascades_[1].mapSize = std::min(quality_.farShadowMap, kShadowMapSize);
  cascades_[0].begin = view.nearClip;
  cascades_[0].end = cascades_[1].begin = split;
  cascades_[1].end = end;
  for (std::size_t i = 0; i < kCascades; ++i) {
    Cascade& cascade = cascades_[i];
    if (cascade.empty()) continue;
    cascade.view = fitShadowView(viewSliceCorners(view.eye, view.rotation, view.fieldOfView,
                                                  view.aspect, cascade.begin, cascade.end),
                                 kTowardsSun, cascade.mapSize, kCasterReach);
    // One and a half texels along the normal, against self-shadowing stripes.
    normalBiases_[i] = cascade.view.texelSize * 1.5f;
  }
}

// Both the fitting of the cascades and the shader's fade take the distance from here, so shadows
// fade out where the maps end.
float SceneRenderer::shadowDistance(const View& view) {
  return std::min(view.farClip, kShadowDistance);
}

// Uniform values belong to a program, so a variant needs the frame's values each time it is taken
// up; another frame may have been drawn since its last use.
void SceneRenderer::useVariant(const LitVariant& lit, const View& view, float time) {
  lit.program.use();
  glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, view.viewProjection.m.data());
  for (std::size_t i = 0; i < kCascades; ++i)
    glUniformMatrix4fv(lit.shadowViewProjection + static_cast<int>(i), 1, GL_FALSE,
                       cascades_[i].view.viewProjection.m.data());
  glUniform1fv(lit.normalBias, kCascades, normalBiases_.data());
  glUniform1f(lit.shadowDistance, shadowDistance(view));
  // An end of 0 makes the shader's near test fail at any distance, so lookups go to the far map
  // when the near one is empty.
  glUniform1f(lit.nearCascadeEnd, cascades_[0].empty() ? 0.0f : cascades_[0].end);
  // A far map of 1024 texels gives 0.5: it fills half the width and height of its half of the
  // atlas, and the shader scales its lookups to that.
  glUniform2f(lit.mapShare, static_cast<float>(cascades_[0].mapSize) / kShadowMapSize,
              static_cast<float>(cascades_[1].mapSize) / kShadowMapSize);
  glUniform1f(lit.time, time);
  glUniform3f(lit.eye, view.eye.x, view.eye.y, view.eye.z);
  glUniform3f(lit.towardsSun, kTowardsSun.x, kTowardsSun.y, kTowardsSun.z);
  // With a near far clip the fog thickens so that the scene does not end in a visible edge. A far
  // clip of 250 gives a density of 0.01, and at 250 the haze is 1 - exp(-6.25), about 99.8 %. From
  // 575 on the normal density is the larger one.
  glUniform1f(lit.fogDensity, std::max(kFogDensity, 2.5f / view.farClip));
}

// Draws the seen items of a list in the order given. Blending, culling and depth writes are the
// caller's to set; the winding is set for each batch.
void SceneRenderer::drawLit(const std::vector<const Item*>& items, const View& view, float time) {
  visible_.clear();
  for (const Item* item : items)
    if (item->seen) visible_.push_back(item);
  // Copies of the same geometry, shader and picture are lit in one call.
  auto sameCall = [](const Item* a, const Item* b) {
    return a->part == b->part && a->variant == b->variant && a->picture == b->picture &&
           a->mirrored == b->mirrored;
  };
  // No variant has the key -1, so the first batch always sets up its program.
  int current = -1;
  for (std::span<const Item* const> batch : drawBatches<const Item*>(visible_, sameCall)) {
    const Item& first = *batch.front();
    // Switching programs means sending all the uniforms again, so it is done only where the
    // variant changes.
    if (first.variant != current) {
      current = first.variant;
      useVariant(variant(current, quality_.fineShading), view, time);
    }
    // Goes to texture unit 0, which draw left active. White stands in when there is no picture.
    glBindTexture(GL_TEXTURE_2D, first.picture ? first.picture : textures_.white());
    drawBatch(batch);
  }
}

RenderStats SceneRenderer::draw(const Engine& engine, int width, int height) {
  stats_ = {};
  glViewport(0, 0, width, height);
  const Camera* camera = Camera::current(engine);
  // An empty window would make the aspect ratio divide by zero. Here the frame is just a clear,
  // and the statistics stay at zero.
  if (!camera || width <= 0 || height <= 0) {
    glClearColor(kNoCamera.r, kNoCamera.g, kNoCamera.b, kNoCamera.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return stats_;
  }
  const Transform& eye = camera->transform();
  View view{eye.position(),
            eye.rotation(),
            Mat4::identity(),
            camera->fieldOfView,
            static_cast<float>(width) / static_cast<float>(height),
            camera->nearClip,
            camera->farClip,
            std::tan(camera->fieldOfView * kDegToRad * 0.5f)};
  // The view matrix stands on the right because it is applied to a point first. The identity given
  // above only fills the place until now.
  view.viewProjection = perspective(view.fieldOfView, view.aspect, view.nearClip, view.farClip) *
                        viewMatrix(view.eye, view.rotation);
  const float time = static_cast<float>(engine.time().unscaledTime());
  const Application& app = engine.application();
  // The next steps depend on each other in this order: the quality decides the cascades, the
  // cascades decide which casters are collected, and the shadow pass draws what was collected.
  quality_ = renderQualityFor(app.qualityLevel(), static_cast<int>(app.qualityLevelNames().size()));
  fitCascades(view);
  collect(engine, view, Culling(view, cascades_));
  drawShadows();

  // Set after the shadow pass, which draws into the atlas and not into the frame's own target.
  if (quality_.multisample)
    multisampled_.bind(width, height);
  else
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Below the horizon whatever the scene leaves is haze; the sky fills the rest.
  glViewport(0, 0, width, height);
  glClearColor(kHorizonColour.r, kHorizonColour.g, kHorizonColour.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The atlas stays on unit 1 for the whole frame. Unit 0 must be active again before drawLit
  // binds pictures.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  drawLit(opaque_, view, time);
  // The sky is one big triangle facing either way; particles face the camera.
  glDisable(GL_CULL_FACE);
  if (sky_.draw(view.rotation, view.fieldOfView, view.aspect)) ++stats_.drawCalls;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // See-through surfaces are still hidden by opaque ones in front of them, but they do not hide
  // each other; their sorted order does that work.
  glDepthMask(GL_FALSE);
  glEnable(GL_CULL_FACE);
  drawLit(transparent_, view, time);
  glDisable(GL_CULL_FACE);
  // drawBatch leaves the winding as its last batch needed it.
  glFrontFace(GL_CCW);
  // glClear obeys the depth mask, so writing must be on again before drawOverlay clears the depth.
  glDepthMask(GL_TRUE);
  stats_.drawCalls += particles_.draw(systems_, view.viewProjection, view.rotation);
  drawOverlay(view, time);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
  // Comes after the overlay, so that its edges are smoothed too. With or without multisampling,
  // the window's framebuffer is bound on return.
  if (quality_.multisample) multisampled_.resolve();
  return stats_;
}

// Maps the position among the named levels to one of three presets. With three levels the shares
// are 0, 0.5 and 1: low, medium, high. With six, levels 0 to 2 are low, 3 and 4 medium, and 5
// high. A level out of range is clamped.
RenderQuality renderQualityFor(int level, int levels) {
  constexpr RenderQuality kLow{.multisample = false,
                               .nearCascade = false,
                               .farShadowMap = 1024,
                               .fineShading = false,
                               .detailReach = 1.5f};
  constexpr RenderQuality kMedium{
      .multisample = true, .nearCascade = false, .farShadowMap = 2048, .fineShading = true};
  constexpr RenderQuality kHigh{
      .multisample = true, .nearCascade = true, .farShadowMap = 2048, .fineShading = true};
  // With one level or none there is no scale to place it on, and levels - 1 would be no divisor.
  if (levels <= 1) return kHigh;
  float share =
      static_cast<float>(std::clamp(level, 0, levels - 1)) / static_cast<float>(levels - 1);
  return share >= 1.0f ? kHigh : share >= 0.5f ? kMedium : kLow;
}

}  // namespace hs::desktop
