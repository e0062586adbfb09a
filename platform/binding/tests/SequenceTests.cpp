/*
 * Checks the type-erased Sequence and the ObservableCollection that is one: what can be read as a
 * sequence, how typed reads treat null, derived and foreign items, and what each change to a
 * collection reports. The change test runs a table whose rows all start from the same three items.
 * The fixture registers a string collection, because the tests box one and ask it for its
 * contracts.
 */
#include <gtest/gtest.h>

#include "platform/binding/ObservableCollection.h"
#include "platform/binding/Sequence.h"
#include "platform/binding/tests/BindingTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/Array.h"

namespace BindingTests {
namespace {

using Binding::NotifyCollectionChangedAction;
using Binding::NotifyCollectionChangedEventArgs;
using Binding::ObservableCollection;
using Binding::Sequence;
using Reflection::Value;

class SequenceTest : public BindingTest {
 protected:
  // The base set-up goes first. The test framework calls this before each test, so the
  // registration is made again for each one.
  void SetUp() override {
    BindingTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("BindingTests");
    Binding::RegisterObservableCollection<std::string>(module, "Tests", "ObservableCollection<string>");
  }
};

TEST_F(SequenceTest, FromValueReadsAnySequence) {
  // An empty box gives null instead of an exception; a value of the wrong type throws, as the loop
  // below shows.
  EXPECT_EQ(Sequence::FromValue(Value()), nullptr);

  std::shared_ptr<const Sequence> sequence = Sequence::Of(std::vector<std::string>{"a", "b"});
  EXPECT_EQ(Sequence::FromValue(Value(sequence)), sequence);  // the same reference, not a copy

  std::shared_ptr<const Sequence> fromList = Sequence::FromValue(Value(std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(fromList->As<std::string>(), (std::vector<std::string>{"x", "y"}));
  std::shared_ptr<const Sequence> fromArray = Sequence::FromValue(Value(Reflection::Array<int>{4, 5, 6}));
  EXPECT_EQ(fromArray->As<int>(), (std::vector<int>{4, 5, 6}));

  for (const Value& notASequence : {Value("text"), Value(3)}) {
    try {
      Sequence::FromValue(notASequence);
      ADD_FAILURE() << "accepted " << notASequence.ToText();
    } catch (const VornEngine::InvalidCastException& e) {
      EXPECT_NE(std::string(e.what()).find("is not a sequence"), std::string::npos);
    }
  }
}

TEST_F(SequenceTest, TypedReadsKeepRunTimeTypesAndFailAtTheFirstForeignItem) {
  auto derived = std::make_shared<DerivedPanelViewModel>();
  // The first item is boxed through a base pointer, and the second is an empty box, which a typed
  // read of shared pointers turns into null.
  std::shared_ptr<const Sequence> models =
      Sequence::Of({Value(std::shared_ptr<PanelViewModel>(derived)), Value()});
  std::vector<std::shared_ptr<PanelViewModel>> read = models->As<std::shared_ptr<PanelViewModel>>();
  EXPECT_EQ(read[0], derived);
  EXPECT_EQ(read[1], nullptr);

  std::shared_ptr<const Sequence> mixed = Sequence::Of({Value("a"), Value(1), Value(2.5f)});
  EXPECT_EQ(mixed->At(0).Get<std::string>(), "a");
  // Item 0 is a text and passes, item 1 is an int and stops the read, so the message names index 1
  // and not the float at index 2.
  try {
    mixed->As<std::string>();
    ADD_FAILURE() << "a foreign item was read";
  } catch (const VornEngine::InvalidCastException& e) {
    EXPECT_NE(std::string(e.what()).find("Item 1"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("int"), std::string::npos) << e.what();
  }
  EXPECT_THROW(mixed->At(3), VornEngine::ArgumentOutOfRangeException);
  int visited = 0;
  for (const Value& item : *mixed) visited += item.IsEmpty() ? 0 : 1;
  EXPECT_EQ(visited, 3);
}

struct CollectionCase {
  const char* name;
  std::function<void(ObservableCollection<std::string>&)> change;
  NotifyCollectionChangedAction action;
  std::vector<std::string> newItems, oldItems;
  // An index of -1 marks the side a change does not have: an Add has no old index, a Remove no new
  // one and a Reset neither. Replace and Move fill both.
  int newIndex, oldIndex;
  std::vector<std::string> after;
};

std::vector<std::string> Texts(const std::vector<Value>& items) {
  std::vector<std::string> texts;
  for (const Value& item : items) texts.push_back(item.Get<std::string>());
  return texts;
}

TEST_F(SequenceTest, EachChangeRaisesOneNoticeWithItsItemsAndIndices) {
  using A = NotifyCollectionChangedAction;
  // The Move row shows how the target index counts: taking "a" out of a, b, c leaves b, c, and
  // index 2 of the finished list puts it last. Clear reports no old items although three went, so
  // a handler learns nothing about them from the notice.
  const std::vector<CollectionCase> cases = {
      {"Add", [](auto& c) { c.Add("d"); }, A::Add, {"d"}, {}, 3, -1, {"a", "b", "c", "d"}},
      {"Insert", [](auto& c) { c.Insert(1, "x"); }, A::Add, {"x"}, {}, 1, -1, {"a", "x", "b", "c"}},
      {"RemoveAt", [](auto& c) { c.RemoveAt(0); }, A::Remove, {}, {"a"}, -1, 0, {"b", "c"}},
      {"Remove", [](auto& c) { EXPECT_TRUE(c.Remove("c")); }, A::Remove, {}, {"c"}, -1, 2, {"a", "b"}},
      {"Set", [](auto& c) { c.Set(1, "y"); }, A::Replace, {"y"}, {"b"}, 1, 1, {"a", "y", "c"}},
      {"Move", [](auto& c) { c.Move(0, 2); }, A::Move, {"a"}, {"a"}, 2, 0, {"b", "c", "a"}},
      {"Clear", [](auto& c) { c.Clear(); }, A::Reset, {}, {}, -1, -1, {}},
  };
  for (const CollectionCase& test : cases) {
    SCOPED_TRACE(test.name);
    ObservableCollection<std::string> collection({"a", "b", "c"});
    std::vector<NotifyCollectionChangedEventArgs> notices;
    auto connection = collection.CollectionChanged().Subscribe(
        [&](Binding::INotifyCollectionChanged* sender, const NotifyCollectionChangedEventArgs& args) {
          EXPECT_EQ(sender, &collection);
          notices.push_back(args);
        });
    test.change(collection);
    // This stops the test on a mismatch because the lines below index notices[0].
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].Action, test.action);
    EXPECT_EQ(Texts(notices[0].NewItems), test.newItems);
    EXPECT_EQ(Texts(notices[0].OldItems), test.oldItems);
    EXPECT_EQ(notices[0].NewStartingIndex, test.newIndex);
    EXPECT_EQ(notices[0].OldStartingIndex, test.oldIndex);
    EXPECT_EQ(collection.Items(), test.after);
  }
}

TEST_F(SequenceTest, ACollectionIsASequenceAndRefusesChangesFromInsideItsNotices) {
  auto collection = std::make_shared<ObservableCollection<std::string>>();
  Value boxed(collection);
  EXPECT_EQ(Sequence::FromValue(boxed).get(), collection.get());
  ASSERT_NE(boxed.As<Binding::INotifyCollectionChanged>(), nullptr);

  int refused = 0;
  auto connection = collection->CollectionChanged().Subscribe(
      [&](Binding::INotifyCollectionChanged*, const NotifyCollectionChangedEventArgs&) {
        // EXPECT_THROW catches each exception inside the handler, so the outer Add carries on and
        // keeps its item. The refused calls raise no notice of their own, or refused would pass 1.
        EXPECT_THROW(collection->Add("inner"), VornEngine::InvalidOperationException);
        EXPECT_THROW(collection->Clear(), VornEngine::InvalidOperationException);
        ++refused;
      });
  collection->Add("outer");
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(collection->Items(), (std::vector<std::string>{"outer"}));
  EXPECT_FALSE(collection->Remove("missing"));
  EXPECT_THROW(collection->RemoveAt(5), VornEngine::ArgumentOutOfRangeException);
  // The handler is still connected and its inner calls are refused again, so the count goes from 1
  // to 2 and no further.
  collection->Add("after");  // the guard is released after the notice
  EXPECT_EQ(collection->Count(), 2);
}

}  // namespace
}  // namespace BindingTests
