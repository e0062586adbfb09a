/*
 * Runs the UV unwrap as a routine on a host object and checks its grouping, projecting, packing
 * and fitting, along with progress reports and stopping. The callback from Recorder logs
 * "title|detail" into calls and returns false to ask for a stop. RunToEnd starts the routine and
 * ticks the engine, so tests read calls and the mesh after it returns. The packer is tested alone,
 * on plain rectangles and without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "mesh/RectPacker.h"
#include "mesh/UVEditing.h"
#include "mesh/tests/MeshTest.h"
#include "testing/RecordingBehaviour.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::Vector2;

class SmartUnwrapTest : public Testing::MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    Tavrin::Testing::RecordingBehaviour::Register();
    host = VornEngine::SceneObject::Create("Host")->AddComponent<Tavrin::Testing::RecordingBehaviour>();
  }

  UVEditing::Progress Recorder(std::optional<std::string> stopAt = std::nullopt) {
    // The lambda holds its own copy of stopAt because it outlives this call. It logs before it
    // compares, so the report that triggers the stop is itself the last entry in calls.
    return [this, stopAt](std::string_view title, std::string_view detail, float) {
      calls.push_back(std::string(title) + "|" + std::string(detail));
      return !stopAt || calls.back() != *stopAt;
    };
  }

  void RunToEnd(VornEngine::Routine routine) {
    host->StartRoutine(std::move(routine));
    Tick(30, 1.0f / 30);
  }

  Tavrin::Testing::RecordingBehaviour* host = nullptr;
  std::vector<std::string> calls;
};

TEST_F(SmartUnwrapTest, GroupsFollowTheAngleToTheSeed) {
  PKMesh* cube = MakeCube();
  for (float angle : {30.0f, 100.0f}) {
    // Stays empty unless the routine reaches its result callback, so the ASSERT tells a routine
    // that never finished from one that found no groups.
    std::optional<UVEditing::Groups> groups;
    RunToEnd(UVEditing::GroupFaces(cube->PlykitMesh(), cube->PlykitMesh()->Mesh().Faces(), angle, Recorder(),
                                   [&](UVEditing::Groups found) { groups = std::move(found); }));
    ASSERT_TRUE(groups) << angle;
    // Cube neighbours differ by 90 degrees, so at 30 no face joins another and six groups remain.
    // At 100 the angle is taken against the seed: measured from the face added last, the opposite
    // side would join through a neighbour and leave one group.
    if (angle == 30) {
      EXPECT_EQ(groups->size(), 6u);
    } else {
      // The seed's four neighbours differ by 90 degrees and join; the opposite side (180) does not.
      ASSERT_EQ(groups->size(), 2u);
      EXPECT_EQ((*groups)[0].size(), 5u);
      EXPECT_EQ((*groups)[1].size(), 1u);
    }
  }
  // calls is not cleared between the two angles, so these first entries come from the run at 30.
  EXPECT_EQ(calls.front(), "Sorting faces by size|");
  EXPECT_EQ(calls[1], "Grouping Faces|Face Group: 0 (0)");
}

TEST(RectPackerTest, BlocksSortedByHeightGrowTheTreeRight) {
  std::vector<std::shared_ptr<RectPacker::RectPackerRect>> blocks;
  for (float side : {0.5f, 1.0f, 0.5f}) {
    auto block = std::make_shared<RectPacker::RectPackerRect>();
    block->W = block->H = side;
    blocks.push_back(block);
  }
  // The 1.0 block goes first and fills the root. The next one does not fit, so the root grows
  // right to 1 + 0.5 = 1.5, and the new column, 0.5 wide and 1 high, takes both small blocks, one
  // above the other.
  const RectPacker packer(blocks, RectPacker::SortBy::Height);
  EXPECT_EQ(packer.Blocks[0], blocks[1]);
  EXPECT_EQ(packer.Blocks[1], blocks[0]);  // equal heights keep their order
  auto at = [](const auto& block) { return Vector2(block->Node->X, block->Node->Y); };
  EXPECT_EQ(at(blocks[1]), Vector2(0, 0));
  EXPECT_EQ(at(blocks[0]), Vector2(1, 0));
  EXPECT_EQ(at(blocks[2]), Vector2(1, 0.5f));
  EXPECT_EQ(packer.Root->W, 1.5f);
}

TEST_F(SmartUnwrapTest, PlacementAndTheLightmapGrid) {
  PKMesh* quad = MakeEditable(Quads({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}), "Quad");
  Plykit::PolyMeshComponent& mesh = *quad->PlykitMesh();
  const auto [size, indexes] = UVEditing::ProjectFaceCustom(mesh, mesh.Mesh().Faces(), 0);
  EXPECT_EQ(size, Vector2(1, 1));
  EXPECT_EQ(indexes.size(), 4u);
  EXPECT_TRUE(mesh.Mesh().Faces()[0]->ManualUV());
  // A layout 2 wide and 1 high: halved both ways, the upper half of the square left empty.
  UVEditing::AdjustUVsToPosition(mesh, indexes, {1, 0}, size, {2, 1}, 0, 0);
  // Dividing by the layout's longer side, 2, puts the quad at x from 0.5 to 1 and y from 0 to 0.5.
  // The loop checks the left and the upper bound.
  for (int v : indexes) {
    EXPECT_GE(mesh.Mesh().Textures()[v].x, 0.5f - 1e-5f);
    EXPECT_LE(mesh.Mesh().Textures()[v].y, 0.5f + 1e-5f);
  }
  // Ten cells need a 4 x 4 grid, as 3 x 3 holds nine. Index 5 is 1 * 4 + 1, and a cell is 0.25
  // wide.
  UVEditing::ProjectFaceCustom_Lightmap(mesh, mesh.Mesh().Faces(), 10, 5, 0);
  Vector2 lowest{1, 1};
  for (const Vector2& uv : mesh.Mesh().Textures()) lowest = {std::min(lowest.x, uv.x), std::min(lowest.y, uv.y)};
  EXPECT_NEAR(lowest.x, 0.25f, 1e-5);  // column 1 of a 4 x 4 grid
  EXPECT_NEAR(lowest.y, 0.25f, 1e-5);  // row 1
}

TEST_F(SmartUnwrapTest, TheUnwrapProjectsPacksAndFitsIntoTheUnitSquare) {
  PKMesh* cube = MakeCube();
  RunToEnd(cube->UVSmartUnwrap(30, 0.01f, Recorder()));
  // The reports count from zero, so with six groups at 30 degrees the last one reads 5/6.
  EXPECT_EQ(calls.back(), "Fitting UV Unwrapping Groups|5/6");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Projecting UV Unwrapping Groups|0/6"), calls.end());
  for (const Vector2& uv : cube->PlykitMesh()->Mesh().Textures()) {
    EXPECT_GE(uv.x, -1e-5f);
    EXPECT_LE(uv.x, 1 + 1e-5f);
    EXPECT_GE(uv.y, -1e-5f);
    EXPECT_LE(uv.y, 1 + 1e-5f);
  }
  for (const PKFace& face : cube->Faces()) EXPECT_TRUE(face.IsManualUV);
}

TEST_F(SmartUnwrapTest, StoppingAtEachStageEndsTheUnwrap) {
  for (const char* stop : {"Sorting faces by size|", "Grouping Faces|Face Group: 2 (0)",
                           "Projecting UV Unwrapping Groups|2/6"}) {
    PKMesh* cube = MakeCube();
    const std::vector<Vector2> before = cube->Textures();
    calls.clear();
    RunToEnd(cube->UVSmartUnwrap(30, 0.01f, Recorder(std::string(stop))));
    EXPECT_EQ(calls.back(), stop);
    // Stopped before projecting, the mesh is untouched.
    if (std::string(stop).rfind("Projecting", 0) != 0) {
      EXPECT_EQ(cube->Textures(), before) << stop;
    }
  }
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
