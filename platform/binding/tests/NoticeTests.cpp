#include <gtest/gtest.h>

#include "platform/binding/tests/TestViewModels.h"
#include "testing/EngineTest.h"

namespace BindingTests {
namespace {

class NoticeTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterTestTypes();
  }
};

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

}  // namespace
}  // namespace BindingTests
