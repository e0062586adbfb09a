/*
 * Checks what view models share through their base: change notices, the services they take from
 * the editor and their overrides, and replacement by another type while bindings keep working. The
 * fixture registers small component types by name, because bindings and replacement look types up
 * through reflection. A test binding records which view model it found on its last connect, which
 * shows whether a replacement reached it. The last test covers the property that exposes an
 * object's active flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/RuntimeSelection.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "platform/binding/MemberBinding.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/ModuleBuilder.h"
#include "testing/EngineTest.h"
#include "view_models/IsActiveProperty.h"
#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

// The getters ask the base class at the moment of the call, so a test can tell when an override
// takes hold.
class OldViewModel : public ViewModel {
 public:
  QvCommon::IRuntimeSelection* CurrentSelection() const { return Selection(); }
  QvCommon::IRuntimeUndo* CurrentUndo() const { return Undo(); }
  QvCommon::IQvStudio* CurrentEditor() const { return Editor(); }
};
class NewViewModel : public OldViewModel {};
// A component outside the view model hierarchy, which a replacement has to refuse.
class NotAViewModel : public VornEngine::ScriptBehaviour {};

// Finds the view model by the old type name on every connect, as a layout's binding does.
class FindingBinding : public ::Binding::MemberBinding {
 public:
  Reflection::Value found;
  int connects = 0;

 protected:
  void Connect() override {
    ++connects;
    // The path is the type's registered name followed by a member name; only the first part of the
    // result, the view model found, is kept.
    found = ResolveViewModel("Tests.ViewModels.OldViewModel.CanDropExternalObjects").first;
  }
  // Clears the result, so after a reconnect the value can only come from the new lookup.
  void Disconnect() override { found = {}; }
};

class ViewModelBaseTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Each type is registered with its base. The names must agree with the path in FindingBinding
    // and with the type names the tests expect.
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.ViewModels");
    module.Component<OldViewModel, ViewModel>("Tests.ViewModels", "OldViewModel");
    module.Component<NewViewModel, OldViewModel>("Tests.ViewModels", "NewViewModel");
    module.Component<NotAViewModel, VornEngine::ScriptBehaviour>("Tests.ViewModels", "NotAViewModel");
    module.Component<FindingBinding, ::Binding::MemberBinding>("Tests.ViewModels", "FindingBinding");
  }
};

TEST_F(ViewModelBaseTest, CanDropRaisesOnlyOnAChangeAndDragObjectsNever) {
  auto* viewModel = VornEngine::SceneObject::Create("Window")->AddComponent<OldViewModel>();
  std::vector<std::string> notices;
  viewModel->PropertyChanged().Subscribe(
      [&](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs& args) {
        notices.push_back(args.PropertyName);
      });
  // The flag starts as false, so of the three writes (false, true, true) only the second is a
  // change, and it gives the single notice expected below. The null drag objects add none.
  viewModel->SetCanDropExternalObjects(false);
  viewModel->SetCanDropExternalObjects(true);
  viewModel->SetCanDropExternalObjects(true);
  viewModel->SetExternalDragObjects(nullptr);
  EXPECT_EQ(notices, std::vector<std::string>{"CanDropExternalObjects"});
  EXPECT_EQ(viewModel->GetViewModelTypeName(), "Tests.ViewModels.OldViewModel");
}

TEST_F(ViewModelBaseTest, OverridesTakeEffectAtTheNextEnable) {
  VornEngine::SceneObject* shell = VornEngine::SceneObject::Create("QvStudio");
  // Both shell components are added while the object is inactive, so neither is enabled without
  // the other being there.
  shell->SetActive(false);
  shell->AddComponent<QvCommon::QvStudio>();
  shell->AddComponent<QvCommon::QvEDeps>();
  shell->SetActive(true);
  // Created after the shell, so the editor can already be resolved when the view model is enabled.
  auto* viewModel = VornEngine::SceneObject::Create("Window")->AddComponent<OldViewModel>();
  QvCommon::IQvStudio* editor = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(viewModel->CurrentEditor(), editor);
  EXPECT_EQ(viewModel->CurrentSelection(), editor->Selection());
  EXPECT_EQ(viewModel->CurrentUndo(), editor->Undo());

  QvCommon::RuntimeSelection own;
  viewModel->SetSelectionOverride(&own);
  EXPECT_EQ(viewModel->CurrentSelection(), editor->Selection()) << "not before the next enable";
  // The override is taken up on enabling, so switching the component off and on is enough and no
  // new component is needed.
  viewModel->SetEnabled(false);
  viewModel->SetEnabled(true);
  EXPECT_EQ(viewModel->CurrentSelection(), &own);
  // An override replaces one service only: the undo still comes from the editor.
  EXPECT_EQ(viewModel->CurrentUndo(), editor->Undo());
}

TEST_F(ViewModelBaseTest, ReplaceWithKeepsTheBindingsUnderTheOldTypeName) {
  VornEngine::SceneObject* window = VornEngine::SceneObject::Create("Window");
  auto* old = window->AddComponent<OldViewModel>();
  VornEngine::SceneObject* row = VornEngine::SceneObject::Create("Row");
  // The row has no view model of its own, so the binding has to find the one on its parent.
  row->Transform()->SetParent(window->Transform(), false);
  auto* binding = row->AddComponent<FindingBinding>();
  binding->Initialize();
  ASSERT_EQ(binding->found, Reflection::Value(old));

  // The old component is destroyed by this call, so its pointer must not be used afterwards; the
  // checks go through the object and the replacement.
  ViewModelBase::ReplaceWith<NewViewModel>(*old);
  auto* replacement = window->GetComponent<NewViewModel>();
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(window->GetComponents<ViewModelBase>().size(), 1u) << "the old one is gone at once";
  // The replacement keeps answering to the replaced type's name, and this is what lets paths
  // written for the old type still resolve.
  EXPECT_EQ(replacement->GetViewModelTypeName(), "Tests.ViewModels.OldViewModel");
  // Nothing here initializes the binding again, so the replacement itself must have made it
  // connect anew.
  EXPECT_EQ(binding->found, Reflection::Value(static_cast<VornEngine::Component*>(replacement)));
}

TEST_F(ViewModelBaseTest, ReplaceWithFailsWithoutChangingAnything) {
  VornEngine::SceneObject* empty = VornEngine::SceneObject::Create("Empty");
  // With no view model on the object, the call logs a message instead of throwing, and adds
  // nothing.
  ViewModelBase::ReplaceWith(Reflection::TypeOf<NewViewModel>(), *empty);
  ExpectLog(VornEngine::LogType::Log, "ViewModel to replace was not found");
  EXPECT_EQ(empty->GetComponent<NewViewModel>(), nullptr);

  VornEngine::SceneObject* window = VornEngine::SceneObject::Create("Window");
  auto* old = window->AddComponent<OldViewModel>();
  // A wrong type throws, and the object is left as it was: the old view model stays and no
  // NotAViewModel is added.
  EXPECT_THROW(ViewModelBase::ReplaceWith(Reflection::TypeOf<NotAViewModel>(), *window),
               VornEngine::InvalidCastException);
  EXPECT_EQ(window->GetComponent<NotAViewModel>(), nullptr) << "no stray component";
  EXPECT_EQ(window->GetComponent<ViewModelBase>(), old);
}

TEST_F(ViewModelBaseTest, IsActiveFollowsTheOwnFlag) {
  VornEngine::SceneObject* parent = VornEngine::SceneObject::Create("Parent");
  VornEngine::SceneObject* part = VornEngine::SceneObject::Create("Part");
  part->Transform()->SetParent(parent->Transform(), false);
  auto* property = part->AddComponent<Binding::Adapters::IsActiveProperty>();
  // Makes the part inactive in the hierarchy while its own flag stays true, which separates the
  // two readings.
  parent->SetActive(false);
  EXPECT_TRUE(property->IsActive()) << "its own flag, whatever its parents are";
  property->SetIsActive(false);
  EXPECT_FALSE(part->ActiveSelf());
  property->SetIsActive(true);
  EXPECT_TRUE(part->ActiveSelf());
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
