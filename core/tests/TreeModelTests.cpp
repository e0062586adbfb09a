/*
 * Exercises a tree that is kept in two forms at once: a flat list in display order, where depth
 * gives the nesting, and parent and child links between the same shared elements. The utility
 * tests convert and validate the list. The model tests then add, move and remove elements through
 * TreeModel and look at the caller's own list, which the model rewrites after each change. The
 * root has depth -1 and comes first.
 */
#include "core/TreeModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Arbelt::QvCommon;
using Element = std::shared_ptr<TreeElement>;
using List = std::vector<Element>;

// Each id equals the element's first index, so a list of ids later shows where every element has
// moved.
List Make(const std::vector<int>& depths) {
  List list;
  for (std::size_t i = 0; i < depths.size(); ++i)
    list.push_back(std::make_shared<TreeElement>("e" + std::to_string(i), depths[i], static_cast<int>(i)));
  return list;
}

std::vector<int> Ids(const List& list) {
  std::vector<int> ids;
  for (const Element& e : list) ids.push_back(e->Id());
  return ids;
}

// Depths {-1, 0, 1, 1, 0} put e1 and e4 under the root, and e2 and e3 under e1. A row belongs to
// the nearest earlier row that is one level shallower.
TEST(TreeModelTests, ListToTreeLinksByDepth) {
  List list = Make({-1, 0, 1, 1, 0});
  Element root = TreeElementUtility::ListToTree(list);
  ASSERT_EQ(root, list[0]);
  ASSERT_EQ(root->Children()->size(), 2u);
  EXPECT_EQ((*root->Children())[0], list[1]);
  EXPECT_EQ(list[1]->Children()->size(), 2u);
  EXPECT_EQ(list[3]->Parent(), list[1]);
  // A leaf has null children, not an empty list, so code that walks the tree must check before
  // using them.
  EXPECT_EQ(list[4]->Children(), nullptr);
  List back;
  TreeElementUtility::TreeToList(root, back);
  // Walking parents before children restores the order, and the elements are the same objects, not
  // copies.
  EXPECT_EQ(back, list);
}

// The checks run from the empty list to the root's depth and then row by row. A depth may grow by
// one at most, so 0 followed by 2 fails, and a second row below 0 is refused whether it follows
// the root or a child.
TEST(TreeModelTests, ValidationMessagesInOrder) {
  struct Case {
    std::vector<int> depths;
    std::string message;
  };
  const Case cases[] = {
      {{}, "list should have items, count is 0, check before calling ValidateDepthValues (Parameter 'list')"},
      {{0, 0},
       "list item at index 0 should have a depth of -1 (since this should be the hidden root of the tree). Depth is: "
       "0 (Parameter 'list')"},
      {{-1, 0, 2},
       "Invalid depth info in input list. Depth cannot increase more than 1 per row. Index 1 has depth 0 while index "
       "2 has depth 2"},
      {{-1, 0, -1},
       "Invalid depth value for item at index 2. Only the first item (the root) should have depth below 0."},
      {{-1, -1}, "Invalid depth value for item at index 1. Only the first item (the root) should have depth below 0."},
  };
  for (const Case& c : cases) {
    List list = Make(c.depths);
    try {
      TreeElementUtility::ValidateDepthValues(list);
      // Reached only if nothing was thrown, which would otherwise let the case pass unnoticed.
      ADD_FAILURE() << c.message;
    } catch (const VornEngine::ArgumentException& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  try {
    TreeModel<TreeElement> model(nullptr);
    ADD_FAILURE();
  } catch (const VornEngine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "data");
  }
  EXPECT_THROW(TreeElementUtility::UpdateDepthValues(nullptr), VornEngine::ArgumentNullException);
}

TEST(TreeModelTests, MoveWithinTheSameParentCorrectsTheIndex) {
  // root with five children 1..5; move 1 and 2 to index 3: they land after 3.
  auto data = std::make_shared<List>(Make({-1, 0, 0, 0, 0, 0}));
  TreeModel<TreeElement> model(data);
  int changes = 0;
  auto connection = model.modelChanged.Subscribe([&changes] { ++changes; });
  // Index 3 counts the children before the move. Elements 1 and 2 both stand ahead of it, so once
  // they are taken out the place becomes 3 - 2 = 1, and they go into {3, 4, 5} after 3. Moving two
  // elements raises one change event.
  model.MoveElements(model.Root(), 3, {(*data)[1], (*data)[2]});
  EXPECT_EQ(Ids(*model.Root()->Children()), (std::vector<int>{3, 1, 2, 4, 5}));
  EXPECT_EQ(Ids(*data), (std::vector<int>{0, 3, 1, 2, 4, 5}));
  EXPECT_EQ(changes, 1);
  EXPECT_THROW(model.MoveElements(model.Root(), -1, {(*data)[1]}), VornEngine::ArgumentException);
}

TEST(TreeModelTests, MoveUnderAnotherParentUpdatesDepthsAndRefusesCycles) {
  auto data = std::make_shared<List>(Make({-1, 0, 1, 0}));
  TreeModel<TreeElement> model(data);
  Element a = model.Find(1), a1 = model.Find(2), b = model.Find(3);
  // Element a takes its child a1 along: a goes from depth 0 to 1 and a1 from 1 to 2, and the list
  // puts both after b.
  model.MoveElements(b, 0, {a});
  EXPECT_EQ(Ids(*data), (std::vector<int>{0, 3, 1, 2}));
  EXPECT_EQ(a->Depth(), 1);
  EXPECT_EQ(a1->Depth(), 2);
  // Ancestors run from the nearest parent up to the root. The descendants query below includes the
  // element it starts from.
  EXPECT_EQ(model.GetAncestors(2), (std::vector<int>{1, 3, 0}));
  EXPECT_EQ(model.GetDescendantsThatHaveChildren(0), (std::vector<int>{0, 3, 1}));
  // By now b holds a, and a holds a1, so moving b under a1 would close a loop. The refusal must
  // come before any link or list entry is touched.
  EXPECT_THROW(model.MoveElements(a1, 0, {b}), VornEngine::ArgumentException);
  EXPECT_EQ(Ids(*data), (std::vector<int>{0, 3, 1, 2})) << "a refused move changes nothing";
}

TEST(TreeModelTests, RemoveParentAndChildTogetherRemovesTheSubtreeOnce) {
  auto data = std::make_shared<List>(Make({-1, 0, 1, 1, 0}));
  TreeModel<TreeElement> model(data);
  // Element 2 is a child of 1 and goes with it, so naming both must not remove it twice. Element 3
  // was not named but belongs to the same subtree, which leaves 0 and 4.
  model.RemoveElements(std::vector<int>{1, 2});
  EXPECT_EQ(Ids(*data), (std::vector<int>{0, 4}));
  EXPECT_EQ(model.NumberOfDataElements(), 2);
  try {
    model.RemoveElements(std::vector<int>{0});
    ADD_FAILURE();
  } catch (const VornEngine::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "It is not allowed to remove the root element");
  }
}

// The model accepts an empty list, unlike a null one, and AddRoot must come before other additions
// because they need a parent. It overwrites what the element was given: depth 5 becomes -1 and id
// 0 becomes 1, so the next generated id is 2.
TEST(TreeModelTests, AddRootThenElements) {
  auto data = std::make_shared<List>();
  TreeModel<TreeElement> model(data);
  EXPECT_THROW(model.AddRoot(nullptr), VornEngine::ArgumentNullException);
  auto root = std::make_shared<TreeElement>("root", 5, 0);
  model.AddRoot(root);
  EXPECT_EQ(root->Id(), 1);
  EXPECT_EQ(root->Depth(), -1);
  try {
    model.AddRoot(std::make_shared<TreeElement>());
    ADD_FAILURE();
  } catch (const VornEngine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "AddRoot is only allowed on empty data list");
  }
  auto child = std::make_shared<TreeElement>("child", 0, model.GenerateUniqueID());
  model.AddElement(child, root, 0);
  // Both are made with depth 0 and get 1 from their parent, child, which has 0.
  model.AddElements({std::make_shared<TreeElement>("x", 0, 10), std::make_shared<TreeElement>("y", 0, 11)}, child, 0);
  EXPECT_EQ(Ids(*data), (std::vector<int>{1, 2, 10, 11}));
  EXPECT_EQ(model.Find(11)->Depth(), 1);
  try {
    model.AddElements({}, root, 0);
    ADD_FAILURE();
  } catch (const VornEngine::ArgumentNullException& e) {
    EXPECT_STREQ(e.what(), "elements Count is 0: nothing to add (Parameter 'elements')");
  }
  EXPECT_THROW(model.AddElement(child, nullptr, 0), VornEngine::ArgumentNullException);
  // The root has one child, so index 7 lies past the end.
  EXPECT_THROW(model.AddElement(std::make_shared<TreeElement>(), root, 7), VornEngine::ArgumentOutOfRangeException);
  // None of the refused additions has left anything behind: root, child, x and y remain.
  EXPECT_EQ(data->size(), 4u);
}

}  // namespace
