/*
 * Drives the wire and face-dot overlays of a mesh object through engine frames and reads back the
 * meshes they draw. A wire is created on an object and builds in a tick. If it was asked for dots
 * it also owns a dot overlay, which needs one more tick. Later edits reach both through
 * Synchronize on the wire. The tests check the exact vertex and index layout, then that partial
 * updates end in the same data as full builds. The X-ray flag is global state, so the fixture
 * resets it around each test.
 */
#include <gtest/gtest.h>

#include "mesh_editors/PKCenterFaceShower.h"
#include "mesh_editors/PKEdgeShower.h"
#include "mesh_editors/base/tests/MeshFixtures.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/graphics/IndexFormat.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/Registry.h"
#include "testing/EngineTest.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::Color;
using VornEngine::Mesh;
using VornEngine::Vector3;

class OverlayShowerTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The flag is static and outlives a test. One left on would enable the dots' renderer in the
    // next.
    DeDudaziv::MaterialPalette::Xray = false;
  }
  void TearDown() override {
    DeDudaziv::MaterialPalette::Xray = false;
    EngineTest::TearDown();
  }

  // The wire builds on its first frame and makes the dots, which build on theirs.
  void TickWireAndDots() {
    Tick();
    Tick();
  }
  static Plykit::PolyMeshComponent* Object(Plykit::PolyMesh mesh) {
    return Plykit::CreateMeshObject(std::move(mesh), "Mesh");
  }
  // Reads the mesh through the filter on the overlay's own object, so the tests see what is handed
  // to rendering.
  static Mesh* DrawnMesh(VornEngine::Component* overlay) {
    return overlay->SceneObject()->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
  }
  // The loop alone would pass on a mesh without colours, so the count is checked too. A failed
  // ASSERT leaves this helper only, not the calling test.
  static void ExpectAllColoured(const Mesh& mesh, Color color) {
    for (const Color& c : mesh.Colors()) ASSERT_EQ(c, color);
    EXPECT_EQ(mesh.Colors().size(), static_cast<size_t>(mesh.VertexCount()));
  }
};

TEST_F(OverlayShowerTest, ASecondWireReplacesTheFirstAndDrawsFourBlackVerticesPerFaceEdge) {
  auto* quads = Object(Fixtures::Grid(2, 1));
  // The offset shows that strip vertices stay in the mesh's local space: they are compared with
  // unmoved positions below, and the wire's transform alone carries the 5.
  quads->SceneObject()->Transform()->SetPosition({5, 0, 0});
  PKEdgeShower::CreateInstance(quads->SceneObject(), false);
  PKEdgeShower* wire = PKEdgeShower::CreateInstance(quads->SceneObject(), false);
  Tick();
  ASSERT_EQ(quads->SceneObject()->GetComponentsInChildren<PKEdgeShower>().size(), 1u);
  EXPECT_EQ(wire->SceneObject()->Name(), "Edges Free");
  const Mesh& drawn = *DrawnMesh(wire);
  // Two faces with four edges each, four vertices per edge: 32. The edge between the quads is
  // drawn once for each face.
  EXPECT_EQ(drawn.VertexCount(), 2 * 4 * 4);
  EXPECT_EQ(drawn.Name(), "EdgeMesh" + std::to_string(drawn.InstanceId()));
  EXPECT_EQ(drawn.GetTopology(0), VornEngine::MeshTopology::Quads);
  ExpectAllColoured(drawn, Color(0, 0, 0, 1));
  // The first strip: its ends, tangents towards b and beyond b, quad 0 1 3 2.
  const auto& positions = quads->Mesh().Positions();
  const Plykit::Edge first = quads->Mesh().Faces()[0]->Edges()[0];
  const Vector3 a = positions[first.a], b = positions[first.b];
  EXPECT_EQ(drawn.Vertices()[0], a);
  EXPECT_EQ(drawn.Vertices()[2], b);
  EXPECT_EQ(drawn.Tangents()[1], VornEngine::Vector4(b.x, b.y, b.z, -1));
  // The far end has no next point to aim at, so it aims as far past b as a lies before it. With a
  // = (0,0,0) and b = (1,0,0) that is (2,0,0).
  const Vector3 beyond = b * 2.0f - a;
  EXPECT_EQ(drawn.Tangents()[2], VornEngine::Vector4(beyond.x, beyond.y, beyond.z, 1));
  EXPECT_EQ(drawn.GetIndices(0), (std::vector<int>{0, 1, 3, 2, 4, 5, 7, 6, 8, 9, 11, 10, 12, 13, 15, 14, 16, 17,
                                                   19, 18, 20, 21, 23, 22, 24, 25, 27, 26, 28, 29, 31, 30}));
  EXPECT_EQ(wire->Transform()->Position(), Vector3(5, 0, 0));
}

TEST_F(OverlayShowerTest, SynchronizingByItsRegisteredNameRebuildsAWireInFullAfterTheTopologyChanged) {
  auto* quads = Object(Fixtures::Grid(1, 1));
  PKEdgeShower* wire = PKEdgeShower::CreateInstance(quads->SceneObject(), false);
  Tick();
  Plykit::ExtrudeFaces(quads->Mesh(), quads->Mesh().Faces(), Plykit::ExtrudeMethod::GroupsAlongFaceNormals, 1.0f);
  // The lookup goes by strings, so renaming the class or the method breaks it without a compile
  // error.
  const auto* type = Reflection::Registry::FindTypeByFullName("Arbelt.PlykitIntegration.PKEdgeShower");
  ASSERT_NE(type, nullptr);
  const auto* method = Reflection::Registry::FindInvocable(*type, "SynchronizeAll");
  ASSERT_NE(method, nullptr);
  // The call gets an empty value and no wire, so the method must find the wires itself. No tick
  // follows, so the rebuild has to be finished when it returns.
  method->Invoke(Reflection::Value());
  const Mesh& drawn = *DrawnMesh(wire);
  EXPECT_EQ(drawn.VertexCount(), quads->Mesh().EdgeCount() * 4);
  ExpectAllColoured(drawn, Color(0, 0, 0, 1));
  EXPECT_EQ(drawn.GetIndices(0).size(), static_cast<size_t>(drawn.VertexCount()));
}

// A wire following moves writes only the strips of moved vertices, and must hold what a wire built afresh holds;
// an edit of the faces in between makes it build in full.
TEST_F(OverlayShowerTest, AWireAndItsDotsFollowingMovesHoldWhatFreshOnesHold) {
  auto* quads = Object(Fixtures::Grid(4, 3));
  PKEdgeShower* wire = PKEdgeShower::CreateInstance(quads->SceneObject(), true);
  TickWireAndDots();
  // Compares the followed overlays with new ones over the same positions. The wire's counterpart
  // is built on a copy of the mesh, because a second wire on the same object would replace the one
  // under test. The dots' counterpart is built directly into a spare mesh.
  auto sameAsFresh = [&](const char* step) {
    auto* copy = Object(quads->Mesh().Copy());
    PKEdgeShower* fresh = PKEdgeShower::CreateInstance(copy->SceneObject(), false);
    Tick();
    const Mesh& a = *DrawnMesh(wire);
    const Mesh& b = *DrawnMesh(fresh);
    EXPECT_EQ(a.Vertices(), b.Vertices()) << step;
    EXPECT_EQ(a.Tangents(), b.Tangents()) << step;
    EXPECT_EQ(a.GetIndices(0), b.GetIndices(0)) << step;
    EXPECT_EQ(a.Bounds().Min(), b.Bounds().Min()) << step;
    EXPECT_EQ(a.Bounds().Max(), b.Bounds().Max()) << step;
    VornEngine::Object::Destroy(copy->SceneObject());
    const Mesh& dots = *DrawnMesh(wire->CenterFaceShower());
    Mesh* freshDots = Mesh::Create();
    PKCenterFaceShower::BuildCenterFaceVertexMeshLegacy(quads->Mesh().Positions(), quads->Mesh().Faces(),
                                                        Color(0, 0, 0, 1), *freshDots, false);
    EXPECT_EQ(dots.VertexData(), freshDots->VertexData()) << step;
    EXPECT_EQ(dots.Bounds().Min(), freshDots->Bounds().Min()) << step;
    EXPECT_EQ(dots.Bounds().Max(), freshDots->Bounds().Max()) << step;
  };
  // The versions are taken before the move. Equal contents can't tell a partial write from a full
  // rebuild, so the check against these versions has to.
  const std::uint64_t before = DrawnMesh(wire)->PositionsVersion();
  const std::uint64_t dotsBefore = DrawnMesh(wire->CenterFaceShower())->PositionsVersion();
  Plykit::PolyMesh& mesh = quads->Mesh();
  // The grid is flat at z = 0, so moving three vertices to z = 2 must stretch the bounds.
  for (int v : {0, 5, 17}) mesh.SetPosition(v, mesh.Positions()[v] + Vector3(-3, 0.5f, 2));
  wire->Synchronize(true);
  std::vector<std::pair<int, int>> ranges;
  ASSERT_TRUE(DrawnMesh(wire)->RewrittenSince(Mesh::Part::Positions, before, ranges)) << "written in part";
  EXPECT_TRUE(DrawnMesh(wire->CenterFaceShower())->RewrittenSince(Mesh::Part::Positions, dotsBefore, ranges));
  sameAsFresh("moved out past the bounds");
  // Now the bounds have to shrink again. A box that only ever grows would stay at z = 2 and differ
  // from the fresh one.
  for (int v : {0, 5, 17}) mesh.SetPosition(v, mesh.Positions()[v] - Vector3(-3, 0.5f, 2));
  wire->Synchronize(true);
  sameAsFresh("moved back");
  // Between two frames: a vertex moved and put back, another moved; then more moves than the mesh keeps for its
  // followers, so the overlays compare every position.
  const Vector3 kept = mesh.Positions()[3];
  mesh.SetPosition(3, kept + Vector3(1, 1, 1));
  mesh.SetPosition(3, kept);
  mesh.SetPosition(8, mesh.Positions()[8] + Vector3(0, 0, 0.5f));
  wire->Synchronize(true);
  sameAsFresh("moved and put back");
  // Vertex 0 moves before the 2000 moves of vertex 1. An overlay that read only the latest moves
  // would leave it in its old place.
  mesh.SetPosition(0, mesh.Positions()[0] + Vector3(0, 0, 0.5f));
  for (int k = 0; k < 2000; ++k) mesh.SetPosition(1, mesh.Positions()[1] + Vector3(0, 0.001f, 0));
  wire->Synchronize(true);
  sameAsFresh("more moves than are kept");
  // Reversing a face changes the order of its edges but no vertex, edge or face count, so
  // comparing counts is not enough to notice it.
  mesh.Faces()[2]->Reverse();
  mesh.SetPosition(1, mesh.Positions()[1] + Vector3(0, 0, 1));
  wire->Synchronize(true);
  sameAsFresh("after a face edit");
}

// Each edge and each dot takes four vertices. 4095 quads give the wire 65520 vertices, which stay
// at 16 bits, and 4096 quads give 65536, which widen. The dots of 4096 quads need only 16384
// vertices, so the two overlays of one object can differ in format.
TEST_F(OverlayShowerTest, WiresAndDotsWidenTheirIndexesAtTheirThresholds) {
  struct Case {
    int quads;
    VornEngine::IndexFormat wire;
    VornEngine::IndexFormat dots;
  };
  using VornEngine::IndexFormat;
  // 4 edges per quad: 4095 quads draw 16380 edges, 4096 quads 16384; dots widen above 16383 faces.
  for (const Case& c : {Case{4095, IndexFormat::UInt16, IndexFormat::UInt16},
                        Case{4096, IndexFormat::UInt32, IndexFormat::UInt16}}) {
    auto* grid = Object(Fixtures::Grid(c.quads, 1));
    PKEdgeShower* wire = PKEdgeShower::CreateInstance(grid->SceneObject(), true);
    TickWireAndDots();
    EXPECT_EQ(DrawnMesh(wire)->IndexFormat(), c.wire) << c.quads;
    EXPECT_EQ(DrawnMesh(wire->CenterFaceShower())->IndexFormat(), c.dots) << c.quads;
  }
  Mesh* dots = Mesh::Create();
  // 16384 faces give 65536 dot vertices. Building the dots directly spares a wire of 262144
  // vertices.
  const Plykit::PolyMesh large = Fixtures::Grid(16384, 1);
  PKCenterFaceShower::BuildCenterFaceVertexMeshLegacy(large.Positions(), large.Faces(), Color(0, 0, 0, 1), *dots,
                                                      false);
  EXPECT_EQ(dots->IndexFormat(), IndexFormat::UInt32);
}

TEST_F(OverlayShowerTest, DotsSitAtFaceCentresAndShowOnlyWithXray) {
  auto* quads = Object(Fixtures::Grid(2, 1));
  PKEdgeShower* wire = PKEdgeShower::CreateInstance(quads->SceneObject(), true);
  TickWireAndDots();
  PKCenterFaceShower* dots = wire->CenterFaceShower();
  ASSERT_NE(dots, nullptr);
  EXPECT_EQ(dots->SceneObject()->Name(), "Faces Center Free");
  auto* renderer = dots->SceneObject()->GetComponent<VornEngine::MeshRenderer>();
  // The dots are built even while hidden. Only their renderer is off.
  EXPECT_FALSE(renderer->Enabled());
  const Mesh& drawn = *DrawnMesh(dots);
  EXPECT_EQ(drawn.VertexCount(), 8);
  // The four vertices of a dot all sit on the face centre, and the second UV set tells the corners
  // apart. Vertex 0 is the first of the left face and vertex 7 the last of the right one.
  EXPECT_EQ(drawn.Vertices()[0], Vector3(0.5f, 0.5f, 0));
  EXPECT_EQ(drawn.Vertices()[7], Vector3(1.5f, 0.5f, 0));
  EXPECT_EQ(drawn.Uv2()[1], VornEngine::Vector2(1, -1));
  EXPECT_EQ(drawn.GetTriangles(0), (std::vector<int>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}));

  DeDudaziv::MaterialPalette::Xray = true;
  // The renderer is checked right after this call, without a tick, so Synchronize itself must pick
  // up the flag.
  dots->Synchronize();
  EXPECT_TRUE(renderer->Enabled());
}

TEST_F(OverlayShowerTest, DotsAreRebuiltInFullWhenTheFaceCountChanged) {
  auto* quads = Object(Fixtures::Grid(1, 1));
  PKEdgeShower* wire = PKEdgeShower::CreateInstance(quads->SceneObject(), true);
  TickWireAndDots();
  Plykit::ExtrudeFaces(quads->Mesh(), quads->Mesh().Faces(), Plykit::ExtrudeMethod::GroupsAlongFaceNormals, 1.0f);
  wire->Synchronize(true);
  const Mesh& drawn = *DrawnMesh(wire->CenterFaceShower());
  // One face had four dot vertices before the extrude. UVs and colours must grow along with the
  // positions, which an update of positions alone would not do.
  EXPECT_EQ(drawn.VertexCount(), quads->Mesh().FaceCount() * 4);
  EXPECT_EQ(drawn.Uv().size(), static_cast<size_t>(drawn.VertexCount()));
  ExpectAllColoured(drawn, Color(0, 0, 0, 1));
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
