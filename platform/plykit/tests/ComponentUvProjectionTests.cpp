/*
 * Projects UVs on shape components and checks that the engine mesh ends up with the same
 * coordinates as the editable mesh. The fixture registers the types before a test body runs and
 * clears the log sink after it, so that a sink does not outlive its test. The single test covers
 * channel 0, a further channel, and a mesh swapped for one with another vertex count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Vector4.h"
#include "platform/plykit/ComponentUvProjections.h"
#include "platform/plykit/Log.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/EngineTest.h"

namespace Plykit {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector4;

class ComponentUvProjectionTests : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterPlykitTypes();
  }
  void TearDown() override {
    Log::SetSink({});
    EngineTest::TearDown();
  }
};

TEST_F(ComponentUvProjectionTests, ProjectionsReachTheEngineMesh) {
  PolyMeshComponent* sphere = CreateShape(11);
  std::vector<int> all(sphere->Mesh().VertexCount());
  for (size_t k = 0; k < all.size(); ++k) all[k] = static_cast<int>(k);
  ProjectSphere(*sphere, all, 0);
  std::vector<Vector2> engineUVs;
  sphere->EngineMesh()->GetUVs(0, engineUVs);
  EXPECT_EQ(engineUVs, sphere->Mesh().Textures());
  EXPECT_TRUE(sphere->Mesh().Faces()[0]->ManualUV());

  // Another channel is written as (u, v, 0, 0); a planar projection after a change of vertex count compiles anew.
  PolyMeshComponent* box = CreateShape(0);
  ProjectBox(*box, box->Mesh().Faces(), 2);
  std::vector<Vector4> packageUVs, boxUVs;
  box->Mesh().GetUVs(2, packageUVs);
  box->EngineMesh()->GetUVs(2, boxUVs);
  EXPECT_EQ(boxUVs, packageUVs);
  EXPECT_EQ(boxUVs[2].z, 0);

  // Two quads with four vertices of their own replace the box's mesh in place; the 8 read from the
  // engine mesh below shows that the projection rebuilt it.
  box->Mesh() = ShapeGenerator::Plane(PivotLocation::Center, 1, 1, 1, 0);
  ProjectPlanarPerFace(*box, box->Mesh().Faces(), 0);
  box->EngineMesh()->GetUVs(0, engineUVs);
  EXPECT_EQ(box->EngineMesh()->VertexCount(), 8);
  EXPECT_EQ(engineUVs, box->Mesh().Textures());
}

}  // namespace
}  // namespace Plykit
