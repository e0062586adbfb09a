/*
 * Tests the row that edits a struct or class value through one child row per member. The fixture
 * describes its sample types to the reflection registry, and the tests build a row for a member of
 * one or two owners, then type into the child rows. An edit travels from a child row into the
 * value and from there into each owner, and the undo service must see the whole gesture as one
 * step. Other cases cover which members get rows, when rows are rebuilt, expansion during a drag
 * and deep copying.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IDragDrop.h"
#include "inspector/CustomTypeEditor.h"
#include "inspector/EnumEditor.h"
#include "inspector/FloatEditor.h"
#include "inspector/IntEditor.h"
#include "inspector/StringEditor.h"
#include "inspector/tests/CompositeEditorTest.h"
#include "platform/binding/Sequence.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/PointerEventData.h"

namespace Arbelt::DaRevadi {
namespace {

// Three fields of different kinds, so each child row has its own editor type. Equality lets a test
// compare the whole struct and so notice a write that disturbed a neighbouring field.
struct Trio {
  float size = 0;
  int count = 0;
  std::string name;
  bool operator==(const Trio&) const = default;
};

struct Outer {
  Trio trio;
  int level = 0;
  bool operator==(const Outer&) const = default;
};

// The values differ from the option positions: Gloss is option 1 but has the value 4, so writing
// the position instead of the value would show.
enum class Finish { Matte = 1, Gloss = 4 };

struct Coat {
  Finish finish = Finish::Matte;
  bool operator==(const Coat&) const = default;
};

struct Tinted {
  float alpha = 0;
  VornEngine::Ref<VornEngine::Object> reference;  // no editor once the test disables object rows
  bool operator==(const Tinted&) const = default;
};

// The largest sample that still starts expanded; Eight, with one field more, starts collapsed.
struct Seven {
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
  bool operator==(const Seven&) const = default;
};

struct Eight {
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
  bool operator==(const Eight&) const = default;
};

// Held through a shared pointer in Owner, so it stands for values with identity: tests compare the
// pointers to tell a copy from the same instance.
class Part {
 public:
  float size = 0;
};

// Supplies the members under edit. It is always held by a shared pointer, so the targets refer to
// the owners themselves and an edit can be read back from them.
class Owner {
 public:
  Trio trio;
  Tinted tinted;
  Seven seven;
  Eight eight;
  std::shared_ptr<Part> part;
  Coat coat;
  Outer outer;
};

class CustomTypeEditorTest : public Testing::CompositeEditorTest {
 protected:
  void SetUp() override {
    CompositeEditorTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Custom");
    // The registration order is the order of the child rows, and the tests pick rows by index: 0
    // is size, 1 is count and 2 is name.
    module.Struct<Trio>("Tests.Custom", "Trio")
        .Field("size", &Trio::size)
        .Field("count", &Trio::count)
        .Field("name", &Trio::name);
    module.Enum<Finish>("Tests.Custom", "Finish", {{"Matte", Finish::Matte}, {"Gloss", Finish::Gloss}});
    module.Struct<Outer>("Tests.Custom", "Outer").Field("trio", &Outer::trio).Field("level", &Outer::level);
    module.Struct<Coat>("Tests.Custom", "Coat").Field("finish", &Coat::finish);
    module.Struct<Tinted>("Tests.Custom", "Tinted").Field("alpha", &Tinted::alpha).Field("reference", &Tinted::reference);
    module.Struct<Seven>("Tests.Custom", "Seven")
        .Field("a", &Seven::a)
        .Field("b", &Seven::b)
        .Field("c", &Seven::c)
        .Field("d", &Seven::d)
        .Field("e", &Seven::e)
        .Field("f", &Seven::f)
        .Field("g", &Seven::g);
    module.Struct<Eight>("Tests.Custom", "Eight")
        .Field("a", &Eight::a)
        .Field("b", &Eight::b)
        .Field("c", &Eight::c)
        .Field("d", &Eight::d)
        .Field("e", &Eight::e)
        .Field("f", &Eight::f)
        .Field("g", &Eight::g)
        .Field("h", &Eight::h);
    module.Class<Part>("Tests.Custom", "Part").Field("size", &Part::size);
    module.Class<Owner>("Tests.Custom", "Owner")
        .Field("trio", &Owner::trio)
        .Field("tinted", &Owner::tinted)
        .Field("seven", &Owner::seven)
        .Field("eight", &Owner::eight)
        .Field("part", &Owner::part)
        .Field("coat", &Owner::coat)
        .Field("outer", &Owner::outer);
    // The two owners differ in all three fields, so an edit of one field that copied a whole
    // struct from one owner to the other would be caught.
    first->trio = {1, 2, "Lid"};
    second->trio = {5, 6, "Base"};
  }
  // The custom-value row of the member over the targets, its rows' first frame run.
  template <class V>
  CustomTypeEditor* Edit(const Reflection::MemberInfo& member, ObjectValues targets,
                         const std::vector<PropertyDescriptor>& descriptors = {}) {
    auto* editor = Row<CustomTypeEditor, V>();
    // The first frame has to run before Init, and the second one gives the child rows that Init
    // builds their own first frame.
    Tick();
    editor->Init(targets, targets, &member, {}, {}, {}, {}, {}, true, descriptors);
    Tick();
    return editor;
  }
  // The values wrap the shared owners, so edits through a row with these targets land in first and
  // second.
  ObjectValues Both() const { return {Reflection::Value(first), Reflection::Value(second)}; }
  static int Rows(CustomTypeEditor* editor) { return editor->Panel->ChildCount(); }

  std::shared_ptr<Owner> first = std::make_shared<Owner>();
  std::shared_ptr<Owner> second = std::make_shared<Owner>();
};

TEST_F(CustomTypeEditorTest, AFieldEditOfAStructOnTwoTargetsWritesThatFieldIntoBothAndIsOneStep) {
  CustomTypeEditor* editor = Edit<Trio>(Reflection::Registry::Member(&Owner::trio), Both());
  ASSERT_TRUE(editor->IsExpanded()) << "three fields start expanded";
  ASSERT_EQ(Rows(editor), 3);
  auto* size = Child<FloatEditor>(*editor->Panel, 0);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(LabelOf(size), "size");
  EXPECT_EQ(size->m_input->Text(), "") << "the two structs differ";
  auto* name = Child<StringEditor>(*editor->Panel, 2);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(LabelOf(name), "name");

  // Two text changes before the edit ends. Both write to the owners, yet one undo must lead back
  // to sizes 1 and 5, not to the intermediate 4.
  size->m_input->SetText("4");
  size->m_input->SetText("4.5");
  size->m_input->OnEndEdit().Invoke("4.5");
  EXPECT_EQ(first->trio, (Trio{4.5f, 2, "Lid"}));
  EXPECT_EQ(second->trio, (Trio{4.5f, 6, "Base"})) << "the other fields keep their own values";
  EXPECT_FALSE(editor->IsEditing());
  undo->Undo();
  EXPECT_EQ(first->trio, (Trio{1, 2, "Lid"}));
  EXPECT_EQ(second->trio, (Trio{5, 6, "Base"}));
  EXPECT_FALSE(undo->CanUndo()) << "the gesture was one step on the struct member";
  undo->Redo();
  EXPECT_EQ(second->trio.size, 4.5f);
}

// The edit climbs two levels: the count goes into each owner's own Trio, which goes into that
// owner's own Outer. Levels 3 and 7 and the sizes 1 and 5 must therefore survive.
TEST_F(CustomTypeEditorTest, ANestedStructIsWrittenBackLevelByLevelIntoEachOwner) {
  first->outer = {{1, 2, "Lid"}, 3};
  second->outer = {{5, 6, "Base"}, 7};
  CustomTypeEditor* editor = Edit<Outer>(Reflection::Registry::Member(&Owner::outer), Both());
  auto* inner = Child<CustomTypeEditor>(*editor->Panel, 0);
  ASSERT_NE(inner, nullptr);
  // The nested editor gets one more frame before its own rows are counted.
  Tick();
  ASSERT_EQ(Rows(inner), 3);
  Enter(Child<IntEditor>(*inner->Panel, 1)->m_input.Get(), "9");
  EXPECT_EQ(first->outer, (Outer{{1, 9, "Lid"}, 3}));
  EXPECT_EQ(second->outer, (Outer{{5, 9, "Base"}, 7}));
  undo->Undo();
  EXPECT_EQ(first->outer, (Outer{{1, 2, "Lid"}, 3}));
  EXPECT_EQ(second->outer, (Outer{{5, 6, "Base"}, 7}));
  EXPECT_FALSE(undo->CanUndo());
}

TEST_F(CustomTypeEditorTest, AnEditOfAClassValueGoesIntoACopySoUndoGivesTheOldInstanceBack) {
  // The test keeps its own reference to the old instance, so it can check that the edit left its
  // size at 1 and that undo restores this very pointer, not an equal copy.
  const auto before = std::make_shared<Part>(Part{1});
  first->part = before;
  CustomTypeEditor* editor = Edit<Part>(Reflection::Registry::Member(&Owner::part), {Reflection::Value(first)});
  ASSERT_EQ(Rows(editor), 1);
  Enter(Child<FloatEditor>(*editor->Panel, 0)->m_input.Get(), "3");
  ASSERT_NE(first->part, before);
  EXPECT_EQ(first->part->size, 3.0f);
  EXPECT_EQ(before->size, 1.0f) << "the recorded instance is untouched";
  undo->Undo();
  EXPECT_EQ(first->part, before);
  undo->Redo();
  EXPECT_EQ(first->part->size, 3.0f);
}

TEST_F(CustomTypeEditorTest, StartsExpandedBelowEightFields) {
  CustomTypeEditor* seven = Edit<Seven>(Reflection::Registry::Member(&Owner::seven), Both());
  EXPECT_TRUE(seven->IsExpanded());
  EXPECT_EQ(Rows(seven), 7);
  // Collapsed means that no rows exist at all, not that they are hidden: they are built when the
  // expander goes on and removed when it goes off.
  CustomTypeEditor* eight = Edit<Eight>(Reflection::Registry::Member(&Owner::eight), Both());
  EXPECT_FALSE(eight->IsExpanded());
  EXPECT_FALSE(eight->Panel->SceneObject()->ActiveSelf());
  EXPECT_EQ(Rows(eight), 0);
  eight->Expander->SetIsOn(true);
  EXPECT_EQ(Rows(eight), 8);
  EXPECT_EQ(LabelOf(Child(*eight->Panel, 7)), "h") << "in declaration order";
  eight->Expander->SetIsOn(false);
  EXPECT_EQ(Rows(eight), 0);
}

TEST_F(CustomTypeEditorTest, MembersWithoutAnEditorOrADescriptorGetNoRow) {
  const Reflection::MemberInfo& tinted = Reflection::Registry::Member(&Owner::tinted);
  // Has to come before the editor is built, since the map is asked for a row editor while the
  // child rows are made.
  DisableObjectRows();
  CustomTypeEditor* plain = Edit<Tinted>(tinted, Both());
  ASSERT_EQ(Rows(plain), 1) << "no editor for the reference";
  EXPECT_EQ(LabelOf(Child(*plain->Panel, 0)), "alpha");

  const Reflection::MemberInfo& count = Reflection::Registry::Member(&Trio::count);
  // A descriptor list replaces the default set of members: of Trio's three fields only count gets
  // a row, under the descriptor's name instead of its own.
  CustomTypeEditor* described = Edit<Trio>(Reflection::Registry::Member(&Owner::trio), Both(),
                                           {PropertyDescriptor("Pieces", Reflection::Value(), &count)});
  ASSERT_EQ(Rows(described), 1);
  auto* row = Child<IntEditor>(*described->Panel, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(LabelOf(row), "Pieces");
  Enter(row->m_input.Get(), "9");
  EXPECT_EQ(second->trio.count, 9);
}

// A member's row edits the member's own type, not the accessor's "object" Value.
TEST_F(CustomTypeEditorTest, AnEnumMemberOffersItsNamesAndWritesTheEnumeration) {
  CustomTypeEditor* editor = Edit<Coat>(Reflection::Registry::Member(&Owner::coat), {Reflection::Value(first)});
  auto* finish = Child<EnumEditor>(*editor->Panel, 0);
  ASSERT_NE(finish, nullptr);
  ASSERT_EQ(finish->Options().size(), 2u);
  EXPECT_EQ(finish->Options()[1].Text, "Gloss");
  // Selects by position: option 1 is Gloss, so the field must receive the enumeration value 4.
  finish->m_input->SetValue(1);
  EXPECT_EQ(first->coat.finish, Finish::Gloss);
}

TEST_F(CustomTypeEditorTest, AReloadRebuildsOnlyForAChangedValueOrWhenForced) {
  CustomTypeEditor* editor = Edit<Trio>(Reflection::Registry::Member(&Owner::trio), Both());
  const PropertyEditor* row = Child(*editor->Panel, 0);
  // Assigning an equal value must keep the row, as a rebuild would take away a field the user may
  // be typing in.
  first->trio = Trio{1, 2, "Lid"};  // an equal struct
  editor->Reload(false);
  EXPECT_EQ(Child(*editor->Panel, 0), row);
  editor->Reload(true);
  const PropertyEditor* rebuilt = Child(*editor->Panel, 0);
  // Only the addresses are compared; the old row has left the panel and must not be read after the
  // forced reload.
  EXPECT_NE(rebuilt, row);
  EXPECT_EQ(Rows(editor), 3) << "the old rows left the panel";
  // A change in one of the two targets is enough: second keeps its count of 6, and an unforced
  // reload still rebuilds.
  first->trio.count = 7;
  editor->Reload(false);
  EXPECT_NE(Child(*editor->Panel, 0), rebuilt);
  editor->Expander->SetIsOn(false);
  first->trio.count = 8;
  editor->Reload(false);
  EXPECT_EQ(Rows(editor), 0) << "a collapsed editor builds nothing";
}

TEST_F(CustomTypeEditorTest, RestingOnACollapsedRowDuringADragExpandsItAfterHalfASecond) {
  CustomTypeEditor* editor = Edit<Eight>(Reflection::Registry::Member(&Owner::eight), Both());
  VornEngine::UI::PointerEventData pointer(nullptr);
  // The same pointer event is used with and without a drag, so the only difference between the two
  // cases is the drag begun below.
  editor->OnPointerEnter(pointer);
  EXPECT_FALSE(editor->IsExpansionPending()) << "no drag, no expansion";

  QvCommon::IQvE* qve = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  qve->DragDrop()->RaiseBeginDrag(nullptr, ::Binding::Sequence::Of({Reflection::Value(7)}), pointer,
                                  QvCommon::KnownCursor::DropAllowed);
  editor->OnPointerEnter(pointer);
  EXPECT_TRUE(editor->IsExpansionPending());
  editor->OnPointerExit(pointer);
  EXPECT_FALSE(editor->IsExpansionPending());
  // Twenty frames of 0.05 s make a full second, twice the delay, so a wait that survived the exit
  // would have expanded the row by now.
  Tick(20, 0.05f);
  EXPECT_FALSE(editor->IsExpanded()) << "leaving stopped the wait";

  editor->OnPointerEnter(pointer);
  // Five frames reach 0.25 s, short of the half second; the ten after them bring the total to 0.75
  // s, past it. The margin on both sides keeps the test independent of the exact frame in which
  // the wait ends.
  Tick(5, 0.05f);
  EXPECT_FALSE(editor->IsExpanded());
  Tick(10, 0.05f);
  EXPECT_TRUE(editor->IsExpanded());
  EXPECT_FALSE(editor->IsExpansionPending());
  EXPECT_EQ(Rows(editor), 8);
  // Ends the drag begun by hand, so that its state doesn't stay behind in the drag service.
  qve->DragDrop()->Reset();
}

// Plain values and class members are copied down the tree, so the copy shares no Part with its
// source. An empty value stays empty, and an engine object is passed on as the same object instead
// of being cloned.
TEST_F(CustomTypeEditorTest, DuplicateCopiesDeeplyAndKeepsEngineObjects) {
  auto owner = std::make_shared<Owner>();
  owner->part = std::make_shared<Part>(Part{2});
  owner->trio = {1, 2, "x"};
  const Reflection::Value copy = CustomTypeEditor::DeepCopy(Reflection::Value(owner));
  auto* copied = copy.ReferenceAs<Owner>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, owner.get());
  EXPECT_EQ(copied->trio, owner->trio);
  ASSERT_NE(copied->part, nullptr);
  EXPECT_NE(copied->part, owner->part) << "a class member is copied too";
  EXPECT_EQ(copied->part->size, 2.0f);
  EXPECT_TRUE(CustomTypeEditor::DeepCopy(Reflection::Value()).IsEmpty());
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Kept");
  EXPECT_EQ(CustomTypeEditor::DeepCopy(Reflection::Value(object)).EngineObject(), object);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
