#include <gtest/gtest.h>

#include "platform/binding/tests/BindingTest.h"

namespace BindingTests {
namespace {

using NoticeTest = BindingTest;

TEST_F(NoticeTest, SetPropertyRaisesOnlyOnAChangeWithSenderAndName) {
  auto model = std::make_shared<PanelViewModel>();
  std::vector<std::string> names;
  Binding::INotifyPropertyChanged* sender = nullptr;
  auto connection = model->PropertyChanged().Subscribe(
      [&](Binding::INotifyPropertyChanged* from, const Binding::PropertyChangedEventArgs& args) {
        sender = from;
        names.push_back(args.PropertyName);
      });
  model->SetTitle("a");
  model->SetTitle("a");
  model->SetIsOn(true);
  EXPECT_EQ(names, (std::vector<std::string>{"Title", "IsOn"}));
  EXPECT_EQ(sender, static_cast<Binding::INotifyPropertyChanged*>(model.get()));
}

TEST_F(NoticeTest, NothingIsRaisedWithoutHandlersAndTheContractIsFoundOnABoxedViewModel) {
  auto model = std::make_shared<DerivedPanelViewModel>();
  model->SetTitle("quiet");  // no handler: nothing to raise, nothing fails
  Reflection::Value boxed{std::shared_ptr<PanelViewModel>(model)};
  auto* notifier = boxed.As<Binding::INotifyPropertyChanged>();
  ASSERT_EQ(notifier, static_cast<Binding::INotifyPropertyChanged*>(model.get()));
  int raised = 0;
  auto connection = notifier->PropertyChanged().Subscribe(
      [&](Binding::INotifyPropertyChanged*, const Binding::PropertyChangedEventArgs&) { ++raised; });
  model->Raise("Anything");
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace BindingTests
