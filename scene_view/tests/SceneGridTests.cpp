// The grid's major-line spacing and the line materials' scale.

#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "scene_view/SceneGrid.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

class SceneGridTest : public SceneViewTest {};

TEST_F(SceneGridTest, MajorLinesFallOnWholeUnits) {
  const std::vector<std::pair<float, int>> cases{{1, 10}, {2, 5}, {5, 2}, {10, 1}, {3, 10},
                                                 {0.5f, 2}, {0.25f, 4}, {0.3f, 10}, {0.1f, 10}};
  for (const auto& [size, step] : cases) EXPECT_EQ(SceneGrid::MajorStep(size), step) << size;
}

TEST_F(SceneGridTest, TheMaterialsComeFromTheFirstChildAndAreScaled) {
  SceneObject* gridObject = SceneObject::Create("Grid");
  auto* grid = gridObject->AddComponent<SceneGrid>();
  VornEngine::MeshRenderer* lines = MakeBox("Lines", {0, 0, 0}, 1, 2);
  lines->Transform()->SetParent(gridObject->Transform(), false);

  grid->SetSizeOfGrid(-1);
  EXPECT_FLOAT_EQ(grid->SizeOfGrid(), 1) << "refused";
  ASSERT_TRUE(grid->big) << "but the materials were looked up";
  EXPECT_EQ(grid->small.Get(), lines->SharedMaterials()[1]);

  grid->SetSizeOfGrid(0.25f);
  EXPECT_FLOAT_EQ(grid->SizeOfGrid(), 0.25f);
  EXPECT_FLOAT_EQ(grid->small->GetFloat("_GridScale"), 4);
  EXPECT_FLOAT_EQ(grid->big->GetFloat("_GridScale"), 1);
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
