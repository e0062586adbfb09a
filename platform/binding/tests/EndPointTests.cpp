/*
 * Exercises single property end points, the synchroniser that joins two of them, and the watchers
 * that report property changes and events. The fixture gives a fresh view model and label to each
 * test; end points built over them carry values one way or the other, with conversion on the
 * writing side. Watchers call back when a notice or event is raised, and in the two-way test those
 * callbacks start the next copy. Several tests destroy the scene object first and then use what
 * still refers to it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/binding/BindingException.h"
#include "platform/binding/EventWatcher.h"
#include "platform/binding/PropertyEndPoint.h"
#include "platform/binding/PropertySync.h"
#include "platform/binding/tests/BindingTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/Array.h"
#include "platform/reflection/TypeInfo.h"

namespace BindingTests {
namespace {

using Binding::BindingException;
using Binding::BindingFailure;
using Binding::EndPointKind;
using Binding::PropertyEndPoint;
using Binding::PropertySync;
using Binding::PropertyWatcher;
using Reflection::Value;

class EndPointTest : public BindingTest {
 protected:
  void SetUp() override {
    BindingTest::SetUp();
    model = std::make_shared<PanelViewModel>();
    label = Object("Label")->AddComponent<Label>();
  }
  PropertyEndPoint ModelEnd(std::string property, std::shared_ptr<const Binding::IAdapter> adapter = nullptr) {
    return PropertyEndPoint(Value(model), std::move(property), std::move(adapter), nullptr, EndPointKind::ViewModel,
                            label);
  }
  PropertyEndPoint LabelEnd(std::string property, std::shared_ptr<const Binding::IAdapter> adapter = nullptr) {
    return PropertyEndPoint(Value(label), std::move(property), std::move(adapter), nullptr, EndPointKind::View,
                            label);
  }
  // Hands back a copy of the exception so that one call can be checked for both kind and text. If
  // nothing was thrown, the test is marked failed and an exception with an empty text is returned,
  // which lets the remaining checks run.
  static BindingException Failure(const std::function<void()>& call) {
    try {
      call();
    } catch (const BindingException& e) {
      return e;
    }
    ADD_FAILURE() << "no BindingException";
    return BindingException(BindingFailure::InvalidType, "");
  }

  std::shared_ptr<PanelViewModel> model;
  Label* label = nullptr;
};

TEST_F(EndPointTest, ReadsAreRawAndWritesConvertThroughTheEndPointsOwnAdapter) {
  auto exclaim = std::make_shared<ExclaimAdapter>();
  model->SetTitle("hi");
  PropertySync sync(ModelEnd("Title", exclaim), LabelEnd("Text"));
  sync.SyncFromSource();  // into the view: the view end point has no adapter
  EXPECT_EQ(label->Text(), "hi");
  label->SetText("typed");
  sync.SyncFromDestination();  // into the view model, through the view model's adapter
  EXPECT_EQ(model->Title(), "typed!");
  // Reading skips the adapter: passing through it would give "typed!!".
  EXPECT_EQ(sync.Source().Read().Get<std::string>(), "typed!");
}

TEST_F(EndPointTest, MissingReadOnlyAndWrongTypeFailuresSayWhatAndWhere) {
  // Nothing is read or written here, so the missing property is already refused when the end point
  // is built.
  BindingException missing = Failure([&] { ModelEnd("Nope"); });
  EXPECT_EQ(missing.Kind(), BindingFailure::MemberNotFound);
  EXPECT_STREQ(missing.what(),
               "Expected property Tests.ViewModels.PanelViewModel.Nope, but it wasn't found on type "
               "Tests.ViewModels.PanelViewModel.");

  BindingException readOnly = Failure([&] { ModelEnd("Count").Write(Value(3)); });
  EXPECT_EQ(readOnly.Kind(), BindingFailure::InvalidType);
  EXPECT_NE(std::string(readOnly.what()).find("read-only"), std::string::npos);

  BindingException wrongType = Failure([&] { LabelEnd("Flag").Write(Value("yes")); });
  EXPECT_EQ(wrongType.Kind(), BindingFailure::InvalidType);
  EXPECT_NE(std::string(wrongType.what()).find("string"), std::string::npos) << wrongType.what();
  EXPECT_NE(std::string(wrongType.what()).find("bool"), std::string::npos) << wrongType.what();
}

TEST_F(EndPointTest, ADestroyedViewReadsAsTheDefaultAndTakesNothing) {
  // Built while the label lives; the calls after the destruction go through this end point, and an
  // exception from one of them would fail the test.
  PropertyEndPoint end = LabelEnd("Text");
  label->SetText("set");
  VornEngine::Object::DestroyImmediate(label->SceneObject());
  EXPECT_EQ(end.Read().Get<std::string>(), "");
  end.Write(Value("ignored"));
  PropertyWatcher watcher = end.Watch([] {});
  watcher.Dispose();
}

TEST_F(EndPointTest, SequencesAndListsConvertIntoEachOtherOnWrite) {
  PropertyEndPoint names = ModelEnd("Names");
  names.Write(Value(Binding::Sequence::Of(std::vector<std::string>{"a", "b"})));
  EXPECT_EQ(model->Names(), (std::vector<std::string>{"a", "b"}));
  // Items are checked by position counted from zero: "a" at 0 fits, the number 2 at 1 does not,
  // hence "Item 1" in the text.
  BindingException foreign =
      Failure([&] { names.Write(Value(Binding::Sequence::Of({Value("a"), Value(2)}))); });
  EXPECT_EQ(foreign.Kind(), BindingFailure::InvalidType);
  EXPECT_NE(std::string(foreign.what()).find("Item 1"), std::string::npos) << foreign.what();
  EXPECT_EQ(model->Names(), (std::vector<std::string>{"a", "b"}));  // nothing stored from a failed write

  PropertyEndPoint items = ModelEnd("Items");
  items.Write(Value(std::vector<std::string>{"x", "y", "z"}));
  ASSERT_NE(model->Items(), nullptr);
  EXPECT_EQ(model->Items()->As<std::string>(), (std::vector<std::string>{"x", "y", "z"}));
  std::shared_ptr<const Binding::Sequence> same = Binding::Sequence::Of(std::vector<int>{1});
  items.Write(Value(same));
  EXPECT_EQ(model->Items(), same);  // a sequence passes as the same reference
  items.Write(Value());
  EXPECT_EQ(model->Items(), nullptr);
}

TEST_F(EndPointTest, ANullablePropertyTravelsAsItsValueTypeOrAsNoValue) {
  PropertyEndPoint result = ModelEnd("Result");
  const Reflection::DataMemberInfo& property = *Value(model).Type()->GetProperty("Result");
  EXPECT_TRUE(property.IsNullable());
  EXPECT_EQ(property.MemberType()->FullName(), "bool");
  EXPECT_TRUE(result.Read().IsEmpty());
  result.Write(Value(true));
  EXPECT_EQ(model->Result(), std::optional<bool>(true));
  // The value read is a plain boxed bool, equal to Value(true), with no optional around it.
  EXPECT_EQ(result.Read(), Value(true));
  result.Write(Value());
  EXPECT_EQ(model->Result(), std::nullopt);
  EXPECT_EQ(Failure([&] { result.Write(Value(1)); }).Kind(), BindingFailure::InvalidType);
  // The empty value that cleared Result is a type error for IsOn, which cannot hold it.
  EXPECT_EQ(Failure([&] { ModelEnd("IsOn").Write(Value()); }).Kind(), BindingFailure::InvalidType);
}

TEST_F(EndPointTest, SynchronisersAlwaysWriteAndStopABindingLoopAtTheCap) {
  model->SetTitle("same");
  PropertySync sync(ModelEnd("Title"), LabelEnd("Text"));
  sync.SyncFromSource();
  sync.SyncFromSource();
  EXPECT_EQ(label->Writes, 2);  // an equal value is still written: the setter decides

  // Two-way through an adapter that makes a new text each time: each side's notice drives the other back.
  auto exclaim = std::make_shared<ExclaimAdapter>();
  auto other = std::make_shared<PanelViewModel>();
  other->SetTitle("x");
  // Both ends sit on the same type and property, which is why the expected message names one path
  // twice.
  PropertySync loop(ModelEnd("Title", exclaim),
                    PropertyEndPoint(Value(other), "Title", exclaim, nullptr, EndPointKind::View, label));
  // Both watchers must be in place before the first copy, or its notice would go unheard and the
  // chain would end. Declared after the synchroniser they capture, they are also destroyed before
  // it.
  PropertyWatcher there = loop.Destination().Watch([&] { loop.SyncFromDestination(); });
  PropertyWatcher back = loop.Source().Watch([&] { loop.SyncFromSource(); });
  try {
    // The text grows on every hop: "same" becomes "same!" in the other model, then "same!!" in the
    // first, so a setter that ignores equal values cannot end the chain. The "x" is overwritten by
    // the first write. The last write may land on either side, so the longer title is measured: 4
    // characters plus MAX_DEPTH.
    loop.SyncFromSource();
    ADD_FAILURE() << "the loop was not stopped";
  } catch (const VornEngine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(),
                 "Binding loop between Tests.ViewModels.PanelViewModel.Title and "
                 "Tests.ViewModels.PanelViewModel.Title");
  }
  // Each write adds one mark to what it copies: exactly MAX_DEPTH writes happened, none after the cap.
  EXPECT_EQ(std::max(other->Title().size(), model->Title().size()),
            std::string("same").size() + PropertySync::MAX_DEPTH);
}

TEST_F(EndPointTest, PropertyWatchersMatchExactNamesAndReadPulsesInsideTheNotice) {
  std::vector<bool> seen;
  PropertyWatcher pulse(Value(model), "IsCancelled", [&] { seen.push_back(model->IsCancelled()); });
  // Pushes false, so a title notice or a wrongly matched name would show as an extra entry in the
  // list.
  PropertyWatcher title(Value(model), "Title", [&] { seen.push_back(false); });
  model->Raise("iscancelled");
  model->Raise("IsCancelled ");
  model->Cancel();
  // The single true shows that the flag was still up when the callback ran; by the next line it is
  // down again.
  EXPECT_EQ(seen, (std::vector<bool>{true}));
  EXPECT_FALSE(model->IsCancelled());

  title.Dispose();
  model->SetTitle("quiet");
  EXPECT_EQ(seen.size(), 1u);

  PropertyWatcher inert(Value(label), "Text", [&] { ADD_FAILURE(); });  // no contract: watches nothing
  EXPECT_FALSE(inert.IsWatching());

  auto* component = Object("Panel")->AddComponent<PanelComponent>();
  int changes = 0;
  PropertyWatcher onComponent(Value(component), "Visible", [&] { ++changes; });
  component->SetVisible(false);
  EXPECT_EQ(changes, 1);
  VornEngine::Object::DestroyImmediate(component->SceneObject());
  onComponent.Dispose();  // after its object died: nothing
}

TEST_F(EndPointTest, EventWatchersFollowRegisteredEventsAndNameTheMissingOnes) {
  int clicks = 0;
  {
    Binding::EventWatcher watcher(Value(label), "Clicked", [&] { ++clicks; });
    int others = 0;
    auto own = label->Clicked.Subscribe(std::function<void()>([&] { ++others; }));
    label->Clicked.Raise();
    EXPECT_EQ(clicks, 1);
    watcher.Dispose();  // removes only its own listener
    label->Clicked.Raise();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(others, 2);
  }
  // The event name is checked while the watcher is built, so a wrong name fails at once rather
  // than staying silent.
  BindingException missing = Failure([&] { Binding::EventWatcher(Value(label), "onClick", [] {}); });
  EXPECT_EQ(missing.Kind(), BindingFailure::InvalidEvent);
  EXPECT_STREQ(missing.what(), "Could not bind to event \"onClick\" on component \"Tests.Views.Label\".");

  // Still subscribed when its label is destroyed; disposing it afterwards has to pass quietly.
  Binding::EventWatcher outliving(Value(label), "Clicked", [&] { ++clicks; });
  VornEngine::Object::DestroyImmediate(label->SceneObject());
  outliving.Dispose();
}

}  // namespace
}  // namespace BindingTests
