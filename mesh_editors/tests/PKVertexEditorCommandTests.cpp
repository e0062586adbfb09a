/*
 * Runs the vertex editor's commands on small cubes, grids and hand-built meshes and checks the
 * selection and geometry they leave. One position can be held by several vertices, three at a cube
 * corner, so the helpers convert between positions, vertex numbers and whole coincident groups,
 * and a test must be clear about which of these it counts. The usual path is Editable() for the
 * mesh, Overlay() or SelectAt() for the starting selection, an Editor() call, then a look at the
 * result. A second fixture adds a message strip and a host object, because the UV unwrap runs over
 * several frames as a routine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/Toast.h"
#include "mesh/model/UVHandleSizeChange.h"
#include "mesh_editors/tests/ElementEditorTest.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "testing/RecordingBehaviour.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::PolyMeshComponent;
using VornEngine::Quaternion;
using VornEngine::Vector3;

class PKVertexEditorCommandTest : public Fixtures::VertexEditorTest {
 protected:
  const std::vector<int>& Selected(const PolyMeshComponent& mesh) {
    // A mesh without an entry reads as an empty list here; where the difference matters, the tests
    // check Overlay().GetVertices() for null themselves.
    static const std::vector<int> none;
    const auto* list = Overlay().GetVertices(mesh);
    return list ? *list : none;
  }
  // The distinct local positions of the mesh's selected vertices.
  std::set<std::tuple<float, float, float>> SelectedPositions(const PolyMeshComponent& mesh) {
    // The set folds coincident vertices together: a cube corner selected with its three vertices
    // counts as one. The comparison is exact, so vertices that are merely close count separately.
    std::set<std::tuple<float, float, float>> positions;
    for (int v : Selected(mesh)) {
      const Vector3 p = mesh.Mesh().Positions()[static_cast<std::size_t>(v)];
      positions.insert({p.x, p.y, p.z});
    }
    return positions;
  }
  static int VertexAt(const PolyMeshComponent& mesh, Vector3 position) {
    const auto& positions = mesh.Mesh().Positions();
    // The first match wins, so for a shared position this is the lowest of its vertex numbers. -1
    // means there is none, so positions handed to SelectAt() must exist in the mesh.
    for (int i = 0; i < static_cast<int>(positions.size()); ++i)
      if ((positions[static_cast<std::size_t>(i)] - position).Magnitude() < 1e-5f) return i;
    return -1;
  }
  // Selects whole groups, by the local positions of their vertices.
  void SelectAt(PolyMeshComponent& mesh, const std::vector<Vector3>& positions) {
    // The groups are added in the order given, so the last position becomes the last selected one,
    // which decides the pivot outside centre mode.
    for (const Vector3& p : positions)
      Overlay().Add(mesh, Plykit::Coincident(mesh.Mesh(), std::vector<int>{VertexAt(mesh, p)}));
  }
  static Plykit::PolyMesh CubeWithoutFace() {
    Plykit::PolyMesh cube = Plykit::ShapeGenerator::Cube();
    Plykit::DeleteFaces(cube, std::vector<int>{0});
    return cube;
  }
  // The border corners of the cube's missing front face.
  static std::vector<Vector3> FrontCorners() {
    return {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}};
  }
  static bool PointsOutward(const Plykit::PolyMesh& mesh, const Plykit::Face& face) {
    // The cube is centred on its origin, so the vector to a face's centre points out of the cube,
    // and a positive dot product means the normal does too. This does not hold for a shape placed
    // elsewhere in local space.
    return Vector3::Dot(Plykit::FaceNormal(mesh, face), Plykit::FaceCenter(mesh, face)) > 0;
  }
};

// Each command on a fresh fixture with a starting selection: how many positions end selected, and whether the mesh
// keeps an entry.
TEST_F(PKVertexEditorCommandTest, SelectionCommandsLeaveTheSelectionTheirRowsSay) {
  // The whole groups at the start positions are selected first. The expected number counts
  // distinct positions, not vertices, and entry tells an emptied list (true with 0) from a mesh
  // dropped from the overlay (false).
  struct Row {
    std::string name;
    std::function<Plykit::PolyMesh()> fixture;
    std::vector<Vector3> start;
    std::function<void(IMeshEditor&, PolyMeshComponent&)> command;
    std::size_t positions;
    bool entry;
  };
  const auto cube = [] { return Plykit::ShapeGenerator::Cube(); };
  const auto grid = [] { return Fixtures::Grid(3, 3); };
  const Vector3 corner{-0.5f, -0.5f, -0.5f};
  std::vector<Vector3> lowerBlock;
  // Nine of the grid's 4 * 4 points, x and y from 0 to 2. Shrinking drops those with an unselected
  // neighbour, x = 2 or y = 2, and leaves 2 * 2 = 4; the points on the grid's own border stay.
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) lowerBlock.push_back({static_cast<float>(x), static_cast<float>(y), 0});
  // Inverting one of 8 corners leaves 7. Growing from (1, 1) takes the 4 points joined by an edge,
  // not the diagonal ones, so 5. The open cube's hole gives its 4 front corners, and the starting
  // corner at the back goes. A closed cube has no hole, so nothing stays selected, but the entry
  // does. The cube has 24 vertices, so 23 is the last valid number, and the two 9s before it have
  // no effect on a vertex selection.
  const std::vector<Row> rows = {
      {"AllConnected", cube, {corner}, [](IMeshEditor& e, PolyMeshComponent&) { e.SelectAllConnected(); }, 8, true},
      {"None", cube, {corner}, [](IMeshEditor& e, PolyMeshComponent&) { e.SelectNone(); }, 0, false},
      {"Invert", cube, {corner}, [](IMeshEditor& e, PolyMeshComponent&) { e.InvertSelection(); }, 7, true},
      {"Grow", grid, {{1, 1, 0}}, [](IMeshEditor& e, PolyMeshComponent&) { e.GrowSelection(); }, 5, true},
      {"Shrink", grid, lowerBlock, [](IMeshEditor& e, PolyMeshComponent&) { e.ShrinkSelection(); }, 4, true},
      {"HolesOnAClosedMesh", cube, {corner}, [](IMeshEditor& e, PolyMeshComponent&) { e.SelectHoles(); }, 0, true},
      {"HolesAroundAMissingFace", [] { return CubeWithoutFace(); }, {{0.5f, 0.5f, 0.5f}},
       [](IMeshEditor& e, PolyMeshComponent&) { e.SelectHoles(); }, 4, true},
      {"UVGroup", grid, {{0, 0, 0}},
       [](IMeshEditor& e, PolyMeshComponent& mesh) {
         // Faces 0 and 1 are neighbours in one row and cover 3 * 2 = 6 points. The start at (0, 0)
         // touches face 0 alone, so group 1 is the one selected.
         for (int f = 0; f < 9; ++f) mesh.Mesh().Faces()[static_cast<std::size_t>(f)]->SetElementGroup(f < 2 ? 1 : 2);
         e.SelectUVGroup();
       },
       6, true},
      {"AutoUVs", grid, {{0, 0, 0}}, [](IMeshEditor& e, PolyMeshComponent&) { e.SelectAutoUVs(); }, 16, true},
      {"AutoUVsWithOnlyManualFaces", grid, {{0, 0, 0}},
       [](IMeshEditor& e, PolyMeshComponent& mesh) {
         for (const auto& face : mesh.Mesh().Faces()) face->SetManualUV(true);
         e.SelectAutoUVs();
       },
       0, true},
      {"IndexAlone", cube, {corner}, [](IMeshEditor& e, PolyMeshComponent&) { e.SelectIndex(0, 9, 9, 23, false); }, 1,
       true},
      {"IndexToggledOn", cube, {corner}, [](IMeshEditor& e, PolyMeshComponent&) { e.SelectIndex(0, 0, 0, 23, true); },
       2, true},
      {"IndexOutsideTheMeshes", cube, {corner},
       [](IMeshEditor& e, PolyMeshComponent&) {
         // Mesh 1, vertex 24 and mesh -1 each lie just outside the range. The first two calls ask
         // for a replacing selection, so the one position still selected shows that a bad index
         // clears nothing.
         e.SelectIndex(1, 0, 0, 0, false);
         e.SelectIndex(0, 0, 0, 24, false);
         e.SelectIndex(-1, 0, 0, 0, true);
       },
       1, true},
      {"ObjectAdded", cube, {},
       [](IMeshEditor& e, PolyMeshComponent& mesh) { e.ModifySelection(mesh.SceneObject(), true, true); }, 8, true},
      {"ObjectRemoved", cube, {corner},
       [](IMeshEditor& e, PolyMeshComponent& mesh) { e.ModifySelection(mesh.SceneObject(), false, false); }, 0,
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PolyMeshComponent* mesh = Editable(row.fixture());
    SelectAt(*mesh, row.start);
    row.command(Editor(), *mesh);
    EXPECT_EQ(SelectedPositions(*mesh).size(), row.positions);
    EXPECT_EQ(Overlay().GetVertices(*mesh) != nullptr, row.entry);
    // Clearing and destroying at once leaves a single mesh for the next row, so mesh index 0 means
    // that row's own mesh.
    Overlay().Clear();
    VornEngine::Object::DestroyImmediate(mesh->SceneObject());
  }
}

TEST_F(PKVertexEditorCommandTest, SelectAllGivesOneIndexPerPositionAndAllConnectedNeedsEveryMesh) {
  PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube());
  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1), {3, 0, 0});
  EXPECT_FALSE(Editor().HasAllConnectedSelected());
  Overlay().Add(*cube, std::vector<int>{0});
  EXPECT_FALSE(Editor().HasAllConnectedSelected());
  // The cube alone had a selection, so it alone is filled: 8 of its 24 vertices, one per corner.
  // The quad gains nothing and does not count against the answer until it has a selected vertex
  // itself.
  Editor().SelectAllConnected();
  EXPECT_EQ(Selected(*cube).size(), 8u);
  EXPECT_TRUE(Editor().HasAllConnectedSelected());
  Overlay().Add(*quad, std::vector<int>{0});
  EXPECT_FALSE(Editor().HasAllConnectedSelected());

  // By index without multi-select: every other mesh loses its vertices.
  Editor().SelectIndex(0, 0, 0, 5, false);
  EXPECT_EQ(Selected(*cube), std::vector<int>{5});
  EXPECT_EQ(Overlay().GetVertices(*quad), nullptr);
}

TEST_F(PKVertexEditorCommandTest, CollapseGoesOntoTheLastSelectedPositionOrTheCentre) {
  for (bool centre : {false, true}) {
    SCOPED_TRACE(centre);
    PolyMeshComponent* row = Editable(Fixtures::Grid(2, 1));
    Editor().SetCenterMode(centre);
    SelectAt(*row, {{0, 0, 0}, {1, 1, 0}});
    // One vertex sits at (0, 0) and two at (1, 1), where the quads meet: three in all.
    const std::size_t moved = Selected(*row).size();
    Editor().CollapseVertices();
    ASSERT_EQ(Selected(*row).size(), 1u);
    // The centre counts each position once: (0, 0) and (1, 1) give 0.5. Weighting by vertex, with
    // two at (1, 1), would give about 0.67.
    const Vector3 target = centre ? Vector3(0.5f, 0.5f, 0) : Vector3(1, 1, 0);
    const auto& positions = row->Mesh().Positions();
    EXPECT_EQ(std::count_if(positions.begin(), positions.end(),
                            [&](const Vector3& p) { return (p - target).Magnitude() < 1e-5f; }),
              static_cast<long>(Plykit::Coincident(row->Mesh(), Selected(*row)).size()));
    EXPECT_LE(Plykit::Coincident(row->Mesh(), Selected(*row)).size(), moved);
    ExpectNear(positions[static_cast<std::size_t>(Selected(*row).front())], target);
    Overlay().Clear();
    VornEngine::Object::DestroyImmediate(row->SceneObject());
  }
  // A single selected index is left alone.
  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1));
  Overlay().Add(*quad, std::vector<int>{0});
  Editor().CollapseVertices();
  EXPECT_EQ(quad->Mesh().VertexCount(), 4);
  EXPECT_EQ(Selected(*quad), std::vector<int>{0});
}

TEST_F(PKVertexEditorCommandTest, CollapsingOrWeldingAMeshAwayDeletesItsObjectUndoably) {
  auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  ASSERT_NE(editor, nullptr);
  // A lone quad collapsed to a point; a lone triangle whose two close corners weld.
  Plykit::PolyMesh sliver;
  // The first two corners are 0.005 apart, within the weld distance of 0.01, and the third is 1
  // away, so welding leaves a triangle with two equal corners, which is then removed.
  sliver.Rebuild({{0, 0, 0}, {0.005f, 0, 0}, {0, 1, 0}}, {std::make_shared<Plykit::Face>(std::vector<int>{0, 1, 2})},
                 std::nullopt, Plykit::GroupByPosition({{0, 0, 0}, {0.005f, 0, 0}, {0, 1, 0}}));
  sliver.Refresh();
  const std::vector<std::pair<Plykit::PolyMesh, std::function<void(IMeshEditor&)>>> cases = {
      {Fixtures::Grid(1, 1), [](IMeshEditor& e) { e.CollapseVertices(); }},
      {std::move(sliver), [](IMeshEditor& e) { e.WeldVertices(0.01f); }},
  };
  for (const auto& [fixture, command] : cases) {
    PolyMeshComponent* mesh = Editable(fixture.Copy());
    auto* marker = mesh->SceneObject()->AddComponent<QvCommon::ExposeToEditor>();
    // Three of the quad's four corners are enough: any triangle among four vertices has at least
    // two of them, so both triangles collapse.
    Overlay().Add(*mesh, std::vector<int>{0, 1, 2});
    command(Editor());
    EXPECT_EQ(mesh->Mesh().FaceCount(), 0);
    // The object is marked and not destroyed, which is what lets the undo below bring it back by
    // clearing the mark.
    EXPECT_TRUE(marker->MarkAsDestroyed());
    EXPECT_FALSE(Editor().HasSelection());
    editor->Undo()->Undo();
    EXPECT_FALSE(marker->MarkAsDestroyed());
  }
}

// Degenerate triangles removed after the weld take vertices the weld never touched (the sliver's third corner)
// besides welded ones; the welded group is still the one selected afterwards, and not the vertex that follows a
// removed one.
TEST_F(PKVertexEditorCommandTest, WeldSelectsTheWeldedGroupAfterDegenerateRemovalRenumbers) {
  const std::vector<Vector3> positions = {{0, 0, 0},  {0.005f, 0, 0}, {0, 1, 0},                       // sliver
                                          {5, 0, 0},  {5, 1, 0},      {6, 1, 0},  {6.005f, 1, 0},      // quad
                                          {10, 0, 0}, {10, 1, 0},     {11, 1, 0}, {11, 0, 0}};         // quad
  Plykit::PolyMesh mesh;
  mesh.Rebuild(positions,
               {std::make_shared<Plykit::Face>(std::vector<int>{0, 1, 2}),
                Plykit::Face::CreateDefault(Plykit::QuadIndexes(3, 4, 5, 6)),
                Plykit::Face::CreateDefault(Plykit::QuadIndexes(7, 8, 9, 10))},
               std::nullopt, Plykit::GroupByPosition(positions));
  mesh.Refresh();
  PolyMeshComponent* welded = Editable(std::move(mesh));
  // Two pairs are welded, 0 with 1 and 5 with 6. The first pair goes away with the sliver, which
  // is why a single vertex is left selected.
  Overlay().Add(*welded, std::vector<int>{0, 1, 5, 6});
  Editor().WeldVertices(0.01f);
  ASSERT_EQ(welded->Mesh().FaceCount(), 2);
  // From 11 vertices the sliver takes 3 and the second weld 1: 3 remain in the first quad and 4 in
  // the second.
  ASSERT_EQ(welded->Mesh().VertexCount(), 7);
  ASSERT_EQ(Selected(*welded).size(), 1u);
  const Vector3 p = welded->Mesh().Positions()[static_cast<std::size_t>(Selected(*welded).front())];
  EXPECT_NEAR(p.y, 1, 1e-5f);
  EXPECT_GE(p.x, 6.0f);
  EXPECT_LE(p.x, 6.005f);

  // Nothing within reach: the selection stays and only the commit happens.
  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1), {3, 0, 0});
  Overlay().Clear();
  Overlay().Add(*quad, std::vector<int>{0, 2});
  Editor().WeldVertices(0.01f);
  EXPECT_EQ(Selected(*quad), (std::vector<int>{0, 2}));
}

TEST_F(PKVertexEditorCommandTest, SplitKeepsTheFirstAndConnectSelectsWhatItMade) {
  PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube());
  SelectAt(*cube, {{-0.5f, -0.5f, -0.5f}});
  const int first = Selected(*cube).front();
  Editor().SplitVertices();
  EXPECT_EQ(Selected(*cube), std::vector<int>{first});
  // Before the split the corner had three coincident vertices; now the kept one stands alone in
  // its group.
  EXPECT_EQ(Plykit::Coincident(cube->Mesh(), std::vector<int>{first}).size(), 1u);
  Overlay().Clear();

  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1), {3, 0, 0});
  Overlay().Add(*quad, std::vector<int>{0, 2});  // opposite corners: a diagonal cut
  Editor().ConnectVertices();
  EXPECT_EQ(quad->Mesh().FaceCount(), 2);
  EXPECT_EQ(SelectedPositions(*quad).size(), 2u);
}

TEST_F(PKVertexEditorCommandTest, DeleteRemovesTheFacesAtACornerAndNothingWithoutASelection) {
  PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube());
  Editor().Delete();
  EXPECT_EQ(cube->Mesh().FaceCount(), 6);
  // One vertex number stands for the whole corner here: the three faces that meet there go, though
  // the selected vertex belongs to one of them.
  Overlay().Add(*cube, std::vector<int>{VertexAt(*cube, {0.5f, 0.5f, 0.5f})});
  Editor().Delete();
  EXPECT_EQ(cube->Mesh().FaceCount(), 3);
  // The dots follow the smaller mesh at the next refresh.
  Editor().SetPosition(Editor().Position());
  const auto* dots = cube->Transform()->Find("Vertices")->SceneObject()->GetComponent<VornEngine::MeshFilter>();
  // Each mesh vertex is drawn as a dot of four vertices.
  EXPECT_EQ(dots->SharedMesh()->VertexCount(), cube->Mesh().VertexCount() * 4);
}

TEST_F(PKVertexEditorCommandTest, FillHolesNeedsTheWholeBorderAndAdoptsTheNeighboursSlotAndWinding) {
  for (bool whole : {false, true}) {
    SCOPED_TRACE(whole);
    PolyMeshComponent* cube = Editable(CubeWithoutFace());
    // Slot 1 on all the neighbours makes the adopted slot visible: a new face left on another slot
    // would fail the check below.
    for (const auto& face : cube->Mesh().Faces()) face->SetSubmeshIndex(1);
    std::vector<Vector3> border = FrontCorners();
    if (!whole) border.pop_back();
    SelectAt(*cube, border);
    EXPECT_EQ(Editor().FillHoles(), whole);
    EXPECT_EQ(cube->Mesh().FaceCount(), whole ? 6 : 5);
    if (whole) {
      const Plykit::Face& made = *cube->Mesh().Faces().back();
      EXPECT_EQ(made.SubmeshIndex(), 1);
      EXPECT_TRUE(PointsOutward(cube->Mesh(), made));
      EXPECT_EQ(cube->Mesh().SelectedFaces().size(), 1u);
    }
    Overlay().Clear();
    VornEngine::Object::DestroyImmediate(cube->SceneObject());
  }
}

TEST_F(PKVertexEditorCommandTest, MakeFacesFillsAHoleOnlyOnceOrElseJoinsTheSelection) {
  PolyMeshComponent* cube = Editable(CubeWithoutFace());
  SelectAt(*cube, FrontCorners());
  EXPECT_TRUE(Editor().MakeFaces());
  EXPECT_EQ(cube->Mesh().FaceCount(), 6);
  Overlay().Clear();

  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1), {3, 0, 0});
  Overlay().Add(*quad, std::vector<int>{0, 1, 2});  // the outline is a hole, not wholly selected
  // This falls through to joining the three selected corners into a new face, so 1 + 1 = 2 faces;
  // FillHoles alone refuses a border that is only partly selected.
  EXPECT_TRUE(Editor().MakeFaces());
  EXPECT_EQ(quad->Mesh().FaceCount(), 2);
}

TEST_F(PKVertexEditorCommandTest, SetPivotMovesTheOriginKeepingShapeAndChildren) {
  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1), {2, 0, 0});
  VornEngine::SceneObject* child = VornEngine::SceneObject::Create("child");
  child->Transform()->SetParent(quad->Transform(), false);
  child->Transform()->SetPosition({5, 5, 5});
  std::vector<Vector3> before;
  for (const Vector3& p : quad->Mesh().Positions()) before.push_back(quad->Transform()->TransformPoint(p));
  Overlay().Add(*quad, std::vector<int>{2, 3});
  Editor().SetPivot();
  // Vertices 2 and 3 are the corners (1, 1) and (1, 0); their mean (1, 0.5) plus the object's x of
  // 2 gives (3, 0.5, 0).
  ExpectNear(quad->Transform()->Position(), {3, 0.5f, 0});
  ExpectNear(child->Transform()->Position(), {5, 5, 5});
  for (std::size_t i = 0; i < before.size(); ++i)
    ExpectNear(quad->Transform()->TransformPoint(quad->Mesh().Positions()[i]), before[i]);
}

TEST_F(PKVertexEditorCommandTest, MeasureNeedsExactlyTwoPositionsPerMeshAndTakesTheLargest) {
  PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube());
  cube->Transform()->SetLocalScale({3, 3, 3});
  EXPECT_EQ(Editor().MeasureDistance(), -1);
  SelectAt(*cube, {{-0.5f, -0.5f, -0.5f}});
  EXPECT_EQ(Editor().MeasureDistance(), -1);  // three vertices, one position
  // SelectAt() adds to what is selected, so the mesh goes from one position to two and then three;
  // only two give a distance.
  SelectAt(*cube, {{0.5f, -0.5f, -0.5f}});
  EXPECT_FLOAT_EQ(Editor().MeasureDistance(), 1);  // local, without the scale
  SelectAt(*cube, {{0.5f, 0.5f, -0.5f}});
  EXPECT_EQ(Editor().MeasureDistance(), -1);

  Overlay().Clear();
  PolyMeshComponent* row = Editable(Fixtures::Grid(2, 1), {4, 0, 0});
  // The cube's pair is a face diagonal, about 1.41 in local units, and the row's is 2, so 2 is
  // returned. With the cube's scale of 3 counted, its pair would measure about 4.24 and win.
  SelectAt(*cube, {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}});
  SelectAt(*row, {{0, 0, 0}, {2, 0, 0}});
  EXPECT_FLOAT_EQ(Editor().MeasureDistance(), 2);
}

TEST_F(PKVertexEditorCommandTest, SetStateRestoresTheMeshAndItsSelection) {
  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1));
  Overlay().Add(*quad, std::vector<int>{2, 0});
  const auto state = Editor().GetState(true);
  ASSERT_EQ(state->State.size(), 1u);
  const std::vector<Vector3> before = quad->Mesh().Positions();
  Editor().SetPosition(Editor().Position() + Vector3(0, 0, 2));
  Editor().SetState(state);
  EXPECT_EQ(quad->Mesh().Positions(), before);
  // The list comes back in selection order, which keeps vertex 0 as the last selected and with it
  // the handle's place.
  EXPECT_EQ(Selected(*quad), (std::vector<int>{2, 0}));
}

TEST_F(PKVertexEditorCommandTest, RotationTurnsAboutTheLastSelectedAndIsAbsoluteForTheDrag) {
  PolyMeshComponent* row = Editable(Fixtures::Grid(2, 1), {1, 0, 0});
  Overlay().Add(*row, std::vector<int>{0});  // world (1, 0, 0)
  Overlay().Add(*row, std::vector<int>{7});  // world (3, 0, 0), last
  const Quaternion quarter = Quaternion::Euler(0, 0, 90);
  const Vector3 pivot{3, 0, 0};

  Editor().BeginRotate(Quaternion::identity);
  for (float angle : {30.0f, 60.0f, 90.0f}) Editor().Rotate(Quaternion::Euler(0, 0, angle));
  Editor().EndRotate();
  const Vector3 stepped = row->Transform()->TransformPoint(row->Mesh().Positions()[0]);
  // From the pivot to (1, 0, 0) the offset is (-2, 0, 0); a quarter turn makes it (0, -2, 0), so
  // the vertex ends at (3, -2, 0). The steps of 30, 60 and 90 are totals; adding them up would
  // reach 180 degrees and (5, 0, 0).
  ExpectNear(stepped, pivot + quarter * (Vector3(1, 0, 0) - pivot));
  ExpectNear(row->Transform()->TransformPoint(row->Mesh().Positions()[7]), pivot);
  ExpectNear(Editor().Position(), pivot);

  Editor().RotateTool(quarter);  // no modelling tool registered
  ExpectLog(VornEngine::LogType::Warning, "RotateTool");
  ExpectNear(row->Transform()->TransformPoint(row->Mesh().Positions()[0]), stepped);
}

TEST_F(PKVertexEditorCommandTest, ScalingByZeroInCentreModeGathersTheSelectionOnTheCentre) {
  PolyMeshComponent* grid = Editable(Fixtures::Grid(3, 3), {0, 0, 1});
  SelectAt(*grid, {{0, 0, 0}, {3, 0, 0}, {1, 2, 0}});
  Editor().SetCenterMode(true);
  const Vector3 centre = Editor().Position();
  Editor().ScaleTool(Vector3::zero, Quaternion::Euler(0, 30, 0));
  // The check widens the selection to its coincident vertices: one left behind would tear the
  // quads apart at that point.
  for (int v : Plykit::Coincident(grid->Mesh(), Selected(*grid)))
    ExpectNear(grid->Transform()->TransformPoint(grid->Mesh().Positions()[static_cast<std::size_t>(v)]), centre);
}

TEST_F(PKVertexEditorCommandTest, AMoveToTheSamePlaceStillReportsAChange) {
  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1));
  int changes = 0;
  auto connection = quad->SceneObject()->GetComponent<PKMesh>()->Changed.Subscribe([&](bool positionsOnly, bool force) {
    EXPECT_TRUE(positionsOnly);
    EXPECT_FALSE(force);
    ++changes;
  });
  Editor().SetPosition({1, 1, 1});  // nothing selected: nothing happens
  EXPECT_EQ(changes, 0);
  SelectAt(*quad, {{1, 1, 0}});
  const std::vector<Vector3> before = quad->Mesh().Positions();
  // Unlike the face editor, which ignores a move below its threshold, this one raises Changed even
  // for no distance, and the positions stay exactly equal.
  Editor().SetPosition(Editor().Position());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(quad->Mesh().Positions(), before);
  Editor().MoveToTool({1, 1, -2});
  ExpectNear(quad->Mesh().Positions()[2], {1, 1, -2});
  ExpectNear(Editor().Position(), {1, 1, -2});
}

// After selecting every position (one vertex a group), every face the groups cover counts as selected.
TEST_F(PKVertexEditorCommandTest, ProjectionsReachEveryFaceOfWholeGroupsAndResetUndoesThem) {
  PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube());
  Overlay().Add(*cube, std::vector<int>{0});
  Editor().SelectAllConnected();
  for (auto project : {&IMeshEditor::UVProjectNormal, &IMeshEditor::UVProjectBox}) {
    Editor().UVReset();
    for (const auto& face : cube->Mesh().Faces()) EXPECT_FALSE(face->ManualUV());
    (Editor().*project)();
    for (const auto& face : cube->Mesh().Faces()) EXPECT_TRUE(face->ManualUV());
  }
  // A lone corner covers no face.
  Editor().UVReset();
  Overlay().Clear();
  Overlay().Add(*cube, std::vector<int>{0});
  Editor().UVProjectNormal();
  for (const auto& face : cube->Mesh().Faces()) EXPECT_FALSE(face->ManualUV());
  const auto before = cube->Mesh().Textures();
  // Unlike the normal projection, the sphere projection needs no covered face: the single selected
  // vertex gets a new UV.
  Editor().UVProjectSphere();
  EXPECT_NE(cube->Mesh().Textures()[0], before[0]);
}

// The UV transform moves the selected vertices' own UVs (and only theirs) and rebuilds the mesh.
TEST_F(PKVertexEditorCommandTest, TheUVTransformMovesOnlyTheSelectedVerticesUVs) {
  PolyMeshComponent* pair = Editable(Fixtures::Grid(2, 1));
  // Manual faces keep the UVs they are given; automatic ones would have them generated anew when
  // the mesh is rebuilt.
  for (const auto& face : pair->Mesh().Faces()) face->SetManualUV(true);
  const VornEngine::Vector2 marker{7, 7};
  pair->Mesh().SetTextures(std::vector<VornEngine::Vector2>(8, marker));
  Overlay().Add(*pair, std::vector<int>{0, 1});
  // The two halves differ only in (0, 0) against (1, 0), a step of 1 along the first axis, so
  // vertices 0 and 1 go from (7, 7) to (8, 7).
  const UVHandleSizeChange moveRight{{0, 0}, {1, 1}, 0, {1, 0}, {1, 1}, 0, {0, 0}};
  Editor().TransformUVs(moveRight);
  const std::vector<VornEngine::Vector2>& uvs = pair->Mesh().Textures();
  for (int v = 0; v < 8; ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(uvs[v], v < 2 ? marker + VornEngine::Vector2(1, 0) : marker);
  }
}

class PKVertexEditorUnwrapTest : public PKVertexEditorCommandTest {
 protected:
  void SetUp() override {
    PKVertexEditorCommandTest::SetUp();
    Tavrin::Testing::RecordingBehaviour::Register();
    // The message strip the unwrap's last word goes to.
    auto* toast = VornEngine::SceneObject::Create("Toast")->AddComponent<QvCommon::Toast>();
    // The strip is wired by hand, and before the Tick, so that the toast has its canvas group and
    // text when that frame runs.
    toast->cg = toast->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
    VornEngine::SceneObject* strip = VornEngine::SceneObject::Create("Strip");
    strip->AddComponent<VornEngine::UI::RectTransform>();
    toast->text = strip->AddComponent<VornEngine::UI::Text>();
    Tick();
    host = VornEngine::SceneObject::Create("Host")->AddComponent<Tavrin::Testing::RecordingBehaviour>();
  }
  // Runs the unwrap until the frame the predicate holds (or 40 frames).
  void Run(float angle, std::function<bool(const std::string&)> answer,
           std::function<bool()> until = [] { return false; }) {
    // The routine may outlive this call, as Run gives up after 40 frames, so answer is copied into
    // the callback; calls is a member and lives as long as the fixture.
    host->StartRoutine(Editor().UVSmartUnwrap(angle, 0.01f, [&, answer](const std::string& title,
                                                                        const std::string& detail, float) {
      calls.push_back(title + "|" + detail);
      return answer(calls.back());
    }));
    for (int frame = 0; frame < 40 && !until(); ++frame) Tick();
  }
  Tavrin::Testing::RecordingBehaviour* host = nullptr;
  std::vector<std::string> calls;
};

TEST_F(PKVertexEditorUnwrapTest, ALoneVertexCoversNoFaceAndEndsWithTheMessage) {
  PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube());
  Overlay().Add(*cube, std::vector<int>{0});
  const auto shown = [] { return QvCommon::Toast::ToastContains("No faces selected, select more vertices"); };
  // Run returns as soon as the message is up, so the next check reads it on that very frame.
  Run(60, [](const std::string&) { return true; }, shown);
  EXPECT_TRUE(shown());
  for (const auto& face : cube->Mesh().Faces()) EXPECT_FALSE(face->ManualUV());
}

TEST_F(PKVertexEditorUnwrapTest, WholeGroupsUnwrapEveryFaceAndTheCallbackCanStopIt) {
  PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube());
  Overlay().Add(*cube, std::vector<int>{0});
  Editor().SelectAllConnected();
  // The cube's faces are 90 degrees apart, over the limit of 30, so each forms its own group: six
  // projections, then fittings numbered from 0, the last being 5/6.
  Run(30, [](const std::string&) { return true; });
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& c) { return c.starts_with("Projecting UV Unwrapping Groups|"); }),
            6);
  EXPECT_EQ(calls.back(), "Fitting UV Unwrapping Groups|5/6");
  for (const auto& face : cube->Mesh().Faces()) EXPECT_TRUE(face->ManualUV());
  EXPECT_FALSE(QvCommon::Toast::ToastContains("No faces selected"));

  calls.clear();
  Editor().UVReset();
  // A false answer on the first projection ends the routine there, with no later call, no fitting
  // and no message.
  Run(30, [](const std::string& call) { return call != "Projecting UV Unwrapping Groups|0/6"; });
  EXPECT_EQ(calls.back(), "Projecting UV Unwrapping Groups|0/6");
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("Fitting"); }),
            0);
  EXPECT_FALSE(QvCommon::Toast::ToastContains("No faces selected"));
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
