/*
 * Checks the overlay that highlights selected faces by calling PKFaceSelection directly, with no
 * editor in between. Tests build meshes through the fixture's Mesh(), add or remove faces, and
 * then read the face lists, the highlight mesh or the number of wire objects under a mesh. The
 * fixture also counts the Selected and Unselected events its meshes raise. Wires are counted after
 * a Tick, so that a frame has run since the change. A second fixture draws the highlight with real
 * OpenGL and compares pictures instead of mesh data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "mesh/model/PKMesh.h"
#include "mesh_editors/PKFaceSelection.h"
#include "platform/graphics/MeshFilter.h"
#include "mesh_editors/base/tests/MeshFixtures.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/EngineTest.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::PolyMeshComponent;
using VornEngine::Vector3;

class PKFaceSelectionTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_overlay = VornEngine::SceneObject::Create("tool")->AddComponent<PKFaceSelection>();
  }

  // A grid object with its editable mesh, counting the selection events it raises.
  PolyMeshComponent* Mesh(Plykit::PolyMesh mesh) {
    PolyMeshComponent* package = Plykit::CreateMeshObject(std::move(mesh), "Mesh");
    PKMesh* pkMesh = package->SceneObject()->AddComponent<PKMesh>();
    // One pair of counters serves every mesh built here, so a test with two meshes sees the sum of
    // their events.
    m_connections.push_back(pkMesh->Selected.Subscribe([this](bool clear) {
      EXPECT_FALSE(clear);
      ++selected;
    }));
    m_connections.push_back(pkMesh->Unselected.Subscribe([this] { ++unselected; }));
    return package;
  }
  PKFaceSelection& Overlay() { return *m_overlay; }
  // The drawn highlight, whose faces here are all quads of two triangles.
  const VornEngine::Mesh& Highlight() { return *m_overlay->HighlightMesh(); }
  // Two triangles of three indexes make six per quad; a face with another triangle count would
  // make this wrong.
  int HighlightQuads() { return static_cast<int>(Highlight().Triangles().size() / 6); }
  static int Wires(const PolyMeshComponent& mesh) {
    return static_cast<int>(mesh.SceneObject()->GetComponentsInChildren<PKEdgeShower>().size());
  }
  // The face's centre as the overlay defines it: one term per index-list entry.
  static Vector3 Centre(const PolyMeshComponent& mesh, int face) {
    Vector3 sum;
    const auto& entries = mesh.Mesh().Faces()[face]->Indexes();
    // The sum is in local space, so a test with a moved object adds the offset itself.
    for (int v : entries) sum += mesh.Mesh().Positions()[v];
    return sum / static_cast<float>(entries.size());
  }
  static void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT((actual - expected).Magnitude(), 1e-5f) << actual.x << " " << actual.y << " " << actual.z;
  }

  int selected = 0;
  int unselected = 0;

 private:
  PKFaceSelection* m_overlay = nullptr;
  std::vector<VornEngine::Connection> m_connections;
};

TEST_F(PKFaceSelectionTest, AFaceIsCopiedOnceAndCentredOnItsTriangleCorners) {
  Plykit::PolyMesh quad = Fixtures::Grid(1, 1);
  std::vector<Vector3> positions = quad.Positions();
  positions[2] = {3, 3, 0};  // a kite: its six triangle corners weigh two of the four corners twice
  quad.SetPositions(positions);
  PolyMeshComponent* mesh = Mesh(std::move(quad));
  mesh->SceneObject()->Transform()->SetPosition({10, 0, 0});

  Overlay().Add(*mesh, 0);
  Overlay().Add(*mesh, 0);
  EXPECT_EQ(Overlay().FacesCount(), 1);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(HighlightQuads(), 1);
  EXPECT_EQ(Highlight().VertexCount(), static_cast<int>(mesh->Mesh().Faces()[0]->Indexes().size()));
  const Vector3 centre = Centre(*mesh, 0) + Vector3(10, 0, 0);
  ExpectNear(Overlay().LastPosition(), centre);
  ExpectNear(Overlay().CenterOfMass(), centre);
  ExpectNear(Overlay().LastNormal(), Plykit::FaceNormal(mesh->Mesh(), *mesh->Mesh().Faces()[0]));
  EXPECT_EQ(Overlay().LastMesh(), mesh);
  // The corners (0, 0), (0, 1), (3, 3) and (1, 0) average to (1, 1), while the six triangle
  // corners give 7/6 or 5/6 on both axes, depending on the diagonal. Either way the two centres
  // lie about 0.24 apart, well over the 0.1 asked for.
  Vector3 corners;
  for (int v : mesh->Mesh().Faces()[0]->DistinctIndexes()) corners += mesh->Mesh().Positions()[v];
  EXPECT_GT((corners / 4.0f + Vector3(10, 0, 0) - centre).Magnitude(), 0.1f);
}

TEST_F(PKFaceSelectionTest, RemovingTheMiddleOfThreeFacesKeepsTheOthersCentreAndTheLastAnchor) {
  PolyMeshComponent* row = Mesh(Fixtures::Grid(3, 1));
  for (int face : {0, 1, 2}) Overlay().Add(*row, face);
  Overlay().Remove(*row, 1);
  EXPECT_EQ(Overlay().GetFaces(*row), (std::vector<int>{0, 2}));
  ExpectNear(Overlay().CenterOfMass(), (Centre(*row, 0) + Centre(*row, 2)) / 2.0f);
  ExpectNear(Overlay().LastPosition(), Centre(*row, 2));
  // The highlight keeps covering its vertices without gaps.
  EXPECT_EQ(HighlightQuads(), 2);
  EXPECT_EQ(Highlight().VertexCount(), 12);
  std::vector<int> corners(12);
  // Each face owns six vertices in a row: face 2 had 12 to 17 and takes over 6 to 11 once face 1's
  // block is cut out, so the list reads 0 to 11.
  for (int k = 0; k < 12; ++k) corners[k] = k;
  EXPECT_EQ(Highlight().Triangles(), corners) << "the later face's corners are renumbered down";
  ExpectNear(Highlight().Vertices()[6], row->Mesh().Positions()[row->Mesh().Faces()[2]->Indexes()[0]]);
  Overlay().Remove(*row, 1);  // not selected: nothing changes
  EXPECT_EQ(Overlay().FacesCount(), 2);
}

TEST_F(PKFaceSelectionTest, AnEmptiedMeshLosesItsWireButStaysListedUntilClear) {
  PolyMeshComponent* row = Mesh(Fixtures::Grid(2, 1));
  Overlay().Add(*row, 1);
  Tick();
  EXPECT_EQ(Wires(*row), 1);
  Overlay().Remove(*row, 1);
  Tick();
  EXPECT_EQ(Wires(*row), 0);
  EXPECT_FALSE(Overlay().IsSelected(*row, 1));
  // The entry outlives its last face: the mesh is still listed with an empty face list, and
  // Unselected has not been raised; that event comes at Clear.
  EXPECT_EQ(Overlay().Meshes(), std::vector<PolyMeshComponent*>{row});
  EXPECT_TRUE(Overlay().GetFaces(*row).empty());
  EXPECT_EQ(unselected, 0);
  EXPECT_EQ(Overlay().CenterOfMass(), Vector3::zero);
  EXPECT_EQ(Overlay().LastPosition(), Vector3::zero);
  EXPECT_EQ(Overlay().LastNormal(), Vector3::forward);
  EXPECT_EQ(Overlay().LastMesh(), nullptr);

  Overlay().Add(*row, 0);  // the kept face list is reused: Selected is not raised again
  EXPECT_EQ(selected, 1);
  Overlay().Clear();
  EXPECT_EQ(unselected, 1);
  EXPECT_EQ(Overlay().MeshesCount(), 0);
}

TEST_F(PKFaceSelectionTest, AFaceBeyondTheMeshSelectsNothingButLeavesAWireUntilClear) {
  PolyMeshComponent* quad = Mesh(Fixtures::Grid(1, 1));
  // The quad has just face 0, so 1 is the first index past the end.
  Overlay().Add(*quad, 1);
  Tick();
  EXPECT_EQ(Overlay().FacesCount(), 0);
  EXPECT_EQ(Overlay().MeshesCount(), 0);
  EXPECT_EQ(Wires(*quad), 1);
  Overlay().Clear();
  Tick();
  EXPECT_EQ(Wires(*quad), 0);
}

TEST_F(PKFaceSelectionTest, ABatchRebuildsTheHighlightOnceAtItsEnd) {
  PolyMeshComponent* grid = Mesh(Fixtures::Grid(3, 3));
  Overlay().BeginChange();
  for (int face = 0; face < 9; ++face) Overlay().Add(*grid, face);
  // All nine faces are added, yet nothing is drawn: between BeginChange and EndChange the
  // highlight lags behind the face lists, so it must not be read there as the current selection.
  EXPECT_EQ(HighlightQuads(), 0);
  Overlay().EndChange();
  EXPECT_EQ(HighlightQuads(), 9);
  // Removing without a face index takes the mesh off the list as well, unlike removing its last
  // face by number.
  Overlay().Remove(*grid);
  EXPECT_EQ(Overlay().MeshesCount(), 0);
  EXPECT_EQ(HighlightQuads(), 0);
}

// Past 65,536 corners the highlight needs wide indexes, and takes narrow ones again below (a refused write would
// log an error, which fails the test).
TEST_F(PKFaceSelectionTest, AHighlightPastTheNarrowIndexLimitIsWrittenWhole) {
  PolyMeshComponent* grid = Mesh(Fixtures::Grid(100, 110));
  Overlay().BeginChange();
  // 100 * 110 = 11000 faces with six corners each make 66000 vertices, over the 65536 that 16-bit
  // indexes can address. The batch avoids a rebuild of the highlight after each face.
  for (int face = 0; face < 11000; ++face) Overlay().Add(*grid, face);
  Overlay().EndChange();
  EXPECT_EQ(Highlight().VertexCount(), 66000);
  EXPECT_EQ(HighlightQuads(), 11000);
  EXPECT_EQ(Highlight().IndexFormat(), VornEngine::IndexFormat::UInt32);
  Overlay().Clear();
  Overlay().Add(*grid, 5);
  EXPECT_EQ(HighlightQuads(), 1);
  EXPECT_EQ(Highlight().IndexFormat(), VornEngine::IndexFormat::UInt16);
}

// Inside a batch a mesh cleared (or emptied face by face) and selected again keeps its wire, brought up to date with
// what the batch did to the mesh as a new wire would be; a mesh that stays out loses its wire at the batch's end.
TEST_F(PKFaceSelectionTest, AMeshSelectedAgainInABatchKeepsItsWireUpToDate) {
  PolyMeshComponent* kept = Mesh(Fixtures::Grid(2, 1));
  PolyMeshComponent* dropped = Mesh(Fixtures::Grid(1, 1));
  Overlay().Add(*kept, 0);
  Overlay().Add(*dropped, 0);
  Tick();
  Tick();
  // Null unless there is exactly one wire, so a duplicate fails the comparison as a lost one does.
  const auto wireOf = [](const PolyMeshComponent& mesh) {
    const auto wires = mesh.SceneObject()->GetComponentsInChildren<PKEdgeShower>();
    return wires.size() == 1 ? wires[0] : nullptr;
  };
  PKEdgeShower* wire = wireOf(*kept);
  ASSERT_NE(wire, nullptr);
  // The reference is a new wire on a copy of the mesh as it stands now. Both the wire and its
  // centre-face part are compared exactly, down to tangents, colours and bounds. The copy is
  // destroyed afterwards and a frame is run, so that it does not linger into the next step.
  const auto expectLikeAFreshWire = [&](const char* step) {
    PolyMeshComponent* copy = Plykit::CreateMeshObject(kept->Mesh().Copy(), "Copy");
    PKEdgeShower* fresh = PKEdgeShower::CreateInstance(copy->SceneObject(), true);
    Tick();
    Tick();
    for (const auto& [a, b] : {std::pair<VornEngine::Component*, VornEngine::Component*>{wire, fresh},
                               {wire->CenterFaceShower(), fresh->CenterFaceShower()}}) {
      const VornEngine::Mesh& drawn = *a->SceneObject()->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
      const VornEngine::Mesh& built = *b->SceneObject()->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
      EXPECT_EQ(drawn.Vertices(), built.Vertices()) << step;
      EXPECT_EQ(drawn.Tangents(), built.Tangents()) << step;
      EXPECT_EQ(drawn.Colors(), built.Colors()) << step;
      EXPECT_EQ(drawn.GetIndices(0), built.GetIndices(0)) << step;
      EXPECT_EQ(drawn.Bounds().Min(), built.Bounds().Min()) << step;
      EXPECT_EQ(drawn.Bounds().Max(), built.Bounds().Max()) << step;
    }
    VornEngine::Object::Destroy(copy->SceneObject());
    Tick();
  };

  Overlay().BeginChange();
  // Clear comes before the move: the wire has to be kept for a mesh that is not selected at that
  // moment, and then take on positions changed in between.
  Overlay().Clear();
  std::vector<Vector3> moved = kept->Mesh().Positions();
  for (Vector3& p : moved) p += Vector3(0, 0, 2);
  kept->Mesh().SetPositions(moved);
  Overlay().Add(*kept, 1);
  Overlay().EndChange();
  Tick();
  EXPECT_EQ(wireOf(*kept), wire);
  EXPECT_EQ(Wires(*dropped), 0);
  EXPECT_EQ(Overlay().Meshes(), std::vector<PolyMeshComponent*>{kept});
  EXPECT_EQ(Overlay().GetFaces(*kept), std::vector<int>{1});
  // Clear raised Unselected for both meshes, and selecting kept again raised Selected a third
  // time, so the events are not folded together even though the wire survives.
  EXPECT_EQ(unselected, 2);
  EXPECT_EQ(selected, 3);
  expectLikeAFreshWire("moved");

  // Emptied face by face while its topology changes, as an undo does.
  Overlay().BeginChange();
  Overlay().Remove(*kept, 1);
  Plykit::PolyMesh wider = Fixtures::Grid(3, 2);
  kept->Rebuild(wider.Positions(), wider.Faces());
  // Face 4 exists only after the rebuild: the old mesh had 2 faces and the new one has 3 * 2 = 6.
  Overlay().Add(*kept, 4);
  Overlay().EndChange();
  Tick();
  EXPECT_EQ(wireOf(*kept), wire);
  expectLikeAFreshWire("rebuilt wider");
}

TEST_F(PKFaceSelectionTest, SynchronizeFollowsMovedVerticesAndTakesTheGivenAnchor) {
  PolyMeshComponent* quad = Mesh(Fixtures::Grid(1, 1));
  Overlay().Add(*quad, 0);
  std::vector<Vector3> moved = quad->Mesh().Positions();
  for (Vector3& p : moved) p += Vector3(0, 0, 2);
  quad->Mesh().SetPositions(moved);
  // The centre and anchor passed in are taken as they are, not worked out from the mesh: the moved
  // quad's own centre would be (0.5, 0.5, 2).
  Overlay().Synchronize({1, 2, 3}, {4, 5, 6});
  for (const Vector3& p : Highlight().Vertices()) EXPECT_EQ(p.z, 2.0f);
  EXPECT_EQ(Overlay().CenterOfMass(), Vector3(1, 2, 3));
  EXPECT_EQ(Overlay().LastPosition(), Vector3(4, 5, 6));
}

// ---- Real pixels ----

// The highlight drawn on the offscreen GL context against the same faces compiled whole into a package mesh (every
// channel derived) under the highlight's material: the pictures must be the same, after a selection and after a move.
class PKFaceSelectionPixelTest : public PKFaceSelectionTest {
 protected:
  bool UsesGlDevice() const override { return true; }
  void SetUp() override {
    PKFaceSelectionTest::SetUp();
    ASSERT_NE(Gl(), nullptr) << "needs the offscreen OpenGL context (libegl-mesa0, libgl1-mesa-dri)";
    SetScreen(kSize, kSize, 96);
    auto* camera = VornEngine::SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
    camera->Transform()->SetPosition({0, 0, -6});
    m_target = VornEngine::RenderTexture::Create(kSize, kSize, 24);
    // The camera renders into a texture of known size so that Picture() can read the pixels back.
    camera->SetTargetTexture(m_target);
    camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(VornEngine::Color(0.1f, 0.1f, 0.2f, 1));
  }

  std::vector<VornEngine::Color32> Picture() {
    // A frame must run before the pixels are read, otherwise the picture would predate the latest
    // change.
    Tick();
    return m_target->CpuPixels().Colors;
  }
  int Lit(const std::vector<VornEngine::Color32>& picture) {
    // Pixel 0 stands for the background, so no tested shape may reach that corner of the picture.
    // Alpha is not compared.
    const VornEngine::Color32 background = picture[0];
    return static_cast<int>(std::count_if(picture.begin(), picture.end(), [&](VornEngine::Color32 p) {
      return p.r != background.r || p.g != background.g || p.b != background.b;
    }));
  }

  // The selected faces as the highlight copies them (one vertex per index-list entry, in world space), compiled
  // whole and drawn with the highlight's material in place of the highlight.
  std::vector<VornEngine::Color32> WholeCompiledPicture(const PolyMeshComponent& mesh, const std::vector<int>& faces) {
    std::vector<Vector3> positions;
    Plykit::FaceList copies;
    for (int face : faces) {
      std::vector<int> numbers;
      for (int vertex : mesh.Mesh().Faces()[face]->Indexes()) {
        // The number is taken before the push, so it is the index of the vertex added next: the
        // first quad gets 0 to 5, the second 6 to 11, with no sharing.
        numbers.push_back(static_cast<int>(positions.size()));
        // The new object keeps its default transform, so the vertices must already be in world
        // space.
        positions.push_back(mesh.Transform()->TransformPoint(mesh.Mesh().Positions()[vertex]));
      }
      copies.push_back(Plykit::Face::CreateDefault(std::move(numbers)));
    }
    PolyMeshComponent* whole = Plykit::CreateMeshObject(Plykit::PolyMesh{}, "Whole");
    whole->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(
        Overlay().SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial());
    whole->Rebuild(std::move(positions), std::move(copies));
    // The highlight is hidden while the compiled mesh is drawn, and that mesh is destroyed at once
    // afterwards, so that each picture holds one of the two and not both.
    Overlay().SetIsRendererEnabled(false);
    std::vector<VornEngine::Color32> picture = Picture();
    VornEngine::Object::DestroyImmediate(whole->SceneObject());
    Overlay().SetIsRendererEnabled(true);
    return picture;
  }

  static constexpr int kSize = 64;
  VornEngine::RenderTexture* m_target = nullptr;
};

TEST_F(PKFaceSelectionPixelTest, TheHighlightLooksAsTheSameFacesCompiledWhole) {
  PolyMeshComponent* grid = Mesh(Fixtures::Grid(4, 3));
  grid->Transform()->SetPosition({-2, -1.5f, 0});
  grid->Transform()->SetRotation(VornEngine::Quaternion::Euler(20, 0, 10));
  const std::vector<int> faces{0, 2, 5, 7, 11};
  for (int face : faces) Overlay().Add(*grid, face);
  const std::vector<VornEngine::Color32> selected = Picture();
  // Two blank pictures would also be equal, so the shape must first light over 200 of the 64 * 64
  // = 4096 pixels.
  ASSERT_GT(Lit(selected), 200) << "the highlight shows";
  EXPECT_TRUE(selected == WholeCompiledPicture(*grid, faces)) << "after the selection";

  std::vector<Vector3> moved = grid->Mesh().Positions();
  // Every third vertex moves. A quad has four vertices in a row, so each face has at least one
  // that moves and each selected face changes shape.
  for (std::size_t v = 0; v < moved.size(); v += 3) moved[v] += Vector3(0.3f, 0.2f, -0.4f);
  grid->Mesh().SetPositions(moved);
  Overlay().Synchronize(Overlay().CenterOfMass(), Overlay().LastPosition());
  const std::vector<VornEngine::Color32> followed = Picture();
  EXPECT_FALSE(followed == selected) << "the move shows";
  EXPECT_TRUE(followed == WholeCompiledPicture(*grid, faces)) << "after a move";
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
