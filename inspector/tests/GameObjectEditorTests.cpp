/*
 * Checks the inspector from the pure grouping and renaming helpers up to the window that swaps
 * editors as the selection changes. The base fixture resolves the editor service and creates an
 * editors map, then tests select scene objects, instantiate the mapped editor template and tick
 * frames until its asynchronous layer load has ended. The view fixture adds a canvas and an
 * inspector window, so there the editor is built by the window reacting to the selection and not
 * by the test. Services go through a global container and the loaded layers are static, so setup
 * and teardown reset both around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeSelection.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "inspector/EditorsMap.h"
#include "inspector/GameObjectEditor.h"
#include "inspector/GameObjectEditorUtils.h"
#include "inspector/InspectorTemplates.h"
#include "inspector/InspectorView.h"
#include "inspector/LayersEditor.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "testing/ProjectAsyncDouble.h"
#include "testing/SettingsComponentDouble.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;
using Utils = GameObjectEditorUtils;

class GameObjectEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The loaded layers are static and outlive a test, so a list left by an earlier one would be
    // served here in place of a fresh load.
    LayersEditor::ResetForTests();
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    // The map gets one frame before a test asks it for an editor template.
    map = SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    Tick();
  }
  void TearDown() override {
    // The container holds plain pointers to these two fixture members. Tests that register them
    // leave the removal to this place, which also runs for tests that never registered them.
    QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    LayersEditor::ResetForTests();
    EngineTest::TearDown();
  }
  // Adds the marker component that carries the rename and inspect permissions. Tests that need an
  // object without it call SceneObject::Create directly.
  static SceneObject* Exposed(const char* name) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<QvCommon::ExposeToEditor>();
    return object;
  }
  // The first object becomes the active one. An empty list passes null with an empty array, which
  // is how tests clear the selection.
  void Select(const std::vector<VornEngine::Object*>& objects) {
    QvCommon::ObjectArray array(objects.begin(), objects.end());
    editor->Selection()->Select(objects.empty() ? nullptr : objects.front(), array);
  }
  // Instantiates the template as the window would and ticks until the layer load is over. A failed
  // load ends the waiting too, so this also returns an editor whose blocks were never built.
  // Select first: the editor is built for what is selected at that time.
  GameObjectEditor* Open() {
    SceneObject* editorTemplate = map->GetObjectEditor(Reflection::TypeOf<SceneObject>(), false);
    EXPECT_NE(editorTemplate, nullptr);
    auto* opened = VornEngine::Object::Instantiate(editorTemplate)->GetComponent<GameObjectEditor>();
    EXPECT_TRUE(TickUntil([&] { return !opened->IsWaitingForLayers(); }));
    Tick();
    return opened;
  }
  static int Blocks(const GameObjectEditor* opened) { return opened->ComponentsPanel->ChildCount(); }
  // Names each group by its first component, which is enough because a group holds one type across
  // the objects. A group must not be empty, since front() is read unchecked.
  static std::vector<std::string> TypesOf(const std::vector<Utils::Components>& groups) {
    std::vector<std::string> names;
    for (const auto& group : groups) names.push_back(Reflection::Registry::TypeOfObject(*group.front()).Name());
    return names;
  }

  // Both pointers are borrowed: the container hands out the editor, and the map belongs to the
  // scene object created in SetUp.
  QvCommon::IQvE* editor = nullptr;
  EditorsMap* map = nullptr;
  Tavrin::Testing::SettingsComponentDouble settings;
  Tavrin::Testing::ProjectAsyncDouble project;
};

TEST_F(GameObjectEditorTest, GroupsHoldTheTypesEveryObjectHasMatchedInOrder) {
  // The cube has two box colliders, the sphere one. Matching pairs the first with the first, and
  // the cube's second collider finds no partner, so it forms no group.
  SceneObject* cube = Exposed("Cube");
  auto* firstBox = cube->AddComponent<VornEngine::BoxCollider>();
  cube->AddComponent<VornEngine::BoxCollider>();
  cube->AddComponent<VornEngine::Light>();
  SceneObject* sphere = Exposed("Sphere");
  auto* sphereBox = sphere->AddComponent<VornEngine::BoxCollider>();
  auto* hidden = sphere->AddComponent<VornEngine::SphereCollider>();
  hidden->SetHideFlags(VornEngine::HideFlags::HiddenInInspector);

  // Walking the cube: Transform pairs with Transform, the marker is ignored, the first box pairs
  // with the sphere's box, the second box and the light pair with nothing. Two groups remain.
  const std::vector<Utils::Components> groups = Utils::GetComponentGroups({cube, sphere});
  EXPECT_EQ(TypesOf(groups), (std::vector<std::string>{"Transform", "BoxCollider"}))
      << "one collider group; no light, no marker";
  ASSERT_EQ(groups.size(), 2u);
  // A group lists its components in the order of the objects passed in, so index 0 belongs to the
  // cube and index 1 to the sphere.
  EXPECT_EQ(groups[1], (Utils::Components{firstBox, sphereBox}));
  // Even alone, where nothing needs a partner, the sphere yields just Transform and BoxCollider:
  // hide flags filter before any matching matters.
  EXPECT_EQ(Utils::GetComponentGroups({sphere}).size(), 2u) << "the hidden collider is not shown";
  EXPECT_TRUE(Utils::IgnoreComponents(*cube).contains(cube->GetComponent<QvCommon::ExposeToEditor>()));

  // An object with nothing left to match ends the grouping: the light after it is not looked at.
  SceneObject* bare = SceneObject::Create("Bare");
  EXPECT_EQ(TypesOf(Utils::GetComponentGroups({cube, bare})), (std::vector<std::string>{"Transform"}));
}

TEST_F(GameObjectEditorTest, NamesOfASelectionAndRenamingWithUndo) {
  SceneObject* first = Exposed("Cube");
  SceneObject* second = Exposed("Sphere");
  // Same name as the first object but without the marker, which shows that neither the shared name
  // nor renaming depends on it.
  SceneObject* plain = SceneObject::Create("Cube");
  EXPECT_EQ(Utils::GetObjectName({first, plain}), std::optional<std::string>("Cube"));
  // No value means the names differ, which is distinct from a shared name that happens to be
  // empty.
  EXPECT_EQ(Utils::GetObjectName({first, second}), std::nullopt);

  Utils::EndEditName("", {first, second});
  EXPECT_EQ(first->Name(), "Cube") << "empty text renames nothing";
  Utils::EndEditName("Box", {first, second, plain});
  EXPECT_EQ(first->Name(), "Box");
  EXPECT_EQ(second->Name(), "Box");
  EXPECT_EQ(plain->Name(), "Box");
  // A single undo must give each object its own former name back, so the record keeps a name per
  // object. CanUndo turning false then proves that the three renames were not recorded separately.
  editor->Undo()->Undo();
  EXPECT_EQ(first->Name(), "Cube");
  EXPECT_EQ(second->Name(), "Sphere");
  EXPECT_EQ(plain->Name(), "Cube");
  EXPECT_FALSE(editor->Undo()->CanUndo()) << "one step";

  second->GetComponent<QvCommon::ExposeToEditor>()->CanRename = false;
  Utils::EndEditName("Box", {first, second});
  EXPECT_EQ(second->Name(), "Sphere") << "its marker forbids renaming";
}

TEST_F(GameObjectEditorTest, TheEditorShowsTheSharedBlocksTheLayersAndTheName) {
  SceneObject* first = Exposed("Cube");
  SceneObject* second = Exposed("Sphere");
  first->AddComponent<VornEngine::BoxCollider>();
  second->AddComponent<VornEngine::BoxCollider>();
  first->AddComponent<VornEngine::Light>();
  // Different layers in the selection must not keep the layer list from being filled.
  second->SetLayer(4);
  Select({first, second});
  GameObjectEditor* opened = Open();
  EXPECT_FALSE(editor->IsBusy());
  // An empty field stands for differing names. That is why an empty name on end of edit has to
  // mean "leave the names alone".
  EXPECT_EQ(opened->InputName->Text(), "") << "the names differ";
  EXPECT_EQ(Blocks(opened), 2) << "transform and collider, no light";
  const auto& options = opened->LayerEditor->Options();
  ASSERT_GE(options.size(), 4u);
  EXPECT_EQ(options[0].Text, "0: Default");
  // Option positions are not layer indexes: the list runs 0, 1, 2, 4, so position 3 shows layer 4.
  // The label carries the index, and code that maps a choice back to a layer must not use the
  // position.
  EXPECT_EQ(options[3].Text, "4: Water");
  EXPECT_TRUE(opened->m_addComponentRoot->ActiveSelf());

  // Ending the name edit untouched renames nothing; a typed name renames both.
  opened->InputName->OnEndEdit().Invoke("");
  EXPECT_EQ(first->Name(), "Cube");
  opened->InputName->OnEndEdit().Invoke("Pair");
  EXPECT_EQ(second->Name(), "Pair");

  // The active toggle turns both off as one step.
  opened->IsActiveEditor->m_input->SetIsOn(false);
  EXPECT_FALSE(first->ActiveSelf() || second->ActiveSelf());
  editor->Undo()->Undo();
  EXPECT_TRUE(first->ActiveSelf() && second->ActiveSelf());
  TakeAllLogs(VornEngine::LogType::Warning);
}

TEST_F(GameObjectEditorTest, AddingToSeveralObjectsIsOneStepAndGivesOneBlock) {
  SceneObject* first = Exposed("A");
  SceneObject* second = Exposed("B");
  SceneObject* third = Exposed("C");
  Select({first, second, third});
  GameObjectEditor* opened = Open();
  const int before = Blocks(opened);
  // Raised directly on the control, this takes the place of picking a type from its list.
  opened->m_addComponentControl->ComponentSelected.Raise(&Reflection::TypeOf<VornEngine::SphereCollider>());
  Tick();
  for (SceneObject* object : {first, second, third}) EXPECT_NE(object->GetComponent<VornEngine::SphereCollider>(), nullptr);
  // The three new colliders have one type, so they fall into one group and add one block, not
  // three.
  EXPECT_EQ(Blocks(opened), before + 1);
  // One undo removes the collider from the three objects. The tick lets the removal take effect
  // before they are queried.
  editor->Undo()->Undo();
  Tick();
  for (SceneObject* object : {first, second, third}) EXPECT_EQ(object->GetComponent<VornEngine::SphereCollider>(), nullptr);
  TakeAllLogs(VornEngine::LogType::Warning);
}

// A window manager that keeps the message boxes it is asked to show.
class MessageBoxes : public QvCommon::Testing::RecordingWindowManager {
 public:
  // Records the box in place of showing it. The flag is sticky: once one box came with a callable
  // OK action it stays true, so a later box without one can't hide it.
  void MessageBox(const std::string& header, const std::string& text, DialogAction ok) override {
    shown.emplace_back(header, text);
    withAction = withAction || static_cast<bool>(ok);
  }
  std::vector<std::pair<std::string, std::string>> shown;
  bool withAction = false;
};

TEST_F(GameObjectEditorTest, AComponentNotAddedIsToldInABoxWithoutABlock) {
  MessageBoxes windows;
  // The container gets the address of a local, so the registration has to be removed before this
  // test returns.
  QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
  SceneObject* cube = Exposed("Cube");
  Select({cube});
  GameObjectEditor* opened = Open();
  const int before = Blocks(opened);
  // A null component in the added event is how a failed add is reported. The editor has to handle
  // it before it tries to build a block from the component.
  QvCommon::ExposeToEditor::ComponentAddedEvent().Raise(cube->GetComponent<QvCommon::ExposeToEditor>(), nullptr);
  Tick();
  EXPECT_EQ(windows.shown, (std::vector<std::pair<std::string, std::string>>{
                               {"Unable to add component", "Component was not added"}}));
  EXPECT_FALSE(windows.withAction) << "the box has nothing to do on OK";
  EXPECT_EQ(Blocks(opened), before);
  QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
  TakeAllLogs(VornEngine::LogType::Warning);
}

TEST_F(GameObjectEditorTest, SettingsHideRowsAndAFailedLoadLeavesNothingBusy) {
  // The settings are changed and registered before the editor is opened, so it is built with them.
  // The active toggle is left alone and serves as the control case: its row must stay visible.
  auto& objectSettings = *settings.windowsSettings->Inspector->GameObjectEditor();
  objectSettings.ShowName = false;
  objectSettings.ShowLayers = false;
  settings.windowsSettings->Inspector->SetShowAddComponentButton(false);
  QvCommon::IOC::Register<QvCommon::ISettingsComponent>(&settings);
  Select({Exposed("Cube")});
  GameObjectEditor* opened = Open();
  EXPECT_FALSE(opened->InputName->SceneObject()->ActiveSelf());
  EXPECT_FALSE(opened->LayersEditorRoot->ActiveSelf());
  EXPECT_FALSE(opened->m_addComponentRoot->ActiveSelf());
  EXPECT_TRUE(opened->IsActiveEditor->SceneObject()->ActiveSelf());

  // The store fails: the editor shows no blocks, and the busy mark goes with the failure logged.
  LayersEditor::ResetForTests();
  // The failure is planted under the key the layer list is read from, and the store is registered
  // just now, so the first editor above did not meet it.
  project.valueFailures[LayersEditor::StoredKey] = 5;
  QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
  GameObjectEditor* failed = Open();
  // The busy mark is set while layers load, so it has to be cleared on the failing path as well,
  // or the whole editor would stay blocked.
  EXPECT_FALSE(editor->IsBusy());
  EXPECT_EQ(Blocks(failed), 0);
  ExpectLog(VornEngine::LogType::Exception, "Stored value failed");
  TakeAllLogs(VornEngine::LogType::Warning);
}

// Runs a real inspector window on a canvas, on top of the base setup. Tests change the selection,
// tick once and look at the editor the window has built.
class InspectorViewTest : public GameObjectEditorTest {
 protected:
  void SetUp() override {
    GameObjectEditorTest::SetUp();
    VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    InspectorView* content = InspectorTemplates::CreateInspectorContent();
    // The window is an instance of the content template, parented to the canvas. The template
    // itself is not what the tests look at.
    window = VornEngine::Object::Instantiate(content->SceneObject(), canvas->Transform(), false)
                 ->GetComponent<InspectorView>();
    Tick();
  }
  InspectorView* window = nullptr;
};

TEST_F(InspectorViewTest, OneEditorForTheSelectionNoneForMixedOrHiddenOnes) {
  EXPECT_EQ(window->WindowType(), QvCommon::RuntimeWindowType::Inspector);
  EXPECT_EQ(window->ObjectEditor(), nullptr);
  SceneObject* cube = Exposed("Cube");
  Select({cube});
  Tick();
  ASSERT_NE(window->ObjectEditor(), nullptr);
  EXPECT_NE(window->ObjectEditor()->GetComponent<GameObjectEditor>(), nullptr);
  EXPECT_EQ(window->m_panel->GetChild(0)->SceneObject(), window->ObjectEditor()) << "the panel's first child";

  auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  // A scene object and a material have no common editor, so the window shows none instead of
  // picking the active object's.
  Select({cube, material});
  Tick();
  EXPECT_EQ(window->ObjectEditor(), nullptr) << "mixed types";

  SceneObject* secret = Exposed("Secret");
  secret->GetComponent<QvCommon::ExposeToEditor>()->CanInspect = false;
  Select({secret});
  Tick();
  EXPECT_EQ(window->ObjectEditor(), nullptr) << "may not be inspected";

  Select({});
  Tick();
  EXPECT_EQ(window->ObjectEditor(), nullptr);
  TakeAllLogs(VornEngine::LogType::Warning);
}

// Each change builds its editor and blocks in its own frame, however often the selection moves between a bare
// object and one with components: a layer-load callback destroyed twice once lost whole editors on the way.
TEST_F(InspectorViewTest, EverySelectionChangeBuildsItsEditorInItsFrame) {
  // Without the marker an object still gets an editor; the marker restricts inspection when
  // present but is not required for it.
  SceneObject* bare = SceneObject::Create("Bare");
  SceneObject* cube = Exposed("Cube");
  cube->AddComponent<VornEngine::BoxCollider>();
  for (int change = 0; change < 20; ++change) {
    Select({cube});
    Tick();
    ASSERT_NE(window->ObjectEditor(), nullptr) << "change " << change;
    // Transform and box collider make two blocks; the marker gets none. Only one tick has passed
    // since the selection, so a build that slips to a later frame fails here.
    EXPECT_EQ(Blocks(window->ObjectEditor()->GetComponent<GameObjectEditor>()), 2) << "change " << change;
    Select({bare});
    Tick();
    ASSERT_NE(window->ObjectEditor(), nullptr) << "change " << change;
  }
  TakeAllLogs(VornEngine::LogType::Warning);
}

TEST_F(InspectorViewTest, TheWindowsOwnSelectionWinsWhileItHasAnActiveObject) {
  // A window of its own selection: registered in its container before its first frame.
  QvCommon::RuntimeSelection scoped(editor);
  // Parented beside the fixture's window, so two inspectors live on one canvas and just this one
  // has a selection of its own.
  auto* own = VornEngine::Object::Instantiate(InspectorTemplates::CreateInspectorContent()->SceneObject(),
                                              window->Transform()->Parent(), false)
                  ->GetComponent<InspectorView>();
  own->IOCContainer().Register<QvCommon::IRuntimeSelection>(&scoped);
  Tick();
  SceneObject* global = Exposed("Global");
  Select({global});
  Tick();
  EXPECT_EQ(own->SelectedObject(), global) << "the own selection is empty: the editor's counts";
  SceneObject* local = Exposed("Local");
  // From here the scoped selection has an active object and takes precedence over the editor's.
  scoped.Select(local, {VornEngine::Ref<VornEngine::Object>(local)});
  Tick();
  EXPECT_EQ(own->SelectedObject(), local);
  ASSERT_NE(own->ObjectEditor(), nullptr);
  Select({Exposed("Other")});
  Tick();
  EXPECT_EQ(own->SelectedObject(), local) << "the editor's change does not reach it";
  // The scoped selection is a local while the window lives on until teardown, so its container
  // must let go of the pointer first.
  own->IOCContainer().Unregister<QvCommon::IRuntimeSelection>(&scoped);
  TakeAllLogs(VornEngine::LogType::Warning);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
