/*
 * Follows a text binding through its life: built, connected, reconnected, copied and destroyed.
 * Each test assembles its tree with the root or row inactive, since adding a component to an
 * active object would run its creation step before the binding's names are set. Activation, or a
 * template's initialisation, then connects the bindings, and the tests judge the result by the
 * label's text, the connect and disconnect counts and whether the view model still has
 * subscribers.
 */
#include <gtest/gtest.h>

#include "platform/binding/BindingException.h"
#include "platform/binding/NestedViewModelBinding.h"
#include "platform/binding/Template.h"
#include "platform/binding/tests/BindingTest.h"

namespace BindingTests {
namespace {

using Reflection::Value;
using VornEngine::LogType;
using VornEngine::SceneObject;

constexpr const char* kTitle = "Tests.ViewModels.PanelViewModel.Title";

class LifecycleTest : public BindingTest {
 protected:
  // A label with a binding of the view-model property into its text; the whole tree is built inactive under
  // `root` and activated by the test, so bindings are configured before their creation step.
  static TextBinding* Bound(SceneObject* object, std::string viewModelProperty = kTitle) {
    object->AddComponent<Label>();
    auto* binding = object->AddComponent<TextBinding>();
    binding->ViewModelProperty = std::move(viewModelProperty);
    binding->ViewProperty = "Label.Text";
    return binding;
  }
  // Puts the provider on the root, where bindings on objects below it find the model. The root
  // comes back inactive, and the caller must activate it once the tree is complete.
  static SceneObject* InactiveRoot(const std::shared_ptr<PanelViewModel>& model) {
    SceneObject* root = Object("Root");
    root->SetActive(false);
    Provide(root, Value(model));
    return root;
  }
  static const std::string& TextOf(const TextBinding* binding) {
    return binding->SceneObject()->GetComponent<Label>()->Text();
  }
};

TEST_F(LifecycleTest, ABindingConnectsAtCreationAndDisconnectsWhenDestroyed) {
  auto model = std::make_shared<PanelViewModel>();
  model->SetTitle("first");
  SceneObject* root = InactiveRoot(model);
  TextBinding* binding = Bound(Object("Label", root));
  EXPECT_FALSE(binding->IsConnected());
  root->SetActive(true);
  ASSERT_TRUE(binding->IsConnected());
  EXPECT_EQ(TextOf(binding), "first");
  model->SetTitle("second");
  EXPECT_EQ(TextOf(binding), "second");

  // Root and model live on, so a watcher left behind would still be called by the next title
  // change.
  VornEngine::Object::DestroyImmediate(binding->SceneObject());
  model->SetTitle("third");  // the watcher went with the binding: nothing calls into it
  EXPECT_FALSE(model->PropertyChanged().HasSubscribers());
}

TEST_F(LifecycleTest, BindingsUnderATemplateWaitAndATemplateInitialisesOnlyItsOwn) {
  auto rowModel = std::make_shared<PanelViewModel>();
  rowModel->SetTitle("row");
  SceneObject* row = Object("Row");
  row->SetActive(false);
  auto* rowTemplate = row->AddComponent<Binding::Template>();
  TextBinding* cell = Bound(Object("Cell", row));
  SceneObject* nested = Object("Nested", row);
  nested->AddComponent<Binding::Template>();
  TextBinding* onNested = Bound(nested);                 // the nested template's own object: the row's
  TextBinding* belowNested = Bound(Object("Deep", nested));  // the nested template's
  SceneObject* hidden = Object("Hidden", row);
  hidden->SetActive(false);
  TextBinding* inactive = Bound(hidden);
  row->SetActive(true);
  // The row is active now, yet the binding has not even tried to connect: it waits for its
  // template.
  EXPECT_FALSE(cell->IsConnected());
  EXPECT_EQ(cell->Connects, 0);

  rowTemplate->InitChildBindings(Value(rowModel));
  EXPECT_EQ(TextOf(cell), "row");
  EXPECT_EQ(TextOf(onNested), "row");
  // Activity makes no difference: the hidden object was not switched on, and its binding is
  // reached all the same.
  EXPECT_EQ(TextOf(inactive), "row");
  EXPECT_FALSE(belowNested->IsConnected());

  rowTemplate->InitChildBindings(Value(rowModel));  // initialise again: disconnect, then connect
  EXPECT_EQ(cell->Disconnects, 1);
  EXPECT_EQ(cell->Connects, 2);
  // An empty view model disconnects without connecting again, so disconnects go from 1 to 2 while
  // connects stay at 2, and no subscriber remains.
  rowTemplate->InitChildBindings(Value());
  EXPECT_FALSE(cell->IsConnected());
  EXPECT_EQ(cell->Disconnects, 2);
  EXPECT_EQ(cell->Connects, 2);
  EXPECT_FALSE(rowModel->PropertyChanged().HasSubscribers());
}

TEST_F(LifecycleTest, AFailingBindingIsLoggedWithItsObjectWhileTheOthersConnect) {
  auto model = std::make_shared<PanelViewModel>();
  model->SetTitle("ok");
  SceneObject* root = InactiveRoot(model);
  TextBinding* bad = Bound(Object("BadLabel", root), "Tests.ViewModels.PanelViewModel.Missing");
  TextBinding* good = Bound(Object("GoodLabel", root));
  root->SetActive(true);
  EXPECT_TRUE(TakeLog(LogType::Error, "Expected property Tests.ViewModels.PanelViewModel.Missing, but it wasn't "
                                      "found on type Tests.ViewModels.PanelViewModel."));
  // Taking the entry above removed it, so an empty log proves that the good binding reported
  // nothing.
  EXPECT_TRUE(Logs().empty());
  EXPECT_EQ(TextOf(good), "ok");
  // A direct call lets the failure reach the caller.
  try {
    bad->Initialize();
    ADD_FAILURE() << "no failure";
  } catch (const Binding::BindingException& e) {
    EXPECT_EQ(e.Kind(), Binding::BindingFailure::MemberNotFound);
  }
  (void)TakeAllLogs(LogType::Error);
}

TEST_F(LifecycleTest, InitializeAfterAHalfMadeConnectUndoesWhatItMade) {
  auto model = std::make_shared<PanelViewModel>();
  SceneObject* root = InactiveRoot(model);
  TextBinding* binding = Bound(Object("Label", root));
  binding->FailAfterWatch = true;
  root->SetActive(true);
  EXPECT_TRUE(TakeLog(LogType::Error, "failed midway (binding on \"Label\")"));
  // Counts as connected although connecting failed midway, with a watcher already made; that is
  // what lets the next Initialize disconnect first instead of adding a second watcher.
  EXPECT_TRUE(binding->IsConnected());
  EXPECT_TRUE(binding->HasWatcher());

  binding->FailAfterWatch = false;
  binding->Initialize();
  EXPECT_EQ(binding->Disconnects, 1);
  model->SetTitle("now");
  EXPECT_EQ(TextOf(binding), "now");
}

TEST_F(LifecycleTest, ACloneCopiesTheConfigurationButNotTheConnection) {
  auto model = std::make_shared<PanelViewModel>();
  SceneObject* root = InactiveRoot(model);
  TextBinding* original = Bound(Object("Label", root));
  root->SetActive(true);
  ASSERT_TRUE(original->IsConnected());

  // The shelf hangs under the root so the clone can find the same provider, and is inactive so the
  // clone can be inspected before it connects.
  SceneObject* shelf = Object("Shelf", root);
  shelf->SetActive(false);
  SceneObject* copy = VornEngine::Object::Instantiate(original->SceneObject(), shelf->Transform());
  auto* cloned = copy->GetComponent<TextBinding>();
  EXPECT_EQ(cloned->ViewModelProperty, kTitle);
  EXPECT_EQ(cloned->ViewProperty, "Label.Text");
  EXPECT_FALSE(cloned->IsConnected());
  EXPECT_FALSE(cloned->HasWatcher());
  shelf->SetActive(true);
  EXPECT_TRUE(cloned->IsConnected());
  model->SetTitle("both");
  EXPECT_EQ(TextOf(cloned), "both");
  EXPECT_EQ(TextOf(original), "both");
}

TEST_F(LifecycleTest, ANestedViewModelBindingMovesItsInnerBindingsToEachNewObject) {
  auto outer = std::make_shared<PanelViewModel>();
  auto first = std::make_shared<PanelViewModel>();
  first->SetTitle("first");
  outer->SetChild(first);
  SceneObject* root = InactiveRoot(outer);
  SceneObject* dialog = Object("Dialog", root);
  // The inner binding is below this template and waits for it. It asks for the same type name that
  // the root's provider serves, so its text shows that the nearer template answers with the child,
  // not the outer model.
  dialog->AddComponent<Binding::Template>();
  auto* nested = dialog->AddComponent<Binding::NestedViewModelBinding>();
  nested->ViewModelPropertyName = "Tests.ViewModels.PanelViewModel.Child";
  TextBinding* inner = Bound(Object("Content", dialog));
  root->SetActive(true);
  EXPECT_EQ(TextOf(inner), "first");

  auto second = std::make_shared<PanelViewModel>();
  // The title is set before the child is swapped in, so the new text can only come from
  // reconnecting, not from a title notice.
  second->SetTitle("second");
  outer->SetChild(second);
  EXPECT_EQ(TextOf(inner), "second");
  first->SetTitle("stale");  // the old object no longer reaches the bindings
  EXPECT_EQ(TextOf(inner), "second");
  EXPECT_FALSE(first->PropertyChanged().HasSubscribers());

  SceneObject* lone = Object("NoTemplate", root);
  lone->SetActive(false);
  auto* orphan = lone->AddComponent<Binding::NestedViewModelBinding>();
  orphan->ViewModelPropertyName = "Tests.ViewModels.PanelViewModel.Child";
  lone->SetActive(true);
  // No template stands on this object or above it, so the nested binding has nothing to hand the
  // child to.
  EXPECT_TRUE(TakeLog(LogType::Error, "Template was not found"));
}

}  // namespace
}  // namespace BindingTests
