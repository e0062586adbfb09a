/*
 * Checks how a selection becomes an inspector editor, in the view model, in the inspector window
 * and in the view that puts a window's own selection before the editor's. A selection is set in
 * the recording studio and handed to the view model, which gets a template from the editors map
 * and places a copy under its parent transform. With unsaved changes a save comes first, and the
 * next editor waits for its end. Saves stay open until a test completes, fails or cancels them,
 * and a Tick then lets the waiting code go on. The doubles are reached through IOC, so they are
 * registered before the components are made and unregistered in TearDown.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/RuntimeSelection.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "inspector/IEditorsMap.h"
#include "inspector/InspectorTemplates.h"
#include "inspector/InspectorView.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Shader.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "view_models/InspectorView.h"
#include "view_models/InspectorViewModel.h"
#include "view_models/tests/RecordingStudio.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using VornEngine::SceneObject;

// Object editors for scene objects and meshes (the meshes' switched off) and one material editor for the standard
// shader: templates only, no editor behaviour.
class SmallEditorsMap : public IEditorsMap {
 public:
  // Creating templates and finding the shader need a running engine, so a map must not be
  // constructed before the engine fixture is set up.
  SmallEditorsMap() {
    objectEditors[&Reflection::TypeOf<SceneObject>()] = SceneObject::CreateTemplate("Object Editor");
    objectEditors[&Reflection::TypeOf<VornEngine::Mesh>()] = SceneObject::CreateTemplate("Mesh Editor");
    disabled.insert(&Reflection::TypeOf<VornEngine::Mesh>());
    materialEditors[VornEngine::Shader::Find("Standard")] = SceneObject::CreateTemplate("Material Editor");
  }
  const DescriptorMap& ComponentDescriptors() const override { return m_descriptors; }
  std::vector<PropertyDescriptor> GetPropertyDescriptors(const Reflection::TypeInfo&, ComponentEditor*,
                                                         const Reflection::Value&) override {
    return {};
  }
  void RegisterEditor(ComponentEditor&) override {}
  void RegisterEditor(PropertyEditor&) override {}
  // True for meshes as well, although their editor is off: having a mapping and being enabled are
  // separate questions here.
  bool HasMapping(const Reflection::TypeInfo& type) const override { return objectEditors.count(&type) != 0; }
  void AddMapping(const Reflection::TypeInfo&, int, bool, bool) override {}
  void AddMapping(const Reflection::TypeInfo&, const Reflection::TypeInfo&, bool, bool) override {}
  void AddMapping(const Reflection::TypeInfo&, SceneObject&, bool, bool) override {}
  void RemoveMapping(const Reflection::TypeInfo&) override {}
  bool IsObjectEditorEnabled(const Reflection::TypeInfo& type) const override {
    return HasMapping(type) && disabled.count(&type) == 0;
  }
  bool IsPropertyEditorEnabled(const Reflection::TypeInfo&, bool) const override { return false; }
  bool IsMaterialEditorEnabled(const VornEngine::Shader* shader) const override {
    return materialEditors.count(shader) != 0;
  }
  // Returns the mesh template even though that editor is disabled, so a caller has to ask
  // IsObjectEditorEnabled first. Unknown types give null, and find keeps a lookup from adding an
  // empty entry.
  SceneObject* GetObjectEditor(const Reflection::TypeInfo& type, bool) const override {
    auto found = objectEditors.find(&type);
    return found == objectEditors.end() ? nullptr : found->second.Get();
  }
  SceneObject* GetPropertyEditor(const Reflection::TypeInfo&, bool) const override { return nullptr; }
  SceneObject* GetMaterialEditor(const VornEngine::Shader* shader, bool) const override {
    auto found = materialEditors.find(shader);
    return found == materialEditors.end() ? nullptr : found->second.Get();
  }
  std::vector<const Reflection::TypeInfo*> GetEditableTypes() const override { return {}; }

  // Keyed by the address of the type info, which works because TypeOf returns a reference to the
  // same object for a type each time.
  std::map<const Reflection::TypeInfo*, VornEngine::Ref<SceneObject>> objectEditors;
  std::map<const VornEngine::Shader*, VornEngine::Ref<SceneObject>> materialEditors;
  std::set<const Reflection::TypeInfo*> disabled;

 private:
  DescriptorMap m_descriptors;
};

class InspectorViewModelTest : public Tavrin::Testing::EngineTest {
 protected:
  // The map and the window manager are registered before the view model exists, so it can find
  // them from its first moment. The parent sits under a canvas and is set before the Tick that
  // lets the components start.
  void SetUp() override {
    EngineTest::SetUp();
    map.emplace();
    QvCommon::IOC::Register<IEditorsMap>(&*map);
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
    studio = Testing::RecordingStudio::Start();
    VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    SceneObject* parent = SceneObject::Create("Panel");
    parent->Transform()->SetParent(canvas->Transform(), false);
    vm = SceneObject::Create("Inspector")->AddComponent<InspectorViewModel>();
    vm->SetObjectEditorParent(parent->Transform());
    Tick();
  }
  void TearDown() override {
    // Saves a test left open are cancelled first, and the Tick lets the code waiting on them
    // finish while the doubles are still registered. Exceptions logged on the way are then taken
    // out of the log.
    studio->CancelOpenSaves();
    Tick();
    TakeAllLogs(VornEngine::LogType::Exception);
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    QvCommon::IOC::Unregister<IEditorsMap>(&*map);
    EngineTest::TearDown();
  }
  static SceneObject* Exposed(const char* name) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<QvCommon::ExposeToEditor>();
    return object;
  }
  // The editor's selection, handed on as the view would.
  void Select(const std::vector<VornEngine::Object*>& objects) {
    QvCommon::ObjectArray array(objects.begin(), objects.end());
    studio->Selection()->Select(objects.empty() ? nullptr : objects.front(), array);
    vm->SetSelectedObjects(array);
  }
  // "none" stands for a missing editor, so that tests can compare names without a null check.
  std::string EditorName() const { return vm->ObjectEditor() ? vm->ObjectEditor()->Name() : "none"; }

  // Made once the engine runs.
  std::optional<SmallEditorsMap> map;
  QvCommon::Testing::RecordingWindowManager windows;
  Testing::RecordingStudio* studio = nullptr;
  InspectorViewModel* vm = nullptr;
};

// Runs each selection through the view model and through the window's own InspectorView, which
// follows the studio's selection. An editor appears if all objects share a type, or a shader in
// the case of materials, and an enabled editor exists for it. Two Standard materials share one
// editor, while a Standard and an Unlit/Color material get none.
TEST_F(InspectorViewModelTest, BothFormsChooseTheSameEditorForASelection) {
  VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
  auto* window = VornEngine::Object::Instantiate(InspectorTemplates::CreateInspectorContent()->SceneObject(),
                                                 canvas->Transform(), false)
                     ->GetComponent<DaRevadi::InspectorView>();
  Tick();
  SceneObject* cube = Exposed("Cube");
  SceneObject* secret = Exposed("Secret");
  // Keeps its ExposeToEditor component, so CanInspect is the one thing that sets it apart from the
  // cube.
  secret->GetComponent<QvCommon::ExposeToEditor>()->CanInspect = false;
  auto* standard = VornEngine::Shader::Find("Standard");
  auto* red = VornEngine::Material::Create(standard);
  auto* blue = VornEngine::Material::Create(standard);
  auto* unlit = VornEngine::Material::Create(VornEngine::Shader::Find("Unlit/Color"));
  auto* mesh = VornEngine::Mesh::Create();
  struct Case {
    const char* what;
    std::vector<VornEngine::Object*> selection;
    std::string editor;
  };
  const Case cases[] = {
      {"one cube", {cube}, "Object Editor"},
      {"a cube and a material", {cube, red}, "none"},
      {"two materials of one shader", {red, blue}, "Material Editor"},
      {"materials of two shaders", {red, unlit}, "none"},
      {"a material of a shader without editor", {unlit}, "none"},
      {"an object that may not be inspected", {secret}, "none"},
      {"a type whose editor is off", {mesh}, "none"},
      {"nothing", {}, "none"},
  };
  for (const Case& c : cases) {
    Select(c.selection);
    Tick();
    EXPECT_EQ(EditorName(), c.editor) << c.what;
    EXPECT_EQ(window->ObjectEditor() ? window->ObjectEditor()->Name() : "none", c.editor) << c.what << ", window";
  }
  // Nothing was marked dirty, so switching between all these selections must not have started a
  // save.
  ASSERT_TRUE(studio->saved.empty());
}

TEST_F(InspectorViewModelTest, TheEditorIsACopyPlacedFirstThenActivated) {
  // An existing child makes the position check meaningful: an editor that was merely appended
  // would come second.
  SceneObject* other = SceneObject::Create("Other");
  other->Transform()->SetParent(vm->ObjectEditorParent(), false);
  map->objectEditors.begin()->second->SetActive(true);
  Select({Exposed("Cube")});
  ASSERT_NE(vm->ObjectEditor(), nullptr);
  EXPECT_EQ(vm->ObjectEditorParent()->GetChild(0)->SceneObject(), vm->ObjectEditor());
  EXPECT_TRUE(vm->ObjectEditor()->ActiveSelf());
  EXPECT_TRUE(map->objectEditors.begin()->second->ActiveSelf()) << "the template's state comes back";

  SceneObject* stored = SceneObject::CreateTemplate("Stored");
  Select({stored});
  EXPECT_EQ(vm->ObjectEditor(), nullptr) << "an asset library's template while the store does not write them";

  Select({Exposed("Cube 2")});
  ASSERT_NE(vm->ObjectEditor(), nullptr);
  // Disabling takes the editor away but not the selection. "Cube 3" is selected while the view
  // model is off, and enabling it again builds an editor without another Select.
  vm->SetEnabled(false);
  EXPECT_EQ(vm->ObjectEditor(), nullptr) << "disabling destroys the editor";
  Select({Exposed("Cube 3")});
  EXPECT_EQ(vm->ObjectEditor(), nullptr) << "an inactive view model makes none";
  vm->SetEnabled(true);
  EXPECT_NE(vm->ObjectEditor(), nullptr) << "enabling makes it again";
}

// The save gets the material that was left, not the cube now selected. Until it ends, the old
// editor stays although the selection has already moved on; the ticks after CompleteSave let the
// switch happen.
TEST_F(InspectorViewModelTest, SwitchingAfterAnEditSavesFirstAndBuildsTheNextEditorAfterTheSave) {
  auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  Select({material});
  ASSERT_EQ(EditorName(), "Material Editor");
  studio->SetIsDirty(true);
  SceneObject* cube = Exposed("Cube");
  Select({cube});
  ASSERT_EQ(studio->saved.size(), 1u);
  EXPECT_EQ(studio->saved[0], std::vector<VornEngine::Object*>{material}) << "the unselected objects";
  EXPECT_TRUE(studio->IsDirty()) << "unsaved until the save succeeded";
  EXPECT_EQ(EditorName(), "Material Editor") << "not before the save ends";
  studio->CompleteSave();
  Tick(2, 1.0f / 30.0f);
  EXPECT_FALSE(studio->IsDirty());
  EXPECT_EQ(EditorName(), "Object Editor");
}

// A failure must not trap the user in the old editor: the switch goes ahead, the dirty mark stays
// so that a later save can still pick the changes up, and the error is both logged and shown in a
// message box.
TEST_F(InspectorViewModelTest, AFailedSaveKeepsTheChangesUnsavedAndStillSwitches) {
  auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  Select({material});
  studio->SetIsDirty(true);
  Select({Exposed("Cube")});
  studio->FailSave("disk full");
  Tick(2, 1.0f / 30.0f);
  EXPECT_TRUE(studio->IsDirty());
  EXPECT_EQ(EditorName(), "Object Editor");
  ExpectLog(VornEngine::LogType::Exception, "disk full");
  ASSERT_EQ(windows.messages.size(), 1u);
  EXPECT_EQ(windows.messages[0], (std::vector<std::string>{"Unable to save assets", "disk full"}));
}

TEST_F(InspectorViewModelTest, LeavingTheWindowSavesTheSelectionBusyUntilTheSaveEndsAnyway) {
  auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  Select({material});
  vm->OnDeactivated();
  EXPECT_TRUE(studio->saved.empty()) << "nothing changed";

  studio->SetIsDirty(true);
  vm->OnDeactivated();
  ASSERT_EQ(studio->saved.size(), 1u);
  EXPECT_TRUE(studio->IsBusy()) << "while the save runs";
  studio->FailSave("locked");
  Tick();
  EXPECT_FALSE(studio->IsBusy()) << "a failed save ends the busy mark too";
  EXPECT_TRUE(studio->IsDirty());
  ExpectLog(VornEngine::LogType::Exception, "locked");

  // The failed save left the dirty mark in place, so leaving the window again starts a new save
  // without another edit. This one succeeds and clears both marks.
  vm->OnDeactivated();
  studio->CompleteSave();
  Tick();
  EXPECT_FALSE(studio->IsBusy());
  EXPECT_FALSE(studio->IsDirty());
}

// No selection change is sent here, so the view model has to notice on its own, during the next
// frame, that its object is gone.
TEST_F(InspectorViewModelTest, DeletingTheSelectedObjectRemovesTheEditorOnTheNextFrame) {
  SceneObject* cube = Exposed("Cube");
  Select({cube});
  ASSERT_NE(vm->ObjectEditor(), nullptr);
  VornEngine::Object::DestroyImmediate(cube);
  Tick();
  EXPECT_EQ(vm->ObjectEditor(), nullptr);
}

class InspectorViewTest : public InspectorViewModelTest {
 protected:
  void SetUp() override {
    InspectorViewModelTest::SetUp();
    SceneObject* content = SceneObject::Create("Inspector Window");
    // The object stays inactive while the window, the scoped selection and the subscribers are put
    // in place. Activating it last means the view starts with all of them there, and the notices
    // it sends at the start are recorded.
    content->SetActive(false);
    window = content->AddComponent<QvCommon::RuntimeWindow>();
    view = content->AddComponent<Views::InspectorView>();
    view->m_window = window;
    window->IOCContainer().Register<QvCommon::IRuntimeSelection>(&scoped);
    view->SelectedObjectsChanged.Subscribe([this] { shown.push_back(view->SelectedObjects()); });
    view->ObjectEditorParentChanged.Subscribe([this] { ++parentNotices; });
    content->SetActive(true);
    Tick();
  }
  void TearDown() override {
    // The window pointer is null if a test has destroyed the window itself; its container must not
    // be touched then.
    if (window) window->IOCContainer().Unregister<QvCommon::IRuntimeSelection>(&scoped);
    InspectorViewModelTest::TearDown();
  }
  QvCommon::RuntimeSelection scoped;
  QvCommon::RuntimeWindow* window = nullptr;
  Views::InspectorView* view = nullptr;
  std::vector<QvCommon::ObjectArray> shown;
  int parentNotices = 0;
};

TEST_F(InspectorViewTest, TheOverrideMasksEditorSelectionChangesWhileItHasAnActiveObject) {
  EXPECT_EQ(parentNotices, 1);
  ASSERT_EQ(shown.size(), 1u) << "the first frame hands on the selection";
  SceneObject* global = Exposed("Global");
  studio->Selection()->Select(global, {VornEngine::Ref<VornEngine::Object>(global)});
  ASSERT_EQ(view->SelectedObjects().size(), 1u);
  EXPECT_EQ(view->SelectedObjects()[0].Get(), global) << "the override is empty: the editor's counts";

  SceneObject* local = Exposed("Local");
  scoped.Select(local, {VornEngine::Ref<VornEngine::Object>(local)});
  EXPECT_EQ(view->SelectedObjects()[0].Get(), local);
  // The count is kept to show that a masked change raises no event either, besides leaving the
  // selected objects as they are.
  const size_t notices = shown.size();
  studio->Selection()->Select(Exposed("Other"), {});
  EXPECT_EQ(view->SelectedObjects()[0].Get(), local) << "the editor's change does not reach it";
  EXPECT_EQ(shown.size(), notices);

  // Clearing the override brings back the editor's latest selection. That was made with an active
  // object but an empty list, hence the size of 0 and not 1.
  scoped.Select(nullptr, {});
  EXPECT_EQ(view->SelectedObjects().size(), 0u) << "the editor's selection again";

  // Destroys the view with its window and then changes both selections. Nothing is compared
  // afterwards: the point is that neither change calls into the destroyed view, so it must have
  // unsubscribed from both.
  VornEngine::Object::DestroyImmediate(view->SceneObject());
  studio->Selection()->Select(global, {VornEngine::Ref<VornEngine::Object>(global)});
  scoped.Select(local, {VornEngine::Ref<VornEngine::Object>(local)});
  // The window was a component of the destroyed object, so the pointer is cleared to make TearDown
  // skip it.
  window = nullptr;
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
