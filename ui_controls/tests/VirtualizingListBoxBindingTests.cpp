/*
 * Exercises the binding between a virtualizing list box and a reflected view model, with data
 * travelling both ways. SetUp registers the model and its provider, builds an inactive box over
 * six items, names the bound properties and events as strings, and activates the box last, so the
 * binding connects with its settings complete. The tests then change one side and read the other:
 * the model's setters drive the box, while removals and clicks on the box are written back to the
 * model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/binding/BindableAttribute.h"
#include "platform/binding/INotifyPropertyChanged.h"
#include "platform/binding/IViewModelProvider.h"
#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/LogType.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "ui_controls/VirtualizingListBox.h"
#include "ui_controls/VirtualizingListBoxBinding.h"
#include "ui_controls/tests/ItemsControlFixture.h"

namespace Arbelt::UIControls::Testing {
namespace {

using Reflection::Value;
using Items = std::shared_ptr<const ::Binding::Sequence>;

// A list's view model: its items, its selection, the item an event is about, and what it did with it.
class ListModel : public ::Binding::PropertyChangeNotifier {
 public:
  Items GetItems() const { return m_items; }
  // The name passed to SetProperty matches the property registered in SetUp, because listeners are
  // told of a change by name.
  void SetItems(Items value) { SetProperty(m_items, std::move(value), "Items"); }
  Items Selected() const { return m_selected; }
  void SetSelected(Items value) { SetProperty(m_selected, std::move(value), "Selected"); }
  Value Target() const { return m_target; }
  void SetTarget(Value value) { m_target = std::move(value); }
  // Reads m_target at the moment of the call, so "open 3" can be logged only if the target was set
  // before the method ran.
  void Open() { log.push_back("open " + m_target.ToText()); }
  void Menu() { log.push_back("menu " + m_target.ToText()); }
  std::vector<std::string> log;

 private:
  Items m_items;
  Items m_selected;
  Value m_target;
};

class ListModelProvider : public VornEngine::ScriptBehaviour, public ::Binding::IViewModelProvider {
 public:
  Reflection::Value GetViewModel() override { return ViewModel; }
  // Must equal the registered namespace and class name joined by a dot; the property paths given
  // to the binding start with the same text.
  std::string GetViewModelTypeName() override { return "Tests.Lists.ListModel"; }
  Reflection::Value ViewModel;
};

// A null sequence gives an empty vector, so a missing selection compares equal to an empty one.
// Each item must hold an int.
std::vector<int> IntsOf(const Items& items) {
  std::vector<int> ints;
  if (items) {
    for (const Value& item : *items) ints.push_back(item.Get<int>());
  }
  return ints;
}

class ListBindingTest : public ItemsControlTest {
 protected:
  void SetUp() override {
    ItemsControlTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Lists");
    module.Class<ListModel>("Tests.Lists", "ListModel")
        .Implements<::Binding::INotifyPropertyChanged>()
        .Attribute(std::make_shared<::Binding::BindableAttribute>())
        .Property("Items", &ListModel::GetItems, &ListModel::SetItems)
        .Property("Selected", &ListModel::Selected, &ListModel::SetSelected)
        .Property("Target", &ListModel::Target, &ListModel::SetTarget)
        .Method("Open", &ListModel::Open, ::Binding::Bindable())
        .Method("Menu", &ListModel::Menu, ::Binding::Bindable());
    module.Component<ListModelProvider, VornEngine::ScriptBehaviour>("Tests.Lists", "ListModelProvider")
        .Implements<::Binding::IViewModelProvider>();
    model->SetItems(::Binding::Sequence::Of(std::vector<int>{0, 1, 2, 3, 4, 5}));

    ItemControlTemplates::Options options = SixRows();
    // Keeps the box inactive until the provider and the binding are attached and configured;
    // activation further down starts the connection.
    options.activate = false;
    box = ItemControlTemplates::CreateVirtualizingListBox(canvas, options);
    list = box;
    box->SceneObject()->AddComponent<ListModelProvider>()->ViewModel = Value(model);
    binding = box->SceneObject()->AddComponent<VirtualizingListBoxBinding>();
    binding->ViewModelItemsPropertyName = "Tests.Lists.ListModel.Items";
    binding->ViewModelSelectedItemsPropertyName = "Tests.Lists.ListModel.Selected";
    binding->ViewModelTargetPropertyName = "Tests.Lists.ListModel.Target";
    binding->SetEventBindings(std::vector<EventBindingSlim>{
        {"VirtualizingListBoxBinding.ItemLeftClick", "Tests.Lists.ListModel.Open"},
        {"VirtualizingListBoxBinding.ItemRightClick", "Tests.Lists.ListModel.Menu"}});
    box->SceneObject()->SetActive(true);
    Tick();
    Tick();
  }

  std::shared_ptr<ListModel> model = std::make_shared<ListModel>();
  VirtualizingListBox* box = nullptr;
  VirtualizingListBoxBinding* binding = nullptr;
};

TEST_F(ListBindingTest, ItemsComeFromTheViewModelAndGoBackWhenTheListChanges) {
  ASSERT_TRUE(binding->IsConnected());
  EXPECT_EQ(box->ItemsCount(), 6);
  EXPECT_FALSE(box->CanSelectAll);
  EXPECT_FALSE(box->CanMultiSelect);
  EXPECT_TRUE(box->SelectOnPointerUp);
  model->SetItems(::Binding::Sequence::Of(std::vector<int>{7, 8}));
  EXPECT_EQ(box->ItemsCount(), 2);
  // The removal goes through the box and not the model, so finding {8} in the model afterwards
  // proves the write back.
  box->Remove(Value(7));
  EXPECT_EQ(IntsOf(model->GetItems()), (std::vector<int>{8}));
  ExpectLog(VornEngine::LogType::Warning, "add Template component to ItemPresenter");  // the factory's rows have none
}

TEST_F(ListBindingTest, TheSelectionGoesBothWays) {
  // Model to box first: the selected row follows the setter without a tick. The click then
  // replaces 2 by 4 in the other direction, and the binding's own selection must agree with the
  // model's.
  model->SetSelected(::Binding::Sequence::Of(std::vector<int>{2}));
  EXPECT_EQ(Selected(), (std::vector<int>{2}));
  Click(PointOn(4));
  EXPECT_EQ(IntsOf(model->Selected()), (std::vector<int>{4}));
  EXPECT_EQ(IntsOf(binding->SelectedItems()), (std::vector<int>{4}));
}

TEST_F(ListBindingTest, ClicksRaiseTheirEventWithTheItemAsTarget) {
  Click(PointOn(3));
  Click(PointOn(1), 1);
  Click(PointOn(2), 2);  // the middle button raises nothing
  EXPECT_EQ(model->log, (std::vector<std::string>{"open 3", "menu 1"}));
  // The target holds the clicked item only while the event method runs. Both copies are empty
  // afterwards, although the log shows that 3 and 1 were there during the calls.
  EXPECT_TRUE(model->Target().IsEmpty());
  EXPECT_TRUE(binding->Target().IsEmpty());
}

TEST_F(ListBindingTest, OptionsSetAfterConnectionActOnTheListBox) {
  binding->SetCanReorder(false);
  binding->SetCanRemove(false);
  binding->SetCanUnselectAll(false);
  EXPECT_FALSE(box->CanDrag);
  EXPECT_FALSE(box->CanRemove);
  EXPECT_FALSE(box->CanUnselectAll);
  binding->SetCanSelect(false);
  // CanSelect is read from the row, not the box, so the visible rows are bound again before row 0
  // is checked.
  box->DataBindVisible();
  EXPECT_FALSE(RowOf(0)->CanSelect());
}

}  // namespace
}  // namespace Arbelt::UIControls::Testing
