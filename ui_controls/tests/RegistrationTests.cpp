/*
 * Looks the list control and its row type up in the reflection registry by full name, then reads
 * and writes the list's properties through what it finds. Writes made through reflection are
 * checked on the typed object, so both ways in must reach the same state.
 */
#include <gtest/gtest.h>

#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "ui_controls/tests/ItemsControlFixture.h"

namespace Arbelt::UIControls::Testing {
namespace {

using Reflection::Registry;
using Reflection::Value;

// Bindings and views reach the list's properties by name, items as "List<object>".
TEST_F(ItemsControlTest, TheBindablePropertiesAreReachableByName) {
  Make(4);
  const Reflection::TypeInfo* type = Registry::FindTypeByFullName("Arbelt.UIControls.VirtualizingItemsControl");
  ASSERT_NE(type, nullptr);
  Value target(list);

  const Reflection::DataMemberInfo* index = type->GetProperty("SelectedIndex");
  ASSERT_NE(index, nullptr);
  // Writing index 2 must also move the selected item, which is then read both from the typed
  // getter and through reflection.
  index->SetValue(target, Value(2));
  EXPECT_EQ(list->SelectedItem(), Value(2));
  EXPECT_EQ(type->GetProperty("SelectedItem")->GetValue(target), Value(2));

  const Reflection::DataMemberInfo* items = type->GetProperty("Items");
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->GetValue(target).Type()->FullName(), "List<object>");
  // In the new list {7, 2} the item 2 sits at position 1, so a selection that follows the item
  // goes from index 2 to index 1.
  items->SetValue(target, Value(ItemList{Value(7), Value(2)}));
  EXPECT_EQ(list->ItemsCount(), 2);
  EXPECT_EQ(list->SelectedIndex(), 1);  // the selected item kept in the new list
  EXPECT_NE(Registry::FindTypeByFullName("object[]"), nullptr);

  for (const char* name : {"SelectedItems", "IsFocused", "CanUnselectAll", "CanMultiSelect", "CanRemove"}) {
    EXPECT_NE(type->GetMember(name), nullptr) << name;
  }
  const Reflection::TypeInfo* row = Registry::FindTypeByFullName("Arbelt.UIControls.VirtualizingItemContainer");
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->GetProperty("IsEditing"), nullptr);
  EXPECT_NE(row->GetProperty("CanEdit"), nullptr);
}

}  // namespace
}  // namespace Arbelt::UIControls::Testing
