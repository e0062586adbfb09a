/*
 * Drives the manual UV editor the way a user would and checks its selection entries, pivot,
 * texture coordinates and undo steps. A test usually selects elements through the tool, which
 * makes the editor rebuild its list with an entry per recorded mesh, and then picks elements by
 * score or drags the pivot. A drag is a fixed sequence: Begin, a change to the pivot's transform,
 * the matching Move, Rotate or Scale, then End. The pivot lives in scene units, ten to one UV
 * unit, so a pivot shift of 1 changes a coordinate by 0.1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/LockAxes.h"
#include "mesh/tests/ManualUVFixture.h"

namespace Arbelt::PlykitIntegration::Testing {
namespace {

using DeDudaziv::PlykitToolMode;
using VornEngine::Quaternion;
using VornEngine::Vector2;
using VornEngine::Vector3;

constexpr float kInf = std::numeric_limits<float>::infinity();

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}
// The tolerance is ten times that for UVs because these are scene positions: 1e-4 scene units
// correspond to 1e-5 in UV.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Squared distance to a point: what a tap scores.
IManualUVEditor::PointScore Near(Vector2 tap) {
  // The tap is captured by value, so the function stays valid after Near returns. Leaving out the
  // square root does not change which point is nearest.
  return [tap](Vector2 uv) { return (uv - tap).SqrMagnitude(); };
}

class ManualUVEditorTest : public ManualUVFixture {
 protected:
  // The base fixture is set up before the meshes are made. B is the same mesh with its coordinates
  // shifted by (0.5, 0.5), so A's vertex 6 at (0.5, 0.25) corresponds to B's at (1, 0.75).
  void SetUp() override {
    ManualUVFixture::SetUp();
    a = TwoQuadMesh({0, 0}, "A");
    b = TwoQuadMesh({0.5f, 0.5f}, "B");
  }
  // Both meshes are recorded even when their index lists are empty. Vertices({}, {}) therefore
  // yields two entries without elements, which many tests use as a blank start in vertex, edge or
  // face mode.
  std::shared_ptr<MeshSelection> Vertices(std::vector<int> ofA, std::vector<int> ofB) {
    auto record = std::make_shared<MeshSelection>();
    record->SetIndices(*a, ofA);
    record->SetIndices(*b, ofB);
    return record;
  }
  std::shared_ptr<MeshSelection> Faces(std::vector<int> ofA) {
    auto record = std::make_shared<MeshSelection>();
    record->SetFaces(*a, ofA);
    return record;
  }
  Vector3 PivotPosition() const { return editor->PivotPoint()->Position(); }
  // The index is a position in the current list, not a mesh: A is 0 and B is 1 when both are
  // selected, but B moves to 0 when it is selected alone.
  const ManualUVSelection& Entry(int i) const { return *editor->Selection()[i]; }

  PKMesh* a = nullptr;
  PKMesh* b = nullptr;
};

TEST_F(ManualUVEditorTest, PivotIsALockedChildAndTheEditorTheFallbackService) {
  VornEngine::Transform* pivot = editor->PivotPoint();
  EXPECT_EQ(pivot->SceneObject()->Name(), "ManualUVEditorPivotPoint");
  EXPECT_EQ(pivot->Parent(), editor->Transform());
  auto* locks = pivot->SceneObject()->GetComponent<QvCommon::LockAxes>();
  ASSERT_NE(locks, nullptr);
  // UV space is flat, so what stays free is what has a meaning there: moving and scaling along x
  // and y, and turning about z.
  EXPECT_TRUE(locks->PositionZ && locks->RotationX && locks->RotationY && locks->RotationFree &&
              locks->RotationScreen && locks->ScaleZ && locks->PivotRotation);
  EXPECT_FALSE(locks->PositionX || locks->PositionY || locks->RotationZ || locks->ScaleX || locks->ScaleY);
  EXPECT_EQ(locks->PivotRotationValue, QvCommon::RuntimePivotRotation::Global);
  EXPECT_EQ(QvCommon::IOC::Resolve<IManualUVEditor>(), editor);
}

TEST_F(ManualUVEditorTest, ObjectModeKeepsTheListEmptyAndThePivotWhereItWas) {
  editor->PivotPoint()->SetPosition({3, 3, -1});
  // Selects without switching the mode, unlike SelectInTool, which is given one.
  tool->Select(Vertices({0}, {}));
  EXPECT_TRUE(editor->Selection().empty());
  EXPECT_EQ(PivotPosition(), Vector3(3, 3, -1));
}

TEST_F(ManualUVEditorTest, ASelectionWithoutElementsPutsThePivotAtTheOriginAndHidesIt) {
  editor->PivotPoint()->SetPosition({3, 3, -1});
  SelectInTool(PlykitToolMode::Vertex, Vertices({}, {}));
  ASSERT_EQ(editor->Selection().size(), 2u);
  // With no elements there is no mean to take, so the pivot goes to the origin and keeps z = -1.
  // The meshes still have their entries; clearing the active object is what hides the pivot.
  EXPECT_EQ(PivotPosition(), Vector3(0, 0, -1));
  EXPECT_EQ(editor->PivotPointSelection()->ActiveObject(), nullptr);
}

TEST_F(ManualUVEditorTest, EachSelectedMeshGetsAnEntrySeededWithOneKind) {
  int meshSelected = 0;
  VornEngine::ScopedConnection heard = editor->MeshSelected().Subscribe([&](const ManualUVSelection&) { ++meshSelected; });
  // The pivot is the mean over all three vertices, not the mean of the two meshes' means: x = (0 +
  // 0.25 + 1) / 3, about 0.417, whereas averaging per mesh would give 0.5625.
  SelectInTool(PlykitToolMode::Vertex, Vertices({0, 2}, {6}));
  ASSERT_EQ(editor->Selection().size(), 2u);
  EXPECT_EQ(meshSelected, 2);
  EXPECT_EQ(Entry(0).SceneObject, a->SceneObject());
  EXPECT_EQ(Entry(0).Vertices, (std::set<int>{0, 2}));
  EXPECT_EQ(Entry(1).Vertices, (std::set<int>{6}));
  // Mean of A's (0, 0), (0.25, 0.25) and B's (1, 0.75), ten scene units per UV unit, in front of the drawing.
  ExpectNear(PivotPosition(), Vector3(10 * 1.25f / 3, 10 * 1.0f / 3, -1));
  EXPECT_EQ(editor->PivotPointSelection()->ActiveObject(), editor->PivotPoint()->SceneObject());

  // An edge the mesh does not hold (position -1) is left out.
  auto edges = std::make_shared<MeshSelection>();
  const std::vector<PKEdge> all = a->Edges();
  // Vertices 7 and 0 belong to different quads, so no edge of the mesh joins them. The other edge
  // is taken from position 1 of Edges(), and that position is what the entry stores.
  edges->SetEdges(*a, std::vector<PKEdge>{all[1], PKEdge(7, 0, 0)});
  SelectInTool(PlykitToolMode::Edge, edges);
  ASSERT_EQ(editor->Selection().size(), 1u);
  EXPECT_EQ(Entry(0).Edges, (std::set<int>{1}));
  EXPECT_TRUE(Entry(0).Vertices.empty());
}

TEST_F(ManualUVEditorTest, ClosestSelectionScoresEachObjectOnItsOwn) {
  SelectInTool(PlykitToolMode::Vertex, Vertices({}, {}));
  // Nearest to (0.5, 0.5): A's vertex 6 at (0.5, 0.25), B's vertex 0 on the spot.
  editor->SelectVertices(Near({0.5f, 0.5f}), true, true);
  EXPECT_EQ(Entry(0).Vertices, (std::set<int>{6}));
  EXPECT_EQ(Entry(1).Vertices, (std::set<int>{0}));

  // Ties keep the first; +inf never wins, so a miss adds nothing but still clears.
  editor->SelectVertices([](Vector2) { return 1.0f; }, true, true);
  // Every vertex scores 1, so a later one would have to be strictly better to replace the first.
  EXPECT_EQ(Entry(0).Vertices, (std::set<int>{0}));
  editor->SelectVertices([](Vector2) { return kInf; }, true, true);
  EXPECT_TRUE(Entry(0).Vertices.empty());
  EXPECT_TRUE(Entry(1).Vertices.empty());

  // Undo brings back what the clearing miss removed, in one step for both objects.
  undo->Undo();
  EXPECT_EQ(Entry(0).Vertices, (std::set<int>{0}));
  EXPECT_EQ(Entry(1).Vertices, (std::set<int>{0}));
  undo->Redo();
  EXPECT_TRUE(Entry(0).Vertices.empty());
}

TEST_F(ManualUVEditorTest, BoxSelectionWithoutClearingOnlyAdds) {
  SelectInTool(PlykitToolMode::Vertex, Vertices({1}, {}));
  // A score of 0 means inside the box. In A that holds for vertex 0 at (0, 0) and for 3 and 4,
  // which share (0.25, 0); all of B lies further up and to the right.
  auto inside = [](Vector2 uv) { return uv.x <= 0.25f && uv.y <= 0.0f ? 0.0f : 1.0f; };
  editor->SelectVertices(inside, false, false);
  // Vertex 1 lies outside the box and remains from the earlier selection. The clearing call below
  // drops it.
  EXPECT_EQ(Entry(0).Vertices, (std::set<int>{0, 1, 3, 4}));
  EXPECT_TRUE(Entry(1).Vertices.empty());
  editor->SelectVertices(inside, false, true);
  EXPECT_EQ(Entry(0).Vertices, (std::set<int>{0, 3, 4}));
}

TEST_F(ManualUVEditorTest, EdgesAndFacesAreScoredByTheirCoordinates) {
  SelectInTool(PlykitToolMode::Edge, Vertices({}, {}));
  const std::vector<PKEdge> edges = a->Edges();
  const std::vector<Vector2> uv = a->Textures();
  // The score is smallest for edges touching (0, 0): such an edge to (0, 0.25) or (0.25, 0) scores
  // 0.0625. Two edges tie, so the test accepts any winner with an end at the origin.
  editor->SelectEdges([](Vector2 p, Vector2 q) { return (p + q).SqrMagnitude(); }, true, true);
  ASSERT_EQ(Entry(0).Edges.size(), 1u);
  const PKEdge& won = edges[*Entry(0).Edges.begin()];
  // The edge nearest to the origin's corner: (0, 0)-(0, 0.25) or (0, 0)-(0.25, 0), whichever comes first.
  EXPECT_TRUE(uv[won.A] == Vector2(0, 0) || uv[won.B] == Vector2(0, 0));

  // A face's centre counts each triangle index entry: corners 0 and 2 of a quad weigh twice.
  std::vector<Vector2> centres;
  SelectInTool(PlykitToolMode::Face, Vertices({}, {}));
  // The comma expression records the centre and then returns 0, so every face counts as inside.
  // Two meshes of two quads give the 4 centres expected below.
  editor->SelectFaces([&](Vector2 centre) { return centres.push_back(centre), 0.0f; }, false, true);
  ASSERT_EQ(centres.size(), 4u);
  const Vector2 expected = (uv[0] * 2 + uv[1] + uv[2] * 2 + uv[3]) / 6.0f;
  ExpectNear(centres[0], expected);
  EXPECT_EQ(Entry(0).Faces, (std::set<int>{0, 1}));
}

TEST_F(ManualUVEditorTest, UndoAfterTheListWasRebuiltFindsTheObjectNotThePosition) {
  SelectInTool(PlykitToolMode::Vertex, Vertices({}, {}));
  // One undo step now holds a change for both meshes: A gained vertex 6 and B gained vertex 0.
  editor->SelectVertices(Near({0.5f, 0.5f}), true, true);
  // Now only B is selected: B sits at list position 0, where A's record used to be.
  auto onlyB = std::make_shared<MeshSelection>();
  onlyB->SetIndices(*b, std::vector<int>{3});
  tool->Select(onlyB);
  ASSERT_EQ(editor->Selection().size(), 1u);
  undo->Undo();
  ASSERT_EQ(editor->Selection().size(), 1u);
  EXPECT_EQ(Entry(0).SceneObject, b->SceneObject());
  EXPECT_TRUE(Entry(0).Vertices.empty());
  undo->Redo();
  // B gets its own vertex 0 back. Replaying the step by list position would have given it A's
  // vertex 6 instead.
  EXPECT_EQ(Entry(0).Vertices, (std::set<int>{0}));
}

TEST_F(ManualUVEditorTest, MoveWritesTheOffsetAndUndoesInOneStep) {
  SelectInTool(PlykitToolMode::Face, Faces({0}));
  const std::vector<Vector2> before = a->Textures();
  const Vector3 start = PivotPosition();
  int changed = 0;
  VornEngine::ScopedConnection heard = editor->UVChanged().Subscribe([&] { ++changed; });

  editor->BeginMove();
  // The pivot is moved after BeginMove, so the offset is measured from where the drag started: (1,
  // 2) in scene units is (0.1, 0.2) in UV.
  editor->PivotPoint()->SetPosition(start + Vector3(1, 2, 0));
  editor->Move();
  EXPECT_EQ(changed, 1);
  Tick();  // the drag keeps the pivot and its record equal: nothing moves twice
  editor->EndMove();
  const std::vector<Vector2> after = a->Textures();
  // Face 0 owns vertices 0 to 3. Vertices 4 to 7 must stay, even vertex 4, which starts at the
  // same coordinate as vertex 3.
  for (int i = 0; i < 8; ++i) ExpectNear(after[i], before[i] + (i < 4 ? Vector2(0.1f, 0.2f) : Vector2(0, 0)));
  ExpectNear(PivotPosition(), start + Vector3(1, 2, 0));

  undo->Undo();
  for (int i = 0; i < 8; ++i) ExpectNear(a->Textures()[i], before[i]);
  ExpectNear(PivotPosition(), start);
  undo->Redo();
  ExpectNear(a->Textures()[0], before[0] + Vector2(0.1f, 0.2f));
}

TEST_F(ManualUVEditorTest, RotateTurnsCounterClockwiseAboutThePivot) {
  // Vertices 0 (0, 0) and 3 (0.25, 0): the pivot lies halfway.
  SelectInTool(PlykitToolMode::Vertex, Vertices({0, 3}, {}));
  editor->BeginRotate();
  editor->PivotPoint()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  editor->Rotate();
  editor->EndRotate();
  // The pivot is at (0.125, 0), so vertex 3 has the offset (0.125, 0). A quarter turn makes that
  // (0, 0.125), which puts the vertex at (0.125, 0.125); vertex 0 goes the opposite way.
  ExpectNear(a->Textures()[3], Vector2(0.125f, 0.125f));
  ExpectNear(a->Textures()[0], Vector2(0.125f, -0.125f));
  // Ending the gesture resets the pivot's rotation, so the next one starts from zero and does not
  // add this turn again.
  EXPECT_TRUE(editor->PivotPoint()->LocalRotation() == Quaternion::identity);
  undo->Undo();
  ExpectNear(a->Textures()[3], Vector2(0.25f, 0));
}

TEST_F(ManualUVEditorTest, ScaleStretchesAboutTheStartPivot) {
  SelectInTool(PlykitToolMode::Vertex, Vertices({0, 3}, {}));
  editor->BeginScale();
  editor->PivotPoint()->SetLocalScale({2, 3, 1});
  editor->Scale();
  editor->EndScale();
  // The offsets from the pivot at x = 0.125 double from 0.125 to 0.25, giving -0.125 and 0.375.
  // The factor 3 in y changes nothing, because both vertices lie at the pivot's height.
  ExpectNear(a->Textures()[0], Vector2(-0.125f, 0));
  ExpectNear(a->Textures()[3], Vector2(0.375f, 0));
  EXPECT_EQ(editor->PivotPoint()->LocalScale(), Vector3(1, 1, 1));
  undo->Undo();
  ExpectNear(a->Textures()[0], Vector2(0, 0));
}

TEST_F(ManualUVEditorTest, APivotMovedByAnythingElseCarriesTheSelectionWithoutUndo) {
  SelectInTool(PlykitToolMode::Vertex, Vertices({0, 3}, {}));
  const std::vector<Vector2> before = a->Textures();
  int changed = 0;
  VornEngine::ScopedConnection heard = editor->UVChanged().Subscribe([&] { ++changed; });
  editor->PivotPoint()->SetPosition(PivotPosition() + Vector3(1, 0, 0));
  // No Begin was called, so the change is noticed on the tick, when the pivot's position differs
  // from the recorded one. The selected vertices follow by the difference, and no undo step is
  // made.
  Tick();
  EXPECT_EQ(changed, 1);
  ExpectNear(a->Textures()[0], before[0] + Vector2(0.1f, 0));
  ExpectNear(a->Textures()[3], before[3] + Vector2(0.1f, 0));
  ExpectNear(a->Textures()[1], before[1]);
  EXPECT_FALSE(undo->CanUndo());
  // The record has caught up with the pivot by now, so a further tick must not shift the vertices
  // or raise UVChanged again.
  Tick();
  EXPECT_EQ(changed, 1);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration::Testing
