/*
 * Checks how control bindings tie view properties and events to a view model reached through
 * reflection. The fixture registers a small view model, a provider component and a binding
 * component, then puts the provider on a root object so that bindings on its children can find the
 * model above them. Tests that connect a binding fill in its dotted member names while the object
 * is inactive, because activation is what connects it. From then on they change one side, the
 * model or the view, and read the other. The remaining tests ask the type resolver directly which
 * types and members it offers and what its failures say.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/binding/BindableAttribute.h"
#include "platform/binding/INotifyPropertyChanged.h"
#include "platform/binding/IViewModelProvider.h"
#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "testing/EngineTest.h"
#include "ui_controls/ControlBinding.h"
#include "ui_controls/IsActivePropertyBinding.h"
#include "ui_controls/SetIsActiveBinding.h"
#include "ui_controls/TypeResolverEx.h"
#include "ui_controls/HierarchicalDataCollection.h"
#include "ui_controls/RegisterHierarchicalData.h"
#include "platform/binding/BindingException.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"

namespace Arbelt::UIControls::Testing {
namespace {

using Reflection::Value;

// A view model with a flag, a mirrored flag and two methods, only one of them offered to bindings.
class PanelModel : public ::Binding::PropertyChangeNotifier {
 public:
  bool Visible() const { return m_visible; }
  // The name given to SetProperty has to be the one SetUp registers, since bindings refer to the
  // property by that name.
  void SetVisible(bool value) { SetProperty(m_visible, value, "Visible"); }
  bool Checked() const { return m_checked; }
  void SetChecked(bool value) { SetProperty(m_checked, value, "Checked"); }
  // Null is enough here: the resolver test picks this property out by its declared type and reads
  // its name, never its value.
  std::shared_ptr<const ::Binding::Sequence> Items() const { return nullptr; }
  std::string Title() const { return "panel"; }
  std::shared_ptr<HierarchicalDataCollection<std::shared_ptr<PanelModel>>> Tree() const { return nullptr; }
  void Apply() { ++applied; }
  void Hidden() { ++hidden; }
  // Counts the calls that get through, so that a lost or doubled click shows up as a number.
  int applied = 0;
  int hidden = 0;

 private:
  bool m_visible = false;
  bool m_checked = false;
};

// Offers the view model both as a value and by type name. The name must be the full one under
// which SetUp registers PanelModel, or the two would not describe the same type.
class PanelModelProvider : public VornEngine::ScriptBehaviour, public ::Binding::IViewModelProvider {
 public:
  Reflection::Value GetViewModel() override { return ViewModel; }
  std::string GetViewModelTypeName() override { return "Tests.Bind.PanelModel"; }
  Reflection::Value ViewModel;
};

// A control binding acting on itself.
class PanelBinding : public ControlBinding {
 public:
  VornEngine::Object* TargetControl() override { return this; }
};

// GoogleTest builds a new fixture for each test, so the flags start false and the counters at 0
// whatever ran before.
class BindingSupportTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Bind");
    // Apply alone is registered with the Bindable attribute. Hidden is just as visible to
    // reflection, which lets the tests show that being registered is not enough to be bound.
    module.Class<PanelModel>("Tests.Bind", "PanelModel")
        .Implements<::Binding::INotifyPropertyChanged>()
        .Attribute(std::make_shared<::Binding::BindableAttribute>())
        .Property("Visible", &PanelModel::Visible, &PanelModel::SetVisible)
        .Property("Checked", &PanelModel::Checked, &PanelModel::SetChecked)
        .Property("Items", &PanelModel::Items)
        .Property("Title", &PanelModel::Title)
        .Method("Apply", &PanelModel::Apply, ::Binding::Bindable())
        .Method("Hidden", &PanelModel::Hidden);
    using Tree = HierarchicalDataCollection<std::shared_ptr<PanelModel>>;
    RegisterHierarchicalData<std::shared_ptr<PanelModel>>(module);
    // Naming the contract as implemented by PanelTree is what lets the resolver recognise Tree as
    // hierarchical data by its type.
    module.Class<Tree>("Tests.Bind", "PanelTree").Implements<IHierarchicalData<std::shared_ptr<PanelModel>>>();
    // The tree's item type is the view model itself, so its property comes once the contract is registered.
    module.Class<PanelModel>("Tests.Bind", "PanelModel").Property("Tree", &PanelModel::Tree);
    module.Component<PanelModelProvider, VornEngine::ScriptBehaviour>("Tests.Bind", "PanelModelProvider")
        .Implements<::Binding::IViewModelProvider>();
    module.Component<PanelBinding, ControlBinding>("Tests.Bind", "PanelBinding");
    root = VornEngine::SceneObject::Create("Panel");
    // The provider and the fixture share one model, so a change a test makes through the fixture's
    // pointer is the change its bindings see.
    root->AddComponent<PanelModelProvider>()->ViewModel = Value(model);
  }
  // An inactive child of the panel, to be configured before it is activated (which connects its bindings).
  VornEngine::SceneObject* Child(const char* name) {
    VornEngine::SceneObject* child = VornEngine::SceneObject::Create(name);
    child->Transform()->SetParent(root->Transform(), false);
    child->SetActive(false);
    return child;
  }

  // Created with the fixture itself, because SetUp already hands it to the provider.
  std::shared_ptr<PanelModel> model = std::make_shared<PanelModel>();
  VornEngine::SceneObject* root = nullptr;
};

// Takes one binding through connection, reconnection and destruction. The click counter tells the
// stages apart: applied reads 1 after the first click, 2 after reconnecting, and still 2 once the
// binding is gone.
TEST_F(BindingSupportTest, SlimBindingsConnectReconnectAndDisconnect) {
  VornEngine::SceneObject* object = Child("Row");
  auto* button = object->AddComponent<VornEngine::UI::Button>();
  auto* toggle = object->AddComponent<VornEngine::UI::Toggle>();
  auto* binding = object->AddComponent<PanelBinding>();
  // Three bindings on one event: a usable one, one to a method without the attribute and one to a
  // method that does not exist. The last two must neither stop the first from working nor keep the
  // binding from connecting.
  binding->SetEventBindings(std::vector<EventBindingSlim>{{"Button.onClick", "Tests.Bind.PanelModel.Apply"},
                                                          {"Button.onClick", "Tests.Bind.PanelModel.Hidden"},
                                                          {"Button.onClick", "Tests.Bind.PanelModel.Missing"}});
  TwoWayPropertyBindingSlim twoWay;
  twoWay.ViewPropertyName = "Toggle.isOn";
  // The two-way form needs an event as well as a property, since the event is what tells the
  // binding that the view has changed.
  twoWay.ViewEventName = "Toggle.onValueChanged";
  twoWay.ViewModelPropertyName = "Tests.Bind.PanelModel.Checked";
  binding->SetTwoWayPropertyBindings(std::vector<TwoWayPropertyBindingSlim>{twoWay});
  // Set before activation, so the toggle has to take the value at connection and not from a change
  // notice.
  model->SetChecked(true);
  object->SetActive(true);
  ASSERT_TRUE(binding->IsConnected());
  EXPECT_TRUE(toggle->IsOn());  // from the view model at connection

  button->OnClick().Invoke();
  EXPECT_EQ(model->applied, 1);
  EXPECT_EQ(model->hidden, 0);  // not offered to bindings: connected, does nothing
  toggle->SetIsOn(false);
  EXPECT_FALSE(model->Checked());
  model->SetChecked(true);
  EXPECT_TRUE(toggle->IsOn());

  binding->Initialize();  // reconnects: one watcher each, not two
  button->OnClick().Invoke();
  // A second watcher left over from the first connection would have taken the counter from 1 to 3.
  EXPECT_EQ(model->applied, 2);

  // Destroyed at once and not at the end of the frame, because the next lines already expect no
  // watcher. The toggle then keeps the true it got last, although the model goes back to false.
  VornEngine::Object::DestroyImmediate(binding);
  button->OnClick().Invoke();
  model->SetChecked(false);
  EXPECT_EQ(model->applied, 2);
  EXPECT_TRUE(toggle->IsOn());
}

TEST_F(BindingSupportTest, OneWayBindingsFollowTheViewModelOnly) {
  VornEngine::SceneObject* object = Child("Row");
  auto* toggle = object->AddComponent<VornEngine::UI::Toggle>();
  auto* binding = object->AddComponent<PanelBinding>();
  OneWayPropertyBindingSlim oneWay;
  oneWay.ViewPropertyName = "Toggle.isOn";
  oneWay.ViewModelPropertyName = "Tests.Bind.PanelModel.Visible";
  // The adapter flips the flag on its way to the view: Visible false turns the toggle on, Visible
  // true turns it off.
  oneWay.ViewAdapterTypeName = "Binding.InvertBoolAdapter";
  binding->SetOneWayPropertyBindings(std::vector<OneWayPropertyBindingSlim>{oneWay});
  object->SetActive(true);
  EXPECT_TRUE(toggle->IsOn());
  model->SetVisible(true);
  EXPECT_FALSE(toggle->IsOn());
  // Puts the view at odds with the model. Had this been written back through the inverting
  // adapter, Visible would now be false.
  toggle->SetIsOn(true);
  EXPECT_TRUE(model->Visible());
}

TEST_F(BindingSupportTest, ActivityBindingsShowTheirObjectFromConnectionOn) {
  VornEngine::SceneObject* shown = Child("Shown");
  auto* setActive = shown->AddComponent<SetIsActiveBinding>();
  setActive->ViewModelPropertyName = "Tests.Bind.PanelModel.Visible";
  VornEngine::SceneObject* hidden = Child("Hidden");
  auto* property = hidden->AddComponent<IsActivePropertyBinding>();
  property->ViewModelPropertyName = "Tests.Bind.PanelModel.Visible";
  property->ViewAdapterTypeName = "Binding.InvertBoolAdapter";
  // Activation connects the binding, which switches the object off again straight away because
  // Visible is false.
  shown->SetActive(true);
  hidden->SetActive(true);
  EXPECT_FALSE(shown->ActiveSelf());  // Visible is false at connection
  EXPECT_TRUE(hidden->ActiveSelf());
  // The shown object is inactive at this point, so its binding has to go on watching while its
  // object is off; otherwise nothing would bring it back.
  model->SetVisible(true);
  EXPECT_TRUE(shown->ActiveSelf());
  EXPECT_FALSE(hidden->ActiveSelf());
  EXPECT_TRUE(setActive->IsActive());
}

TEST_F(BindingSupportTest, TheResolverFindsViewModelTypesAndWhatTheyOffer) {
  VornEngine::SceneObject* object = Child("Row");
  auto* binding = object->AddComponent<PanelBinding>();
  object->SetActive(true);
  ViewModelTypeWalk walk = TypeResolverEx::FindAvailableViewModelTypes(*binding);
  EXPECT_EQ(walk.Next(), &Reflection::TypeOf<PanelModel>());
  EXPECT_EQ(walk.Next(), nullptr);
  // A walk runs forward once. Starting again takes a new walk from the resolver.
  EXPECT_THROW(walk.Reset(), VornEngine::NotSupportedException);

  std::vector<std::string> methods;
  for (const BindableMethod& method : TypeResolverEx::FindBindableMethods(*binding)) methods.push_back(method.Info->Name());
  EXPECT_EQ(methods, (std::vector<std::string>{"Apply"}));
  const auto sequences = TypeResolverEx::FindBindableIEnumerableProperties(*binding);
  // Title must not count although a string can be iterated over, and neither must Tree. The size
  // is asserted because the next line indexes the result.
  ASSERT_EQ(sequences.size(), 1u);
  EXPECT_EQ(sequences[0].Info->Name(), "Items");
  const auto trees = TypeResolverEx::FindBindableIHierarchicalDataProperties(*binding);
  ASSERT_EQ(trees.size(), 1u);
  EXPECT_EQ(trees[0].Info->Name(), "Tree");

  // Caught by hand because the message matters as well as the type; FAIL covers the case where
  // nothing is thrown.
  try {
    TypeResolverEx::GetViewModelType("Tests.Bind.Nowhere");
    FAIL() << "no exception";
  } catch (const ::Binding::BindingException& e) {
    EXPECT_STREQ(e.what(), "Could not find the specified view model \"Tests.Bind.Nowhere\"");
  }
}

TEST_F(BindingSupportTest, AWalkWithoutViewModelsLogsOnceWhenItEnds) {
  // Has no parent and no provider of its own, so the walk finds no view model to return.
  VornEngine::SceneObject* lonely = VornEngine::SceneObject::Create("Lonely");
  lonely->SetActive(false);
  auto* binding = lonely->AddComponent<PanelBinding>();
  ViewModelTypeWalk walk = TypeResolverEx::FindAvailableViewModelTypes(*binding);
  EXPECT_EQ(walk.Next(), nullptr);
  // Asking again past the end must return null once more without logging a second error.
  EXPECT_EQ(walk.Next(), nullptr);
  ExpectLog(VornEngine::LogType::Error, "UI binding Lonely must be placed underneath at least one bindable component.");
}

TEST_F(BindingSupportTest, AComponentsBindableEventsAreItsUIEvents) {
  VornEngine::SceneObject* object = Child("Row");
  auto* button = object->AddComponent<VornEngine::UI::Button>();
  const BindableEvent click = TypeResolverEx::GetBoundEvent("onClick", *button);
  // The expected text is built from the reflected type name, so it holds the component's full name
  // and not just Button.
  EXPECT_EQ(TypeResolverEx::BindableEventToString(click), Reflection::TypeOf<VornEngine::UI::Button>().FullName() + ".onClick");
  try {
    TypeResolverEx::GetBoundEvent("onNothing", *button);
    FAIL() << "no exception";
  } catch (const ::Binding::BindingException& e) {
    EXPECT_EQ(std::string(e.what()), "Could not bind to event \"onNothing\" on component \"" +
                                         Reflection::TypeOf<VornEngine::UI::Button>().FullName() + "\".");
  }
}

}  // namespace
}  // namespace Arbelt::UIControls::Testing
