#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inspector/ArrayEditor.h"
#include "inspector/CustomTypeEditor.h"
#include "inspector/FloatEditor.h"
#include "inspector/ListEditor.h"
#include "inspector/tests/CompositeEditorTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/Array.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Ref;
using VornEngine::SceneObject;

struct Pair {
  float size = 0;
  int count = 0;
  bool operator==(const Pair&) const = default;
};

class Item {
 public:
  float size = 0;
};

using ItemRef = std::shared_ptr<Item>;

class Lists {
 public:
  std::vector<float> floats;
  Reflection::Array<float> floatArray;
  std::vector<Pair> pairs;
  Reflection::Array<Pair> pairArray;
  std::vector<ItemRef> items;
  Reflection::Array<ItemRef> itemArray;
  std::vector<Ref<SceneObject>> objects;
  Reflection::Array<Ref<SceneObject>> objectArray;
  std::optional<std::vector<float>> maybeFloats;
  std::vector<Ref<VornEngine::Object>> references;  // a plain object reference has no editor
  std::vector<std::vector<float>> rows;
};

class ListEditorTest : public Testing::CompositeEditorTest {
 protected:
  void SetUp() override {
    CompositeEditorTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Lists");
    module.Struct<Pair>("Tests.Lists", "Pair").Field("size", &Pair::size).Field("count", &Pair::count);
    module.Class<Item>("Tests.Lists", "Item").Field("size", &Item::size);
    Containers<Pair>(module);
    Containers<ItemRef>(module);
    Containers<Ref<SceneObject>>(module);
    Containers<Ref<VornEngine::Object>>(module);
    Containers<std::vector<float>>(module);
    module.Class<Lists>("Tests.Lists", "Lists")
        .Field("floats", &Lists::floats)
        .Field("floatArray", &Lists::floatArray)
        .Field("pairs", &Lists::pairs)
        .Field("pairArray", &Lists::pairArray)
        .Field("items", &Lists::items)
        .Field("itemArray", &Lists::itemArray)
        .Field("objects", &Lists::objects)
        .Field("objectArray", &Lists::objectArray)
        .Field("maybeFloats", &Lists::maybeFloats)
        .Field("references", &Lists::references)
        .Field("rows", &Lists::rows);
  }
  // The program registers some of these itself.
  template <class E>
  static void Containers(Reflection::ModuleBuilder& module) {
    if (!Reflection::Registry::Find(typeid(std::vector<E>))) module.List<E>();
    if (!Reflection::Registry::Find(typeid(Reflection::Array<E>))) module.Array<E>();
  }
  template <class V>
  IListEditor* Edit(const Reflection::MemberInfo& member, const ObjectValues& targets) {
    const Ref<IListEditor> editor = Row<IListEditor, V>();
    Tick();
    editor->Init(targets, &member, {}, true);
    Tick();
    return editor.Get();
  }
  ObjectValues Both() const { return {Reflection::Value(first), Reflection::Value(second)}; }
  static const Reflection::MemberInfo& Floats() { return Reflection::Registry::Member(&Lists::floats); }
  static int Rows(IListEditor* editor) { return editor->Panel->ChildCount(); }
  static void TypeSize(IListEditor* editor, const std::string& text) {
    ASSERT_NE(editor, nullptr);
    Enter(editor->SizeInput.Get(), text);
  }

  std::shared_ptr<Lists> first = std::make_shared<Lists>();
  std::shared_ptr<Lists> second = std::make_shared<Lists>();
};

TEST_F(ListEditorTest, EachEditorResizesByItsOwnRule) {
  auto* list = Row<IListEditor, std::vector<float>>();
  auto* array = Row<IListEditor, Reflection::Array<float>>();
  ASSERT_NE(dynamic_cast<ListEditor*>(list), nullptr);
  ASSERT_NE(dynamic_cast<ArrayEditor*>(array), nullptr);
  list->Init(ObjectValues{Reflection::Value(first)}, &Reflection::Registry::Member(&Lists::floats), {}, true);
  array->Init(ObjectValues{Reflection::Value(first)}, &Reflection::Registry::Member(&Lists::floatArray), {}, true);
  struct Case {
    const char* name;
    Reflection::Value from;
    int size;
    std::vector<float> list;
    std::vector<float> array;
  };
  using Floats = std::vector<float>;
  const Case cases[] = {
      {"grow", Reflection::Value(Floats{1, 2}), 4, {1, 2, 0, 0}, {1, 2, 2, 2}},
      {"shrink", Reflection::Value(Floats{1, 2, 3}), 1, {1}, {1}},
      {"from none", Reflection::Value(), 2, {0, 0}, {0, 0}},
      {"from empty", Reflection::Value(Floats{}), 2, {0, 0}, {0, 0}},
      {"to empty", Reflection::Value(Floats{1}), 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(list->Resize(c.from, c.size).Get<Floats>(), c.list);
    const Reflection::Value fromArray =
        c.from.IsEmpty() ? Reflection::Value() : Reflection::Value(Reflection::Array<float>(c.from.Get<Floats>()));
    const auto resized = array->Resize(fromArray, c.size).Get<Reflection::Array<float>>();
    EXPECT_EQ(std::vector<float>(resized.begin(), resized.end()), c.array);
  }
  EXPECT_THROW(list->Resize(Reflection::Value(Floats{1}), -1), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(array->Resize(Reflection::Value(), -1), VornEngine::ArgumentOutOfRangeException);
}

// Growing fills new slots of a class with a factory with new instances; engine objects and structs keep defaults
// in lists and repeat the last item in arrays.
TEST_F(ListEditorTest, GrowingByTheSizeFieldFillsNewSlotsByElementKind) {
  const auto kept = std::make_shared<Item>(Item{7});
  SceneObject* object = SceneObject::Create("Kept");
  first->items = {kept};
  first->itemArray = Reflection::Array<ItemRef>{kept};
  first->objects = {object};
  first->objectArray = Reflection::Array<Ref<SceneObject>>{Ref<SceneObject>(object)};
  first->pairs = {{1, 2}};
  first->pairArray = Reflection::Array<Pair>{{1, 2}};
  const ObjectValues targets{Reflection::Value(first)};

  TypeSize(Edit<std::vector<ItemRef>>(Reflection::Registry::Member(&Lists::items), targets), "3");
  ASSERT_EQ(first->items.size(), 3u);
  EXPECT_EQ(first->items[0], kept);
  EXPECT_TRUE(first->items[1] && first->items[2] && first->items[1] != first->items[2]) << "new instances";
  TypeSize(Edit<Reflection::Array<ItemRef>>(Reflection::Registry::Member(&Lists::itemArray), targets), "2");
  ASSERT_EQ(first->itemArray.size(), 2u);
  EXPECT_TRUE(first->itemArray[1] && first->itemArray[1] != kept) << "a class's new slots get new instances";

  // Without an editor for engine objects these rows remove themselves at the end of the frame; resizing is theirs.
  DisableObjectRows();
  auto* objects = Row<IListEditor, std::vector<Ref<SceneObject>>>();
  objects->Init(targets, &Reflection::Registry::Member(&Lists::objects), {}, true);
  const auto grownList = objects->Resize(Reflection::Value(first->objects), 2).Get<std::vector<Ref<SceneObject>>>();
  ASSERT_EQ(grownList.size(), 2u);
  EXPECT_EQ(grownList[1].Get(), nullptr);
  auto* objectArray = Row<IListEditor, Reflection::Array<Ref<SceneObject>>>();
  objectArray->Init(targets, &Reflection::Registry::Member(&Lists::objectArray), {}, true);
  const auto grownArray =
      objectArray->Resize(Reflection::Value(first->objectArray), 2).Get<Reflection::Array<Ref<SceneObject>>>();
  EXPECT_EQ(grownArray[1].Get(), object) << "arrays repeat the last item";
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "Editor for objects not found"));
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "Editor for objectArray not found"));

  TypeSize(Edit<std::vector<Pair>>(Reflection::Registry::Member(&Lists::pairs), targets), "2");
  EXPECT_EQ(first->pairs, (std::vector<Pair>{{1, 2}, {}}));
  TypeSize(Edit<Reflection::Array<Pair>>(Reflection::Registry::Member(&Lists::pairArray), targets), "2");
  EXPECT_EQ(first->pairArray[1], (Pair{1, 2}));
}

TEST_F(ListEditorTest, MixedSizesShowEmptyAndOneSizeForAllIsOneUndoStep) {
  first->floats = {1, 2, 3};
  second->floats = {4, 5, 6, 7, 8};
  IListEditor* editor = Edit<std::vector<float>>(Reflection::Registry::Member(&Lists::floats), Both());
  EXPECT_EQ(editor->SizeInput->Text(), "");
  EXPECT_TRUE(editor->SizeEditor->ActiveSelf());
  EXPECT_EQ(Rows(editor), 3) << "as many rows as the shortest list has items";
  EXPECT_EQ(LabelOf(Child(*editor->Panel, 2)), "Element 2");
  editor->SizeInput->SetText("4");
  editor->SizeInput->OnEndEdit().Invoke("4");
  EXPECT_EQ(first->floats, (std::vector<float>{1, 2, 3, 0}));
  EXPECT_EQ(second->floats, (std::vector<float>{4, 5, 6, 7}));
  EXPECT_EQ(editor->SizeInput->Text(), "4");
  Tick();
  EXPECT_EQ(Rows(editor), 4);
  undo->Undo();
  EXPECT_EQ(first->floats.size(), 3u);
  EXPECT_EQ(second->floats.size(), 5u);
  EXPECT_FALSE(undo->CanUndo());
}

TEST_F(ListEditorTest, ASizeThatIsNoCountChangesNothingAndKeepsNoStep) {
  first->floats = {1, 2};
  IListEditor* editor = Edit<std::vector<float>>(Floats(), {Reflection::Value(first)});
  TypeSize(editor, "3");
  undo->Undo();
  ASSERT_EQ(first->floats.size(), 2u);
  for (const char* text : {"-1", "abc", "2.5", ""}) {
    SCOPED_TRACE(text);
    TypeSize(editor, text);
    EXPECT_EQ(first->floats.size(), 2u);
    EXPECT_EQ(editor->SizeInput->Text(), "2");
    EXPECT_FALSE(editor->IsEditing()) << "the edit typing opened is closed";
    EXPECT_FALSE(undo->CanUndo());
    EXPECT_TRUE(undo->CanRedo()) << "the undone resize can still be redone";
  }
  undo->Redo();
  EXPECT_EQ(first->floats.size(), 3u);
  TypeSize(editor, "-1");
  undo->Undo();
  EXPECT_EQ(first->floats.size(), 2u) << "undo takes back the resize";
}

TEST_F(ListEditorTest, AnElementEditWritesThatIndexOfEveryListAsOneStep) {
  first->floats = {1, 2, 3};
  second->floats = {4, 5, 6};
  IListEditor* editor = Edit<std::vector<float>>(Reflection::Registry::Member(&Lists::floats), Both());
  Enter(Child<FloatEditor>(*editor->Panel, 2)->m_input.Get(), "9");
  EXPECT_EQ(first->floats, (std::vector<float>{1, 2, 9}));
  EXPECT_EQ(second->floats, (std::vector<float>{4, 5, 9}));
  undo->Undo();
  EXPECT_EQ(first->floats[2], 3.0f);
  EXPECT_EQ(second->floats[2], 6.0f);
  EXPECT_FALSE(undo->CanUndo());
}

// A struct element is written back whole per target, so each list keeps its own other fields.
TEST_F(ListEditorTest, AFieldOfAStructElementIsWrittenIntoEachListsOwnItem) {
  first->pairs = {{1, 2}};
  second->pairs = {{5, 6}};
  IListEditor* editor = Edit<std::vector<Pair>>(Reflection::Registry::Member(&Lists::pairs), Both());
  auto* element = Child<CustomTypeEditor>(*editor->Panel, 0);
  ASSERT_NE(element, nullptr);
  Tick();
  ASSERT_EQ(element->Panel->ChildCount(), 2);
  Enter(Child<FloatEditor>(*element->Panel, 0)->m_input.Get(), "3");
  EXPECT_EQ(first->pairs[0], (Pair{3, 2}));
  EXPECT_EQ(second->pairs[0], (Pair{3, 6}));
  undo->Undo();
  EXPECT_EQ(first->pairs[0], (Pair{1, 2}));
  EXPECT_EQ(second->pairs[0], (Pair{5, 6}));
}

TEST_F(ListEditorTest, AListInsideAListIsEditedItemByItemAsOneStep) {
  first->rows = {{1, 2}, {3}};
  IListEditor* editor =
      Edit<std::vector<std::vector<float>>>(Reflection::Registry::Member(&Lists::rows), {Reflection::Value(first)});
  ASSERT_EQ(Rows(editor), 2);
  auto* inner = Child<IListEditor>(*editor->Panel, 0);
  ASSERT_NE(inner, nullptr);
  Tick();
  ASSERT_EQ(Rows(inner), 2);
  Enter(Child<FloatEditor>(*inner->Panel, 1)->m_input.Get(), "7");
  EXPECT_EQ(first->rows, (std::vector<std::vector<float>>{{1, 7}, {3}}));
  undo->Undo();
  EXPECT_EQ(first->rows, (std::vector<std::vector<float>>{{1, 2}, {3}}));
  EXPECT_FALSE(undo->CanUndo());
}

TEST_F(ListEditorTest, AMissingListBecomesEmptyOnceOutsideUndo) {
  IListEditor* editor =
      Edit<std::vector<float>>(Reflection::Registry::Member(&Lists::maybeFloats), {Reflection::Value(first)});
  ASSERT_TRUE(first->maybeFloats.has_value());
  EXPECT_TRUE(first->maybeFloats->empty());
  EXPECT_EQ(editor->SizeInput->Text(), "0");
  EXPECT_FALSE(undo->CanUndo());
  first->maybeFloats.reset();
  editor->Reload(true);
  EXPECT_FALSE(first->maybeFloats.has_value()) << "a refresh never writes";
  EXPECT_EQ(editor->SizeInput->Text(), "0");
}

TEST_F(ListEditorTest, StartsExpandedBelowEightItemsAndWithoutAnElementEditorRemovesItself) {
  first->floats = std::vector<float>(7);
  second->floats = std::vector<float>(8);
  EXPECT_TRUE(Edit<std::vector<float>>(Reflection::Registry::Member(&Lists::floats), {Reflection::Value(first)})
                  ->IsExpanded());
  IListEditor* eight = Edit<std::vector<float>>(Floats(), {Reflection::Value(second)});
  EXPECT_FALSE(eight->IsExpanded());
  EXPECT_FALSE(eight->SizeEditor->ActiveSelf());
  EXPECT_EQ(Rows(eight), 0);

  DisableObjectRows();
  const Ref<IListEditor> references = Edit<std::vector<Ref<VornEngine::Object>>>(
      Reflection::Registry::Member(&Lists::references), {Reflection::Value(first)});
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "Editor for references not found"));
  EXPECT_EQ(references.Get(), nullptr) << "the row removed itself";
}

TEST_F(ListEditorTest, AReloadRebuildsOnlyForAChangedList) {
  first->floats = {1, 2};
  IListEditor* editor = Edit<std::vector<float>>(Floats(), {Reflection::Value(first)});
  const PropertyEditor* row = Child(*editor->Panel, 0);
  editor->Reload(false);
  EXPECT_EQ(Child(*editor->Panel, 0), row);
  first->floats[1] = 5;
  editor->Reload(false);
  EXPECT_NE(Child(*editor->Panel, 0), row);
  first->floats.push_back(3);
  editor->Reload(false);
  EXPECT_EQ(Rows(editor), 3);
  EXPECT_EQ(editor->SizeInput->Text(), "3");
}

}  // namespace
}  // namespace Arbelt::DaRevadi
