/*
 * Drives a hierarchical collection of named leaves and checks both its answers and the change
 * notices it raises. The fixture registers the types with reflection first, since the last test
 * finds the collection's contract and forwarder through the registry. Tests build their data, call
 * Listen to start recording, then change the data and compare the recorded notices in order. A
 * null parent stands for the root level throughout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/binding/Sequence.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/Registry.h"
#include "testing/EngineTest.h"
#include "ui_controls/HierarchicalDataCollection.h"
#include "ui_controls/HierarchicalDataForwarder.h"
#include "ui_controls/RegisterHierarchicalData.h"

namespace Arbelt::UIControls::Testing {
namespace {

using Reflection::Value;
using A = HierarchicalDataChangedAction;
using Args = HierarchicalDataChangedEventArgs;

struct Leaf {
  std::string name;
};
using L = std::shared_ptr<Leaf>;
using Collection = HierarchicalDataCollection<L>;

class HierarchicalDataTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Data");
    module.Class<Leaf>("Tests.Data", "Leaf");
    RegisterHierarchicalData<L>(module);
    // Ties the collection to the closed contract for Leaf. FindGenericInterface in the last test
    // depends on this link.
    module.Class<Collection>("Tests.Data", "LeafCollection").Implements<IHierarchicalData<L>>();
  }
  static L Make(const char* name) { return std::make_shared<Leaf>(Leaf{name}); }
  // Records from this call on. Tests that fill the collection first call it afterwards, so the
  // setup's own notices don't shift the indexes they check.
  void Listen(Collection& data) {
    data.HierarchicalDataChanged().Subscribe(
        [this](INotifyHierarchicalDataChanged*, const Args& args) { notices.push_back(args); });
  }
  // A missing list and an empty one both give an empty string, so a test that cares about the
  // difference has to check has_value as well.
  static std::string Names(const std::optional<std::vector<L>>& leaves) {
    std::string names;
    for (const L& leaf : leaves.value_or(std::vector<L>{})) names += leaf->name;
    return names;
  }

  std::vector<Args> notices;
};

TEST_F(HierarchicalDataTest, FlagValuesAndTheirUnions) {
  // 192 is 128 + 64, the union of the reorder and change-parent bits, so HasAny finds either of
  // them in CanDrag. For item flags, CanDrag is the same value as CanChangeParent alone.
  EXPECT_EQ(static_cast<int>(HierarchicalDataFlags::CanDrag), 192);
  EXPECT_TRUE(HasAny(HierarchicalDataFlags::CanDrag, HierarchicalDataFlags::CanReorder));
  EXPECT_TRUE(HasAny(HierarchicalDataFlags::CanDrag, HierarchicalDataFlags::CanChangeParent));
  EXPECT_EQ(HierarchicalDataFlags::CanReorder | HierarchicalDataFlags::CanChangeParent, HierarchicalDataFlags::CanDrag);
  EXPECT_EQ(HierarchicalDataItemFlags::CanDrag, HierarchicalDataItemFlags::CanChangeParent);
  EXPECT_EQ(static_cast<int>(HierarchicalDataItemFlags::CanBeParent), 256);
  // -1 has all bits set, so Default allows everything and its complement is None.
  EXPECT_EQ(static_cast<int>(HierarchicalDataFlags::Default), -1);
  EXPECT_EQ(~HierarchicalDataItemFlags::Default, HierarchicalDataItemFlags::None);
}

TEST_F(HierarchicalDataTest, EachFactoryFillsItsFields) {
  const Value p(Make("p"));
  const Value x(Make("x"));
  struct Case {
    Args args;
    A action;
    Value item;
    Value target;
  };
  // The argument order differs between factories. ItemAdded, ItemRemoved and ParentChanged take
  // the parent first and store it as the target, and the two sibling factories also take the
  // target first, while Select takes the item first. ItemInserted stores the index as its target,
  // and Reset stores its item in both fields.
  for (const Case& c : {Case{Args::ItemAdded(p, x), A::Add, x, p}, Case{Args::ItemInserted(3, x), A::Insert, x, Value(3)},
                        Case{Args::ItemRemoved(p, x), A::Remove, x, p}, Case{Args::RemoveSelected(), A::Remove, {}, {}},
                        Case{Args::NextSiblingsChanged(x, p), A::SetNextSibling, p, x},
                        Case{Args::PrevSiblingsChanged(x, p), A::SetPrevSibling, p, x},
                        Case{Args::ParentChanged(p, x), A::ChangeParent, x, p}, Case{Args::Expand(x), A::Expand, x, {}},
                        Case{Args::Collapse(x), A::Collapse, x, {}}, Case{Args::Select(x, p), A::Select, x, p},
                        Case{Args::Reset(x), A::Reset, x, x}, Case{Args::DataBindVisible(), A::DataBindVisible, {}, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.action));
    EXPECT_EQ(c.args.Action(), c.action);
    EXPECT_EQ(c.args.Item(), c.item);
    EXPECT_EQ(c.args.TargetItem(), c.target);
  }
  EXPECT_EQ(Args::ItemInserted(3, x).TargetItem().Get<int>(), 3);
}

TEST_F(HierarchicalDataTest, InsertsAnnounceTheNewNeighbourAtTheFrontMiddleAndEnd) {
  Collection data;
  EXPECT_EQ(data.GetFlags(), HierarchicalDataFlags::None);
  EXPECT_EQ(data.GetItemFlags(nullptr), HierarchicalDataItemFlags::CanSelect);
  const L a = Make("a"), x = Make("x"), y = Make("y"), m = Make("m");
  Listen(data);
  // The list grows from a to xa, xay and xmay. The first insert raises one notice and the other
  // three raise two, an Add and then a sibling change, which makes 7. An insert at the front has
  // no row before it, so it is announced as the previous sibling of a; the others are announced as
  // the next sibling of the item before them.
  data.Insert(nullptr, a, 0);  // into an empty list: Add alone
  data.Insert(nullptr, x, 0);
  data.Insert(nullptr, y, 2);
  data.Insert(nullptr, m, 1);
  EXPECT_EQ(Names(data.GetChildren(nullptr)), "xmay");
  ASSERT_EQ(notices.size(), 7u);
  EXPECT_EQ(notices[0].Action(), A::Add);
  EXPECT_EQ(notices[1].Action(), A::Add);
  EXPECT_EQ(notices[2].Action(), A::SetPrevSibling);
  EXPECT_EQ(notices[2].Item(), Value(a));
  EXPECT_EQ(notices[2].TargetItem(), Value(x));
  EXPECT_EQ(notices[4].Action(), A::SetNextSibling);
  EXPECT_EQ(notices[4].Item(), Value(a));
  EXPECT_EQ(notices[4].TargetItem(), Value(y));
  EXPECT_EQ(notices[6].Item(), Value(x));  // m after x
  EXPECT_EQ(notices[6].TargetItem(), Value(m));
}

TEST_F(HierarchicalDataTest, AFailedInsertChangesNothingAndAnnouncesNothing) {
  const L p = Make("p"), a = Make("a"), b = Make("b");
  Collection data(std::vector<L>{p}, HierarchicalDataFlags::Default, HierarchicalDataItemFlags::Default);
  data.Add(p, a);
  Listen(data);
  // The parent has one child, so index 5 is out of range. The lookup of b's parent afterwards
  // shows that the failed call did not leave b half registered.
  EXPECT_THROW(data.Insert(p, b, 5), VornEngine::ArgumentOutOfRangeException);
  EXPECT_EQ(data.GetParent(b), nullptr);
  // An item may appear once in the tree, so a second insert of a is refused even under the same
  // parent. The constructor applies the same rule to its list.
  EXPECT_THROW(data.Insert(p, a, 0), VornEngine::ArgumentException);
  EXPECT_EQ(Names(data.GetChildren(p)), "a");
  EXPECT_TRUE(notices.empty());
  EXPECT_THROW(Collection(std::vector<L>{a, a}, HierarchicalDataFlags::None, HierarchicalDataItemFlags::None),
               VornEngine::ArgumentException);
}

TEST_F(HierarchicalDataTest, RootsAndChildlessParentsAnswerWithoutFailing) {
  const L p = Make("p"), q = Make("q"), a = Make("a"), nobody = Make("?");
  // Each pair is an item and its parent, and a null parent makes the item a root.
  Collection data(std::vector<std::pair<L, L>>{{p, nullptr}, {a, p}, {q, nullptr}}, HierarchicalDataFlags::Default,
                  HierarchicalDataItemFlags::Default);
  EXPECT_EQ(Names(data.GetChildren(nullptr)), "pq");
  EXPECT_EQ(data.GetParent(a), p);
  data.Add(nullptr, nobody);
  // Null is the answer for a root. An item the collection doesn't hold gives null too, so this
  // call can't be used to test for membership.
  EXPECT_EQ(data.GetParent(nobody), nullptr);
  EXPECT_EQ(Names(data.GetChildren(q)), "");
  EXPECT_TRUE(data.GetChildren(q).has_value());
  EXPECT_EQ(data.IndexOf(q, a), -1);
  EXPECT_FALSE(data.HasChildren(q));

  Listen(data);
  // Removing by index from a parent without children does nothing and stays silent, unlike the
  // removal by item below.
  data.RemoveAt(q, 0);
  EXPECT_TRUE(notices.empty());
  data.Remove(q, a);  // absent: announced all the same
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].Action(), A::Remove);
  data.RemoveAt(p, 0);
  EXPECT_EQ(notices.back().Item(), Value(a));
  // HasChildren tells whether the parent has a list, not whether the list holds something: p keeps
  // answering true after losing its last child, while q, which never had one, answers false.
  EXPECT_TRUE(data.HasChildren(p));  // a parent keeps its list
  EXPECT_EQ(Names(data.GetChildren(p)), "");
}

TEST_F(HierarchicalDataTest, SelectNamesAFirstItemOnlyWhenScrolling) {
  const L a = Make("a"), b = Make("b");
  Collection data;
  Listen(data);
  // The target stays empty while ScrollIntoViewSelected is off. Once it is on, the target is the
  // first selected item, here a. Selecting nullopt sends an empty item, which clears the
  // selection.
  data.Select(std::vector<L>{a, b});
  data.ScrollIntoViewSelected = true;
  data.Select(std::vector<L>{a, b});
  data.Select(std::nullopt);
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_TRUE(notices[0].TargetItem().IsEmpty());
  EXPECT_EQ(::Binding::Sequence::FromValue(notices[0].Item())->As<L>(), (std::vector<L>{a, b}));
  EXPECT_EQ(notices[1].TargetItem(), Value(a));
  EXPECT_TRUE(notices[2].Item().IsEmpty());

  EXPECT_THROW(data.ResetAt(nullptr, 0), VornEngine::ArgumentOutOfRangeException);  // no roots
  EXPECT_EQ(notices.size(), 3u);
  data.ResetAt(a, 0);  // a parent without a list: the whole tree
  EXPECT_EQ(notices.back().Action(), A::Reset);
  EXPECT_TRUE(notices.back().Item().IsEmpty());
}

TEST_F(HierarchicalDataTest, TheRegistryTellsWhichItemTypeASourceServesAndForwardsToIt) {
  const Reflection::TypeInfo& type = Reflection::TypeOf<Collection>();
  const HierarchicalDataForwarder* forwarder = HierarchicalDataForwarder::Find(type);
  ASSERT_NE(forwarder, nullptr);
  const Reflection::TypeInfo* definition = Reflection::Registry::FindTypeByFullName(kHierarchicalDataDefinition);
  ASSERT_NE(definition, nullptr);
  const Reflection::TypeInfo* contract = type.FindGenericInterface(*definition);
  ASSERT_NE(contract, nullptr);
  // The type argument is Leaf itself, although the collection is declared over shared pointers to
  // it.
  EXPECT_EQ(contract->FullName(), "Arbelt.UIControls.IHierarchicalData<Tests.Data.Leaf>");
  EXPECT_EQ(contract->GenericArguments()[0], &Reflection::TypeOf<Leaf>());

  auto data = std::make_shared<Collection>();
  const Value source(data);
  const L p = Make("p"), a = Make("a");
  // The forwarder takes untyped values, and an empty Value as the parent means the root level, as
  // nullptr does in the typed calls.
  forwarder->Add(source, Value(), Value(p));
  forwarder->Insert(source, Value(p), Value(a), 0);
  EXPECT_EQ(forwarder->GetParent(source, Value(a)), Value(p));
  EXPECT_EQ(forwarder->GetChildren(source, Value(p)), (std::optional<ItemList>(ItemList{Value(a)})));
  EXPECT_EQ(forwarder->IndexOf(source, Value(p), Value(a)), 0);
  EXPECT_EQ(forwarder->Notifier(source), data.get());
  // A value of the wrong type throws instead of being treated as an unknown item.
  EXPECT_THROW(forwarder->GetParent(source, Value(3)), VornEngine::InvalidCastException);
}

}  // namespace
}  // namespace Arbelt::UIControls::Testing
