/*
 * Checks the arithmetic that turns window sizes, anchors and camera poses into places on the
 * screen. Flat elements go from a window size through canvasFor to a canvas with y up, then
 * through placeRect to a rectangle, and through toPixels to window pixels with y down. World
 * points go through a view matrix and then a projection to normalised device coordinates. The
 * tests share constants and two small helpers but no changing state, so their order does not
 * matter.
 */
#include "platform/desktop/layout.h"

#include <gtest/gtest.h>

namespace hs::desktop {
namespace {

// An absolute tolerance, whatever the unit. Near 2560 neighbouring floats are about 0.00024 apart,
// so there it amounts to equality.
constexpr float kEps = 1e-4f;

// Each edge is a separate non-fatal check, so one failure still shows the other three. Failures
// are reported from inside this helper, so a caller with a table has to add its own trace.
void expectRect(const CanvasRect& actual, const CanvasRect& expected) {
  EXPECT_NEAR(actual.xMin, expected.xMin, kEps);
  EXPECT_NEAR(actual.yMin, expected.yMin, kEps);
  EXPECT_NEAR(actual.xMax, expected.xMax, kEps);
  EXPECT_NEAR(actual.yMax, expected.yMax, kEps);
}

TEST(DesktopLayout, CanvasScalesWithTheWindowAndCoversIt) {
  struct Case {
    float width, height, scale;
  };
  // The scale is the smaller of the two ratios to 1280x720. For 1024x768 these are 0.8 and 1.067,
  // so 0.8 wins and the canvas becomes 1280x960: the spare height turns into extra canvas, not
  // into bars.
  for (Case c : {Case{1280, 720, 1}, Case{2560, 1440, 2}, Case{640, 360, 0.5f}, Case{1280, 1440, 1},
                 Case{1024, 768, 0.8f}, Case{2560, 1080, 1.5f}}) {
    Canvas canvas = canvasFor(c.width, c.height);
    EXPECT_NEAR(canvas.scale, c.scale, kEps) << c.width << "x" << c.height;
    EXPECT_NEAR(canvas.rect.width() * canvas.scale, c.width, kEps);
    EXPECT_NEAR(canvas.rect.height() * canvas.scale, c.height, kEps);
    EXPECT_GE(canvas.rect.width(), kReferenceResolution.x - kEps) << "never narrower than 16:9";
    EXPECT_GE(canvas.rect.height(), kReferenceResolution.y - kEps) << "never shorter than 16:9";
  }
  // The plain ratio would be 0, which cannot be used to divide a window size.
  EXPECT_EQ(canvasFor(0, 0).scale, 1) << "a minimised window keeps a usable scale";
}

TEST(DesktopLayout, PlaceRectFollowsAnchorsPivotAndPosition) {
  const CanvasRect parent{0, 0, 1280, 720};
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    CanvasRect expected;
  };
  // Anchors are fractions of the parent, the size is added to the span between them, and the pivot
  // says which point of the result sits at the anchor plus the position. Second case: the anchor
  // (640, 360) moves to (650, 340), and half of 200x100 on each side gives 550 to 750 and 290 to
  // 390. With the inset, 1280 - 40 leaves a width of 1240, centred from 20 to 1260.
  const Case cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       {540, 310, 740, 410}},
      {"offset from the centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, -20},
       {200, 100},
       {550, 290, 750, 390}},
      {"top-left corner, pivot top-left",
       {0, 1},
       {0, 1},
       {0, 1},
       {20, -30},
       {100, 50},
       {20, 640, 120, 690}},
      {"bottom-right corner, pivot bottom-right",
       {1, 0},
       {1, 0},
       {1, 0},
       {0, 0},
       {100, 50},
       {1180, 0, 1280, 50}},
      {"stretched over the parent",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {0, 0},
       {0, 0, 1280, 720}},
      {"stretched with an inset",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -40},
       {20, 20, 1260, 700}},
      {"a bar along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 640, 1280, 720}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectRect(placeRect(parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size),
               c.expected);
  }
}

// Elements laid out apart at 16:9 stay apart at 4:3 and on wide screens: the
// canvas only grows from the reference, so corner- and edge-anchored elements
// move away from the centre and from each other.
TEST(DesktopLayout, ElementsApartAt16By9StayApartAtOtherShapes) {
  // The one anchor serves as both anchors and as the pivot, so a corner element hangs by its own
  // matching corner and its position is the margin, with signs pointing inwards.
  struct Placed {
    Vec2 anchor;
    Vec2 position, size;
  };
  const Placed hud[] = {
      {{0, 1}, {24, -24}, {220, 220}},   // minimap, top left
      {{0.5f, 1}, {0, -70}, {180, 60}},  // goal arrow, under the clock
      {{1, 1}, {-24, -24}, {64, 64}},    // pause, top right
      {{0, 0}, {24, 196}, {180, 180}},   // speedometer, bottom left
      {{0.5f, 0}, {0, 16}, {760, 56}},   // objective line, bottom centre
      {{1, 0}, {-24, 24}, {120, 200}},   // gear lever, bottom right
  };
  // Gives one gap for each pair of elements, in the same order for every window size, so that
  // entry i can be compared between shapes.
  auto gaps = [&](float width, float height) {
    Canvas canvas = canvasFor(width, height);
    std::vector<float> out;
    for (const Placed& a : hud)
      for (const Placed& b : hud) {
        // Address order within the array takes each pair once and skips an element paired with
        // itself.
        if (&a >= &b) continue;
        CanvasRect ra = placeRect(canvas.rect, a.anchor, a.anchor, a.anchor, a.position, a.size);
        CanvasRect rb = placeRect(canvas.rect, b.anchor, b.anchor, b.anchor, b.position, b.size);
        // Two rectangles are apart when they are separated along at least one axis, hence the
        // largest of the four differences. Minimap and goal arrow at 16:9: 550 - 244 = 306 across,
        // while both vertical differences are negative, so the gap is 306.
        out.push_back(std::max(std::max(ra.xMin - rb.xMax, rb.xMin - ra.xMax),
                               std::max(ra.yMin - rb.yMax, rb.yMin - ra.yMax)));
      }
    return out;
  };
  std::vector<float> reference = gaps(1280, 720);
  for (auto [width, height] :
       {std::pair{1024.0f, 768.0f}, {960.0f, 720.0f}, {2560.0f, 1080.0f}, {1920.0f, 1080.0f}}) {
    std::vector<float> other = gaps(width, height);
    for (std::size_t i = 0; i < reference.size(); ++i) {
      EXPECT_GT(reference[i], 0) << "pair " << i << " apart at 16:9";
      // The tolerance matters for 1920x1080, which has the reference shape and so gives equal
      // gaps.
      EXPECT_GE(other[i], reference[i] - kEps) << "pair " << i << " at " << width << "x" << height;
    }
  }
}

TEST(DesktopLayout, NestedRectsAreRelativeToTheirParent) {
  // The panel spans 880 to 1280 and 420 to 720, so the child's 10, 10 counts from (880, 420), not
  // from the canvas corner.
  CanvasRect panel = placeRect({0, 0, 1280, 720}, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {400, 300});
  CanvasRect child = placeRect(panel, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50});
  expectRect(child, {890, 430, 940, 480});
}

TEST(DesktopLayout, PixelsFlipYAndApplyTheScale) {
  Canvas canvas = canvasFor(2560, 1440);
  PixelRect top = toPixels({0, 620, 100, 720}, canvas);
  EXPECT_EQ(top, (PixelRect{0, 0, 200, 200}));
  // The top edge becomes the pixel origin: y is (720 - 50) * 2 = 1340. The last two numbers are
  // width and height, unlike the maximum edges of a CanvasRect.
  PixelRect bottomRight = toPixels({1180, 0, 1280, 50}, canvas);
  EXPECT_EQ(bottomRight, (PixelRect{2360, 1340, 200, 100}));
}

// The amount is clamped to 0 to 1 before it scales the width; a quarter of 200 is 50.
TEST(DesktopLayout, FillAmountCutsTheRectFromTheLeft) {
  EXPECT_EQ(filledPart({10, 20, 200, 30}, 0.25f), (PixelRect{10, 20, 50, 30}));
  EXPECT_EQ(filledPart({10, 20, 200, 30}, 1.5f), (PixelRect{10, 20, 200, 30}));
  EXPECT_EQ(filledPart({10, 20, 200, 30}, -1), (PixelRect{10, 20, 0, 30}));
}

// Where a world point lands in normalised device coordinates.
Vec3 project(Vec3 cameraPosition, Quat cameraRotation, float fov, float aspect, Vec3 world) {
  // Matrices apply from right to left: the view brings the point into camera space before the
  // projection.
  Mat4 viewProjection =
      perspective(fov, aspect, 0.3f, 1000) * viewMatrix(cameraPosition, cameraRotation);
  return viewProjection.transformPoint(world);
}

TEST(DesktopLayout, PointerAngleRunsClockwiseFromTheTopWithADeadCentre) {
  struct Case {
    float dx, dy;  // window pixels, y down
    float degrees;
  };
  // Angles stay within one positive turn, so up and to the left is 315, not -45.
  for (Case c : {Case{0, -50, 0}, Case{50, 0, 90}, Case{0, 50, 180}, Case{-50, 0, 270},
                 Case{-30, -30, 315}}) {
    std::optional<float> angle = pointerAngle(c.dx, c.dy, 5);
    ASSERT_TRUE(angle) << c.dx << ", " << c.dy;
    EXPECT_NEAR(*angle, c.degrees, kEps) << c.dx << ", " << c.dy;
  }
  // The distance is about 4.24, inside the radius of 5, so there is no angle. The exact centre has
  // no direction at all.
  EXPECT_FALSE(pointerAngle(3, -3, 5));
  EXPECT_FALSE(pointerAngle(0, 0, 0.5f));
}

TEST(DesktopLayout, CameraProjectionKeepsRightUpAndDepthOrder) {
  Vec3 eye{0, 2, -10};
  Quat ahead = Quat::identity();
  Vec3 centre = project(eye, ahead, 60, 16.0f / 9, {0, 2, 0});
  EXPECT_NEAR(centre.x, 0, kEps);
  EXPECT_NEAR(centre.y, 0, kEps);
  EXPECT_GT(project(eye, ahead, 60, 16.0f / 9, {1, 2, 0}).x, 0) << "world right is screen right";
  EXPECT_GT(project(eye, ahead, 60, 16.0f / 9, {0, 3, 0}).y, 0) << "world up is screen up";
  EXPECT_LT(project(eye, ahead, 60, 16.0f / 9, {0, 2, 0}).z,
            project(eye, ahead, 60, 16.0f / 9, {0, 2, 50}).z)
      << "nearer points have smaller depth";
  // The near plane lies at depth -1 and the far plane, checked next, at +1.
  EXPECT_NEAR(project(eye, ahead, 60, 1, {0, 2, -10 + 0.3f}).z, -1, kEps);
  EXPECT_NEAR(project(eye, ahead, 60, 1, {0, 2, -10 + 1000}).z, 1, 1e-3f);
}

TEST(DesktopLayout, FieldOfViewEdgeMapsToTheScreenEdge) {
  // A point at half the vertical field of view above the axis lands on the top edge.
  float tanHalf = std::tan(30 * kDegToRad);
  // With a field of view of 60 degrees, half is 30, so at depth 10 the top edge is about 5.77 up.
  // The aspect of 2 doubles that sideways.
  Vec3 top = project({}, Quat::identity(), 60, 2, {0, tanHalf * 10, 10});
  EXPECT_NEAR(top.y, 1, kEps);
  Vec3 side = project({}, Quat::identity(), 60, 2, {2 * tanHalf * 10, 0, 10});
  EXPECT_NEAR(side.x, 1, kEps) << "the aspect widens the horizontal view";
}

TEST(DesktopLayout, TurnedCameraSeesWhatItFaces) {
  // Yawed 90 degrees the camera looks along world +x; a point there is centred.
  Quat yawRight = Quat::euler(0, 90, 0);
  // The yaw turns the camera's forward from +z to +x and its right from +x to -z.
  Vec3 ahead = project({}, yawRight, 60, 1, {10, 0, 0});
  EXPECT_NEAR(ahead.x, 0, kEps);
  EXPECT_NEAR(ahead.y, 0, kEps);
  // World -z is now on the camera's right.
  EXPECT_GT(project({}, yawRight, 60, 1, {10, 0, -1}).x, 0);
}

TEST(DesktopLayout, ModelMatrixScalesThenRotatesThenMoves) {
  Mat4 model = modelMatrix({5, 0, 0}, Quat::euler(0, 90, 0), {2, 1, 3});
  Vec3 p = model.transformPoint({1, 0, 0});
  // Scaled to (2,0,0), yawed to (0,0,-2), moved to (5,0,-2).
  EXPECT_NEAR(p.x, 5, kEps);
  EXPECT_NEAR(p.y, 0, kEps);
  EXPECT_NEAR(p.z, -2, kEps);
  // Here (0,0,1) becomes (0,0,3), then (3,0,0), then (8,0,0). Rotating before scaling would
  // stretch it by 2 instead and end at x = 7.
  Vec3 q = model.transformPoint({0, 0, 1});
  EXPECT_NEAR(q.x, 8, kEps);
  EXPECT_NEAR(q.z, 0, kEps);
}

}  // namespace
}  // namespace hs::desktop
