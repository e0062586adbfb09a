/*
 * Follows a PlykitTool from start-up to destruction: what it registers in the IOC container, which
 * editor events it answers, and how its mode, selection and undo steps respond. The base fixture
 * has already built the editor, created the tool and ticked once when a test body begins, so a
 * test drives the tool directly or raises a service's event by hand and checks the effect. Derived
 * fixtures change what the tool finds as it starts, such as a settings component or a window
 * manager, by acting before or within the base SetUp. Move->EnableUndo often serves as the probe:
 * it turns false once the tool has taken over a drag.
 */
#include <algorithm>

#include "core/LockAxes.h"
#include "modelling_tool/base/IMaterialPaletteManager.h"
#include "editor_shell/ISettingsComponent.h"
#include "mesh/PKBuiltinMaterials.h"
#include "modelling_tool/DuplicateObjectsHandler.h"
#include "modelling_tool/PlykitInit.h"
#include "modelling_tool/ui/WireframeMesh.h"
#include "mesh_editors/PKFaceSelection.h"
#include "modelling_tool/ui/PlykitCustomTool.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "testing/SettingsComponentDouble.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using StartupTest = PlykitToolTest;

// Looks in the window's own container, not in the global IOC. The result is dereferenced at once,
// so the window must already hold a selection component.
QvCommon::IRuntimeSelectionComponent& SelectionComponent(QvCommon::RuntimeWindow& window) {
  return *window.IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>();
}

TEST_F(StartupTest, TheToolBuildsItsPivotAndEditorsAndRegistersItself) {
  EXPECT_EQ(QvCommon::IOC::Resolve<IPlykitTool>(), static_cast<IPlykitTool*>(tool));
  ASSERT_NE(QvCommon::IOC::Resolve<PlykitIntegration::IMaterialEditor>(), nullptr);
  ASSERT_NE(QvCommon::IOC::Resolve<IMaterialPaletteManager>(), nullptr);
  VornEngine::Transform* pivot = tool->Pivot();
  ASSERT_NE(pivot, nullptr);
  EXPECT_EQ(pivot->SceneObject()->Name(), "Pivot");
  EXPECT_EQ(pivot->Parent(), tool->Transform());
  EXPECT_TRUE(VornEngine::HasFlag(pivot->SceneObject()->HideFlags(), VornEngine::HideFlags::HiddenInHierarchy));
  auto* marker = pivot->SceneObject()->GetComponent<QvCommon::ExposeToEditor>();
  ASSERT_NE(marker, nullptr);
  // One check covers three flags: it fails as soon as any of them is true.
  EXPECT_FALSE(marker->CanDelete || marker->CanInspect || marker->CanDuplicate);
  EXPECT_NE(pivot->SceneObject()->GetComponent<QvCommon::LockAxes>(), nullptr);
  // The editors ran their creation steps once the object was active again.
  EXPECT_NE(tool->SceneObject()->GetComponent<PlykitIntegration::PKFaceSelection>(), nullptr);
  EXPECT_EQ(tool->FileName(), "Untitled");
}

TEST_F(StartupTest, ShutdownRemovesOnlyItsOwnFallbacks) {
  // Destroys at once rather than at the end of a frame, so the tool's registrations must be gone
  // by the next line without a Tick. From here on the fixture's tool pointer must not be used.
  VornEngine::Object::DestroyImmediate(tool->SceneObject());
  EXPECT_EQ(QvCommon::IOC::Resolve<IPlykitTool>(), nullptr);
  EXPECT_EQ(QvCommon::IOC::Resolve<PlykitIntegration::IMaterialEditor>(), nullptr);
  EXPECT_EQ(QvCommon::IOC::Resolve<IMaterialPaletteManager>(), nullptr);

  // A second tool's fallback survives the destruction of a tool that is not it.
  PlykitTool* first = CreateTool();
  PlykitTool* second = CreateTool();
  // Names the second tool as the fallback explicitly, so the check does not depend on which of the
  // two start-ups registered last. If the first tool cleared the entry without comparing it with
  // itself, Resolve would return null after its destruction.
  QvCommon::IOC::RegisterFallback<IPlykitTool>(static_cast<IPlykitTool*>(second));
  VornEngine::Object::DestroyImmediate(first->SceneObject());
  EXPECT_EQ(QvCommon::IOC::Resolve<IPlykitTool>(), static_cast<IPlykitTool*>(second));
  // Gives work left for a later frame a chance to run with the first tool gone.
  Tick();
}

TEST_F(StartupTest, NoSubscriptionOutlivesTheTool) {
  PKMesh* cube = Cube();
  // Gives the tool a selection and an active pivot first, so that it has state to react with if a
  // subscription were left behind.
  SelectInFaceMode(*cube, {0});
  VornEngine::Object::DestroyImmediate(tool->SceneObject());
  // Every service the tool listened to raises again without reaching it.
  editor->Selection()->SetActiveObject(cube->SceneObject());
  editor->Tools()->SetCurrent(QvCommon::RuntimeTool::Sculpt);
  editor->Tools()->SetPivotMode(QvCommon::RuntimePivotMode::Pivot);
  editor->Tools()->SetPivotRotation(QvCommon::RuntimePivotRotation::Global);
  editor->ActivateWindow(static_cast<QvCommon::RuntimeWindow*>(nullptr));
  studio->SceneLoading().Raise();
  move->BeforeDrag.Raise(move);
  // A listening tool sets EnableUndo to false on BeforeDrag when a Scene window is active; a value
  // still true shows that the handle's event no longer arrives.
  EXPECT_TRUE(move->EnableUndo);
  Tick();
}

// Supplies a settings component whose scale is 1.5 before the tool exists, so the first check can
// tell a scale read at start-up from one delivered by a later event.
class SettingsTest : public PlykitToolTest {
 protected:
  struct Settings : Tavrin::Testing::SettingsComponentDouble {
    Settings() { scale = 1.5f; }
  };
  void SetUp() override {
    // Must come before the base SetUp, which creates the tool. The container is given the address
    // of a member, so the entry has to be withdrawn before the fixture goes away.
    QvCommon::IOC::Register<QvCommon::ISettingsComponent>(&settings);
    PlykitToolTest::SetUp();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the base is torn down while the settings are still registered, and
    // only then is the entry removed.
    PlykitToolTest::TearDown();
    QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
  }
  Settings settings;
};

TEST_F(SettingsTest, TheOverlayScaleFollowsTheUIScale) {
  EXPECT_EQ(PlykitIntegration::PKBuiltinMaterials::ScaleMultiplicator(), 1.5f);
  // The field and the event are independent in the double, so both are set: the field for a
  // handler that reads the component, the arguments for one that uses the new value.
  settings.scale = 2;
  settings.changed.Raise(&settings, 1.5f, 2.0f);
  EXPECT_EQ(PlykitIntegration::PKBuiltinMaterials::ScaleMultiplicator(), 2.0f);
  settings.scale = 1;
  // This event carries only its sender and no scale, which is why the field is set to 1
  // beforehand.
  settings.reset.Raise(&settings);
  EXPECT_EQ(PlykitIntegration::PKBuiltinMaterials::ScaleMultiplicator(), 1.0f);
}

TEST_F(StartupTest, ObjectPickingIsOnOnlyInObjectMode) {
  QvCommon::IRuntimeSelectionComponent& component = SelectionComponent(*window);
  EXPECT_TRUE(component.CanSelect());
  tool->SetMode(PlykitToolMode::Edge);
  EXPECT_FALSE(component.CanSelect());
  EXPECT_FALSE(component.CanSelectAll());
  tool->SetMode(PlykitToolMode::Object);
  EXPECT_TRUE(component.CanSelect());
}

TEST_F(StartupTest, ASceneLoadDropsTheSelectionAndReturnsToObjectMode) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  // Taken while face mode is current, so the face editor's own selection can still be examined
  // after the load has changed the mode.
  PlykitIntegration::IMeshEditor* faces = tool->GetEditor();
  studio->SceneLoading().Raise();
  EXPECT_EQ(tool->Mode(), PlykitToolMode::Object);
  EXPECT_EQ(tool->CurrentSelection(), nullptr);
  EXPECT_FALSE(faces->HasSelection());
  // Going back to face mode checks that the dropped selection is not restored on entry.
  tool->SetMode(PlykitToolMode::Face);
  EXPECT_FALSE(tool->HasSelection());
}

TEST_F(StartupTest, WithoutASceneWindowNoHandleReachesTheTool) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  editor->ActivateWindow(static_cast<QvCommon::RuntimeWindow*>(nullptr));
  // Raises the event without a real drag. With no active window the tool leaves the handle alone
  // and EnableUndo stays true; after the Scene window returns, the same event turns it false and
  // Drop turns it true again.
  move->BeforeDrag.Raise(move);
  EXPECT_TRUE(move->EnableUndo);
  editor->ActivateWindow(window);
  move->BeforeDrag.Raise(move);
  EXPECT_FALSE(move->EnableUndo);
  move->Drop.Raise(move);
  EXPECT_TRUE(move->EnableUndo);
}

TEST_F(StartupTest, TheObjectSelectionHidesAndBringsBackTheElementSelection) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  editor->Selection()->SetActiveObject(cube->SceneObject());
  // The tool reports no selection while an ordinary object is active, yet CurrentSelection still
  // holds face 0. That kept value is what a single Undo makes active again, together with the
  // pivot.
  EXPECT_FALSE(tool->HasSelection());
  EXPECT_EQ(SelectedFaces(tool->CurrentSelection(), *cube), std::vector<int>{0});
  Undo()->Undo();
  EXPECT_TRUE(PivotSelected());
  EXPECT_EQ(SelectedFaces(tool->GetEditor()->GetSelection(), *cube), std::vector<int>{0});

  tool->SetMode(PlykitToolMode::Object);
  int objectChanges = 0;
  // Subscribed after the mode change so that only the next call is counted. The connection is
  // declared after the counter and so is destroyed before it, which keeps the captured reference
  // valid.
  VornEngine::ScopedConnection counting = tool->ObjectSelectionChanged().Subscribe([&objectChanges] { ++objectChanges; });
  editor->Selection()->SetActiveObject(nullptr);
  EXPECT_EQ(objectChanges, 1);
}

TEST_F(StartupTest, AWindowChangeMidDragClosesTheDragsStep) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  BeginDrag(move);
  // The scripted handle leaves its pose to the test, so the handle and the edited faces are both
  // moved by the same (1, 0, 0).
  move->Transform()->SetPosition(move->Transform()->Position() + Vector3{1, 0, 0});
  tool->GetEditor()->SetPosition(tool->GetEditor()->Position() + Vector3{1, 0, 0});
  // Losing the window must end the drag by itself: undo recording is back on and a step can be
  // undone before EndDrag is called.
  editor->ActivateWindow(static_cast<QvCommon::RuntimeWindow*>(nullptr));
  EXPECT_TRUE(move->EnableUndo);
  EXPECT_TRUE(Undo()->CanUndo());
  EndDrag(move);
  toasts.clear();
  Undo()->Undo();
  const std::vector<std::string> shown = TakeToasts();
  // Searches all the toasts, so the check does not depend on the position of the message among
  // others.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Undo Move"), shown.end());
}

class CustomToolTest : public PlykitToolTest {
 protected:
  class NamedTool : public PlykitCustomTool {
   public:
    const std::string& Name() const override {
      // Name returns a reference, so the string has to outlive the call; a static local does.
      static const std::string name = "Named";
      return name;
    }
  };
};

TEST_F(CustomToolTest, ToolsAreRegisteredOnceAndLookedUpByName) {
  // The type has to be registered, with its base, before AddComponent creates one and the tool
  // looks for a PlykitCustomTool on the template.
  VornEngine::RegisterComponentType<NamedTool, PlykitCustomTool>(
      {.fullName = "Arbelt.DeDudaziv.Tests.NamedTool"});
  SceneObject* shapes = SceneObject::Create("ShapesTemplate");
  shapes->AddComponent<NamedTool>();
  SceneObject* panel = SceneObject::Create("ShapesPanel");
  tool->RegisterCustomTool("Shapes", shapes, panel);
  tool->RegisterCustomTool("Plain", SceneObject::Create("PlainTemplate"), nullptr);
  EXPECT_EQ(tool->GetCustomToolNames(), (std::vector<std::string>{"Shapes", "Plain"}));
  EXPECT_NE(tool->GetCustomTool("Shapes"), nullptr);
  // A known name whose template carries no custom tool component gives null, whereas an unknown
  // name throws, as checked further down.
  EXPECT_EQ(tool->GetCustomTool("Plain"), nullptr);

  // Written as try and catch rather than EXPECT_THROW because the message is examined too: it must
  // contain the duplicate name. ADD_FAILURE covers the case where nothing is thrown.
  try {
    tool->RegisterCustomTool("Shapes", shapes, nullptr);
    ADD_FAILURE();
  } catch (const VornEngine::ArgumentException& error) {
    EXPECT_NE(std::string(error.what()).find("Shapes"), std::string::npos);
  }
  // The refused duplicate must leave the list at its two entries.
  EXPECT_EQ(tool->GetCustomToolNames().size(), 2u);
  EXPECT_THROW(tool->GetCustomTool("Missing"), VornEngine::ArgumentException);

  // Registered with a null panel, so the tool has to provide a UI object itself, named after the
  // custom tool and carrying a RectTransform.
  SceneObject* ui = tool->GetCustomToolUI("Plain");
  EXPECT_EQ(ui->Name(), "Plain");
  EXPECT_NE(ui->GetComponent<VornEngine::UI::RectTransform>(), nullptr);
  // The registered panel serves as a template: the caller receives a different object.
  EXPECT_NE(tool->GetCustomToolUI("Shapes"), panel);

  tool->UnregisterCustomTool("Shapes");
  EXPECT_EQ(tool->GetCustomToolNames(), std::vector<std::string>{"Plain"});
  EXPECT_THROW(tool->GetCustomTool("Shapes"), VornEngine::ArgumentException);
}

class WindowManagerTest : public PlykitToolTest {
 protected:
  bool UsesWindowManager() const override { return true; }
};

TEST_F(WindowManagerTest, SceneWindowsCreatedInElementModesTurnPickingOff) {
  QvCommon::IRuntimeSelectionComponent& component = SelectionComponent(*window);
  windowManager.WindowCreated().Raise(window->Transform());
  EXPECT_TRUE(component.CanSelect());

  tool->SetMode(PlykitToolMode::Vertex);
  EXPECT_FALSE(component.CanSelect());
  // Lifts the tool's own block under the tool's own key while the mode stays Vertex. Picking is
  // then on again, so only the WindowCreated event can explain its being off afterwards.
  switches->CanSelect(tool, true);
  switches->CanSelectAll(tool, true);
  windowManager.WindowCreated().Raise(window->Transform());
  EXPECT_FALSE(component.CanSelect());
  EXPECT_FALSE(component.CanSelectAll());
  tool->SetMode(PlykitToolMode::Object);
  EXPECT_TRUE(component.CanSelect());
}

TEST_F(WindowManagerTest, SelectionSwitchesAreHeldPerCaller) {
  QvCommon::IRuntimeSelectionComponent& component = SelectionComponent(*window);
  // Only the address matters: it acts as the key of a second caller, apart from the tool's.
  int other = 0;
  switches->CanSelect(&other, false);
  tool->SetMode(PlykitToolMode::Face);
  tool->SetMode(PlykitToolMode::Object);
  // The tool blocked picking in Face mode and released it in Object mode, but the other caller's
  // false still stands. One remaining block is enough; picking returns when that caller passes
  // true. CanSelectAll was blocked by the tool alone and is already back.
  EXPECT_FALSE(component.CanSelect());
  EXPECT_TRUE(component.CanSelectAll());
  switches->CanSelect(&other, true);
  EXPECT_TRUE(component.CanSelect());
}

TEST_F(WindowManagerTest, PlykitInitMakesNoSecondToolAndRegistersTheWindowAndTools) {
  SceneObject* host = SceneObject::Create("Extensions");
  // Kept inactive until its fields are filled in, so that PlykitInit sees the window and the
  // custom tools when it starts.
  host->SetActive(false);
  auto* init = host->AddComponent<PlykitInit>();
  init->m_plykitWindow = VornEngine::Ref<SceneObject>(SceneObject::CreateTemplate("PlykitWindow"));
  init->m_customTools.push_back({VornEngine::Ref<SceneObject>(SceneObject::CreateTemplate("Measure")), {}});
  host->SetActive(true);
  Tick();
  EXPECT_EQ(QvCommon::IOC::Resolve<IPlykitTool>(), static_cast<IPlykitTool*>(tool));
  // Passing true counts inactive objects as well, so a second tool that was created but switched
  // off would also be found.
  EXPECT_EQ(editor->Root()->SceneObject()->GetComponentsInChildren<PlykitTool>(true).size(), 1u);
  EXPECT_EQ(windowManager.registered, std::vector<std::string>{"Plykit"});
  EXPECT_EQ(tool->GetCustomToolNames(), std::vector<std::string>{"Measure"});
  // Destroying the host withdraws the custom tools it registered, while the tool itself stays.
  VornEngine::Object::DestroyImmediate(host);
  EXPECT_TRUE(tool->GetCustomToolNames().empty());
}

TEST_F(StartupTest, DuplicatedMeshesGetTheirOwnMeshAndLoseTheirWireframes) {
  SceneObject* host = SceneObject::Create("Extensions");
  host->AddComponent<DuplicateObjectsHandler>();
  PKMesh* first = Cube({0, 0, 0}, "First");
  PKMesh* second = Cube({3, 0, 0}, "Second");
  SceneObject* wire = SceneObject::Create("Wire");
  wire->Transform()->SetParent(first->Transform(), false);
  wire->AddComponent<WireframeMesh>();
  // The wireframe is inactive, so the search below passes true; without that, a wireframe still
  // present could be overlooked.
  wire->SetActive(false);
  const VornEngine::Mesh* sharedBefore = second->Mesh();
  // The two selected cubes stand for freshly duplicated objects; the event raised next is given an
  // empty value.
  editor->Selection()->Select(first->SceneObject(), {VornEngine::Ref<VornEngine::Object>(first->SceneObject()),
                                                     VornEngine::Ref<VornEngine::Object>(second->SceneObject())});
  editor->ObjectsDuplicated().Raise({});
  EXPECT_EQ(first->SceneObject()->GetComponentInChildren<WireframeMesh>(true), nullptr);
  // Compares mesh identity, not content: the duplicate must own a new mesh object.
  EXPECT_NE(second->Mesh(), sharedBefore);
  EXPECT_NE(first->SceneObject(), nullptr);
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
