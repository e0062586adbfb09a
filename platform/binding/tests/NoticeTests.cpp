/*
 * Checks change notices: when they are raised, what sender and name they carry, and whether a
 * boxed object still hands out its notifier contract. The last test walks the registry, builds an
 * instance of each type it can, and passes the contract it finds to a subscribe function given by
 * the caller, so one template serves both contracts.
 */
#include <gtest/gtest.h>

#include "platform/binding/INotifyCollectionChanged.h"
#include "platform/binding/tests/BindingTest.h"
#include "platform/reflection/Registry.h"

namespace BindingTests {
namespace {

using NoticeTest = BindingTest;

// The title starts empty and the flag false, so the first "a" and the true are changes, while the
// second "a" equals the stored title and adds no name.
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
  // The box is made from a base pointer to a derived object, and the contract is registered on the
  // base class, so the lookup has to go through the inheritance and still arrive at the same
  // subobject address.
  Reflection::Value boxed{std::shared_ptr<PanelViewModel>(model)};
  auto* notifier = boxed.As<Binding::INotifyPropertyChanged>();
  ASSERT_EQ(notifier, static_cast<Binding::INotifyPropertyChanged*>(model.get()));
  int raised = 0;
  auto connection = notifier->PropertyChanged().Subscribe(
      [&](Binding::INotifyPropertyChanged*, const Binding::PropertyChangedEventArgs&) { ++raised; });
  model->Raise("Anything");
  EXPECT_EQ(raised, 1);
}

// A notifier registered with the wrong cast would hand bindings a pointer into the wrong part of the object; every
// registered one, whoever registered it, must give back a working contract from a boxed instance.
// Returns how many types it checked.
template <class Contract, class Subscribe>
int ExpectEveryRegisteredTypeReachable(const Subscribe& subscribe) {
  int checked = 0;
  for (const Reflection::TypeInfo* type : Reflection::Registry::AllTypesAssignableTo(Reflection::TypeOf<Contract>())) {
    SCOPED_TRACE(type->FullName());
    Reflection::Value boxed;
    // An engine component is created on a scene object and other types are built directly. Those
    // without a parameterless constructor are skipped and left out of the count.
    if (type->IsEngineObject()) {
      VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Notifier");
      boxed = Reflection::Value(type->AddComponentTo(*object));
    } else if (type->HasParameterlessConstructor()) {
      boxed = type->Create();
    } else {
      continue;
    }
    Contract* contract = boxed.As<Contract>();
    EXPECT_NE(contract, nullptr);
    // A wrong pointer can be non-null, so the contract is also put to use. Disconnecting at once
    // leaves no handler behind.
    if (contract) subscribe(*contract).Disconnect();
    ++checked;
  }
  return checked;
}

TEST_F(NoticeTest, EveryRegisteredNotifierIsReachableThroughABoxedValue) {
  const int notifiers = ExpectEveryRegisteredTypeReachable<Binding::INotifyPropertyChanged>([](Binding::INotifyPropertyChanged& notifier) {
    return notifier.PropertyChanged().Subscribe(
        [](Binding::INotifyPropertyChanged*, const Binding::PropertyChangedEventArgs&) {});
  });
  ExpectEveryRegisteredTypeReachable<Binding::INotifyCollectionChanged>([](Binding::INotifyCollectionChanged& notifier) {
    return notifier.CollectionChanged().Subscribe(
        [](Binding::INotifyCollectionChanged*, const Binding::NotifyCollectionChangedEventArgs&) {});
  });
  EXPECT_GE(notifiers, 2);  // at least the tests' own view models
}

}  // namespace
}  // namespace BindingTests
