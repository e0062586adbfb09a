/*
 * Checks how a strip of vertices becomes two meshes, one of line segments and one of points. The
 * index rule is tested alone through LineMeshBuilder, the rest on a live LineStripRenderer. The
 * fixture fills a strip and lets one frame pass, after which its meshes and child renderers exist.
 * Later changes to Vertices or IsLoop are followed by an explicit Refresh, whose argument chooses
 * between a full rebuild and moving positions only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshTopology.h"
#include "platform/graphics/Shader.h"
#include "testing/EngineTest.h"
#include "tools/measurement/LineMeshBuilder.h"
#include "tools/measurement/LineStripRenderer.h"

namespace Arbelt::DaRevadi::Tests {
namespace {

using VornEngine::Vector3;

class LineStripRendererTest : public Tavrin::Testing::EngineTest {
 protected:
  // Vertices and the loop flag are set before the tick because the first frame builds the meshes
  // from them. The returned pointer is owned by the scene.
  LineStripRenderer* Strip(std::vector<Vector3> vertices, bool loop = false) {
    auto* strip = VornEngine::SceneObject::Create("Strip")->AddComponent<LineStripRenderer>();
    strip->Vertices = std::move(vertices);
    strip->IsLoop = loop;
    Tick();
    return strip;
  }
};

// Each segment is a pair of neighbouring indexes, and a loop adds a pair from the last vertex back
// to the first. Three vertices give 0-1 and 1-2, plus 2-0 when looped. A looped single vertex
// joins itself as 0-0, and a count of zero or below gives no pairs.
TEST(LineMeshBuilderTest, SegmentsJoinTheVerticesInOrderAndALoopClosesThem) {
  struct Case {
    int count;
    bool loop;
    std::vector<int> pairs;
  };
  const std::vector<Case> cases = {
      {0, false, {}},           {0, true, {}},        {1, false, {}},
      {1, true, {0, 0}},        {2, false, {0, 1}},   {3, false, {0, 1, 1, 2}},
      {3, true, {0, 1, 1, 2, 2, 0}}, {-1, true, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineMeshBuilder::SegmentIndexes(c.count, c.loop), c.pairs) << c.count << (c.loop ? " loop" : " open");
  }
}

TEST_F(LineStripRendererTest, TheFirstFrameBuildsALineListAndAPointListOnTopOfTheScene) {
  LineStripRenderer* strip = Strip({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  VornEngine::Mesh* line = strip->LineMesh();
  VornEngine::Mesh* points = strip->PointMesh();
  ASSERT_TRUE(line && points);
  EXPECT_EQ(strip->LineRenderer()->SceneObject()->Name(), "Line");
  EXPECT_EQ(strip->PointRenderer()->SceneObject()->Name(), "Points");
  EXPECT_EQ(line->Name(), "SplineMesh" + std::to_string(line->InstanceId()));
  EXPECT_EQ(line->GetTopology(0), VornEngine::MeshTopology::Lines);
  // Three vertices in an open strip make two segments, so four indexes; the point mesh below has
  // one index per vertex.
  EXPECT_EQ(line->GetIndices(0), (std::vector<int>{0, 1, 1, 2}));
  EXPECT_EQ(points->GetTopology(0), VornEngine::MeshTopology::Points);
  EXPECT_EQ(points->GetIndices(0), (std::vector<int>{0, 1, 2}));
  const VornEngine::Color blue{55 / 255.0f, 115 / 255.0f, 244 / 255.0f, 1};
  // The default line colour is written once per vertex, hence three equal entries.
  EXPECT_EQ(line->Colors(), std::vector<VornEngine::Color>(3, blue));
  EXPECT_EQ(line->Bounds().Max(), Vector3(1, 1, 0));

  struct Expected {
    VornEngine::Material* material;
    const char* shader;
    float scale;
  };
  // Lines and points use different shaders and scales, but the same depth setting.
  for (const Expected& e : {Expected{strip->LineRenderer()->SharedMaterial(), "Arbelt/QvCommon/LineBillboard", 1},
                            Expected{strip->PointRenderer()->SharedMaterial(), "Hidden/QvHandles/PointBillboard", 3.5f}}) {
    ASSERT_NE(e.material, nullptr) << e.shader;
    EXPECT_EQ(e.material->Shader(), VornEngine::Shader::Find(e.shader));
    EXPECT_EQ(e.material->GetFloat("_Scale"), e.scale) << e.shader;
    EXPECT_EQ(e.material->GetFloat("_HandleZTest"), 8) << e.shader << ": always passes the depth test";
  }
  LineStripRenderer* other = Strip({{0, 0, 0}});
  // Both strips hold the very same material objects, so a property changed on one strip's shared
  // material would show on the other.
  EXPECT_EQ(other->LineRenderer()->SharedMaterial(), strip->LineRenderer()->SharedMaterial()) << "shared";
  EXPECT_EQ(other->PointRenderer()->SharedMaterial(), strip->PointRenderer()->SharedMaterial());
}

TEST_F(LineStripRendererTest, OneVertexHasAPointAndNoSegmentAndAnEmptyStripHasNeither) {
  LineStripRenderer* one = Strip({{2, 0, 0}});
  EXPECT_TRUE(one->LineMesh()->GetIndices(0).empty());
  EXPECT_EQ(one->PointMesh()->GetIndices(0), std::vector<int>{0});
  // Emptying a strip that was already built must also empty its meshes, or the old point would
  // stay visible.
  one->Vertices.clear();
  one->Refresh();
  EXPECT_EQ(one->LineMesh()->VertexCount(), 0);
  EXPECT_TRUE(one->PointMesh()->GetIndices(0).empty());
}

TEST_F(LineStripRendererTest, MovingThePointsKeepsTheIndicesAndACountChangeRebuilds) {
  LineStripRenderer* strip = Strip({{0, 0, 0}, {1, 0, 0}});
  VornEngine::Mesh* line = strip->LineMesh();
  // The red paint is a marker: a full rebuild would write the strip's own colour over it, so
  // finding it later proves that only positions were updated.
  line->SetColors(std::vector<VornEngine::Color>(2, VornEngine::Color{1, 0, 0, 1}));
  strip->Vertices[1] = {4, 0, 0};
  strip->Refresh(true);
  EXPECT_EQ(strip->LineMesh(), line);
  EXPECT_EQ(line->Vertices()[1], Vector3(4, 0, 0));
  EXPECT_EQ(line->Colors()[0], (VornEngine::Color{1, 0, 0, 1})) << "positions only: the rest is kept";
  EXPECT_EQ(line->Bounds().Max(), Vector3(4, 0, 0)) << "bounds follow";
  EXPECT_EQ(strip->PointMesh()->Vertices()[1], Vector3(4, 0, 0));

  strip->Vertices.push_back({4, 4, 0});
  strip->IsLoop = true;
  // The count went from two to three, so the old indexes no longer fit and the positions-only
  // request gives way to a rebuild, which also picks up the new loop flag.
  strip->Refresh(true);
  EXPECT_EQ(line->GetIndices(0), (std::vector<int>{0, 1, 1, 2, 2, 0})) << "a new count rebuilds, positions only or not";
  EXPECT_EQ(strip->PointMesh()->GetIndices(0), (std::vector<int>{0, 1, 2}));
}

TEST_F(LineStripRendererTest, ChildrenFollowEnablingAndGoWithTheStrip) {
  LineStripRenderer* strip = Strip({{0, 0, 0}, {1, 0, 0}});
  strip->SetEnabled(false);
  EXPECT_FALSE(strip->LineRenderer()->Enabled());
  EXPECT_FALSE(strip->PointRenderer()->Enabled());
  strip->SetEnabled(true);
  EXPECT_TRUE(strip->LineRenderer()->Enabled());
  EXPECT_TRUE(strip->PointRenderer()->Enabled());

  // These Refs turn false once their objects are destroyed, which a raw pointer could not show.
  // The mesh is watched separately because it is not a child object.
  VornEngine::Ref<VornEngine::SceneObject> line(strip->LineRenderer()->SceneObject());
  VornEngine::Ref<VornEngine::SceneObject> points(strip->PointRenderer()->SceneObject());
  VornEngine::Ref<VornEngine::Mesh> mesh(strip->LineMesh());
  VornEngine::Object::Destroy(strip);
  // Destroy takes effect later in the frame, so the checks wait for a tick.
  Tick();
  EXPECT_FALSE(line);
  EXPECT_FALSE(points);
  EXPECT_FALSE(mesh);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Tests
