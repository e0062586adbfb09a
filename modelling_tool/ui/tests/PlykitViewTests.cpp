/*
 * Exercises the modelling window as a user would meet it: the command list of each mode, when
 * commands are valid and what they do, the pages behind the mode selector, the layout of the rows
 * and the toolbars put into scene windows. The fixture registers two custom tools and builds the
 * view without a parent. Tests then drive the shared tool, the editor's selection or the view
 * itself, and read the results from the command list, the scene and the undo stack. A tick between
 * a change and its check lets deferred destruction, row updates and layout happen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IDragDrop.h"
#include "editor_shell/ToolCmd.h"
#include "inspector/EnumEditor.h"
#include "mesh/PKBezierShape.h"
#include "mesh/uv_window/UVAutoEditorPanel.h"
#include "mesh/uv_window/UVEditor.h"
#include "modelling_tool/palette/MaterialPaletteEditor.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "modelling_tool/ui/PlykitBezierShapeTool.h"
#include "modelling_tool/ui/PlykitPolyShapeTool.h"
#include "modelling_tool/ui/PlykitToolbar.h"
#include "modelling_tool/ui/PlykitToolbarTemplate.h"
#include "modelling_tool/ui/PlykitView.h"
#include "modelling_tool/ui/PlykitViewBuilder.h"
#include "modelling_tool/ui/SmoothGroupsEditor.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "testing/UiBox.h"
#include "platform/ui/TyxoVui.h"
#include "ui_controls/ItemArgs.h"
#include "ui_controls/VirtualizingItemContainer.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using QvCommon::ToolCmd;

class PlykitViewTest : public PlykitToolTest {
 protected:
  bool UsesWindowManager() const override { return true; }
  // The custom tools are registered before the view is built, so the "Tools" command has its
  // children from the first command list on.
  void SetUp() override {
    PlykitToolTest::SetUp();
    for (const char* name : {"Poly", "Bezier"}) {
      SceneObject* shapeTool = SceneObject::CreateTemplate(name);
      if (std::string(name) == "Poly") {
        shapeTool->AddComponent<PlykitPolyShapeTool>();
      } else {
        shapeTool->AddComponent<PlykitBezierShapeTool>();
      }
      tool->RegisterCustomTool(name, shapeTool, nullptr);
    }
    view = PlykitViewBuilder::Build(nullptr);
    Tick();
  }

  std::vector<std::string> Texts(const QvCommon::ToolCmdList& commands) const {
    std::vector<std::string> texts;
    for (const auto& command : commands) texts.push_back(command->Text);
    return texts;
  }
  // Looks at top-level commands of the current mode and gives null for others. A nested command
  // such as "New Bezier Shape" has to be reached through the Children of "Tools".
  std::shared_ptr<ToolCmd> Find(const std::string& text) const {
    for (const auto& command : view->Commands())
      if (command->Text == text) return command;
    return nullptr;
  }
  UIControls::VirtualizingTreeView* Tree() const {
    return view->SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>();
  }
  // The shown row of a command: its text's alpha.
  float RowAlpha(const std::shared_ptr<ToolCmd>& command) const {
    UIControls::VirtualizingItemContainer* row = Tree()->GetItemContainer(Reflection::Value(command));
    // A missing row or text gives -1, which no real alpha equals, so a comparison with 0.5 or 1
    // fails instead of dereferencing null.
    if (!row) return -1;
    auto* text = row->SceneObject()->GetComponentInChildren<VornEngine::UI::TyxoVui>(true);
    return text ? text->Color().a : -1;
  }
  // Raises the tree's click event directly, without a pointer. The click therefore arrives for a
  // dimmed row too, and it is up to the view to refuse an invalid command.
  void Click(const std::shared_ptr<ToolCmd>& command) {
    UIControls::ItemArgs args({Reflection::Value(command)}, nullptr);
    Tree()->ItemClick.Raise(Tree(), args);
  }

  PlykitView* view = nullptr;
};

TEST_F(PlykitViewTest, EachModeListsItsCommandsThenTheCustomTools) {
  // Whole lists are compared, so a command that is added, dropped or moved fails its mode. Custom
  // mode lists nothing, not even "New Shape" or "Tools".
  const struct {
    PlykitToolMode mode;
    std::vector<std::string> texts;
  } cases[] = {
      {PlykitToolMode::Object, {"New Shape", "Plykitize", "Unplykitize", "Subdivide", "Center Pivot", "Tools"}},
      {PlykitToolMode::Face, {"New Shape", "Extrude Face", "Delete Face", "Subdivide Faces", "Merge Faces", "Tools"}},
      {PlykitToolMode::Edge, {"New Shape", "Find Holes", "Fill Holes", "Delete Edge", "Subdivide Edges", "Tools"}},
      {PlykitToolMode::Vertex, {"New Shape", "Find Holes", "Fill Holes", "Delete Vertex", "Tools"}},
      {PlykitToolMode::Custom, {}},
  };
  for (const auto& c : cases) {
    tool->SetMode(c.mode);
    EXPECT_EQ(Texts(view->Commands()), c.texts) << static_cast<int>(c.mode);
  }
  tool->SetMode(PlykitToolMode::Object);
  // One "Tools" command, the custom tools' commands in the order of their names.
  EXPECT_EQ(Texts(Find("Tools")->Children),
            (std::vector<std::string>{"New Poly Shape", "Edit Poly Shape", "New Bezier Shape", "Edit Bezier Shape"}));
  const std::vector<std::string> shapes = {"Arch", "Cone", "Cube", "Curved Stair", "Cylinder", "Door", "Pipe",
                                           "Plane", "Prism", "Sphere", "Sprite", "Stair", "Torus"};
  const auto newShape = Find("New Shape");
  EXPECT_EQ(Texts(newShape->Children), shapes);
  EXPECT_TRUE(newShape->CanDrag);
  // The link to the parent is weak, so it is locked before it is compared with the command the
  // child was listed under.
  for (const auto& child : newShape->Children) EXPECT_TRUE(child->CanDrag && child->Parent.lock() == newShape);
}

TEST_F(PlykitViewTest, InvalidCommandsAreDimmedAndDoNothing) {
  PKMesh* cube = Cube();
  tool->SetMode(PlykitToolMode::Face);
  Tick();
  const auto extrude = Find("Extrude Face");
  EXPECT_FALSE(extrude->Validate());
  // Half alpha marks a command whose Validate is false; a valid one is drawn at full alpha, as
  // checked further down.
  EXPECT_FLOAT_EQ(RowAlpha(extrude), 0.5f);
  Click(extrude);
  // A cube has 6 faces. An unchanged count together with an empty undo stack shows that the
  // refused click neither edited the mesh nor recorded a step.
  EXPECT_EQ(FaceCount(*cube), 6);
  EXPECT_FALSE(Undo()->CanUndo());

  tool->SetSelection(Faces(*cube, {0}));
  editor->Selection()->SetActiveObject(cube->SceneObject());
  // The faces are set again after the active object has changed, so the selection the click
  // depends on is the last thing set; the assertion below confirms it is there.
  tool->SetSelection(Faces(*cube, {0}));
  Tick();
  ASSERT_TRUE(tool->HasSelection());
  EXPECT_FLOAT_EQ(RowAlpha(Find("Extrude Face")), 1.0f);
  Click(Find("Extrude Face"));
  EXPECT_GT(FaceCount(*cube), 6);
}

TEST_F(PlykitViewTest, HoleCommandsNeedAnElementSelectionOrAnEditableMesh) {
  PKMesh* cube = Cube();
  // The rows separate two conditions. Finding and filling holes accept either an editable mesh or
  // an element selection, while deleting an edge needs the element selection, as the middle row
  // shows.
  const struct {
    const char* name;
    bool objectSelected;
    bool facesSelected;
    bool holes;
    bool deleteEdge;
  } cases[] = {
      {"nothing selected", false, false, false, false},
      {"an editable mesh selected", true, false, true, false},
      {"an element selection", true, true, true, true},
  };
  for (const auto& c : cases) {
    // The cases share one tool and one editor, so each sets both selections anew. Passing null or
    // an empty array clears what the case before it left behind.
    editor->Selection()->Select(c.objectSelected ? cube->SceneObject() : nullptr,
                                c.objectSelected ? QvCommon::ObjectArray{cube->SceneObject()} : QvCommon::ObjectArray{});
    tool->SetMode(PlykitToolMode::Edge);
    tool->SetSelection(c.facesSelected ? Faces(*cube, {0}) : nullptr);
    Tick();
    EXPECT_EQ(Find("Find Holes")->Validate(), c.holes) << c.name;
    EXPECT_EQ(Find("Fill Holes")->Validate(), c.holes) << c.name;
    EXPECT_EQ(Find("Delete Edge")->Validate(), c.deleteEdge) << c.name;
    // Back in object mode the commands depend on the selected object alone, so both expectations
    // use objectSelected and not the column for faces.
    tool->SetMode(PlykitToolMode::Object);
    EXPECT_EQ(Find("Subdivide")->Validate(), c.objectSelected) << c.name;
    EXPECT_EQ(Find("Unplykitize")->Validate(), c.objectSelected) << c.name;
  }
}

TEST_F(PlykitViewTest, NewShapeMakesACubeAndKeepsItsExpansionAcrossModes) {
  const auto newShape = Find("New Shape");
  // "New Shape" has children for the single shapes but can also be run itself, and then makes a
  // cube: the new object becomes the active selection and has 6 faces.
  Click(newShape);
  SceneObject* made = editor->Selection()->ActiveGameObject();
  ASSERT_NE(made, nullptr);
  ASSERT_NE(made->GetComponent<PKMesh>(), nullptr);
  EXPECT_EQ(FaceCount(*made->GetComponent<PKMesh>()), 6);
  Undo()->Undo();
  Tick();
  EXPECT_TRUE(!made || !made->ActiveInHierarchy()) << "undo takes the new shape away";

  // The command is looked up again after the mode switches, and its row has to be expanded
  // although that was done in object mode. The collapse made in edge mode must carry over to face
  // mode in the same way, so the state is remembered in both directions.
  ASSERT_TRUE(Tree()->Expand(Reflection::Value(Find("New Shape"))));
  tool->SetMode(PlykitToolMode::Face);
  tool->SetMode(PlykitToolMode::Edge);
  EXPECT_TRUE(Tree()->IsExpanded(Reflection::Value(Find("New Shape"))));
  Tree()->Collapse(Reflection::Value(Find("New Shape")));
  tool->SetMode(PlykitToolMode::Face);
  EXPECT_FALSE(Tree()->IsExpanded(Reflection::Value(Find("New Shape"))));
}

TEST_F(PlykitViewTest, ADraggedRowGoesToTheDragAndDropService) {
  // Torus is the last of the shapes in the list the first test checks, so back() picks it.
  const auto torus = Find("New Shape")->Children.back();
  VornEngine::UI::PointerEventData pointer(nullptr);
  UIControls::ItemArgs args({Reflection::Value(torus)}, &pointer);
  Tree()->ItemBeginDrag.Raise(Tree(), args);
  QvCommon::IDragDrop* dragDrop = editor->DragDrop();
  // Starting the drag must hand the command itself to the service, since the drop target gets
  // nothing else to run. The payload is one command and not the tree row.
  ASSERT_TRUE(dragDrop->InProgress());
  const std::vector<std::shared_ptr<QvCommon::IToolCmd>> dragged =
      dragDrop->DragObjects()->As<std::shared_ptr<QvCommon::IToolCmd>>();
  ASSERT_EQ(dragged.size(), 1u);
  // A scene window runs what is dropped on it: the torus command makes an exposed editable torus.
  auto* made = dragged.front()->Run().ReferenceAs<QvCommon::ExposeToEditor>();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->SceneObject()->GetComponent<PKMesh>(), nullptr);
}

TEST_F(PlykitViewTest, PlykitizeConvertsEditableMeshesOnceWithUndo) {
  // A parent with a child, each with a plain mesh; and a plain mesh the editor does not know.
  PKMesh* parentSource = Cube({0, 0, 0}, "Parent");
  PKMesh* childSource = Cube({2, 0, 0}, "Child");
  SceneObject* parent = parentSource->SceneObject();
  SceneObject* child = childSource->SceneObject();
  // Removing the modelling component at once leaves the mesh filter and its mesh in place, which
  // gives two plain objects the editor still knows.
  VornEngine::Object::DestroyImmediate(parentSource);
  VornEngine::Object::DestroyImmediate(childSource);
  child->Transform()->SetParent(parent->Transform(), true);
  parent->Transform()->SetLocalScale({2, 0.5f, 3});
  // This object never gets an ExposeToEditor component, so the conversion must leave it alone
  // although it sits below a converted object.
  SceneObject* plain = SceneObject::Create("Plain");
  plain->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(parent->GetComponent<VornEngine::MeshFilter>()->SharedMesh());
  plain->Transform()->SetParent(child->Transform(), false);
  // Kept as a pointer because undo has to bring back this very mesh, not an equal copy.
  const VornEngine::Mesh* parentMesh = parent->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
  Tick();

  // The child is reached in two ways, as part of the selection and as a child of the selected
  // parent. It must still end up with a single PKMesh.
  editor->Selection()->Select(parent, {parent, child});
  Tick();
  EXPECT_TRUE(view->CanPlykitize());
  EXPECT_FALSE(view->CanUnplykitize());
  view->Plykitize();
  EXPECT_NE(parent->GetComponent<PKMesh>(), nullptr);
  EXPECT_EQ(child->GetComponents<PKMesh>().size(), 1u) << "the child is converted with its parent, once";
  EXPECT_EQ(plain->GetComponent<PKMesh>(), nullptr) << "not editable";
  EXPECT_TRUE(view->CanUnplykitize());
  EXPECT_TRUE(view->IsPlykitMeshSelected());
  EXPECT_TRUE(parent->ActiveSelf());

  // One undo step takes back the conversion of both objects, and one redo restores it.
  Undo()->Undo();
  EXPECT_EQ(parent->GetComponent<PKMesh>(), nullptr);
  EXPECT_EQ(child->GetComponent<PKMesh>(), nullptr);
  EXPECT_EQ(parent->GetComponent<VornEngine::MeshFilter>()->SharedMesh(), parentMesh);
  EXPECT_FALSE(view->CanUnplykitize());
  Undo()->Redo();
  ASSERT_NE(parent->GetComponent<PKMesh>(), nullptr);

  view->Unplykitize();
  EXPECT_EQ(parent->GetComponent<PKMesh>(), nullptr);
  EXPECT_EQ(child->GetComponent<PKMesh>(), nullptr);
  EXPECT_FALSE(view->CanUnplykitize());
  Undo()->Undo();
  EXPECT_NE(parent->GetComponent<PKMesh>(), nullptr);

  editor->Selection()->Select(nullptr, {});
  // The undo above left a step to redo, and recording something new would normally discard it. An
  // unchanged CanRedo therefore shows that converting an empty selection recorded nothing.
  const bool recorded = Undo()->CanRedo();
  view->Plykitize();
  EXPECT_EQ(Undo()->CanRedo(), recorded) << "nothing selected records nothing";
}

// The element editors' overlay objects under a mesh (edge lines, vertex dots, face centres) go only at the end of
// the frame that leaves their mode, after the selection was read again: they are not the user's meshes and never
// make an editable mesh look convertible.
TEST_F(PlykitViewTest, PlykitizeIsNotOfferedForAnEditableMeshLeftInAnElementMode) {
  PKMesh* cube = Cube();
  for (PlykitToolMode mode : {PlykitToolMode::Vertex, PlykitToolMode::Edge, PlykitToolMode::Face}) {
    SCOPED_TRACE(static_cast<int>(mode));
    tool->SetMode(mode);
    const auto face = Faces(*cube, {0});
    // The same face is turned into edges or vertices to suit the mode, so that each mode has
    // elements of its own kind selected.
    tool->SetSelection(mode == PlykitToolMode::Edge     ? face->ToEdges(false, false)
                       : mode == PlykitToolMode::Vertex ? face->ToVertices(false)
                                                        : face);
    Tick();
    // More than one mesh filter under the cube proves that the overlay objects exist. Without this
    // guard the checks below could pass with nothing there to confuse the view.
    ASSERT_GT(cube->SceneObject()->GetComponentsInChildren<VornEngine::MeshFilter>(true).size(), 1u);
    tool->SetMode(PlykitToolMode::Object);
    editor->Selection()->Select(cube->SceneObject(), {cube->SceneObject()});
    // Checked before the tick, while the overlays may still hang under the cube, and again after
    // it once deferred destruction has run.
    EXPECT_FALSE(view->CanPlykitize());
    EXPECT_TRUE(view->CanUnplykitize());
    Tick();
    EXPECT_FALSE(view->CanPlykitize());
  }
}

TEST_F(PlykitViewTest, TheModeSelectorShowsOneFaceAtATime) {
  auto* selector = view->SceneObject()->GetComponentInChildren<DaRevadi::EnumEditor>();
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(selector->Label->GetText(), "Mode:");
  // A page that cannot be found counts as not shown, so a wrong name fails where the page is
  // expected to be visible.
  const auto shown = [&](const char* name) {
    VornEngine::Transform* face = view->Transform()->Find(name);
    return face && face->SceneObject()->ActiveSelf();
  };
  EXPECT_TRUE(shown("CommandsList"));
  EXPECT_FALSE(shown("UVPage"));
  // Goes through the selector's input, which proves that the control drives the view; the loop
  // below sets the mode on the view directly.
  selector->m_input->SetValue(static_cast<int>(PlykitView::UIModes::Smooth_Groups));
  EXPECT_EQ(view->UIMode(), PlykitView::UIModes::Smooth_Groups);
  const struct {
    PlykitView::UIModes mode;
    const char* face;
  } faces[] = {{PlykitView::UIModes::Mesh_Editing, "CommandsList"},
               {PlykitView::UIModes::UV_Editing, "UVPage"},
               {PlykitView::UIModes::Materials_Editing, "MaterialPalettePage"},
               {PlykitView::UIModes::Smooth_Groups, "SmoothGroupsPage"}};
  // Each of the 4 modes is checked against all 4 pages, 16 checks in total, so a page left on from
  // the mode before is caught as well as one that does not appear.
  for (const auto& c : faces) {
    view->SetUIMode(c.mode);
    for (const auto& other : faces) EXPECT_EQ(shown(other.face), other.mode == c.mode) << c.face << " " << other.face;
  }
}

TEST_F(PlykitViewTest, AnActiveCustomToolShowsItsPanel) {
  VornEngine::Transform* panel = view->Transform()->Find("CustomToolsPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->SceneObject()->ActiveSelf());
  tool->SetCustomTool("Poly");
  // The panel appears in the same call that sets the tool, with no tick between, and holds one
  // child carrying the tool's name.
  EXPECT_TRUE(panel->SceneObject()->ActiveSelf());
  ASSERT_EQ(panel->ChildCount(), 1);
  EXPECT_EQ(panel->GetChild(0)->SceneObject()->Name(), "Poly");
  tool->SetCustomTool(std::nullopt);
  // Needed because destroyed children leave their parent at the end of the frame, not during the
  // call; the child count is 0 after that.
  Tick();
  EXPECT_FALSE(panel->SceneObject()->ActiveSelf());
  EXPECT_EQ(panel->ChildCount(), 0);
}

TEST_F(PlykitViewTest, ANewBezierShapeIsTheDefaultTube) {
  std::shared_ptr<ToolCmd> create;
  for (const auto& command : Find("Tools")->Children)
    if (command->Text == "New Bezier Shape") create = command;
  ASSERT_NE(create, nullptr);
  auto* made = create->Run().ReferenceAs<SceneObject>();
  ASSERT_NE(made, nullptr);
  auto* shape = made->GetComponent<PlykitIntegration::PKBezierShape>();
  ASSERT_NE(shape, nullptr);
  EXPECT_TRUE(shape->IsEditing());
  EXPECT_EQ(tool->CustomTool(), "Bezier Shape");
  shape->Refresh();
  // The default tube has 16 x 8 = 128 faces. With 512 vertices that makes four for each face, so
  // neighbouring faces do not share any.
  EXPECT_EQ(shape->TargetMesh()->Mesh().FaceCount(), 16 * 8);
  EXPECT_EQ(shape->TargetMesh()->Mesh().VertexCount(), 512);
  // The engine then stops with the shape still being drawn: the tool leaves custom mode while the window is torn
  // down in the same batch, and the window builds no rows into its dying tree (it did, and the shutdown never ended).
}

TEST_F(PlykitViewTest, TheUVScaleIsTheSmallestLocalScale) {
  // A plain mesh object, as imported: a mesh filter and nothing of the modelling package.
  SceneObject* source = PlykitIntegration::PKShapeGenerator::CreateShape(PlykitIntegration::PKShapeType::Cube);
  SceneObject* plain = SceneObject::Create("Imported");
  plain->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(source->GetComponent<VornEngine::MeshFilter>()->SharedMesh());
  // Makes the object known to the editor; without this component the conversion would pass it
  // over.
  plain->AddComponent<QvCommon::ExposeToEditor>();
  plain->Transform()->SetLocalScale({2, 0.5f, 3});
  editor->Selection()->Select(plain, {plain});
  view->Plykitize();
  const PKMesh* mesh = plain->GetComponent<PKMesh>();
  ASSERT_NE(mesh, nullptr);
  ASSERT_NE(mesh->PlykitMesh(), nullptr);
  for (const auto& face : mesh->PlykitMesh()->Mesh().Faces()) {
    // The local scale is (2, 0.5, 3), whose smallest part is 0.5. That one value is expected on
    // both UV axes of each face, so the texture is not stretched by the uneven scale.
    EXPECT_FLOAT_EQ(face->Uv().scale.x, 0.5f);
    EXPECT_FLOAT_EQ(face->Uv().scale.y, 0.5f);
  }
  EXPECT_TRUE(plain->ActiveSelf());
}

// The window reads from the top: the face selector is a fingertip row along the window's top edge, the commands fill
// the rest below it with rows as high (both sat at their own sizes in the window's middle, the drop-down over the
// list's rows).
TEST_F(PlykitViewTest, TheFaceSelectorRunsAlongTheTopAndTheCommandsFillTheWindowBelowIt) {
  const auto box = Tavrin::Testing::UiBoxOf;
  const auto window = box(*view);
  auto* selector = view->SceneObject()->GetComponentInChildren<DaRevadi::EnumEditor>();
  ASSERT_NE(selector, nullptr);
  const auto row = box(*selector);
  // Boxes are measured with y pointing up: top is the larger value, and a height is top minus
  // bottom.
  EXPECT_FLOAT_EQ(row.top, window.top) << "at the top";
  EXPECT_FLOAT_EQ(row.left, window.left);
  EXPECT_FLOAT_EQ(row.right, window.right);
  EXPECT_GE(row.top - row.bottom, 36.0f);
  const auto list = box(*Tree());
  // The small allowance absorbs float rounding in the layout; the list may touch the selector but
  // not reach over it.
  EXPECT_LE(list.top, row.bottom + 0.01f) << "below the selector";
  EXPECT_FLOAT_EQ(list.bottom, window.bottom);
  UIControls::VirtualizingItemContainer* first = Tree()->GetItemContainer(Reflection::Value(view->Commands().front()));
  ASSERT_NE(first, nullptr);
  const auto command = box(*first);
  EXPECT_GE(command.top - command.bottom, 36.0f);
}

// The UV face reads from the top as the commands do: its page fills the window below the selector, and every row it
// shows (the mode row, the auto panel's nine editors and four buttons) is a fingertip high, across the page, below the
// row before it, each caption whole, the page scrolling once they outgrow the window. Built at no size, the page piled its rows in the window's middle.
TEST_F(PlykitViewTest, TheUVPageStacksFingertipRowsFromTheTopOfTheWindowBelowTheSelector) {
  using Box = Tavrin::Testing::UiBox;
  const auto boxOf = Tavrin::Testing::UiBoxOf;
  auto* page = view->SceneObject()->GetComponentInChildren<PlykitIntegration::UVEditor>(true);
  ASSERT_NE(page, nullptr);
  view->SetUIMode(PlykitView::UIModes::UV_Editing);
  // The panels a selection of automatic UVs shows.
  page->m_uvNoSelectedFacesPanel->SetActive(false);
  page->m_uvModePanel->SetActive(true);
  page->m_uvAutoEditorPanel->SetActive(true);
  Tick();
  Tick();
  const Box window = boxOf(*view);
  const Box selector = boxOf(*view->SceneObject()->GetComponentInChildren<DaRevadi::EnumEditor>());
  const Box pageBox = boxOf(*page);
  EXPECT_FLOAT_EQ(pageBox.top, selector.bottom) << "the page starts below the selector";
  EXPECT_FLOAT_EQ(pageBox.bottom, window.bottom);
  EXPECT_FLOAT_EQ(pageBox.left, window.left);
  EXPECT_FLOAT_EQ(pageBox.right, window.right);

  auto* scroll = page->GetComponent<VornEngine::UI::ScrollRect>();
  ASSERT_NE(scroll, nullptr) << "the page scrolls: its rows outgrow a short window";
  const Box content = boxOf(*scroll->Content());
  std::vector<VornEngine::Transform*> rows{page->m_uvModePanel->Transform()};
  VornEngine::Transform* autoRows = page->m_uvAutoEditorPanel->Transform();
  for (int i = 0; i < autoRows->ChildCount(); ++i) rows.push_back(autoRows->GetChild(i));
  // The mode row, nine editors and four buttons make 1 + 9 + 4 = 14 rows. The count guards the
  // loop below, which would pass with rows missing.
  ASSERT_EQ(rows.size(), 14u);
  // Holds the bottom of the row before, starting from the top of the page. A row whose top is
  // higher than this overlaps its predecessor, while a gap between rows is allowed.
  float above = pageBox.top;
  for (VornEngine::Transform* row : rows) {
    SCOPED_TRACE(row->SceneObject()->Name());
    const Box box = boxOf(*row);
    EXPECT_GE(box.top - box.bottom, 36.0f - 0.01f);
    EXPECT_LE(box.top, above + 0.01f) << "below the row before it";
    EXPECT_FLOAT_EQ(box.left, content.left);
    EXPECT_FLOAT_EQ(box.right, content.right);
    above = box.bottom;
  }
  // After the loop this is the bottom of the last row, which has to lie within the scrolled
  // content or it could not be scrolled into view.
  EXPECT_GE(above, content.bottom - 0.01f) << "every row inside the content the page scrolls";
  for (auto* button : page->SceneObject()->GetComponentsInChildren<VornEngine::UI::Button>(true)) {
    SCOPED_TRACE(button->SceneObject()->Name());
    auto* caption = button->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true);
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->GetText().empty());
    const Box box = boxOf(*button);
    EXPECT_GE(box.top - box.bottom, 36.0f - 0.01f);
    // The width the text asks for has to fit into its own box, or the caption would be cut off or
    // wrapped.
    EXPECT_LE(caption->PreferredWidth(), boxOf(*caption).Width()) << caption->GetText();
  }
  // A selection of automatic UVs offers only the way to manual ones, which takes the right half whole.
  page->m_convertToAutoUVsButton->SceneObject()->SetActive(false);
  Tick();
  // With the other button hidden, the remaining one must start at the middle of the row: in a row
  // from 0 to 300 it would span 150 to 300.
  const Box mode = boxOf(*page->m_uvModePanel->Transform());
  const Box toManual = boxOf(*page->m_convertToManualUVsButton);
  EXPECT_NEAR(toManual.left, (mode.left + mode.right) / 2, 0.01f) << "no gap beside the mode text";
  EXPECT_NEAR(toManual.right, mode.right, 0.01f);
}

// A window is made from its template by copying it: every page's copy keeps its scene data, pointing into the copy.
// The UV, palette and smoothing pages could not be copied and came out empty, so in a window nothing on them was
// labelled, bound or hidden (the UV page showed every panel at once).
TEST_F(PlykitViewTest, AWindowCopiedFromItsTemplateKeepsEveryPagesSceneData) {
  SceneObject* content = SceneObject::CreateTemplate("PlykitWindow");
  PlykitViewBuilder::Build(content->AddComponent<VornEngine::UI::RectTransform>());
  // The page components are read from this copy, while the template stays alive beside it. A
  // reference that was not moved over would still point to a living object, so being non-null
  // proves too little.
  SceneObject* copy = VornEngine::Object::Instantiate(content);
  Tick();
  // True when the part exists and lies under the copy. A reference that was lost and one that
  // still leads into the template both fail.
  const auto inCopy = [copy](const VornEngine::Component* part) {
    return part && part->Transform()->IsChildOf(copy->Transform());
  };
  auto* uv = copy->GetComponentInChildren<PlykitIntegration::UVEditor>(true);
  ASSERT_NE(uv, nullptr);
  EXPECT_TRUE(inCopy(uv->m_modeText.Get()));
  EXPECT_TRUE(inCopy(uv->m_convertToAutoUVsButton.Get()));
  ASSERT_TRUE(uv->m_uvModePanel && uv->m_uvNoSelectedFacesPanel);
  EXPECT_TRUE(inCopy(uv->m_uvNoSelectedFacesPanel->Transform()));
  auto* autoPanel = copy->GetComponentInChildren<PlykitIntegration::UVAutoEditorPanel>(true);
  ASSERT_NE(autoPanel, nullptr);
  EXPECT_TRUE(inCopy(autoPanel->m_fillModeEditor.Get()));
  EXPECT_TRUE(inCopy(autoPanel->m_resetUVs.Get()));
  auto* smooth = copy->GetComponentInChildren<SmoothGroupsEditor>(true);
  ASSERT_NE(smooth, nullptr);
  EXPECT_TRUE(inCopy(smooth->m_normalsScaleEditor.Get()));
  EXPECT_TRUE(inCopy(smooth->m_groupPrefab.Get()));
  ASSERT_NE(smooth->m_contentPanel.Get(), nullptr);
  EXPECT_TRUE(inCopy(smooth->m_contentPanel.Get()));
  auto* palette = copy->GetComponentInChildren<MaterialPaletteEditor>(true);
  ASSERT_NE(palette, nullptr);
  EXPECT_TRUE(inCopy(palette->TreeView()));
  EXPECT_TRUE(inCopy(palette->CreateMaterialButton()));
  EXPECT_TRUE(inCopy(palette->m_texturePicker.Get()));

  // Shown, the copied UV page works on the copy's own panels: nothing is selected, so only the hint shows.
  copy->GetComponentInChildren<PlykitView>(true)->SetUIMode(PlykitView::UIModes::UV_Editing);
  Tick();
  // Beyond holding the right references, the copy has to act on them: its own hint panel is on and
  // its mode panel off.
  EXPECT_TRUE(uv->m_uvNoSelectedFacesPanel->ActiveSelf());
  EXPECT_FALSE(uv->m_uvModePanel->ActiveSelf());
}

TEST_F(PlykitViewTest, TheSceneWindowsToolbarKeepsItsTogglesSizeInTheTopLeftCorner) {
  auto* bar = window->SceneObject()->GetComponentInChildren<PlykitToolbar>();
  ASSERT_NE(bar, nullptr);
  auto* rect = bar->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  // Both anchors at (0, 1) pin the bar to the top left corner and keep it from stretching with the
  // window.
  EXPECT_EQ(rect->AnchorMin(), VornEngine::Vector2(0, 1));
  EXPECT_EQ(rect->AnchorMax(), VornEngine::Vector2(0, 1));
  const int toggles = rect->ChildCount();
  ASSERT_GT(toggles, 0);
  // The width is the number of toggles times the toggle size, which leaves no room for padding or
  // spacing, and the height is a single toggle.
  EXPECT_FLOAT_EQ(rect->Rect().width, toggles * PlykitToolbarTemplate::kToggleSize);
  EXPECT_FLOAT_EQ(rect->Rect().height, PlykitToolbarTemplate::kToggleSize);
}

TEST_F(PlykitViewTest, SceneWindowsGetAToolbarAlsoWhenCreatedLater) {
  EXPECT_NE(window->SceneObject()->GetComponentInChildren<PlykitToolbar>(), nullptr);
  SceneObject* later = SceneObject::Create("Scene 2");
  later->AddComponent<VornEngine::UI::RectTransform>();
  // The window is put into the manager's list before the event is raised, so a handler that reads
  // the list finds it there.
  windowManager.sceneWindows.push_back(later->Transform());
  windowManager.WindowCreated().Raise(later->Transform());
  EXPECT_NE(later->GetComponentInChildren<PlykitToolbar>(), nullptr);
  // The event alone must remove the toolbar. The window's object itself stays alive here, so the
  // bar cannot simply have gone with it, and the tick completes its destruction.
  windowManager.WindowDestroyed().Raise(later->Transform());
  Tick();
  EXPECT_EQ(later->GetComponentInChildren<PlykitToolbar>(), nullptr);

  tool->SetMode(PlykitToolMode::Face);
  // Destroying the view ends its work on shared state: the tool falls back from face to object
  // mode, and the scene window that existed from the start loses its toolbar too.
  VornEngine::Object::Destroy(view->SceneObject());
  Tick();
  EXPECT_EQ(tool->Mode(), PlykitToolMode::Object);
  EXPECT_EQ(window->SceneObject()->GetComponentInChildren<PlykitToolbar>(), nullptr);
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
