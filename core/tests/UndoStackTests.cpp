/*
 * Checks the fixed-size ring behind the undo history: pushes add at the top, Pop moves the top
 * down but keeps the item for Restore, and a push after pops cuts those items off. Items that
 * leave are handed to the caller through a list, so the tests can check which went and in what
 * order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/UndoStack.h"

namespace Arbelt::QvCommon {
namespace {

using Item = std::shared_ptr<int>;

// Reads the numbers behind the pointers, so lists can be compared by value and not by address.
std::vector<int> Values(const std::vector<Item>& items) {
  std::vector<int> values;
  for (const Item& item : items) values.push_back(*item);
  return values;
}

TEST(UndoStackTest, RefusesBadArgumentsAndEmptyOperations) {
  EXPECT_THROW(UndoStack<Item>(0), VornEngine::ArgumentOutOfRangeException);
  UndoStack<Item> stack(2);
  UndoStack<Item> other(2);
  EXPECT_THROW(stack.Push(nullptr), VornEngine::ArgumentNullException);
  EXPECT_THROW(stack.Pop(), VornEngine::InvalidOperationException);
  EXPECT_THROW(stack.Peek(), VornEngine::InvalidOperationException);
  EXPECT_THROW(stack.Restore(), VornEngine::InvalidOperationException);
  Item foreign = std::make_shared<int>(1);
  other.Push(foreign);
  // A node may only be purged by the stack that holds it.
  EXPECT_THROW(stack.Purge(other.Find(foreign)), VornEngine::ArgumentException);
  // The stack is still empty here, which is refused with a different exception.
  EXPECT_THROW(stack.Purge(&*stack.begin()), VornEngine::InvalidOperationException);
}

TEST(UndoStackTest, FullRingPushesOutTheOldest) {
  UndoStack<Item> stack(3);
  std::vector<Item> purged;
  // Five pushes into three places: 4 pushes out 1 and 5 pushes out 2, leaving 3, 4 and 5.
  for (int i = 1; i <= 5; ++i) stack.Push(std::make_shared<int>(i), &purged);
  EXPECT_EQ(Values(purged), (std::vector<int>{1, 2}));
  EXPECT_EQ(stack.Count(), 3);
  EXPECT_EQ(*stack.Pop(), 5);
  EXPECT_EQ(*stack.Pop(), 4);
  EXPECT_EQ(*stack.Pop(), 3);
  EXPECT_FALSE(stack.CanPop());
  // Popped items stay in the ring; the last one popped comes back first.
  EXPECT_EQ(*stack.Restore(), 3);
}

TEST(UndoStackTest, PushAfterPopsCutsRedoStepsNearestFirst) {
  UndoStack<Item> stack(5);
  std::vector<Item> purged;
  for (int i = 1; i <= 4; ++i) stack.Push(std::make_shared<int>(i), &purged);
  // Three pops leave only 1 in place, with 2, 3 and 4 as redo steps that the next push cuts off.
  stack.Pop();
  stack.Pop();
  stack.Pop();
  stack.Push(std::make_shared<int>(9), &purged);
  EXPECT_EQ(Values(purged), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(stack.Count(), 2);
  EXPECT_FALSE(stack.CanRestore());
  EXPECT_EQ(*stack.Peek(), 9);
}

TEST(UndoStackTest, PurgeOfOneNodeKeepsTheTopOnTheSameItem) {
  UndoStack<Item> stack(4);
  std::vector<Item> items;
  for (int i = 1; i <= 4; ++i) {
    items.push_back(std::make_shared<int>(i));
    stack.Push(items.back());
  }
  stack.Pop();  // 4 is a redo step now
  // Takes 2 from below the top; 3 must stay on top and 4 must still be restorable.
  EXPECT_EQ(*stack.Purge(stack.Find(items[1])), 2);
  EXPECT_EQ(stack.Count(), 3);
  EXPECT_EQ(*stack.Peek(), 3);
  EXPECT_EQ(*stack.Restore(), 4);
  EXPECT_EQ(stack.Find(items[1]), nullptr);

  // The freed node goes back into the ring: the stack holds `size` items again.
  std::vector<Item> purged;
  stack.Push(std::make_shared<int>(5), &purged);
  EXPECT_TRUE(purged.empty());
  EXPECT_EQ(stack.Count(), 4);
  std::vector<int> order;
  for (auto& node : stack) order.push_back(*node.Data());
  EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 5}));
}

}  // namespace
}  // namespace Arbelt::QvCommon
