// Grouping of the renderer's draw items into instanced calls.
#include <gtest/gtest.h>

#include <vector>

#include "platform/desktop/draw_batches.h"

namespace hs::desktop {
namespace {

// `order` numbers the items as listed. sameMesh ignores it, so it shows where each item ended up
// without affecting the batches.
struct Drawn {
  int mesh;
  int order;
};

bool sameMesh(const Drawn& a, const Drawn& b) {
  return a.mesh == b.mesh;
}

std::vector<std::vector<int>> orders(const std::vector<Drawn>& items) {
  std::vector<std::vector<int>> out;
  // Each batch is a span of items, so the numbers are copied out into vectors that can be compared
  // as a whole.
  for (std::span<const Drawn> batch : drawBatches(std::span<const Drawn>(items), sameMesh)) {
    out.emplace_back();
    for (const Drawn& item : batch)
      out.back().push_back(item.order);
  }
  return out;
}

TEST(DrawBatches, NeighboursSharingAMeshBecomeOneBatchInTheirOrder) {
  std::vector<Drawn> items{{1, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 5}};
  EXPECT_EQ(orders(items), (std::vector<std::vector<int>>{{0, 1, 2}, {3, 4}, {5}}));
}

TEST(DrawBatches, AMeshSeparatedByAnotherStartsANewBatch) {
  // See-through parts keep their far-to-near order, whatever their meshes.
  std::vector<Drawn> items{{1, 0}, {2, 1}, {1, 2}};
  // Only neighbours are compared: the two items of mesh 1 stay apart because joining them would
  // draw one out of turn.
  EXPECT_EQ(orders(items), (std::vector<std::vector<int>>{{0}, {1}, {2}}));
}

TEST(DrawBatches, NothingToDrawMakesNoBatch) {
  // An empty list gives no batch at all, rather than one empty batch.
  EXPECT_TRUE(orders({}).empty());
}

}  // namespace
}  // namespace hs::desktop
