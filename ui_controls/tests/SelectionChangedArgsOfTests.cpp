/*
 * Builds typed selection-change arguments from an untyped argument object, from two item lists and
 * from two single items, and checks which entries survive. Lists are filtered by type, while the
 * single-item form keeps even a null. An unset list, an empty list and a list holding a null stay
 * distinct, although the first-item accessors give the type's default for each of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"
#include "ui_controls/SelectionChangedArgsOf.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::SceneObject;

class SelectionChangedArgsOfTest : public Tavrin::Testing::EngineTest {};

TEST_F(SelectionChangedArgsOfTest, UntypedItemsKeepOnlyTheTypedOnesInOrder) {
  SceneObject* first = SceneObject::Create("First");
  SceneObject* second = SceneObject::Create("Second");
  SceneObject* gone = SceneObject::Create("Gone");
  const ItemList mixed{Reflection::Value(first), Reflection::Value(std::string("text")), Reflection::Value(),
                       Reflection::Value(gone), Reflection::Value(second)};
  // Destroyed only after its pointer went into the list, so the conversion meets an entry of the
  // right type whose object is gone and has to drop it.
  VornEngine::Object::DestroyImmediate(gone);

  const SelectionChangedArgs untyped(mixed, std::nullopt);
  const SelectionChangedArgsOf<SceneObject*> objects(untyped, true);
  ASSERT_TRUE(objects.OldItems.has_value());
  EXPECT_EQ(*objects.OldItems, (std::vector<SceneObject*>{first, second}));
  EXPECT_FALSE(objects.NewItems.has_value()) << "an absent sequence stays unset";
  EXPECT_EQ(objects.NewItem(), nullptr);
  EXPECT_EQ(objects.OldItem(), first);
  EXPECT_TRUE(objects.IsUserAction);

  const SelectionChangedArgsOf<std::string> texts(mixed, ItemList{}, false);
  EXPECT_EQ(*texts.OldItems, (std::vector<std::string>{"text"}));
  EXPECT_EQ(texts.NewItem(), "") << "an empty array gives the default";
}

TEST_F(SelectionChangedArgsOfTest, TwoItemsMakeOneElementArraysAlsoForNone) {
  SceneObject* picked = SceneObject::Create("Picked");
  const SelectionChangedArgsOf<SceneObject*> args(nullptr, picked, false);
  ASSERT_TRUE(args.OldItems && args.NewItems);
  EXPECT_EQ(args.OldItems->size(), 1u);
  EXPECT_EQ(args.OldItem(), nullptr);
  EXPECT_EQ(args.NewItem(), picked);
}

}  // namespace
}  // namespace Arbelt::UIControls
