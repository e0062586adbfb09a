/*
 * Tests the terrain, animation and modelling example scenes: their window layout, their menu
 * commands, and the objects those commands make. Layout checks walk the window manager's tree of
 * splits and leaves, while command checks call the menu component directly and read the result
 * from the scene, the selection or the modelling tool. The modelling fixture runs each command on
 * a new cube, so results can be compared with a plain cube in local space. Further tests load a
 * menu without its tool and expect a logged error and no object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/terrain/Terrain.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "animation/RuntimeAnimation.h"
#include "animation/RuntimeAnimationClip.h"
#include "samples/editor_examples/AnimationEditorExampleMenu.h"
#include "samples/editor_examples/PlykitExampleMenu.h"
#include "samples/editor_examples/TerrainEditorExampleMenu.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/base/MeshSelection.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "modelling_tool/base/PlykitToolMode.h"
#include "modelling_tool/ui/PlykitToolbar.h"
#include "modelling_tool/ui/PlykitToolbarTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "samples/editor_examples/tests/SceneWindows.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/MainMenuButton.h"
#include "ui_controls/RegionSplitType.h"
#include "ui_controls/Menu.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::UIControls::LayoutInfo;
using VornEngine::Vector3;

// Gathers the item paths from each main menu button labelled "Example", in menu order. Callers
// compare the whole list, so a missing, extra, doubled or reordered command fails the test.
std::vector<std::string> ToolExampleCommands() {
  std::vector<std::string> commands;
  for (auto* button : VornEngine::FindAll<Arbelt::UIControls::MainMenuButton>())
    if (button->Text() == "Example")
      for (const auto& item : button->Menu()->Items()) commands.push_back(item->Path);
  return commands;
}

// The window manager names a window's object after its type, lower-cased.
bool IsWindowLeaf(const LayoutInfo& leaf, const std::string& objectName) {
  // The order of the tests matters: Content is checked before it is followed, so an empty leaf
  // gives false and not a null access.
  return !leaf.IsSplit() && leaf.Content && leaf.Content->SceneObject()->Name() == objectName;
}

// Recognises the scene window by its component and window type, not by its object name. A leaf
// without content, with other content or with a visible header gives false.
bool IsHeaderlessSceneLeaf(const LayoutInfo& leaf) {
  auto* window = leaf.Content ? leaf.Content->SceneObject()->GetComponent<Arbelt::QvCommon::RuntimeWindow>() : nullptr;
  return window && window->WindowType() == Arbelt::QvCommon::RuntimeWindowType::Scene && !leaf.IsHeaderVisible;
}

class ToolExampleTest : public ExampleMenuTest {
 protected:
  // The plain base without a project and without any tool, holding only the menu.
  template <class Menu>
  Menu& LoadMenuWithoutTools(const std::string& sceneName) {
    // The scene is registered under the caller's name with a builder that adds Menu to the bare
    // base. The builder runs when LoadSample loads that name, so registration has to come first.
    VornEngine::SceneManager::Register(sceneName, [] {
      EditorExampleOptions options;
      options.studio.OpenDefaultProject = false;
      BuildEditorExampleScene(options).AddComponent<Menu>();
    });
    LoadSample(sceneName);
    Advance(3);
    // Starting without a project logs this warning. It is taken here so that callers deal with the
    // messages of their own commands.
    TakeLog(VornEngine::LogType::Warning, "starts with no project open");
    // Returns a reference into the loaded scene, so it is valid only while that scene and its menu
    // object live.
    return *VornEngine::FindFirst<Menu>();
  }
};

TEST_F(ToolExampleTest, TheTerrainExamplePutsTheTerrainEditorBesideAHeaderlessSceneWithTheMenuAndNoFooterOrTools) {
  Start("Arbelt.DaRevadi.Examples.Scene80");
  auto* manager = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  ASSERT_NE(manager, nullptr);
  auto layout = manager->GetLayout();
  ASSERT_NE(layout, nullptr);
  ASSERT_TRUE(layout->IsSplit());
  EXPECT_FALSE(layout->IsVertical);
  EXPECT_FLOAT_EQ(layout->Ratio, 0.25f);
  EXPECT_TRUE(IsWindowLeaf(*layout->Child0, "terraineditor"));
  EXPECT_TRUE(IsHeaderlessSceneLeaf(*layout->Child1));
  bool isDialog = false;
  // The call needs somewhere to write its dialog flag; the test makes no use of the value.
  auto tools = manager->GetWindowDescriptor(Arbelt::DaRevadi::BuiltInWindowNames::ToolsPanel, isDialog);
  // Holds in both acceptable cases: there is no descriptor for the tools panel, or there is one
  // whose content prefab is empty.
  EXPECT_FALSE(tools && tools->ContentPrefab.Get()) << "no tools panel";
  auto* appearance = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvEAppearance>();
  ASSERT_NE(appearance, nullptr);
  EXPECT_TRUE(appearance->IsMainMenuActive());
  EXPECT_FALSE(appearance->IsFooterActive());
  EXPECT_TRUE(appearance->IsUIBackgroundActive());
  EXPECT_FALSE(Arbelt::QvCommon::RenderPipelineInfo::UseForegroundLayerForUI);
  EXPECT_EQ(ToolExampleCommands(), (std::vector<std::string>{"Create Terrain", "Import Texture"}));
}

TEST_F(ToolExampleTest, CreateTerrainMakesASelectedTerrainAndImportTextureOpensTheImportWindow) {
  Start("Arbelt.DaRevadi.Examples.Scene80");
  auto* menu = VornEngine::FindFirst<TerrainEditorExampleMenu>();
  ASSERT_NE(menu, nullptr);
  menu->CreateTerrain();
  Advance(1);
  auto terrains = VornEngine::FindAll<VornEngine::Terrain>();
  ASSERT_EQ(terrains.size(), 1u);
  // Creating the terrain must also select it, so the active object is compared with the terrain's
  // own scene object.
  EXPECT_EQ(Editor().Selection()->ActiveGameObject(), terrains.front()->SceneObject());

  auto* manager = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  // Counted beforehand so that the test measures the change: with 0 windows open it expects 1,
  // with 1 it expects 2.
  const int before = static_cast<int>(manager->GetWindows(Arbelt::DaRevadi::BuiltInWindowNames::ImportFile).size());
  menu->ImportTexture();
  Advance(2);
  EXPECT_EQ(static_cast<int>(manager->GetWindows(Arbelt::DaRevadi::BuiltInWindowNames::ImportFile).size()), before + 1);
}

TEST_F(ToolExampleTest, CreateTerrainWithoutTheTerrainToolsSaysSoAndMakesNothing) {
  // The returned menu is used at once. Its command must cope with the missing terrain service by
  // logging, and the check below shows that no half-made terrain is left.
  LoadMenuWithoutTools<TerrainEditorExampleMenu>("Tests.TerrainMenuWithoutTools").CreateTerrain();
  TakeLog(VornEngine::LogType::Error, "no terrain initializer");
  EXPECT_TRUE(VornEngine::FindAll<VornEngine::Terrain>().empty());
}

TEST_F(ToolExampleTest, TheAnimationExampleMakesACubeThatRisesThreeUnitsHalfASecondIn) {
  Start("Arbelt.DaRevadi.Examples.Scene90");
  auto layout = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>()->GetLayout();
  // Both conditions stand in one fatal assertion because the lines below follow the layout and its
  // children without checking again.
  ASSERT_TRUE(layout && layout->IsSplit());
  EXPECT_TRUE(layout->IsVertical);
  EXPECT_FLOAT_EQ(layout->Ratio, 0.75f);
  // The tree has two levels: the root divides the upper part from the animation leaf, and its
  // first child divides the inspector from the scene. The children of Child0 can be read only once
  // it is known to be a split.
  ASSERT_TRUE(layout->Child0->IsSplit());
  EXPECT_FLOAT_EQ(layout->Child0->Ratio, 0.25f);
  EXPECT_TRUE(IsWindowLeaf(*layout->Child0->Child0, "inspector"));
  EXPECT_TRUE(IsHeaderlessSceneLeaf(*layout->Child0->Child1));
  // The animation window's content is not registered by the shell yet: the leaf stands empty until it is.
  EXPECT_FALSE(layout->Child1->IsSplit());
  EXPECT_EQ(ToolExampleCommands(), std::vector<std::string>{"Create Runtime Animation"});

  VornEngine::FindFirst<AnimationEditorExampleMenu>()->CreateRuntimeAnimation();
  auto* animation = VornEngine::FindFirst<Arbelt::QvCommon::RuntimeAnimation>();
  ASSERT_NE(animation, nullptr);
  VornEngine::SceneObject* cube = animation->SceneObject();
  EXPECT_EQ(Editor().Selection()->ActiveGameObject(), cube);
  ASSERT_EQ(animation->ClipsCount(), 1);
  auto& properties = animation->Clips().front()->Properties();
  // The clip animates one property, the position, whose three children hold one curve each for x,
  // y and z.
  ASSERT_EQ(properties.size(), 1u);
  EXPECT_NE(properties.front()->ComponentType(), nullptr);
  ASSERT_TRUE(properties.front()->HasChildren());
  ASSERT_EQ(properties.front()->Children->size(), 3u);
  // Read before playback starts, since playing moves the cube and the keys are relative to where
  // it stood.
  const Vector3 start = cube->Transform()->LocalPosition();
  // Just the y axis rises. From a start y of 0 its keys hold 0, kRise and 0, while x and z repeat
  // their start value in all three keys.
  const float rises[] = {0, AnimationEditorExampleMenu::kRise, 0};
  const float at[] = {start.x, start.y, start.z};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const auto& keys = (*properties.front()->Children)[axis]->Curve->keys();
    // Fatal, because keys[0] to keys[2] are read next; a shorter curve would be read past its end.
    ASSERT_EQ(keys.size(), 3u) << axis;
    EXPECT_FLOAT_EQ(keys[0].value, at[axis]);
    EXPECT_FLOAT_EQ(keys[1].value, at[axis] + (axis == 1 ? rises[1] : 0.0f));
    EXPECT_FLOAT_EQ(keys[1].time, 0.5f);
    EXPECT_FLOAT_EQ(keys[2].value, at[axis]);
  }

  animation->SetIsPlaying(true);
  // One step of half a second lands on the middle key's time, so the cube should be at the full
  // rise. The other half of the curve would bring it back down.
  Tick(0.5f);
  EXPECT_NEAR(cube->Transform()->LocalPosition().y, start.y + AnimationEditorExampleMenu::kRise, 1e-3f);
  EXPECT_NEAR(cube->Transform()->LocalPosition().x, start.x, 1e-3f);
}

using Arbelt::DeDudaziv::IPlykitTool;
using Arbelt::DeDudaziv::PlykitToolMode;
using Arbelt::PlykitIntegration::PKMesh;

// Holds the started modelling scene with its menu and tool, plus helpers that run a command and
// read the geometry of the cube it made.
class PlykitExampleTest : public ToolExampleTest {
 protected:
  // The base is set up first because Start relies on it. A fatal assertion here keeps the test
  // body from running, so tests may use menu and tool without a null check.
  void SetUp() override {
    ToolExampleTest::SetUp();
    Start("Arbelt.DaRevadi.Examples.Scene70");
    menu = VornEngine::FindFirst<PlykitExampleMenu>();
    tool = Arbelt::QvCommon::IOC::Resolve<IPlykitTool>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(tool, nullptr);
  }

  // Runs the command and returns the one cube it made, checked to stand 3 from the origin without a collider.
  // A function, not a member-function pointer: the sanitized build misread such pointers held in case tables.
  using Command = std::function<void(PlykitExampleMenu&)>;
  // Counts the meshes before and after the command, so cubes left by earlier calls do no harm:
  // with 2 present it expects 3. The new cube is taken from the end of the list, which relies on
  // FindAll listing the latest last. Returns null when the count is wrong, as a function with a
  // return value cannot use a fatal assertion; callers must check for it.
  PKMesh* RunOnNewCube(const Command& command) {
    const std::size_t before = VornEngine::FindAll<PKMesh>().size();
    command(*menu);
    const std::vector<PKMesh*> meshes = VornEngine::FindAll<PKMesh>();
    EXPECT_EQ(meshes.size(), before + 1);
    if (meshes.size() != before + 1) return nullptr;
    PKMesh* cube = meshes.back();
    // Compares the distance from the origin and not the position, so the cube may stand in any
    // direction the camera faces.
    EXPECT_NEAR(cube->Transform()->Position().Magnitude(), 3.0f, 1e-4f);
    EXPECT_EQ(cube->SceneObject()->GetComponent<VornEngine::Collider>(), nullptr);
    EXPECT_NE(cube->SceneObject()->GetComponent<Arbelt::QvCommon::ExposeToEditor>(), nullptr);
    return cube;
  }

  // Face 1's corners, in the cube's space.
  static std::vector<Vector3> FaceCorners(PKMesh& cube) {
    // Works in local space, so cubes standing at different places can be compared corner by
    // corner. The cube needs at least two faces.
    const std::vector<Vector3> positions = cube.Positions();
    const auto faces = cube.Faces();
    std::vector<Vector3> corners;
    // Keeps the order of the face's index list, which makes entry i of one cube correspond to
    // entry i of another. A corner that the list names twice appears twice.
    for (int index : faces[1].Indexes) corners.push_back(positions[static_cast<std::size_t>(index)]);
    return corners;
  }

  // Averages the entries: (0,0,0), (2,0,0), (2,2,0) and (0,2,0) give (1,1,0). An entry listed
  // twice weighs twice, and the list must not be empty because its size is the divisor.
  static Vector3 Centre(const std::vector<Vector3>& corners) {
    Vector3 sum = Vector3::zero;
    for (const Vector3& corner : corners) sum = sum + corner;
    return sum / static_cast<float>(corners.size());
  }

  // Both pointers are borrowed: the menu belongs to the scene and the tool to the service
  // container. They are set in SetUp.
  PlykitExampleMenu* menu = nullptr;
  IPlykitTool* tool = nullptr;
};

TEST_F(PlykitExampleTest, TheLayoutPutsTheModellingWindowBesideTheSceneAndTheMenuListsTheCommands) {
  auto layout = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>()->GetLayout();
  ASSERT_TRUE(layout && layout->IsSplit());
  EXPECT_FLOAT_EQ(layout->Ratio, 0.25f);
  EXPECT_TRUE(IsWindowLeaf(*layout->Child0, "plykit"));
  EXPECT_TRUE(IsHeaderlessSceneLeaf(*layout->Child1));
  EXPECT_EQ(ToolExampleCommands(),
            (std::vector<std::string>{"Create And Plykitize Object", "Select Face", "Select Edge", "Select Vertex",
                                      "Extrude Face", "Move Face", "Rotate Face", "Scale Face", "Apply Material"}));
}

TEST_F(PlykitExampleTest, TheSelectionCommandsSelectOneElementInTheirMode) {
  struct Case {
    Command command;
    PlykitToolMode mode;
  };
  // Each row creates its own cube, so the commands do not build on each other's selection. The
  // selected object must be that new cube and not one left by an earlier row.
  for (const Case& row : {Case{&PlykitExampleMenu::SelectFace, PlykitToolMode::Face},
                          Case{&PlykitExampleMenu::SelectEdge, PlykitToolMode::Edge},
                          Case{&PlykitExampleMenu::SelectVertex, PlykitToolMode::Vertex}}) {
    SCOPED_TRACE(static_cast<int>(row.mode));
    PKMesh* cube = RunOnNewCube(row.command);
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(tool->Mode(), row.mode);
    ASSERT_TRUE(tool->HasSelection());
    const auto selection = tool->CurrentSelection();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->GetSelectedObjects(), std::vector<VornEngine::SceneObject*>{cube->SceneObject()});
  }
  // The loop ended with the vertex command, so the current selection belongs to the newest cube,
  // and it must hold the single index 5.
  EXPECT_EQ(tool->CurrentSelection()->GetIndicesDynamic(*VornEngine::FindAll<PKMesh>().back()), std::vector<int>{5});
  // Plain creation has no selection to compare; it is run for the checks on count, distance and
  // components inside RunOnNewCube.
  EXPECT_NO_FATAL_FAILURE(RunOnNewCube(&PlykitExampleMenu::CreateAndPlykitizeObject));
}

TEST_F(PlykitExampleTest, ExtrudeAddsTheFacesOfOneExtrudedFace) {
  const std::size_t cubeFaces = 6;
  PKMesh* cube = RunOnNewCube(&PlykitExampleMenu::ExtrudeFace);
  ASSERT_NE(cube, nullptr);
  // A four-sided face pushed outwards keeps its own face and gains one wall for each of its four
  // edges: 6 + 4 = 10.
  EXPECT_EQ(cube->Faces().size(), cubeFaces + 4);
}

TEST_F(PlykitExampleTest, MoveTurnAndScaleChangeFaceOneAsTheElementEditorDoes) {
  PKMesh* plain = RunOnNewCube(&PlykitExampleMenu::CreateAndPlykitizeObject);
  ASSERT_NE(plain, nullptr);
  // An unedited cube supplies the starting corners. This works because each command edits a fresh
  // cube of the same shape, so every expected position follows from these corners.
  const std::vector<Vector3> start = FaceCorners(*plain);
  const Vector3 centre = Centre(start);

  // The move adds one unit on each axis: a corner at (0.5, 0.5, 0.5) must arrive at (1.5, 1.5,
  // 1.5).
  PKMesh* moved = RunOnNewCube(&PlykitExampleMenu::MoveFace);
  ASSERT_NE(moved, nullptr);
  const std::vector<Vector3> movedCorners = FaceCorners(*moved);
  for (std::size_t i = 0; i < start.size(); ++i)
    EXPECT_LT((movedCorners[i] - (start[i] + Vector3::one)).Magnitude(), 1e-4f) << i;

  PKMesh* turned = RunOnNewCube(&PlykitExampleMenu::RotateFace);
  ASSERT_NE(turned, nullptr);
  const std::vector<Vector3> turnedCorners = FaceCorners(*turned);
  // The turn is about the face's own centre and not the cube's origin. Each corner is taken
  // relative to the centre, turned by 45 degrees about the up axis and put back.
  const VornEngine::Quaternion turn = VornEngine::Quaternion::AngleAxis(45, Vector3::up);
  for (std::size_t i = 0; i < start.size(); ++i)
    EXPECT_LT((turnedCorners[i] - (centre + turn * (start[i] - centre))).Magnitude(), 1e-4f) << i;

  // Scaling also works from the face's centre: a corner 0.5 away from it on an axis must end 1.0
  // away, while the centre stays put.
  PKMesh* scaled = RunOnNewCube(&PlykitExampleMenu::ScaleFace);
  ASSERT_NE(scaled, nullptr);
  const std::vector<Vector3> scaledCorners = FaceCorners(*scaled);
  for (std::size_t i = 0; i < start.size(); ++i)
    EXPECT_LT((scaledCorners[i] - (centre + (start[i] - centre) * 2.0f)).Magnitude(), 1e-4f) << i;
}

TEST_F(PlykitExampleTest, ApplyMaterialPaintsFaceOneRed) {
  PKMesh* cube = RunOnNewCube(&PlykitExampleMenu::ApplyMaterial);
  ASSERT_NE(cube, nullptr);
  const auto faces = cube->Faces();
  // A face refers to its material through its submesh index, which is a position in the renderer's
  // material list. The index is checked against the list's size before it is used.
  const int submesh = faces[1].SubmeshIndex;
  const auto materials = cube->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SharedMaterials();
  ASSERT_LT(static_cast<std::size_t>(submesh), materials.size());
  ASSERT_NE(materials[static_cast<std::size_t>(submesh)], nullptr);
  EXPECT_EQ(materials[static_cast<std::size_t>(submesh)]->Color(), VornEngine::Color::red);
  // If face 0 shared the submesh it would turn red as well, so the painted face needs a submesh of
  // its own.
  EXPECT_NE(faces[0].SubmeshIndex, submesh) << "only the selected face";
}

// A click on a new cube's face in face mode, off the handle's arrows at the cube's centre, selects that face, with
// the mouse as with a finger.
TEST_F(PlykitExampleTest, AClickOnAFaceInFaceModeSelectsIt) {
  for (const Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
    SCOPED_TRACE(pointer == Pointer::Mouse ? "mouse" : "touch");
    // The second pass would otherwise begin in the face mode left by the first, with its
    // selection. Object mode gives both pointers the same start.
    tool->SetMode(PlykitToolMode::Object);
    auto* shape = tool->CreateNewShapeAndRecord(Arbelt::PlykitIntegration::PKShapeType::Cube);
    ASSERT_NE(shape, nullptr);
    PKMesh* mesh = shape->SceneObject()->GetComponent<PKMesh>();
    ASSERT_NE(mesh, nullptr);
    tool->SetMode(PlykitToolMode::Face);
    Advance(3);
    const auto before = tool->CurrentSelection();
    // Having no selection object at all is as good as an empty one. What matters is that no face
    // of this mesh is selected yet, so the click alone accounts for the result.
    ASSERT_TRUE(!before || before->GetFacesDynamic(*mesh).empty());
    const std::vector<Arbelt::QvCommon::RuntimeWindow*> scenes = OpenSceneWindows();
    ASSERT_FALSE(scenes.empty());
    VornEngine::Camera* camera = scenes.front()->Camera();
    ASSERT_NE(camera, nullptr);
    VornEngine::Transform* cube = shape->SceneObject()->Transform();
    VornEngine::Transform* eye = camera->Transform();
    // Just inside the corner of the face nearest the camera, well away from the handle at the centre.
    const Vector3 onFace = cube->Position() - eye->Forward() * 0.5f + (eye->Right() - eye->Up()) * 0.35f;
    // Turns the chosen world point into screen coordinates for the pointer; the depth in z is not
    // needed for a click and is dropped below.
    const Vector3 at = camera->WorldToScreenPoint(onFace);
    // Press and release happen at the same spot, which makes this a click and not a drag. The
    // frames after it let the tool act on the release.
    PressPointer({at.x, at.y}, pointer);
    ReleasePointer(pointer);
    Advance(2);
    ASSERT_TRUE(tool->HasSelection());
    const auto after = tool->CurrentSelection();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetSelectedMeshes(), std::vector<PKMesh*>{mesh});
    // Exactly one face, so a click that picked the whole cube or the face behind it as well would
    // fail.
    EXPECT_EQ(after->GetFacesDynamic(*mesh).size(), 1u);
  }
}

TEST_F(ToolExampleTest, TheModellingOverlayLiesStretchedOverEverySceneWindowsView) {
  Start("Arbelt.DaRevadi.Examples.Scene71");
  auto* manager = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  // Opens a second scene window, since with one window the test could not tell an overlay per
  // window from a single overlay.
  manager->CreateWindow(Arbelt::DaRevadi::BuiltInWindowNames::Scene, true, Arbelt::UIControls::RegionSplitType::None,
                        0.3f, nullptr);
  Advance(2);
  const std::vector<VornEngine::Transform*> windows = manager->GetWindows(Arbelt::DaRevadi::BuiltInWindowNames::Scene);
  ASSERT_EQ(windows.size(), 2u);
  for (VornEngine::Transform* content : windows) {
    auto* window = content->SceneObject()->GetComponent<Arbelt::QvCommon::RuntimeWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->ViewRoot(), nullptr);
    int layers = 0;
    for (int i = 0; i < window->ViewRoot()->ChildCount(); ++i) {
      // The cast is unchecked, so it relies on each child of a view root having a RectTransform,
      // as user interface objects do.
      auto* child = static_cast<VornEngine::UI::RectTransform*>(window->ViewRoot()->GetChild(i));
      // Searching backwards from position 0 can match only at the start, so this tests for a
      // prefix. "PlykitTools(Clone)" passes, while a name that has the word further on is skipped.
      if (child->SceneObject()->Name().rfind("PlykitTools", 0) != 0) continue;
      ++layers;
      // Anchors at (0, 0) and (1, 1) tie the layer to opposite corners of its parent, so it
      // follows the view when the window is resized.
      EXPECT_EQ(child->AnchorMin(), VornEngine::Vector2(0, 0));
      EXPECT_EQ(child->AnchorMax(), VornEngine::Vector2(1, 1));
      // The toolbar keeps its own size in the corner: it must not spread its toggles over the view.
      auto* toolbar = child->SceneObject()->GetComponentInChildren<Arbelt::DeDudaziv::PlykitToolbar>(true);
      ASSERT_NE(toolbar, nullptr);
      auto* bar = toolbar->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
      constexpr float kToggle = Arbelt::DeDudaziv::PlykitToolbarTemplate::kToggleSize;
      EXPECT_FLOAT_EQ(bar->Rect().height, kToggle);
      // The bar is one toggle high and six wide: with a toggle size of 40 it would measure 240 by
      // 40.
      EXPECT_FLOAT_EQ(bar->Rect().width, 6 * kToggle);
    }
    // Counted for each window, so both a window without the overlay and one that received it twice
    // are noticed.
    EXPECT_EQ(layers, 1);
  }
}

TEST_F(ToolExampleTest, TheModellingCommandsWithoutTheToolSaySoAndMakeNothing) {
  auto* menu = &LoadMenuWithoutTools<PlykitExampleMenu>("Tests.PlykitMenuWithoutTool");
  menu->CreateAndPlykitizeObject();
  // The message opens with the command's own name. Taking it before the next command runs ties
  // each error to the call that caused it.
  TakeLog(VornEngine::LogType::Error, "Create And Plykitize Object: the modelling tool is not registered");
  menu->ExtrudeFace();
  TakeLog(VornEngine::LogType::Error, "Extrude Face: the modelling tool is not registered");
  EXPECT_TRUE(VornEngine::FindAll<PKMesh>().empty());
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
