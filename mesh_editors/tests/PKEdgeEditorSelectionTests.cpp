#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "mesh/PKSelectionPicker.h"
#include "mesh_editors/tests/ElementEditorTest.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::Edge;
using Plykit::PolyMeshComponent;
using VornEngine::Vector3;

// Answers every edge box with the edges the test put in; the colour-id picker itself is tested with the mesh layer.
class BoxedEdges : public IPKSelectionPickerRenderer {
 public:
  PickedFaces PickFacesInRect(const VornEngine::Camera&, VornEngine::Rect, const std::vector<PolyMeshComponent*>&,
                              int, int) override {
    return {};
  }
  PickedVertices PickVerticesInRect(const VornEngine::Camera&, VornEngine::Rect,
                                    const std::vector<PolyMeshComponent*>&, bool, int, int) override {
    return {};
  }
  PickedEdges PickEdgesInRect(const VornEngine::Camera&, VornEngine::Rect, const std::vector<PolyMeshComponent*>&,
                              bool, int, int) override {
    return answer;
  }
  PickedEdges answer;
};

class PKEdgeEditorSelectionTest : public Fixtures::EdgeEditorTest {
 protected:
  void SetUp() override {
    Fixtures::EdgeEditorTest::SetUp();
    PKSelectionPicker::SetRenderer(m_boxed);
  }
  void TearDown() override {
    PKSelectionPicker::SetRenderer(nullptr);
    Fixtures::EdgeEditorTest::TearDown();
  }

  IMeshEditor::Selection Box(PickedEdges boxed, MeshEditorSelectionMode mode) {
    m_boxed->answer = std::move(boxed);
    const VornEngine::Rect screen{0, 0, 1280, 720};
    return Editor().Select(camera, screen, screen, {}, true, mode);
  }
  // The record's list length for the mesh; -1 without an entry.
  static int Count(const MeshSelection::EdgeMap& map, const PolyMeshComponent* mesh) {
    const auto* list = map.Find(mesh->SceneObject());
    return list ? static_cast<int>((*list)->size()) : -1;
  }
  // The edge of face f whose midpoint lies at the local point.
  static Edge EdgeAt(const PolyMeshComponent& mesh, int f, Vector3 midpoint) {
    for (const Edge& edge : mesh.Mesh().Faces()[f]->Edges())
      if ((PKEdgeSelection::GetPosition(mesh, edge) - midpoint).Magnitude() < 1e-5f) return edge;
    return {-1, -1};
  }

 private:
  std::shared_ptr<BoxedEdges> m_boxed = std::make_shared<BoxedEdges>();
};

// Two quads sharing the edge x = 1, with that edge (both copies) selected. The box holds one copy of it and the
// border edge x = 0.
TEST_F(PKEdgeEditorSelectionTest, BoxModesWidenTheBoxedEdgesAndCombineThemWithTheSelection) {
  struct Row {
    std::string name;
    MeshEditorSelectionMode mode;
    bool borderBoxed;
    int listedSelected, listedUnselected, selectedAfter;
  };
  const std::vector<Row> rows = {
      {"AddJoinsOnlyTheNewEdge", MeshEditorSelectionMode::Add, true, 1, -1, 3},
      {"SubstractTakesTheSharedEdgeWithItsCopy", MeshEditorSelectionMode::Substract, true, -1, 2, 0},
      {"DifferenceSwaps", MeshEditorSelectionMode::Difference, true, 1, 2, 1},
      {"AddOverSelectedEdgesOnlyListsNothing", MeshEditorSelectionMode::Add, false, 0, -1, 2},
      {"AnUnknownModeChangesNothing", static_cast<MeshEditorSelectionMode>(7), true, -1, -1, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PolyMeshComponent* pair = Editable(Fixtures::Grid(2, 1));
    const Edge shared = EdgeAt(*pair, 0, {1, 0.5f, 0});
    Overlay().Add(*pair, std::vector<Edge>{shared, EdgeAt(*pair, 1, {1, 0.5f, 0})});
    PickedEdges boxed{{pair, {shared}}};
    if (row.borderBoxed) boxed[pair].insert(EdgeAt(*pair, 0, {0, 0.5f, 0}));

    const auto record = Box(boxed, row.mode);
    ASSERT_NE(record, nullptr);  // a record even when nothing changed
    EXPECT_EQ(Count(record->SelectedEdges, pair), row.listedSelected);
    EXPECT_EQ(Count(record->UnselectedEdges, pair), row.listedUnselected);
    EXPECT_EQ(Overlay().EdgesCount(), row.selectedAfter);
    EXPECT_EQ(Overlay().MeshesCount(), row.selectedAfter > 0 ? 1 : 0);
    Editor().ClearSelection();
    VornEngine::Object::DestroyImmediate(pair->SceneObject());
  }
}

TEST_F(PKEdgeEditorSelectionTest, ABoxReachingNoMeshGivesNullAndAnEmptyOneSelectsNoMesh) {
  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1));
  EXPECT_EQ(Box({}, MeshEditorSelectionMode::Add), nullptr);
  const auto empty = Box({{quad, {}}}, MeshEditorSelectionMode::Difference);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(Count(empty->SelectedEdges, quad), 0);
  EXPECT_EQ(Overlay().MeshesCount(), 0);  // no overlay made for a mesh that gets no edge
}

// Mesh numbers follow the order in which the meshes got their first edge.
TEST_F(PKEdgeEditorSelectionTest, SelectIndexTogglesOneEdgeOrLeavesItAloneEverywhere) {
  PolyMeshComponent* a = Editable(Fixtures::Grid(2, 1), {-3, 0, 0});
  PolyMeshComponent* b = Editable(Fixtures::Grid(2, 1), {1, 0, 0});
  const Edge aBorder = EdgeAt(*a, 0, {0, 0.5f, 0});
  Overlay().Add(*a, std::vector<Edge>{aBorder});
  Overlay().Add(*b, std::vector<Edge>{EdgeAt(*b, 0, {0, 0.5f, 0})});
  const std::vector<Edge>& outline = b->Mesh().Faces()[1]->Edges();
  const Edge bShared = EdgeAt(*b, 1, {1, 0.5f, 0});
  const int k = static_cast<int>(std::find(outline.begin(), outline.end(), bShared) - outline.begin());

  Editor().SelectIndex(1, 1, k, -1, true);
  EXPECT_TRUE(Overlay().IsSelected(*b, bShared));
  EXPECT_EQ(Overlay().GetEdgesCount(*b), 2);  // the edge alone, not its copy on face 0
  Editor().SelectIndex(1, 1, k, -1, true);
  EXPECT_FALSE(Overlay().IsSelected(*b, bShared));
  Editor().SelectIndex(1, 5, 0, -1, true);  // no such face: nothing
  Editor().SelectIndex(0, 0, 9, -1, true);  // no such edge: nothing
  EXPECT_EQ(Overlay().EdgesCount(), 2);

  Editor().SelectIndex(1, 1, k, -1, false);
  EXPECT_EQ(Overlay().MeshesCount(), 1);
  EXPECT_EQ(*Overlay().GetEdges(*b), std::vector<Edge>{bShared});
  ExpectNear(Overlay().LastPosition(), b->Transform()->TransformPoint({1, 0.5f, 0}));

  Editor().SelectIndex(0, 7, 0, -1, false);  // no such face: every edge goes and none comes
  EXPECT_FALSE(Editor().HasSelection());
}

TEST_F(PKEdgeEditorSelectionTest, ModifySelectionTakesOrDropsEveryEdgeOfOneObject) {
  PolyMeshComponent* a = Editable(Fixtures::Grid(2, 1), {-3, 0, 0});
  PolyMeshComponent* b = Editable(Fixtures::Grid(2, 1), {1, 0, 0});
  Overlay().Add(*a, std::vector<Edge>{EdgeAt(*a, 0, {0, 0.5f, 0})});

  Editor().ModifySelection(b->SceneObject(), true, false);
  EXPECT_EQ(Overlay().GetEdgesCount(*b), b->Mesh().EdgeCount());
  EXPECT_EQ(Overlay().MeshesCount(), 2);
  EXPECT_FALSE(Editor().HasAllConnectedSelected());  // a is still partly selected

  Editor().ModifySelection(b->SceneObject(), true, true);
  EXPECT_EQ(Overlay().MeshesCount(), 1);
  EXPECT_TRUE(Editor().HasAllConnectedSelected());

  Editor().ModifySelection(b->SceneObject(), false, false);
  EXPECT_FALSE(Editor().HasSelection());
  Editor().ModifySelection(camera->SceneObject(), true, false);  // no mesh on the object: nothing
  EXPECT_EQ(Overlay().MeshesCount(), 0);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
