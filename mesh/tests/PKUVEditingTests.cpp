/*
 * Checks that automatic UV stitching, when its routine is missing, warns a single time and leaves
 * the coordinates as they were.
 */
#include <gtest/gtest.h>

#include "mesh/PKUVEditing.h"
#include "mesh/tests/MeshTest.h"
#include "platform/plykit/UvStitching.h"

namespace Arbelt::PlykitIntegration::Testing {
namespace {

using PKUVEditingTest = MeshTest;

// The lookup happens once per process, so this is the only test that uses stitching.
TEST_F(PKUVEditingTest, WithoutTheRoutineStitchingReportsOnceAndChangesNothing) {
  Plykit::SetAutoStitchAvailability(Plykit::AutoStitchAvailability::RoutinesMissing);
  PKMesh* mesh = MakeEditable(TwoQuads());
  Plykit::PolyMesh& poly = mesh->PlykitMesh()->Mesh();
  std::vector<VornEngine::Vector2> uvs = poly.Textures();
  // Tripled and shifted, so (1, 1) becomes (3.5, 3) and regenerated coordinates would not pass for
  // the old ones.
  for (auto& uv : uvs) uv = uv * 3.0f + VornEngine::Vector2(0.5f, 0);
  poly.SetTextures(uvs);
  for (const auto& face : poly.Faces()) face->SetManualUV(true);

  PKUVEditing::AutoStitch(*mesh, 0, 1, 0);
  PKUVEditing::AutoStitch(*mesh, 0, 1, 0);
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "AutoStitch is not supported"));
  // The first TakeLog used up the only warning; one logged by the repeated call would turn up
  // here.
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Warning, "AutoStitch is not supported"));
  EXPECT_EQ(poly.Textures(), uvs);
  Plykit::SetAutoStitchAvailability(Plykit::AutoStitchAvailability::Available);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration::Testing
