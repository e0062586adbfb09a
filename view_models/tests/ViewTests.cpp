/*
 * Checks the view that sits on an editor window, the input component that turns keys into its
 * events, and the binding that joins it to a view model. A drag is started at the editor's drag
 * service and then played by raising the window's own events; the view takes the drag objects from
 * the service and passes the news on as events. The later fixture adds a view model and a binding
 * to the same window and checks that drag objects, the can-drop answer and the event calls arrive
 * in a usable order. Bindings must have their names set before they connect, so those tests
 * configure first and initialize afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IDragDrop.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "testing/EngineTest.h"
#include "view_models/View.h"
#include "view_models/ViewBinding.h"
#include "view_models/ViewInput.h"
#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi::Views {
namespace {

class ViewTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The container is given the address of a fixture member, so TearDown has to take it out again
    // before the fixture is destroyed.
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Window");
    window = object->AddComponent<QvCommon::RuntimeWindow>();
    view = object->AddComponent<View>();
    Tick();
    input = view->m_baseViewInput.Get();
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    EngineTest::TearDown();
  }
  std::vector<std::string> Record() {
    std::vector<std::string> events;
    // All the events write to one list, so a test can compare the order across different events
    // and not just how often each came. The connections are stored in the fixture because a scoped
    // connection ends its subscription when it is destroyed.
    for (auto [name, event] : {std::pair{"SelectAll", &view->SelectAll}, std::pair{"Duplicate", &view->Duplicate},
                               std::pair{"Delete", &view->Delete}, std::pair{"changed", &view->DragObjectsChanged},
                               std::pair{"enter", &view->DragEnter}, std::pair{"leave", &view->DragLeave},
                               std::pair{"drop", &view->Drop}, std::pair{"Activated", &view->Activated}})
      connections.emplace_back(event->Subscribe([this, name = std::string(name)] { recorded.push_back(name); }));
    return {};
  }
  void BeginDrag() {
    VornEngine::UI::PointerEventData pointer(nullptr);
    // Only the service learns of the drag here; a test still has to raise the window's enter,
    // leave or drop event. The single item, the number 7, is read back at index 0. The source is
    // always the fixture's window, even when the drop goes to another one.
    editor->DragDrop()->RaiseBeginDrag(window, ::Binding::Sequence::Of({Reflection::Value(7)}), pointer,
                                       QvCommon::KnownCursor::DropAllowed);
  }

  QvCommon::Testing::RecordingWindowManager windows;
  QvCommon::IQvE* editor = nullptr;
  QvCommon::RuntimeWindow* window = nullptr;
  View* view = nullptr;
  ViewInput* input = nullptr;
  std::vector<std::string> recorded;
  // Declared after the list the handlers write to, so it is destroyed first and the handlers are
  // gone before the list is.
  std::vector<VornEngine::ScopedConnection> connections;
};

TEST_F(ViewTest, ADragRaisesItsEventsAndKeepsOneSequencePerDrag) {
  ASSERT_NE(input, nullptr) << "the first frame adds the view's input";
  Record();
  BeginDrag();
  VornEngine::UI::PointerEventData pointer(nullptr);
  window->DragEnterEvent.Raise(pointer);
  ASSERT_NE(view->DragObjects(), nullptr);
  EXPECT_EQ(view->DragObjects(), editor->DragDrop()->DragObjects()) << "the service's own sequence";
  EXPECT_EQ(view->DragObjects()->At(0), Reflection::Value(7));
  // Keeps the handle, so the check after the second enter compares identity and not just equal
  // contents.
  const auto first = view->DragObjects();
  window->DragEnterEvent.Raise(pointer);
  EXPECT_EQ(view->DragObjects(), first) << "the same drag, the same reference";
  window->DragLeaveEvent.Raise(pointer);
  EXPECT_EQ(view->DragObjects(), nullptr);
  // By call, the first enter gives changed, changed, enter; the second, with the same objects,
  // gives changed, enter; the leave gives leave, changed, changed. Starting the drag adds nothing
  // to the list.
  EXPECT_EQ(recorded, (std::vector<std::string>{"changed", "changed", "enter", "changed", "enter", "leave", "changed",
                                                "changed"}));
  recorded.clear();
  // No new drag is begun: the service still holds the first one, so the view can pick its objects
  // up again after a leave.
  window->DragEnterEvent.Raise(pointer);
  window->DropEvent.Raise(pointer);
  EXPECT_EQ(view->DragObjects(), nullptr);
  // The drop is raised before the changes that clear the objects, so a drop handler can still read
  // them.
  EXPECT_EQ(recorded, (std::vector<std::string>{"changed", "changed", "enter", "drop", "changed", "changed"}));
}

TEST_F(ViewTest, ShortcutsAreGatedAndRaisedInOrder) {
  Record();
  // Control stays down until it is released near the end, so the A and D taps before that count as
  // chords.
  Input().PressKey(VornEngine::KeyCode::LeftControl);
  Input().TapKey(VornEngine::KeyCode::A);
  Input().TapKey(VornEngine::KeyCode::D);
  Tick();
  EXPECT_FALSE(input->HandleInput()) << "the window is not active";
  EXPECT_TRUE(recorded.empty());

  editor->ActivateWindow(window);
  // Tapped again because the earlier taps are not kept for later: the list below has one SelectAll
  // and one Duplicate, preceded by the Activated that came from activating the window.
  Input().TapKey(VornEngine::KeyCode::A);
  Input().TapKey(VornEngine::KeyCode::D);
  Tick();
  EXPECT_TRUE(input->HandleInput());
  EXPECT_EQ(recorded, (std::vector<std::string>{"Activated", "SelectAll", "Duplicate"}));

  recorded.clear();
  // The input learns of the dialog through the registered window manager, so setting the flag on
  // the fixture's member is enough to block it.
  windows.dialogOpened = true;
  Input().TapKey(VornEngine::KeyCode::Delete);
  Tick();
  EXPECT_FALSE(input->HandleInput()) << "a dialog is open";
  windows.dialogOpened = false;
  Input().ReleaseKey(VornEngine::KeyCode::LeftControl);
  // The Delete tapped under the dialog is dropped, not delayed; only this second tap appears in
  // the list.
  Input().TapKey(VornEngine::KeyCode::Delete);
  Tick();
  EXPECT_TRUE(input->HandleInput());
  EXPECT_EQ(recorded, std::vector<std::string>{"Delete"});
}

TEST_F(ViewTest, AViewWithoutWindowWarnsAndItsEditorFails) {
  auto* lonely = VornEngine::SceneObject::Create("Lonely")->AddComponent<View>();
  ExpectLog(VornEngine::LogType::Warning, "Window is null");
  // The flag is kept by the view itself, so it can be set and read without a window.
  lonely->SetCanDropExternalObjects(true);
  EXPECT_TRUE(lonely->CanDropExternalObjects());
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Views


namespace Arbelt::DaRevadi::Views {
namespace {

// Each hook notes whether drag objects were present at the moment it ran. After an enter and a
// drop the list reads {true, true}; {true, false} would mean they had been cleared too early for
// the drop.
class DropViewModel : public ViewModels::ViewModel {
 public:
  void OnExternalObjectEnter() override { seen.push_back(ExternalDragObjects() != nullptr); }
  void OnExternalObjectDrop() override { seen.push_back(ExternalDragObjects() != nullptr); }
  std::vector<bool> seen;
};

class ViewBindingTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // Bindings refer to the type and its two methods by name, so all three are registered and the
    // methods are marked as bindable.
    Reflection::Registry::Module("Tests.Views")
        .Component<DropViewModel, ViewModels::ViewModel>("Tests.Views", "DropViewModel")
        .Method("OnExternalObjectEnter", &DropViewModel::OnExternalObjectEnter, ::Binding::Bindable())
        .Method("OnExternalObjectDrop", &DropViewModel::OnExternalObjectDrop, ::Binding::Bindable());
    viewModel = view->SceneObject()->AddComponent<DropViewModel>();
    // The binding is not initialized here, so each test can set its names before it connects.
    binding = view->SceneObject()->AddComponent<Binding::ViewBinding>();
  }
  // The drag objects and can-drop names and the enter and drop event bindings.
  static void ConfigureDropBinding(Binding::ViewBinding& target) {
    target.SetViewModelDragObjectsPropertyName("Tests.Views.DropViewModel.ExternalDragObjects");
    target.SetViewModelCanDropObjectsPropertyName("Tests.Views.DropViewModel.CanDropExternalObjects");
    // Each pair gives an event on the view and the view model method to call for it. The names
    // must match those registered in SetUp.
    target.SetEventBindings(std::vector<UIControls::EventBindingSlim>{
        {"View.DragEnter", "Tests.Views.DropViewModel.OnExternalObjectEnter"},
        {"View.Drop", "Tests.Views.DropViewModel.OnExternalObjectDrop"}});
  }
  // The answer reaches the view, and the view model holds the drag objects while the event bindings run.
  void ExpectDropBindingDelivers(QvCommon::RuntimeWindow& target, DropViewModel& targetViewModel) {
    // Set before any drag starts, so the answer must reach the view through the property binding
    // alone.
    targetViewModel.SetCanDropExternalObjects(true);
    EXPECT_TRUE(target.SceneObject()->GetComponent<View>()->CanDropExternalObjects())
        << "the can-drop answer reaches the view";
    BeginDrag();
    VornEngine::UI::PointerEventData pointer(nullptr);
    target.DragEnterEvent.Raise(pointer);
    target.DropEvent.Raise(pointer);
    EXPECT_EQ(targetViewModel.seen, (std::vector<bool>{true, true}));
    EXPECT_EQ(targetViewModel.ExternalDragObjects(), nullptr) << "cleared after the drop's bindings ran";
  }

  DropViewModel* viewModel = nullptr;
  Binding::ViewBinding* binding = nullptr;
};

TEST_F(ViewBindingTest, TheViewModelHoldsTheDragObjectsWhileTheEventBindingsRun) {
  // The names come first because connecting reads them.
  ConfigureDropBinding(*binding);
  binding->Initialize();
  ExpectDropBindingDelivers(*window, *viewModel);
}

TEST_F(ViewBindingTest, ACopyOfATemplateBindsAndDeliversLikeTheOriginal) {
  VornEngine::SceneObject* prefab = VornEngine::SceneObject::CreateTemplate("Window Template");
  prefab->AddComponent<QvCommon::RuntimeWindow>();
  prefab->AddComponent<View>();
  prefab->AddComponent<DropViewModel>();
  // Only the template's binding is configured, and no test code initializes the copy: it has to
  // carry the names over and connect by itself by the end of the next frame.
  ConfigureDropBinding(*prefab->AddComponent<Binding::ViewBinding>());

  VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(prefab);
  Tick();
  auto* copiedBinding = copy->GetComponent<Binding::ViewBinding>();
  EXPECT_TRUE(copiedBinding->IsConnected());
  EXPECT_EQ(copiedBinding->ViewModelCanDropObjectsPropertyName(), "Tests.Views.DropViewModel.CanDropExternalObjects");
  // Fatal, because the next line looks inside the optional, which is only valid when it holds a
  // value.
  ASSERT_TRUE(copiedBinding->EventBindings().has_value());
  EXPECT_EQ(copiedBinding->EventBindings()->size(), 2u);
  ExpectDropBindingDelivers(*copy->GetComponent<QvCommon::RuntimeWindow>(), *copy->GetComponent<DropViewModel>());
}

TEST_F(ViewBindingTest, EmptyNamesBindNothingAndConnectingSucceeds) {
  EXPECT_NO_THROW(binding->Initialize());
  viewModel->SetCanDropExternalObjects(true);
  // The view model says true but the view stays at false, so properties that merely share a name
  // are not joined on their own.
  EXPECT_FALSE(view->CanDropExternalObjects());
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Views

namespace Arbelt::DaRevadi::Views {
namespace {

class OtherView : public View {};

TEST_F(ViewBindingTest, ReplacingTheViewRebindsTheViewBinding) {
  Reflection::Registry::Module("Tests.Views").Component<OtherView, View>("Tests.Views", "OtherView");
  binding->SetViewModelCanDropObjectsPropertyName("Tests.Views.DropViewModel.CanDropExternalObjects");
  binding->Initialize();
  // The view behind the fixture's pointer is replaced here, so what follows finds the new one
  // through the window's object.
  View::ReplaceWith<OtherView>(*view, true);
  auto* replacement = window->SceneObject()->GetComponent<OtherView>();
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(window->SceneObject()->GetComponents<View>().size(), 1u);
  // Changed only after the replacement, so the value cannot have been carried over from the old
  // view and must come through the binding.
  viewModel->SetCanDropExternalObjects(true);
  EXPECT_TRUE(replacement->CanDropExternalObjects()) << "the binding now serves the new view";

  VornEngine::SceneObject* empty = VornEngine::SceneObject::Create("Empty");
  // An object without a view is not an error: the call logs a message and returns.
  View::ReplaceWith(Reflection::TypeOf<OtherView>(), *empty, false);
  ExpectLog(VornEngine::LogType::Log, "View was not found");
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Views
