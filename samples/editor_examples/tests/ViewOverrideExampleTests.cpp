#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ExposeToEditor.h"
#include "core/IDragDrop.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/KnownCursor.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/HierarchyView.h"
#include "editor_shell/HierarchyViewImpl.h"
#include "editor_shell/IProjectFolder.h"
#include "editor_shell/IProjectTree.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/ProjectFolderViewImpl.h"
#include "editor_shell/ProjectTreeViewImpl.h"
#include "editor_shell/ProjectView.h"
#include "editor_shell/ToolCmd.h"
#include "editor_shell/tests/RecordingContextMenu.h"
#include "platform/ui/PointerEventData.h"
#include "project_store/ProjectItem.h"
#include "platform/binding/Sequence.h"
#include "samples/editor_examples/SceneViewReplacementExample.h"
#include "samples/editor_examples/ViewOverrideExamples.h"
#include "view_models/View.h"
#include "view_models/ViewModelBase.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "samples/testing/SampleSceneTest.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/Region.h"
#include "ui_controls/RegionSplitType.h"
#include "ui_controls/Tab.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IWindowManager;

Arbelt::QvHandles::IRuntimeSceneComponent* SceneComponentOfWindow(VornEngine::Transform* window) {
  auto* runtimeWindow = window->SceneObject()->GetComponent<Arbelt::QvCommon::RuntimeWindow>();
  return runtimeWindow ? runtimeWindow->IOCContainer().Resolve<Arbelt::QvHandles::IRuntimeSceneComponent>() : nullptr;
}

void ExpectSetUpSceneWindow(VornEngine::Transform* window) {
  auto* scene = SceneComponentOfWindow(window);
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->IsOrthographic());
  EXPECT_FLOAT_EQ(scene->CameraPosition().x, 20.0f);
  EXPECT_FLOAT_EQ(scene->Pivot().x, 5.0f);
  EXPECT_FALSE(scene->CanPan());
  EXPECT_TRUE(scene->CanZoom());
  EXPECT_FALSE(scene->IsBoxSelectionEnabled());
  EXPECT_FALSE(scene->IsScaleHandleEnabled());
  EXPECT_FLOAT_EQ(scene->SizeOfGrid(), 2.0f);
  Arbelt::UIControls::Tab* tab = Arbelt::UIControls::Region::FindTab(window);
  ASSERT_NE(tab, nullptr);
  EXPECT_FALSE(tab->CanClose());
}

class ViewOverrideExampleTest : public SampleSceneTest {};

TEST_F(ViewOverrideExampleTest, SceneWindowsAreSetUpAtStartAndWhenCreatedAndOtherWindowsAreLeftAlone) {
  LoadSample("Arbelt.DaRevadi.Demo.SceneParameters");
  Advance(2);
  auto* windows = IOC::Resolve<IWindowManager>();
  ASSERT_NE(windows, nullptr);
  VornEngine::Transform* first = windows->GetWindow("Scene");
  ASSERT_NE(first, nullptr);
  ExpectSetUpSceneWindow(first);

  VornEngine::Transform* game = windows->GetWindow("Game");
  ASSERT_NE(game, nullptr);
  Arbelt::UIControls::Tab* gameTab = Arbelt::UIControls::Region::FindTab(game);
  ASSERT_NE(gameTab, nullptr);
  EXPECT_TRUE(gameTab->CanClose()) << "only Scene windows are changed";

  VornEngine::Transform* second =
      windows->CreateWindow("Scene", false, Arbelt::UIControls::RegionSplitType::None, 0.3f, nullptr);
  ASSERT_NE(second, nullptr);
  Advance(2);
  ExpectSetUpSceneWindow(second);
}

template <class T>
int CountOn(VornEngine::SceneObject& owner) {
  return static_cast<int>(owner.GetComponents<T>().size());
}

// Each window object of the type carries exactly one logic component, and it is the override.
template <class Override, class Base, class Window>
void ExpectOneOverrideEach(const char* windowType) {
  auto* windows = IOC::Resolve<IWindowManager>();
  ASSERT_NE(windows, nullptr);
  const auto contents = windows->GetWindows(windowType);
  ASSERT_FALSE(contents.empty()) << windowType;
  for (VornEngine::Transform* content : contents) {
    auto* window = content->SceneObject()->GetComponentInChildren<Window>(true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(CountOn<Base>(*window->SceneObject()), 1) << windowType;
    EXPECT_NE(dynamic_cast<Override*>(window->SceneObject()->template GetComponent<Base>()), nullptr) << windowType;
  }
}

class ViewOverridesSceneTest : public SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    LoadSample("Arbelt.DaRevadi.Demo.ViewOverrides");
    Advance(3);
    TakeLog(VornEngine::LogType::Log, "ProjectFolderViewOverrideExample");
    TakeLog(VornEngine::LogType::Log, "ProjectTreeViewOverrideExample");
  }

  Arbelt::DaRevadi::HierarchyViewImpl* HierarchyLogic() {
    VornEngine::Transform* content = IOC::Resolve<IWindowManager>()->GetWindow("Hierarchy");
    auto* window = content ? content->SceneObject()->GetComponentInChildren<Arbelt::DaRevadi::HierarchyView>(true)
                           : nullptr;
    return window ? window->Impl() : nullptr;
  }
};

TEST_F(ViewOverridesSceneTest, OnlyARightClickOpensTheOneEntryMenuAndItsCommandLogs) {
  Arbelt::DaRevadi::HierarchyViewImpl* logic = HierarchyLogic();
  ASSERT_NE(logic, nullptr);
  ASSERT_NE(dynamic_cast<HierarchyViewOverrideExample*>(logic), nullptr) << "the window took the override";
  ASSERT_NE(logic->TreeView(), nullptr);
  Arbelt::DaRevadi::Testing::RecordingContextMenu menu;
  IOC::Register<Arbelt::QvCommon::IContextMenu>(&menu);
  using Pointer = VornEngine::UI::PointerEventData;
  Pointer pointer(nullptr);
  pointer.SetButton(Pointer::InputButton::Left);
  Arbelt::UIControls::ItemArgs left({}, &pointer);
  logic->TreeView()->ItemClick.Raise(nullptr, left);
  EXPECT_EQ(menu.opens, 0) << "a left click opens nothing";

  pointer.SetButton(Pointer::InputButton::Right);
  Arbelt::UIControls::ItemArgs right({}, &pointer);
  logic->TreeView()->ItemClick.Raise(nullptr, right);
  EXPECT_EQ(menu.opens, 1) << "one handler answers the click";
  ASSERT_EQ(menu.items.size(), 1u);
  EXPECT_EQ(menu.items[0]->Path, "Run/Cmd");
  EXPECT_EQ(menu.items[0]->Command, "Do Something");
  menu.items[0]->Action.Invoke(menu.items[0]->Command);
  ExpectLog(VornEngine::LogType::Log, "Do Something");

  // A finger has no right button: holding a row opens the same menu, not the shell's own.
  Pointer touch(nullptr);
  touch.SetPointerId(0);
  Arbelt::UIControls::ItemArgs hold({}, &touch);
  logic->TreeView()->ItemHold.Raise(nullptr, hold);
  EXPECT_EQ(menu.opens, 2);
  ASSERT_EQ(menu.items.size(), 1u);
  EXPECT_EQ(menu.items[0]->Path, "Run/Cmd");
  IOC::Unregister<Arbelt::QvCommon::IContextMenu>(&menu);
}

TEST_F(ViewOverridesSceneTest, WindowsCreatedAndLayoutsBuiltAgainCarryOneOverrideEach) {
  auto* windows = IOC::Resolve<IWindowManager>();
  using Arbelt::DaRevadi::BuiltInWindowNames;
  using Arbelt::UIControls::LayoutInfo;
  const auto both = [windows] {
    return LayoutInfo::Horizontal(windows->CreateLayoutInfo(BuiltInWindowNames::Hierarchy),
                                  windows->CreateLayoutInfo(BuiltInWindowNames::Project), 0.5f);
  };
  for (int i = 0; i < 2; ++i) {
    windows->SetLayout(both, "");
    Advance(2);
  }
  // The manager may report a window it made again (made, then listed): it still carries one override.
  for (const char* type : {"Hierarchy", "Project"}) {
    VornEngine::Transform* content = windows->GetWindow(type);
    ASSERT_NE(content, nullptr);
    windows->WindowCreated().Raise(content);
  }
  Advance(30);
  TakeAllLogs(VornEngine::LogType::Log);
  // A rebuilt layout's project window registers its parts while the old one is still going; the new one is kept.
  TakeAllLogs(VornEngine::LogType::Warning);
  // The shell's inspector settings raise this on a rebuilt layout over the sample store, with or without overrides.
  TakeLog(VornEngine::LogType::Exception, "StorageException: Value Arbelt.DaRevadi.LayersInfo.txt was not found");
  EXPECT_NE(dynamic_cast<ProjectTreeViewOverrideExample*>(IOC::Resolve<Arbelt::DaRevadi::IProjectTree>()), nullptr);
  EXPECT_NE(dynamic_cast<ProjectFolderViewOverrideExample*>(IOC::Resolve<Arbelt::DaRevadi::IProjectFolder>()),
            nullptr);
  ExpectOneOverrideEach<HierarchyViewOverrideExample, Arbelt::DaRevadi::HierarchyViewImpl,
                        Arbelt::DaRevadi::HierarchyView>("Hierarchy");
  ExpectOneOverrideEach<ProjectTreeViewOverrideExample, Arbelt::DaRevadi::ProjectTreeViewImpl,
                        Arbelt::DaRevadi::ProjectTreeView>("Project");
  ExpectOneOverrideEach<ProjectFolderViewOverrideExample, Arbelt::DaRevadi::ProjectFolderViewImpl,
                        Arbelt::DaRevadi::ProjectFolderView>("Project");
}

// The scene's Scene window comes in its view-model form, and the example swaps its view and view model as it is made.
TEST_F(ViewOverridesSceneTest, TheReplacedSceneViewAndViewModelLogWhatHappensToThem) {
  using VornEngine::LogType;
  EXPECT_FALSE(TakeLog(LogType::Log, "View was not found"));
  EXPECT_FALSE(TakeLog(LogType::Log, "ViewModel to replace was not found"));
  ExpectLog(LogType::Log, "SceneViewOverrideExample Awake");
  // The bindings connected again hand the view model's answer to the new view.
  ExpectLog(LogType::Log, "SceneViewOverrideExample CanDropExternalObjects = False");
  auto* windows = IOC::Resolve<IWindowManager>();
  VornEngine::Transform* content = windows->GetWindow("Scene");
  VornEngine::Transform* other = windows->GetWindow("Hierarchy");
  ASSERT_NE(content, nullptr);
  ASSERT_NE(other, nullptr);
  auto* window = content->SceneObject()->GetComponentInChildren<Arbelt::QvCommon::RuntimeWindow>(true);
  ASSERT_NE(window, nullptr);
  VornEngine::SceneObject& owner = *window->SceneObject();
  auto* view = dynamic_cast<SceneViewOverrideExample*>(owner.GetComponent<Arbelt::DaRevadi::Views::View>());
  ASSERT_NE(view, nullptr) << "the view is replaced, not joined";
  EXPECT_EQ(CountOn<Arbelt::DaRevadi::Views::View>(owner), 1);
  EXPECT_NE(dynamic_cast<SceneViewModelOverrideExample*>(
                owner.GetComponent<Arbelt::DaRevadi::ViewModels::ViewModelBase>()),
            nullptr);
  EXPECT_EQ(CountOn<Arbelt::DaRevadi::ViewModels::ViewModelBase>(owner), 1);

  auto* editor = IOC::Resolve<Arbelt::QvCommon::IQvE>();
  editor->ActivateWindow(window);
  editor->ActivateWindow(other->SceneObject()->GetComponentInChildren<Arbelt::QvCommon::RuntimeWindow>(true));
  ExpectLog(LogType::Log, "OnDeactivated");
  editor->ActivateWindow(window);
  ExpectLog(LogType::Log, "OnActivated");

  // A command dragged over from another window: allowed over the Scene window, refused again when the pointer
  // leaves, and run once when dropped there.
  int runs = 0;
  auto make = [&runs](const Reflection::Value&) {
    ++runs;
    VornEngine::SceneObject* made = VornEngine::SceneObject::Create("Made");
    return Reflection::Value(made->AddComponent<Arbelt::QvCommon::ExposeToEditor>());
  };
  const auto items = Binding::Sequence::Of({Reflection::Value(std::make_shared<Arbelt::QvCommon::ToolCmd>("Make", make))});
  const VornEngine::Vector2 outside = CenterOf(*other->SceneObject());
  const VornEngine::Vector2 inside = CenterOf(*content->SceneObject());
  // A busy editor starts no drag: the store opens its project first.
  ASSERT_TRUE(TickUntil([editor] { return !editor->IsBusy(); }));
  MovePointer(outside, outside, Pointer::Mouse, 1);
  VornEngine::UI::PointerEventData pointer(nullptr);
  editor->DragDrop()->RaiseBeginDrag(nullptr, items, pointer, Arbelt::QvCommon::KnownCursor::DropNotAllowed);
  MovePointer(outside, inside, Pointer::Mouse, 4);
  ExpectLog(LogType::Log, "OnExternalObjectEnter ");
  ExpectLog(LogType::Log, "SceneViewOverrideExample CanDropExternalObjects = True");
  MovePointer(inside, outside, Pointer::Mouse, 4);
  ExpectLog(LogType::Log, "OnExternalObjectLeave ");
  ExpectLog(LogType::Log, "SceneViewOverrideExample CanDropExternalObjects = False");
  MovePointer(outside, inside, Pointer::Mouse, 4);
  editor->DragDrop()->RaiseDrop(pointer);
  Advance(1);
  EXPECT_EQ(runs, 1);
  EXPECT_NE(FindObject("Made"), nullptr);

  VornEngine::Object::DestroyImmediate(view);
  ExpectLog(LogType::Log, "SceneViewOverrideExample OnDestroy");
}

TEST(ViewOverrideFolderRuleTest, OnlyAFolderNamedExactlyScenesAndWhatIsBelowItAreHidden) {
  using Item = Arbelt::QvSL::ProjectItem;
  auto root = std::make_shared<Item>("Assets");
  auto scenes = std::make_shared<Item>("Scenes");
  auto sub = std::make_shared<Item>("Levels");
  auto lower = std::make_shared<Item>("scenes");
  auto longer = std::make_shared<Item>("Scenes2");
  root->AddChild(scenes);
  scenes->AddChild(sub);
  root->AddChild(lower);
  root->AddChild(longer);
  struct Case {
    std::shared_ptr<Item> item;
    bool folderListShows;
    bool treeShows;
  };
  // The tree never shows a hidden folder's children, so it tests the folder alone.
  for (const Case& c : {Case{root, true, true}, Case{scenes, false, false}, Case{sub, false, true},
                        Case{lower, true, true}, Case{longer, true, true}}) {
    EXPECT_EQ(!IsInScenesFolder(*c.item), c.folderListShows) << *c.item->Name();
    EXPECT_EQ(!IsScenesFolder(*c.item), c.treeShows) << *c.item->Name();
  }
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
