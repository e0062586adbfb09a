/*
 * Sends the tool's commands to cubes and checks what each leaves in the mesh, the selection, the
 * toasts and the undo history. A table of rows feeds two parameterized tests: one runs each row in
 * its own mode and then undoes and redoes it, the other runs it with the cube merely selected as
 * an object. Separate cases follow for commands that need their own selection, face counts or
 * exact messages. Toasts gather in one list across calls, so a test empties it before the step
 * whose messages it compares as a whole.
 */
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "handles/FormatN2.h"
#include "modelling_tool/tests/MeshSnapshot.h"
#include "modelling_tool/tests/PlykitToolTest.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using VornEngine::Quaternion;

// One element command: the mode it is sent in (with face 0 of a cube selected as that mode's elements) and the name
// it must show and undo under.
struct CommandRow {
  // Expected text of the last toast, and of the undo and redo toasts after "Undo " and "Redo ". It
  // is not unique: "Extrude" and "Bridge Edges" each stand in two rows, so it cannot serve as a
  // test name.
  const char* name;
  PlykitToolMode mode;
  std::function<void(IPlykitTool&)> run;
};

// GoogleTest finds this by argument-dependent lookup and prints the command's name for a failing
// row. Without it the parameter would be shown as raw bytes, since the struct has no other
// printer.
std::ostream& operator<<(std::ostream& out, const CommandRow& row) { return out << row.name; }

// The table is a function-local static, built on the first call, so the suite instantiation cannot
// meet it before it is constructed.
const std::vector<CommandRow>& Commands() {
  using M = PlykitToolMode;
  // A row promises a toast and a replayable step, not a changed mesh. That is why commands marked
  // as not served in their mode, and an extrusion by 0, can stand here: the test compares with the
  // counts it reads after the run and never asks that they differ.
  static const std::vector<CommandRow> rows = {
      {"Bevel", M::Face, [](IPlykitTool& t) { t.Bevel(0.1f); }},
      {"Extrude", M::Face, [](IPlykitTool& t) { t.Extrude(0.5f); }},
      {"Extrude", M::Face, [](IPlykitTool& t) { t.Extrude(0); }},
      {"Inset", M::Face, [](IPlykitTool& t) { t.Inset(0.1f); }},
      {"Delete", M::Face, [](IPlykitTool& t) { t.Delete(); }},
      {"Subdivide Faces", M::Face, [](IPlykitTool& t) { t.SubdivideFaces(); }},
      {"Subdivide", M::Face, [](IPlykitTool& t) { t.SubdivideEdges(); }},
      {"Merge Faces", M::Face, [](IPlykitTool& t) { t.MergeFaces(); }},
      {"Conform Normals", M::Face, [](IPlykitTool& t) { t.ConformNormalFaces(); }},
      {"Flip Normals", M::Face, [](IPlykitTool& t) { t.FlipNormalsFaces(); }},
      {"Flip Face Edge", M::Face, [](IPlykitTool& t) { t.FlipFaceEdge(); }},
      {"Triangulate Faces", M::Face, [](IPlykitTool& t) { t.TriangulateFaces(); }},
      {"Set Pivot", M::Face, [](IPlykitTool& t) { t.SetPivot(); }},
      {"Bridge Edges", M::Face, [](IPlykitTool& t) { t.BridgeEdges(); }},  // not served in face mode
      {"Bridge Edges", M::Edge, [](IPlykitTool& t) { t.BridgeEdges(); }},
      {"Connect Edges", M::Edge, [](IPlykitTool& t) { t.ConnectEdges(); }},
      {"Insert Edge Loop", M::Edge, [](IPlykitTool& t) { t.InsertEdgeLoop(); }},
      {"Add Faces", M::Edge, [](IPlykitTool& t) { t.AddFace(); }},
      {"Fill Holes", M::Edge, [](IPlykitTool& t) { t.FillHoles(); }},
      {"Add Faces", M::Vertex, [](IPlykitTool& t) { t.AddFace(); }},
      {"Collapse Vertices", M::Vertex, [](IPlykitTool& t) { t.CollapseVertices(); }},
      {"Connect Vertices", M::Vertex, [](IPlykitTool& t) { t.ConnectVertices(); }},
      {"Remove Duplicate Vertices", M::Vertex, [](IPlykitTool& t) { t.WeldVertices(0.01f); }},
      {"Split Vertices", M::Vertex, [](IPlykitTool& t) { t.SplitVertices(); }},
      // Selection commands.
      {"Grow Selection", M::Face, [](IPlykitTool& t) { t.GrowSelection(); }},  // not served in face mode
      {"Grow Selection", M::Vertex, [](IPlykitTool& t) { t.GrowSelection(); }},
      {"Grow Selection", M::Face, [](IPlykitTool& t) { t.GrowSelectionFaces(false, false, 0); }},
      {"Shrink Selection", M::Face, [](IPlykitTool& t) { t.ShrinkSelection(); }},
      {"Invert Selection", M::Face, [](IPlykitTool& t) { t.InvertSelection(); }},
      {"Select All Connected", M::Face, [](IPlykitTool& t) { t.SelectAllConnected(); }},
      {"Clear Selection", M::Face, [](IPlykitTool& t) { t.SelectNone(); }},
      {"Select Face Loop", M::Face, [](IPlykitTool& t) { t.SelectFaceLoop(); }},
      {"Select Face Ring", M::Face, [](IPlykitTool& t) { t.SelectFaceRing(); }},
      {"Select Edge Loop", M::Edge, [](IPlykitTool& t) { t.SelectEdgeLoop(); }},
      {"Select Edge Ring", M::Edge, [](IPlykitTool& t) { t.SelectEdgeRing(); }},
      {"Select Holes", M::Edge, [](IPlykitTool& t) { t.SelectHoles(); }},
      {"Select UV Group", M::Face, [](IPlykitTool& t) { t.SelectUVGroup(); }},
      {"Select Auto UVs", M::Face, [](IPlykitTool& t) { t.SelectAutoUVs(); }},
      // UV commands.
      {"UV Unwrap Normal", M::Face, [](IPlykitTool& t) { t.GenerateUvs_Normal(); }},
      {"UV Unwrap Sphere", M::Face, [](IPlykitTool& t) { t.GenerateUvs_Sphere(); }},
      {"UV Unwrap Box", M::Face, [](IPlykitTool& t) { t.GenerateUvs_Box(); }},
      {"Reset UVs to Auto", M::Face, [](IPlykitTool& t) { t.ResetUVs(); }},
      // Transforms by value and shading.
      {"Move", M::Face, [](IPlykitTool& t) { t.MoveTo({0, 0, -3}); }},
      {"Rotate", M::Face, [](IPlykitTool& t) { t.Rotate(Quaternion::Euler(0, 0, 45)); }},
      {"Scale", M::Face, [](IPlykitTool& t) { t.Scale({2, 2, 2}, Quaternion::identity); }},
      {"Shade Autosmooth", M::Face, [](IPlykitTool& t) { t.SmoothOperation(true, 30); }},
      {"Shade Autosmooth", M::Edge, [](IPlykitTool& t) { t.SmoothOperation(true, 30); }},  // not served
  };
  return rows;
}

class ElementCommandTest : public PlykitToolTest, public ::testing::WithParamInterface<CommandRow> {
 protected:
  // Face 0 of the cube as the mode's elements, the pivot active.
  void SelectFace0(PKMesh& mesh, PlykitToolMode mode) {
    // The conversions below start from this face selection, so the three modes cover the same part
    // of the cube; in edge mode it gives four edges.
    const std::shared_ptr<MeshSelection> face = Faces(mesh, {0});
    tool->SetMode(mode);
    tool->SetSelection(mode == PlykitToolMode::Edge     ? face->ToEdges(false, false)
                       : mode == PlykitToolMode::Vertex ? face->ToVertices(false)
                                                        : face);
    // A fatal assertion needs a function returning void, and it leaves only this helper: the
    // calling test goes on after a failure here.
    ASSERT_TRUE(PivotSelected());
  }
};

// Records the state before the command and again after it, then holds undo to the first and redo
// to the second. Undo is held to the full snapshot, redo to the face count and positions.
TEST_P(ElementCommandTest, IsOneStepUnderItsNameThatUndoAndRedoReplay) {
  const CommandRow& row = GetParam();
  PKMesh* cube = Cube();
  SelectFace0(*cube, row.mode);
  const std::vector<Vector3> positions = cube->Positions();
  const int faces = FaceCount(*cube);
  // Kept as plain indices rather than as the selection object, so the comparison after undo does
  // not depend on what the command does to that object.
  const std::vector<int> indices = tool->CurrentSelection()->GetIndicesDynamic(*cube);
  const MeshSnapshot before = TakeSnapshot(*cube);
  toasts.clear();

  row.run(*tool);
  // An operation may speak first (a refusal, an error); the command's name is what stays up.
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(TakeToasts().back(), row.name);
  EXPECT_FALSE(Undo()->IsRecording());
  const int afterFaces = FaceCount(*cube);
  const std::vector<Vector3> afterPositions = cube->Positions();

  Undo()->Undo();
  EXPECT_EQ(TakeToasts().back(), std::string("Undo ") + row.name);
  EXPECT_EQ(FaceCount(*cube), faces);
  EXPECT_EQ(cube->Positions(), positions);
  EXPECT_EQ(TakeSnapshot(*cube), before) << "mesh state and drawn mesh byte for byte";
  // The selection has to return in both places, the tool and its editor. Delete shows why this
  // matters: it leaves the editor with no selection, so undo must put face 0 back.
  EXPECT_EQ(tool->CurrentSelection()->GetIndicesDynamic(*cube), indices);
  EXPECT_EQ(tool->GetEditor()->GetSelection()->GetIndicesDynamic(*cube), indices);

  Undo()->Redo();
  EXPECT_EQ(TakeToasts().back(), std::string("Redo ") + row.name);
  EXPECT_EQ(FaceCount(*cube), afterFaces);
  EXPECT_EQ(cube->Positions(), afterPositions);
}

// No mode or element selection is set here, only the object selection. CanUndo looks at the whole
// history, so the check also relies on creating and selecting the cube without recording a step.
TEST_P(ElementCommandTest, DoesNothingInObjectMode) {
  PKMesh* cube = Cube();
  editor->Selection()->Select(cube->SceneObject(), {VornEngine::Ref<VornEngine::Object>(cube->SceneObject())});
  const int faces = FaceCount(*cube);
  toasts.clear();
  GetParam().run(*tool);
  EXPECT_TRUE(toasts.empty());
  EXPECT_FALSE(Undo()->CanUndo());
  EXPECT_EQ(FaceCount(*cube), faces);
}

// No name generator is given, so the cases are numbered by their position in the table; a row put
// in the middle shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Commands, ElementCommandTest, ::testing::ValuesIn(Commands()));

// Lends SelectFace0 to plain TEST_F cases under a suite name of their own. These cases have no
// parameter, so GetParam must not be called in them.
class ElementCommandCaseTest : public ElementCommandTest {};

TEST_F(ElementCommandCaseTest, GeometryCommandsChangeTheMesh) {
  PKMesh* cube = Cube();
  SelectFace0(*cube, PlykitToolMode::Face);
  const int faces = FaceCount(*cube);
  tool->Extrude(0.5f);
  // Extruding one quad adds its four side walls while the cap takes the place of the old face: 6
  // faces become 10.
  EXPECT_EQ(FaceCount(*cube), faces + 4);
  EXPECT_TRUE(tool->HasSelectedFaces());
  tool->Delete();
  // The extrusion left the cap selected, so Delete takes just that face: 10 become 9, three more
  // than at the start.
  EXPECT_EQ(FaceCount(*cube), faces + 3);
  EXPECT_FALSE(tool->GetEditor()->HasSelection());
}

// The copy is registered inside the step: undo takes it away and gives the face back to the source, and redo takes
// the face from the source again although the editor no longer holds the source in its selection.
TEST_F(ElementCommandCaseTest, DetachFacesUndoesAndRedoesTheCopyWithTheSource) {
  PKMesh* cube = Cube();
  SelectFace0(*cube, PlykitToolMode::Face);
  const int faces = FaceCount(*cube);
  toasts.clear();
  tool->DetachFaces();
  EXPECT_EQ(TakeToasts().back(), "Detach Faces");
  EXPECT_EQ(FaceCount(*cube), faces - 1);
  SceneObject* copy = SceneObject::Find("Cube Detached");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(FaceCount(*copy->GetComponent<PKMesh>()), 1);
  Undo()->Undo();
  EXPECT_EQ(TakeToasts().back(), "Undo Detach Faces");
  EXPECT_EQ(FaceCount(*cube), faces);
  Undo()->Redo();
  EXPECT_EQ(TakeToasts().back(), "Redo Detach Faces");
  EXPECT_EQ(FaceCount(*cube), faces - 1);
  // Found by name again instead of reusing the earlier pointer, so the test does not require redo
  // to bring back the very same object.
  copy = SceneObject::Find("Cube Detached");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(FaceCount(*copy->GetComponent<PKMesh>()), 1);
}

TEST_F(ElementCommandCaseTest, ARefusedEdgeLoopRemovalRecordsNothing) {
  PKMesh* cube = Cube();
  SelectFace0(*cube, PlykitToolMode::Edge);  // four edges
  toasts.clear();
  tool->RemoveEdgeLoop();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Please select only one edge"});
  // Had the refusal recorded a step, undoing it would show an "Undo" toast; the empty list is the
  // proof that none was made.
  Undo()->Undo();
  EXPECT_TRUE(toasts.empty());
}

TEST_F(ElementCommandCaseTest, MeasureSelectionNamesTheDistanceOfTwoVerticesOnly) {
  PKMesh* cube = Cube();
  const std::vector<Vector3> positions = cube->Positions();
  // Several vertices of the cube can share one corner, so index 1 may lie at the same place as
  // index 0. The search skips such twins to get a distance above zero; it has no bound and relies
  // on the cube having a second position.
  int other = 1;
  while (positions[other] == positions[0]) ++other;
  auto two = std::make_shared<MeshSelection>();
  const std::vector<int> pair = {0, other};
  two->SetIndices(*cube, pair);
  tool->SetMode(PlykitToolMode::Vertex);
  tool->SetSelection(two);
  toasts.clear();
  tool->MeasureSelection();
  // Measured between world positions, so the object's transform counts in the expected text.
  const float distance = (cube->Transform()->TransformPoint(positions[other]) -
                          cube->Transform()->TransformPoint(positions[0])).Magnitude();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Distance: " + QvHandles::FormatN2(distance)});

  SelectFace0(*cube, PlykitToolMode::Vertex);
  tool->MeasureSelection();
  SelectFace0(*cube, PlykitToolMode::Face);
  // Drops whatever the vertex-mode call and the mode change said, leaving the face-mode answer
  // alone in the list.
  toasts.clear();
  tool->MeasureSelection();
  EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"Select 2 Vertices to Measure Distance"}));
  EXPECT_FALSE(Undo()->IsRecording());
}

// Only the exact largest float and its negative have names of their own. The neighbour one step
// below the largest is already "Shade Autosmooth", so a comparison with a tolerance would fail
// here.
TEST_F(ElementCommandCaseTest, ShadingIsNamedFromTheAngleAlone) {
  constexpr float largest = std::numeric_limits<float>::max();
  const std::vector<std::pair<float, std::string>> cases = {
      {largest, "Shade Smooth"},
      {-largest, "Shade Flat"},
      {std::nextafter(largest, 0.0f), "Shade Autosmooth"},
      {1e38f, "Shade Autosmooth"},
      {30, "Shade Autosmooth"},
  };
  PKMesh* cube = Cube();
  editor->Selection()->Select(cube->SceneObject(), {VornEngine::Ref<VornEngine::Object>(cube->SceneObject())});
  for (const auto& [angle, name] : cases) {
    toasts.clear();
    tool->SmoothOperationObject(true, angle);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{name}) << angle;
  }
}

TEST_F(ElementCommandCaseTest, ObjectCommandsRecordEachEditableMeshAndSkipTheRest) {
  PKMesh* first = Cube({0, 0, 0}, "First");
  PKMesh* second = Cube({3, 0, 0}, "Second");
  SceneObject* empty = SceneObject::Create("Empty");
  empty->AddComponent<QvCommon::ExposeToEditor>();
  // The object without an editable mesh stands between the two cubes, so a loop that stopped at it
  // instead of passing over it would leave the second one unchanged.
  editor->Selection()->Select(first->SceneObject(),
                              {VornEngine::Ref<VornEngine::Object>(first->SceneObject()),
                               VornEngine::Ref<VornEngine::Object>(empty),
                               VornEngine::Ref<VornEngine::Object>(second->SceneObject())});
  const int faces = FaceCount(*first);
  toasts.clear();
  tool->Triangulate();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Triangulate"});
  EXPECT_EQ(FaceCount(*first), 2 * faces);
  EXPECT_EQ(FaceCount(*second), 2 * faces);
  Undo()->Undo();
  // The command speaks once for the whole selection, but undo speaks once for each recorded mesh,
  // hence two equal toasts for two cubes. The empty object adds none.
  EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"Undo Triangulate", "Undo Triangulate"}));
  EXPECT_EQ(FaceCount(*first), faces);
  EXPECT_EQ(FaceCount(*second), faces);

  const std::vector<std::pair<std::function<void()>, std::string>> others = {
      {[this] { tool->Subdivide(); }, "Subdivide"},
      {[this] { tool->ConformNormals(); }, "Conform Normals"},
      {[this] { tool->FlipNormals(); }, "Flip Normals"},
      {[this] { tool->FreezeTransform(); }, "Freeze Transform"},
      {[this] { tool->GenerateUvsObject_Normal(); }, "UV Unwrap Normal"},
      {[this] { tool->GenerateUvsObject_Sphere(); }, "UV Unwrap Sphere"},
      {[this] { tool->GenerateUvsObject_Box(); }, "UV Unwrap Box"},
      {[this] { tool->ResetUVsObject(); }, "Reset UVs to Auto"},
  };
  // Each command is undone before the next one runs, so they all start from the same two cubes.
  // Comparing whole lists also catches a command that would announce itself once per object.
  for (const auto& [run, name] : others) {
    toasts.clear();
    run();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{name});
    Undo()->Undo();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"Undo " + name, "Undo " + name}));
  }
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
