#include <gtest/gtest.h>

#include "mesh/PKUtility.h"
#include "platform/plykit/VertexOperations.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "mesh/model/PKMesh.h"
#include "mesh_editors/PKVertexSelection.h"
#include "mesh_editors/tests/EditorTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/graphics/IndexFormat.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeGenerator.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::PolyMeshComponent;
using VornEngine::Color;
using VornEngine::Vector3;

class PKVertexSelectionTest : public Fixtures::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    m_overlay = VornEngine::SceneObject::Create("tool")->AddComponent<PKVertexSelection>();
  }
  PKVertexSelection& Overlay() { return *m_overlay; }
  PolyMeshComponent* Counted(Plykit::PolyMesh mesh, Vector3 position = {}) {
    PolyMeshComponent* package = Editable(std::move(mesh), position);
    PKMesh* pkMesh = package->SceneObject()->GetComponent<PKMesh>();
    m_connections.push_back(pkMesh->Selected.Subscribe([this](bool clear) {
      EXPECT_FALSE(clear);
      ++selected;
    }));
    m_connections.push_back(pkMesh->Unselected.Subscribe([this] { ++unselected; }));
    return package;
  }
  static VornEngine::Mesh* Dots(const PolyMeshComponent& mesh) {
    auto* overlay = mesh.Transform()->Find("Vertices");
    return overlay ? overlay->SceneObject()->GetComponent<VornEngine::MeshFilter>()->SharedMesh() : nullptr;
  }
  static bool HasWire(const PolyMeshComponent& mesh) { return mesh.Transform()->Find("Edges Free") != nullptr; }
  // How many dot corners carry the colour.
  static int Lit(const VornEngine::Mesh& mesh, Color color) {
    int lit = 0;
    for (const Color& c : mesh.Colors()) lit += c == color ? 1 : 0;
    return lit;
  }
  Vector3 World(const PolyMeshComponent& mesh, int vertex) {
    return mesh.Transform()->TransformPoint(mesh.Mesh().Positions()[static_cast<std::size_t>(vertex)]);
  }

  int selected = 0;
  int unselected = 0;

 private:
  PKVertexSelection* m_overlay = nullptr;
  std::vector<VornEngine::Connection> m_connections;
};

TEST_F(PKVertexSelectionTest, ACornerLightsItsWholeGroupAmongGreyDotsAndLeavesOnce) {
  PolyMeshComponent* cube = Counted(Plykit::ShapeGenerator::Cube());
  const std::vector<int> corner = Plykit::Coincident(cube->Mesh(), std::vector<int>{0});
  ASSERT_EQ(corner.size(), 3u);

  Overlay().Add(*cube, std::vector<int>{0});
  EXPECT_EQ(selected, 1);
  const VornEngine::Mesh& dots = *Dots(*cube);
  EXPECT_EQ(dots.VertexCount(), 24 * 4);
  EXPECT_EQ(Lit(dots, Overlay().m_selectedColor), 3 * 4);  // the picked vertex and its two copies
  EXPECT_EQ(Lit(dots, Overlay().m_color), 21 * 4);
  EXPECT_TRUE(HasWire(*cube));
  EXPECT_TRUE(Overlay().IsSelected(*cube, 0));
  EXPECT_FALSE(Overlay().IsSelected(*cube, corner[1]));
  EXPECT_EQ(Overlay().VerticesCount(), 1);

  // Again, and an index the mesh does not have: nothing changes.
  const Vector3 centre = Overlay().CenterOfMass();
  Overlay().Add(*cube, std::vector<int>{0, 24, -1});
  EXPECT_EQ(Overlay().VerticesCount(), 1);
  EXPECT_EQ(Overlay().CenterOfMass(), centre);
  EXPECT_EQ(selected, 1);

  const std::vector<int> zero{0};
  Overlay().Remove(*cube, &zero);
  Tick();
  EXPECT_EQ(unselected, 1);
  EXPECT_EQ(Dots(*cube), nullptr);
  EXPECT_FALSE(HasWire(*cube));
  EXPECT_EQ(Overlay().MeshesCount(), 0);
  EXPECT_THROW(Overlay().GetVerticesCount(*cube), VornEngine::KeyNotFoundException);
  EXPECT_EQ(Overlay().GetVertices(*cube), nullptr);
}

TEST_F(PKVertexSelectionTest, TheCentreRunsThroughAddsAndRemovalsDownToTheObject) {
  PolyMeshComponent* row = Counted(Fixtures::Grid(2, 1), {0, 5, 0});
  Overlay().Add(*row, std::vector<int>{3});  // local (1, 0, 0)
  Overlay().Add(*row, std::vector<int>{7});  // local (2, 0, 0)
  ExpectNear(Overlay().CenterOfMass(), {1.5f, 5, 0});
  ExpectNear(Overlay().LastPosition(), {2, 5, 0});
  const std::vector<int> second{7}, first{3};
  Overlay().Remove(*row, &second);
  ExpectNear(Overlay().CenterOfMass(), {1, 5, 0});
  ExpectNear(Overlay().LastPosition(), {1, 5, 0});
  Overlay().Remove(*row, &first);
  ExpectNear(Overlay().CenterOfMass(), {0, 5, 0});
  EXPECT_EQ(Overlay().LastPosition(), Vector3::zero);
  EXPECT_EQ(Overlay().VerticesCount(), 0);

  // Removing the whole list at once comes out the same way.
  Overlay().Add(*row, std::vector<int>{3, 7});
  Overlay().Remove(*row, nullptr);
  ExpectNear(Overlay().CenterOfMass(), {0, 5, 0});
  EXPECT_EQ(unselected, 2);
}

TEST_F(PKVertexSelectionTest, AnEmptyEntryStaysWithItsDotsAndClearLeavesTheForwardNormal) {
  PolyMeshComponent* quad = Counted(Fixtures::Grid(1, 1));
  Overlay().Add(*quad, std::vector<int>{});
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(Overlay().MeshesCount(), 1);
  EXPECT_EQ(Overlay().VerticesCount(), 0);
  ASSERT_NE(Dots(*quad), nullptr);
  EXPECT_TRUE(Overlay().GetVertices(*quad)->empty());

  Overlay().Clear();
  Tick();
  EXPECT_EQ(unselected, 1);
  EXPECT_EQ(Dots(*quad), nullptr);
  EXPECT_EQ(Overlay().LastNormal(), Vector3::zero);  // no mesh to turn it through
  Overlay().Add(*quad, std::vector<int>{});  // an entry again, but no anchor taken
  EXPECT_EQ(Overlay().LastNormal(), Vector3::forward);
  EXPECT_EQ(Overlay().LastPositionLocal(), Vector3::zero);
}

TEST_F(PKVertexSelectionTest, HoverPaintsOnlyOnASelectedMeshAndLeaveRestoresTheDot) {
  PolyMeshComponent* quad = Counted(Fixtures::Grid(1, 1));
  PolyMeshComponent* other = Counted(Fixtures::Grid(1, 1), {3, 0, 0});
  Overlay().Hover(*other, 0);  // not in the selection
  Overlay().Add(*quad, std::vector<int>{0});
  Overlay().Hover(*quad, 1);
  EXPECT_EQ(Lit(*Dots(*quad), Overlay().m_hoverColor), 4);
  Overlay().Hover(*quad, 0);  // a selected vertex keeps its colour, the last hover is painted back
  EXPECT_EQ(Lit(*Dots(*quad), Overlay().m_hoverColor), 0);
  EXPECT_EQ(Lit(*Dots(*quad), Overlay().m_selectedColor), 4);
  Overlay().Leave();
  EXPECT_EQ(Lit(*Dots(*quad), Overlay().m_selectedColor), 4);
  EXPECT_EQ(Dots(*other), nullptr);
}

TEST_F(PKVertexSelectionTest, DotIndexesWidenAboveTheLegacyThreshold) {
  const struct {
    int columns, rows;
    VornEngine::IndexFormat format;
  } cases[] = {{63, 65, VornEngine::IndexFormat::UInt16}, {64, 64, VornEngine::IndexFormat::UInt32}};
  for (const auto& c : cases) {
    PolyMeshComponent* grid = Counted(Fixtures::Grid(c.columns, c.rows));
    Overlay().Add(*grid, std::vector<int>{0});
    EXPECT_EQ(Dots(*grid)->IndexFormat(), c.format) << grid->Mesh().VertexCount();
    Overlay().Clear();
  }
}

// The anchor stays on the mesh whose vertex set it, even when another mesh entered the selection later.
TEST_F(PKVertexSelectionTest, AnAnchorOnAnEarlierMeshIsReadThroughThatMesh) {
  PolyMeshComponent* left = Counted(Fixtures::Grid(1, 1));
  PolyMeshComponent* right = Counted(Fixtures::Grid(1, 1), {10, 0, 0});
  right->Transform()->SetRotation(VornEngine::Quaternion::Euler(0, 0, 90));
  Overlay().Add(*left, std::vector<int>{0});
  Overlay().Add(*right, std::vector<int>{2});
  ExpectNear(Overlay().LastPosition(), World(*right, 2));
  Overlay().Add(*left, std::vector<int>{2});
  EXPECT_EQ(Overlay().LastMesh(), right);
  ExpectNear(Overlay().LastPosition(), World(*left, 2));
  ExpectNear(Overlay().LastNormal(), left->Transform()->TransformDirection(left->Mesh().Normals()[2].Normalized()));
  ExpectNear(Overlay().CenterOfMass(), (World(*left, 0) + World(*right, 2) + World(*left, 2)) / 3);

  // Removing the right mesh's vertex takes the anchor from the last mesh left, the left one.
  const std::vector<int> two{2};
  Overlay().Remove(*right, &two);
  ExpectNear(Overlay().LastPosition(), World(*left, 2));
}

// A mesh whose faces were deleted under the selection is drawn again in full when the dots follow it.
TEST_F(PKVertexSelectionTest, SynchronizeAfterAChangedVertexCountRebuildsTheDotsAndTheirSelection) {
  PolyMeshComponent* cube = Counted(Plykit::ShapeGenerator::Cube());
  Overlay().Add(*cube, std::vector<int>{0});
  Plykit::DeleteFaces(cube->Mesh(), std::vector<int>{5});
  cube->ToMesh();
  ASSERT_EQ(cube->Mesh().VertexCount(), 20);
  Overlay().Synchronize(Overlay().CenterOfMass(), Overlay().LastPosition(), Overlay().LastNormal());
  const VornEngine::Mesh& dots = *Dots(*cube);
  EXPECT_EQ(dots.VertexCount(), 20 * 4);
  EXPECT_EQ(dots.Colors().size(), 20u * 4);
  const int lit = static_cast<int>(Plykit::Coincident(cube->Mesh(), std::vector<int>{0}).size()) * 4;
  EXPECT_EQ(Lit(dots, Overlay().m_selectedColor), lit);
  const std::vector<int> zero{0};
  Overlay().Remove(*cube, &zero);
  EXPECT_EQ(Overlay().MeshesCount(), 0);
}

// Each dot carries the offset to its vertex's nearest neighbour along an edge, by which crowded dots fade; a selected
// dot is marked to stay whole (w 0), and goes back to fading once unselected.
TEST_F(PKVertexSelectionTest, DotsCarryTheirNearestNeighbourAndSelectedOnesStayWhole) {
  PolyMeshComponent* cube = Counted(Plykit::ShapeGenerator::Cube());
  auto expectDots = [&](int selected, const char* step) {
    const std::vector<int> lit = Plykit::Coincident(cube->Mesh(), std::vector<int>{selected});
    const VornEngine::Mesh& dots = *Dots(*cube);
    const std::vector<VornEngine::Vector4>& tangents = dots.TangentData();
    ASSERT_EQ(tangents.size(), static_cast<std::size_t>(dots.VertexCount())) << step;
    for (std::size_t corner = 0; corner < tangents.size(); ++corner) {
      const int vertex = static_cast<int>(corner / 4);
      const VornEngine::Vector4 t = tangents[corner];
      EXPECT_FLOAT_EQ(Vector3(t.x, t.y, t.z).Magnitude(), 1) << step << ", vertex " << vertex << ": a cube edge";
      const bool whole = std::find(lit.begin(), lit.end(), vertex) != lit.end();
      EXPECT_EQ(t.w, whole ? 0 : 1) << step << ", vertex " << vertex;
    }
  };
  Overlay().Add(*cube, std::vector<int>{0});
  expectDots(0, "vertex 0 selected");
  Overlay().Add(*cube, std::vector<int>{7});
  const std::vector<int> zero{0};
  Overlay().Remove(*cube, &zero);
  expectDots(7, "vertex 0 unselected, 7 selected");
}

// Dots following moves are rewritten only where a vertex moved, and hold what dots built afresh hold, through a
// repaint and a move outside the old box.
TEST_F(PKVertexSelectionTest, DotsFollowingMovesHoldWhatFreshDotsHold) {
  PolyMeshComponent* cube = Counted(Plykit::ShapeGenerator::Cube());
  Overlay().Add(*cube, std::vector<int>{0});
  auto synchronize = [&] {
    Overlay().Synchronize(Overlay().CenterOfMass(), Overlay().LastPosition(), Overlay().LastNormal());
  };
  synchronize();
  auto moveAndCompare = [&](Vector3 offset, const char* step) {
    Plykit::TranslateVertices(cube->Mesh(), std::vector<int>{0}, offset);
    cube->ToMesh();
    const std::uint64_t before = Dots(*cube)->PositionsVersion();
    synchronize();
    const VornEngine::Mesh& dots = *Dots(*cube);
    std::vector<std::pair<int, int>> ranges;
    EXPECT_TRUE(dots.RewrittenSince(VornEngine::Mesh::Part::Positions, before, ranges)) << step;
    VornEngine::Mesh* fresh = VornEngine::Mesh::Create();
    PKUtility::BuildVertexMesh(cube->Mesh().Positions(), Overlay().m_color, *fresh);
    EXPECT_EQ(dots.VertexData(), fresh->VertexData()) << step;
    EXPECT_EQ(dots.Bounds().Min(), fresh->Bounds().Min()) << step;
    EXPECT_EQ(dots.Bounds().Max(), fresh->Bounds().Max()) << step;
  };
  moveAndCompare({0, 0, 0.25f}, "a small move");
  synchronize();  // a second frame with nothing moved
  moveAndCompare({-5, 3, 0}, "out past the box");
  Overlay().Add(*cube, std::vector<int>{7});  // a repaint in between
  moveAndCompare({5, -3, 0}, "after a repaint");
}

// Setting a selection keeps the overlay of a mesh selected before and after, and ends where Clear and Add end: the
// old and hovered dots grey, the new ones lit, the dots where the mesh moved meanwhile, the same events and anchor.
TEST_F(PKVertexSelectionTest, SetEndsAsClearAndAddEndButKeepsTheOverlaysOfMeshesStillSelected) {
  PolyMeshComponent* cube = Counted(Plykit::ShapeGenerator::Cube());
  PolyMeshComponent* gone = Counted(Plykit::ShapeGenerator::Cube(), {3, 0, 0});
  PolyMeshComponent* added = Counted(Plykit::ShapeGenerator::Cube(), {-3, 0, 0});
  Overlay().Add(*cube, std::vector<int>{0, 1});
  Overlay().Add(*gone, std::vector<int>{2});
  const std::vector<int> far = Plykit::Coincident(cube->Mesh(), std::vector<int>{0, 1, 4});
  int hovered = 0;
  while (std::find(far.begin(), far.end(), hovered) != far.end()) ++hovered;
  Overlay().Hover(*cube, hovered);
  const VornEngine::Mesh* kept = Dots(*cube);
  Plykit::TranslateVertices(cube->Mesh(), std::vector<int>{6}, {0, 0.5f, 0});
  cube->ToMesh();
  selected = unselected = 0;

  const std::vector<int> cubeList{4, 0};
  const std::vector<int> addedList{1};
  const std::pair<PolyMeshComponent*, std::span<const int>> lists[] = {{cube, cubeList}, {added, addedList}};
  Overlay().Set(lists);
  Tick();

  EXPECT_EQ(Dots(*cube), kept);
  EXPECT_EQ(Dots(*gone), nullptr);
  EXPECT_FALSE(HasWire(*gone));
  EXPECT_TRUE(HasWire(*cube));
  EXPECT_EQ(unselected, 2);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(Overlay().Meshes(), (std::vector<PolyMeshComponent*>{cube, added}));
  EXPECT_EQ(*Overlay().GetVertices(*cube), cubeList);
  EXPECT_EQ(Overlay().VerticesCount(), 3);
  EXPECT_EQ(Overlay().LastPosition(), World(*added, 1));
  const Vector3 centre = (World(*cube, 4) + World(*cube, 0) + World(*added, 1)) / 3;
  EXPECT_LT((Overlay().CenterOfMass() - centre).Magnitude(), 1e-5f);

  VornEngine::Mesh* fresh = VornEngine::Mesh::Create();
  PKUtility::BuildVertexMesh(cube->Mesh().Positions(), Overlay().m_color, *fresh);
  EXPECT_EQ(kept->VertexData(), fresh->VertexData());
  std::vector<Color> colors(fresh->Colors().size(), Overlay().m_color);
  const std::size_t perDot = colors.size() / static_cast<std::size_t>(cube->Mesh().VertexCount());
  for (int vertex : Plykit::Coincident(cube->Mesh(), cubeList))
    std::fill_n(colors.begin() + static_cast<std::ptrdiff_t>(vertex * perDot), perDot, Overlay().m_selectedColor);
  EXPECT_EQ(kept->Colors(), colors);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
