// The grid's major-line spacing, the line materials' scale and the fade that reaches their colours.

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "scene_view/SceneGrid.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

// Checks SceneGrid at three points: the step calculation, the size setter and the alpha setter.
// The size test lets the grid take its materials from a child renderer, while the fade test
// assigns both by hand and so needs no child. Results are read back from the materials' _GridScale
// and _Color properties, not from rendered pixels.
class SceneGridTest : public SceneViewTest {};

TEST_F(SceneGridTest, MajorLinesFallOnWholeUnits) {
  // In each pair size times step is a whole number: 0.25 x 4 = 1, 0.3 x 10 = 3, 3 x 10 = 30.
  const std::vector<std::pair<float, int>> cases{{1, 10}, {2, 5}, {5, 2}, {10, 1}, {3, 10},
                                                 {0.5f, 2}, {0.25f, 4}, {0.3f, 10}, {0.1f, 10}};
  for (const auto& [size, step] : cases) EXPECT_EQ(SceneGrid::MajorStep(size), step) << size;
}

TEST_F(SceneGridTest, TheMaterialsComeFromTheFirstChildAndAreScaled) {
  SceneObject* gridObject = SceneObject::Create("Grid");
  auto* grid = gridObject->AddComponent<SceneGrid>();
  VornEngine::MeshRenderer* lines = MakeBox("Lines", {0, 0, 0}, 1, 2);
  lines->Transform()->SetParent(gridObject->Transform(), false);

  // NaN is listed because it compares false with every number, so a lone size <= 0 check would let
  // it through.
  for (const float refused : {-1.0f, 0.0f, std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()}) {
    grid->SetSizeOfGrid(refused);
    EXPECT_FLOAT_EQ(grid->SizeOfGrid(), 1) << refused;
  }
  ASSERT_TRUE(grid->big) << "but the materials were looked up";
  EXPECT_EQ(grid->small.Get(), lines->SharedMaterials()[1]);

  grid->SetSizeOfGrid(0.25f);
  EXPECT_FLOAT_EQ(grid->SizeOfGrid(), 0.25f);
  // One over the size for the small lines, 1 / 0.25 = 4; the big ones are MajorStep(0.25) = 4
  // times wider, 1 / (0.25 x 4) = 1.
  EXPECT_FLOAT_EQ(grid->small->GetFloat("_GridScale"), 4);
  EXPECT_FLOAT_EQ(grid->big->GetFloat("_GridScale"), 1);
}

// The owners drive Alpha past both ends; the lines show it clamped, always against the colour they started with.
TEST_F(SceneGridTest, TheFadeScalesTheLinesOwnAlphaClamped) {
  auto* grid = SceneObject::Create("Grid")->AddComponent<SceneGrid>();
  grid->big = VornEngine::Material::Create(VornEngine::Shader::Find("Tavrin/Grid"));
  grid->small = VornEngine::Material::Create(VornEngine::Shader::Find("Tavrin/Grid"));
  grid->big->SetColor("_Color", {1, 1, 1, 0.8f});
  grid->small->SetColor("_Color", {0.5f, 0.5f, 0.5f, 0.4f});
  // The order matters: -3 leaves the alpha at 0, so the full 0.8 expected for 7 must come from a
  // remembered start colour, not from scaling the current one.
  const std::vector<std::pair<float, float>> cases{{0.5f, 0.5f}, {0.25f, 0.25f}, {-3, 0}, {7, 1}, {1, 1}};
  for (const auto& [alpha, shown] : cases) {
    grid->SetAlpha(alpha);
    EXPECT_EQ(grid->Alpha(), alpha) << "stored as given";
    EXPECT_FLOAT_EQ(grid->big->GetColor("_Color").a, 0.8f * shown) << alpha;
    EXPECT_FLOAT_EQ(grid->small->GetColor("_Color").a, 0.4f * shown) << alpha;
    EXPECT_FLOAT_EQ(grid->small->GetColor("_Color").r, 0.5f);
  }
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
