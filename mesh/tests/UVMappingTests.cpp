#include <gtest/gtest.h>

#include "mesh/CustomUVEditor.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::Vector2;

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-5) << "y";
}

TEST(CustomUVEditorTest, AChangeIsExactlyOneOfMoveRescaleOrTurn) {
  // A pure move shifts every point alike.
  const UVHandleSizeChange move({0, 0}, {1, 1}, 10, {0.25f, -0.5f}, {1, 1}, 10, {0, 0});
  ExpectNear(CustomUVEditor::GetNewPositionBasedOnResize({0.5f, 0.5f}, move), {0.75f, 0});
  ExpectNear(CustomUVEditor::GetNewPositionBasedOnResize({2, 3}, move), {2.25f, 2.5f});

  // Size and rotation both differ: the rescale wins and nothing turns.
  const UVHandleSizeChange both({0, 0}, {1, 1}, 0, {1, 1}, {2, 4}, 90, {0.5f, 0.5f});
  ExpectNear(CustomUVEditor::GetNewPositionBasedOnResize({0.5f, 0.5f}, both), {2, 3});

  // A quarter turn about (0.5, 0.5) counter-clockwise takes (1, 0.5) to (0.5, 1).
  const UVHandleSizeChange turn({0, 0}, {1, 1}, 0, {0, 0}, {1, 1}, 90, {0.5f, 0.5f});
  ExpectNear(CustomUVEditor::GetNewPositionBasedOnResize({1, 0.5f}, turn), {0.5f, 1});

  // Sizes within the tolerance count as equal.
  const UVHandleSizeChange nearly({0, 0}, {1, 1}, 0, {0, 0}, {1.000001f, 1}, 0, {0, 0});
  ExpectNear(CustomUVEditor::GetNewPositionBasedOnResize({0.3f, 0.3f}, nearly), {0.3f, 0.3f});
}

TEST(CustomUVEditorTest, RotatePointAroundPivotTurnsCounterClockwiseAboutZ) {
  const VornEngine::Vector3 turned = CustomUVEditor::RotatePointAroundPivot({2, 1, 0}, {1, 1, 0}, {0, 0, 90});
  EXPECT_NEAR(turned.x, 1, 1e-5);
  EXPECT_NEAR(turned.y, 2, 1e-5);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
