/*
 * Drives the tool through its modes and checks what each switch does to the element selection, the
 * current runtime tool, the custom tool name, UV editing and the depth test. A test builds a cube
 * through the base fixture, changes the mode on the shared tool, and then compares the tool's
 * editor, its selection and the events it raised. Events count only from the call to CountEvents,
 * so a test selects its faces first when the events of that setup must not count.
 */
#include <stdexcept>

#include "modelling_tool/base/MaterialPalette.h"
#include "modelling_tool/tests/PlykitToolTest.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using QvCommon::RuntimeTool;

class ModeTest : public PlykitToolTest {
 protected:
  // Counts the tool's events from now on.
  void CountEvents() {
    m_connections.emplace_back(tool->SelectionChanging().Subscribe([this] { ++changing; }));
    m_connections.emplace_back(tool->SelectionChanged().Subscribe([this] { ++changed; }));
    m_connections.emplace_back(tool->ModeChanged().Subscribe([this](PlykitToolMode old) { modeChanges.push_back(old); }));
  }
  int changing = 0;
  int changed = 0;
  std::vector<PlykitToolMode> modeChanges;

 private:
  // Holds the subscriptions for the life of the fixture. Declared last, it is destroyed before the
  // counters that its handlers write to through this.
  std::vector<VornEngine::ScopedConnection> m_connections;
};

TEST_F(ModeTest, TheElementSelectionSurvivesObjectModeAndComesBack) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0, 2});
  ASSERT_TRUE(tool->GetEditor()->HasSelection());
  // Kept because GetEditor returns null in Object mode and another editor in Edge mode; the old
  // pointer shows whether the face editor gave up its selection.
  PlykitIntegration::IMeshEditor* faceEditor = tool->GetEditor();

  tool->SetMode(PlykitToolMode::Object);
  EXPECT_EQ(tool->GetEditor(), nullptr);
  EXPECT_FALSE(faceEditor->HasSelection());
  EXPECT_EQ(editor->Selection()->ActiveObject(), cube->SceneObject());
  // The faces stay in CurrentSelection while the face editor itself is empty; going back to Face
  // mode restores them from there.
  EXPECT_EQ(SelectedFaces(tool->CurrentSelection(), *cube), (std::vector<int>{0, 2}));

  tool->SetMode(PlykitToolMode::Face);
  EXPECT_EQ(SelectedFaces(tool->GetEditor()->GetSelection(), *cube), (std::vector<int>{0, 2}));
  EXPECT_TRUE(PivotSelected());

  // The edge editor reads the same selection in its own elements.
  tool->SetMode(PlykitToolMode::Edge);
  EXPECT_FALSE(faceEditor->HasSelection());
  EXPECT_TRUE(tool->GetEditor()->HasSelection());
  // Edges of two whole faces make whole faces again.
  EXPECT_TRUE(tool->HasSelectedFaces());
}

TEST_F(ModeTest, AssigningTheCurrentModeRunsEveryStep) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {1});
  CountEvents();
  // The cube is already in Face mode here. The number of selection events is left open, but every
  // changing must have its changed.
  tool->SetMode(PlykitToolMode::Face);
  EXPECT_EQ(modeChanges, (std::vector<PlykitToolMode>{PlykitToolMode::Face}));
  EXPECT_GE(changing, 1);
  EXPECT_EQ(changing, changed);
  EXPECT_EQ(SelectedFaces(tool->GetEditor()->GetSelection(), *cube), (std::vector<int>{1}));
}

TEST_F(ModeTest, AModeAssignedDuringAModeChangeIsIgnored) {
  CountEvents();
  // Asks for Object from inside the change to Edge. If the nested call ran, Mode would end as
  // Object and a second entry would be recorded.
  VornEngine::ScopedConnection reentrant =
      tool->ModeChanged().Subscribe([this](PlykitToolMode) { tool->SetMode(PlykitToolMode::Object); });
  tool->SetMode(PlykitToolMode::Edge);
  EXPECT_EQ(tool->Mode(), PlykitToolMode::Edge);
  EXPECT_EQ(modeChanges.size(), 1u);
}

TEST_F(ModeTest, AFailingHandlerPropagatesAndTheNextChangeStillRuns) {
  VornEngine::ScopedConnection failing =
      tool->ModeChanged().Subscribe([](PlykitToolMode) { throw std::runtime_error("handler failed"); });
  EXPECT_THROW(tool->SetMode(PlykitToolMode::Vertex), std::runtime_error);
  // The mode is already assigned when the handler throws, so the exception does not roll it back.
  EXPECT_EQ(tool->Mode(), PlykitToolMode::Vertex);
  failing.Reset();
  // If the exception left the tool marked as still changing, this assignment would be ignored like
  // a nested one and Mode would stay Vertex.
  tool->SetMode(PlykitToolMode::Face);
  EXPECT_EQ(tool->Mode(), PlykitToolMode::Face);
}

TEST_F(ModeTest, EnteringAnElementModeReselectsTheTool) {
  // None, View and Rect are replaced by Move on entering an element mode; the other tools stay
  // current.
  const struct {
    RuntimeTool before;
    RuntimeTool after;
  } cases[] = {
      {RuntimeTool::None, RuntimeTool::Move},     {RuntimeTool::View, RuntimeTool::Move},
      {RuntimeTool::Rect, RuntimeTool::Move},     {RuntimeTool::Move, RuntimeTool::Move},
      {RuntimeTool::Rotate, RuntimeTool::Rotate}, {RuntimeTool::Scale, RuntimeTool::Scale},
      {RuntimeTool::Sculpt, RuntimeTool::Sculpt}, {RuntimeTool::Paint, RuntimeTool::Paint},
      {RuntimeTool::Render, RuntimeTool::Render},
  };
  for (const auto& c : cases) {
    // The previous row left the tool in Edge mode, so go back to Object to make each row a real
    // entry into an element mode.
    tool->SetMode(PlykitToolMode::Object);
    editor->Tools()->SetCurrent(c.before);
    tool->SetMode(PlykitToolMode::Edge);
    EXPECT_EQ(editor->Tools()->Current(), c.after) << static_cast<int>(c.before);
    // The switch to Custom that a kept sculpting tool asks for comes during the mode change and is ignored.
    EXPECT_EQ(tool->Mode(), PlykitToolMode::Edge) << static_cast<int>(c.before);
  }
}

TEST_F(ModeTest, CustomToolTellsNullFromEmpty) {
  std::vector<IPlykitTool::ToolName> previous;
  VornEngine::ScopedConnection counting = tool->CustomToolChanged().Subscribe(
      [&previous](const IPlykitTool::ToolName& name) { previous.push_back(name); });
  tool->SetCustomTool(std::string());
  tool->SetCustomTool(std::string());
  tool->SetCustomTool("Shapes");
  tool->SetCustomTool("Shapes");
  tool->SetCustomTool(std::nullopt);
  // Five calls give three events, each carrying the name being replaced: null to empty records
  // null, empty to "Shapes" records empty, "Shapes" to null records "Shapes". The two repeated
  // assignments raise nothing.
  EXPECT_EQ(previous, (std::vector<IPlykitTool::ToolName>{std::nullopt, std::string(), std::string("Shapes")}));
}

TEST_F(ModeTest, AnEdgeThatClosesNoFaceIsASelectionWithoutFaces) {
  PKMesh* cube = Cube();
  tool->SetMode(PlykitToolMode::Edge);
  auto selection = std::make_shared<MeshSelection>();
  const std::vector<PlykitIntegration::PKEdge> edges = cube->Edges();
  ASSERT_FALSE(edges.empty());
  // A single edge cannot enclose a cube face, so the selection is not empty and yet holds no whole
  // face.
  selection->SetEdges(*cube, std::vector<PlykitIntegration::PKEdge>{edges.front()});
  tool->SetSelection(selection);
  EXPECT_TRUE(tool->HasSelection());
  EXPECT_FALSE(tool->HasSelectedFaces());
  tool->SetMode(PlykitToolMode::Object);
  EXPECT_FALSE(tool->HasSelection());
}

TEST_F(ModeTest, UVEditingModeChangesWithThePivotSelected) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  CountEvents();
  std::vector<bool> uvChanges;
  VornEngine::ScopedConnection uv =
      tool->UVEditingModeChanged().Subscribe([&uvChanges](bool previous) { uvChanges.push_back(previous); });

  // UV editing starts off, so this assigns the current value. Unlike SetMode, that raises no event
  // and leaves the selection alone.
  tool->SetUVEditingMode(false);
  EXPECT_TRUE(uvChanges.empty());
  EXPECT_EQ(changed, 0);

  tool->SetUVEditingMode(true);
  EXPECT_EQ(uvChanges, std::vector<bool>{false});
  // The pivot is selected off and on again: the element selection is hidden and given back.
  EXPECT_EQ(changing, 2);
  EXPECT_EQ(changed, 2);
  EXPECT_TRUE(tool->GetEditor()->UVEditingMode());
  EXPECT_TRUE(tool->GetEditor()->HasSelection());
  EXPECT_TRUE(PivotSelected());
  // Toggling a view mode is no editing step.
  Undo()->Purge();
  tool->SetUVEditingMode(false);
  tool->SetUVEditingMode(true);
  EXPECT_FALSE(Undo()->CanUndo());
}

TEST_F(ModeTest, DepthTestFollowsTheXray) {
  EXPECT_TRUE(tool->IsDepthTestEnabled(window));
  MaterialPalette::Xray = true;
  EXPECT_FALSE(tool->IsDepthTestEnabled(window));
  EXPECT_FALSE(tool->IsDepthTestEnabled(nullptr));
  // Xray is static and would carry over into later tests. The checks above are EXPECTs, which do
  // not return early, so this line is reached when one fails.
  MaterialPalette::Xray = false;
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
