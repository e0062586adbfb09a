/*
 * Exercises the dopesheet's clip model, which files each keyframe by its cell of row and column
 * and again in its row's lists, apart for unselected and selected ones. Most tests build a small
 * tree of rows, place keyframes in it, change the selection, the rows or the size, and then check
 * that the lookups and the lists still agree. Moving a keyframe or widening the clip leaves the
 * lookups behind until they are rebuilt, so the order of these calls matters. The last test
 * follows the keyframes into the animation curves that are built from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "animation/DsAnimationClip.h"
#include "platform/engine/Exceptions.h"

namespace Arbelt::DaRevadi {
namespace {

using KeyframePtr = DsAnimationClip::KeyframePtr;

// Row 0 is a group of rows 1 and 2; row 2 is a group of row 3; row 4 stands alone.
struct Tree {
  // These arguments give 60 columns, 0 to 59, at 60 samples a second.
  DsAnimationClip clip{59, 60};
  Tree() {
    // The second argument is the parent's index, -1 for a top row. It has to name an existing row,
    // so parents are added before their children.
    clip.AddRow(true, -1, 0, nullptr);
    clip.AddRow(true, 0, 0, nullptr);
    clip.AddRow(true, 0, 0, nullptr);
    clip.AddRow(true, 2, 0, nullptr);
    clip.AddRow(true, -1, 0, nullptr);
  }
  // Puts a new unselected keyframe of value 0 into the cell and returns it, so that tests can
  // compare identities. The cell must not hold an unselected keyframe already, or AddKeyframes
  // throws.
  KeyframePtr Add(int row, int col) {
    auto keyframe = std::make_shared<DsKeyframe>(clip.Rows()[static_cast<size_t>(row)], col, 0.0f);
    clip.AddKeyframes({keyframe});
    return keyframe;
  }
  // Every keyframe sits in exactly one state, consistently in list, map and row list.
  void ExpectConsistent() const {
    for (const auto& row : clip.Rows()) {
      for (const auto& k : row->Keyframes) EXPECT_EQ(clip.GetKeyframe(row->Index, k->Col), k);
      for (const auto& k : row->SelectedKeyframes) EXPECT_EQ(clip.GetSelectedKeyframe(row->Index, k->Col), k);
    }
    // The lookups above start from the rows, so they miss a keyframe that is in the clip's list
    // but in no row. Comparing the totals catches that.
    size_t perRow = 0, perRowSelected = 0;
    for (const auto& row : clip.Rows()) perRow += row->Keyframes.size(), perRowSelected += row->SelectedKeyframes.size();
    EXPECT_EQ(perRow, clip.Keyframes().size());
    EXPECT_EQ(perRowSelected, clip.SelectedKeyframes().size());
  }
};

// Selecting goes up to the ancestors and down to the descendants, but not sideways: from row 3 it
// reaches rows 2 and 0, while row 1, another child of row 0, stays unselected.
TEST(DsAnimationClipTest, SelectionFollowsAncestorsAndDescendantsAtTheSameColumn) {
  struct Case {
    const char* name;
    int row;
    std::vector<bool> selected;  // rows 0..4 at column 5
  };
  const Case cases[] = {
      {"a leaf selects its parent and grandparent", 3, {true, false, true, true, false}},
      {"the group selects every descendant", 0, {true, true, true, true, false}},
      {"a middle row selects up and down", 2, {true, false, true, true, false}},
      {"a top row alone", 4, {false, false, false, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tree tree;
    std::vector<KeyframePtr> at5;
    for (int row = 0; row < 5; ++row) at5.push_back(tree.Add(row, 5));
    // A second keyframe in the same row but the next column shows that the spreading stays within
    // one column.
    const auto other = tree.Add(c.row, 6);
    tree.clip.SelectKeyframes({at5[static_cast<size_t>(c.row)]});
    for (int row = 0; row < 5; ++row) EXPECT_EQ(tree.clip.IsSelected(row, 5), c.selected[static_cast<size_t>(row)]);
    EXPECT_FALSE(tree.clip.IsSelected(c.row, 6));
    EXPECT_TRUE(tree.clip.HasKeyframe(c.row, 6));
    tree.ExpectConsistent();
    (void)other;
  }
}

TEST(DsAnimationClipTest, AnAlreadySelectedKeyframeChangesNothingAndUnselectingLeavesItsRelatives) {
  Tree tree;
  const auto parent = tree.Add(2, 5);
  const auto child = tree.Add(3, 5);
  tree.clip.SelectKeyframes({child});
  // Selecting the child has selected the parent too. Unselecting does not spread, so the parent
  // goes back alone.
  tree.clip.UnselectKeyframes({parent});
  EXPECT_FALSE(tree.clip.IsSelected(2, 5));
  EXPECT_TRUE(tree.clip.IsSelected(3, 5));
  // The child is selected already, so its unselected parent stays unselected.
  tree.clip.SelectKeyframes({child});
  EXPECT_FALSE(tree.clip.IsSelected(2, 5));
  tree.ExpectConsistent();
  // Clearing drops the selected keyframes from the clip instead of making them unselected: the
  // child is in neither state afterwards.
  tree.clip.ClearSelectedKeyframes();
  EXPECT_FALSE(tree.clip.HasKeyframe(3, 5));
  EXPECT_TRUE(tree.clip.Rows()[3]->SelectedKeyframes.empty());
  tree.ExpectConsistent();
}

TEST(DsAnimationClipTest, RemovingAllOrOnlyTheUnselectedUnderTheGivenCells) {
  Tree tree;
  const auto under = tree.Add(4, 7);
  const auto moved = tree.Add(4, 3);
  tree.clip.SelectKeyframes({moved});
  // A moved selected keyframe lands on column 7: it overwrites what lay there and stays itself.
  moved->Col = 7;
  // With false, just the unselected keyframes in the given cells are removed. The cell is taken
  // from the keyframe's present column, 7, so the one lying there goes and the moved one stays.
  tree.clip.RemoveKeyframes(false, {moved});
  EXPECT_TRUE(tree.clip.Keyframes().empty());
  EXPECT_TRUE(tree.clip.Rows()[4]->Keyframes.empty());
  ASSERT_EQ(tree.clip.SelectedKeyframes().size(), 1u);
  // Setting Col directly does not touch the lookup, which still knows the keyframe under column 3.
  // It is found in column 7 after this rebuild.
  tree.clip.RefreshDictionaries();
  EXPECT_TRUE(tree.clip.IsSelected(4, 7));
  tree.clip.RemoveKeyframes(true, {moved});
  EXPECT_TRUE(tree.clip.SelectedKeyframes().empty());
  EXPECT_FALSE(tree.clip.HasKeyframe(4, 7));
  (void)under;
}

TEST(DsAnimationClipTest, ATakenCellThrowsNamingItAndChangesNothing) {
  Tree tree;
  const auto first = tree.Add(1, 4);
  const auto second = std::make_shared<DsKeyframe>(tree.clip.Rows()[1], 4, 1.0f);
  const auto fresh = std::make_shared<DsKeyframe>(tree.clip.Rows()[1], 9, 1.0f);
  try {
    // The valid keyframe comes first on purpose. If the batch were added one by one, it would
    // already lie in column 9 when the second one fails.
    tree.clip.AddKeyframes({fresh, second});
    FAIL() << "no error";
  } catch (const VornEngine::ArgumentException& e) {
    EXPECT_NE(std::string(e.what()).find("row 1, column 4"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(tree.clip.HasKeyframe(1, 9));
  EXPECT_EQ(tree.clip.Keyframes().size(), 1u);
  EXPECT_EQ(tree.clip.LastSample(), 4);

  // Selecting onto a cell the selected map already holds fails before moving anything, ancestors included.
  const auto parent = tree.Add(0, 4);
  // This selects the parent at (0, 4) as well and frees the unselected cell (1, 4), so the second
  // keyframe can be added there. The cell then holds one keyframe of each state, and both
  // selecting and unselecting would collide.
  tree.clip.SelectKeyframes({first});
  tree.clip.AddKeyframes({second});
  tree.Add(0, 2);
  EXPECT_THROW(tree.clip.SelectKeyframes({second}), VornEngine::ArgumentException);
  EXPECT_THROW(tree.clip.UnselectKeyframes({first}), VornEngine::ArgumentException);
  EXPECT_EQ(tree.clip.GetKeyframe(1, 4), second);
  EXPECT_EQ(tree.clip.GetSelectedKeyframe(1, 4), first);
  EXPECT_EQ(tree.clip.GetSelectedKeyframe(0, 4), parent);
  tree.ExpectConsistent();
}

TEST(DsAnimationClipTest, RowsKeepParentLinksAndVisibleIndexes) {
  Tree tree;
  EXPECT_EQ(tree.clip.VisibleRowsCount(), 5);
  // The second argument is how many rows after the given one are hidden. Rows 1 to 3 disappear, so
  // row 4 moves up to visible index 1.
  tree.clip.Collapse(0, 3);
  EXPECT_EQ(tree.clip.VisibleRowsCount(), 2);
  EXPECT_EQ(tree.clip.GetRowByVisibleIndex(1), tree.clip.Rows()[4]);
  EXPECT_EQ(tree.clip.Rows()[2]->VisibleIndex, -1);
  EXPECT_EQ(tree.clip.GetRowByVisibleIndex(2), nullptr);
  tree.clip.Collapse(4, 0);
  EXPECT_EQ(tree.clip.VisibleRowsCount(), 2);
  // Row 2 plus 3 rows would reach index 5, past the last row, 4. The call throws and the visible
  // rows stay as they were.
  EXPECT_THROW(tree.clip.Expand(2, 3), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(tree.clip.Collapse(5, 0), VornEngine::ArgumentOutOfRangeException);
  EXPECT_EQ(tree.clip.VisibleRowsCount(), 2);
  tree.clip.Expand(0, 1);
  EXPECT_EQ(tree.clip.Rows()[1]->VisibleIndex, 1);

  const auto group = tree.clip.Rows()[2];
  const auto leaf = tree.clip.Rows()[3];
  // The result is false for row 3, hidden since the collapse, and true for row 1 further down,
  // which Expand has shown again.
  EXPECT_FALSE(tree.clip.RemoveRow(3));
  EXPECT_TRUE(group->Children.empty());
  EXPECT_EQ(tree.clip.Rows()[3]->Index, 3);
  EXPECT_TRUE(tree.clip.RemoveRow(1));
  // Indexes shift down after a removal while the links between parents and children hold, so the
  // rows are kept as pointers here and not looked up by number.
  EXPECT_EQ(tree.clip.Rows()[0]->Children, std::vector<DsAnimationClip::RowPtr>{group});
  EXPECT_EQ(group->Index, 1);
  EXPECT_THROW(tree.clip.RemoveRow(3), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(tree.clip.AddRow(true, 3, 0, nullptr), VornEngine::ArgumentOutOfRangeException);
  EXPECT_EQ(tree.clip.RowsCount(), 3);
  (void)leaf;
}

TEST(DsAnimationClipTest, CellKeysFollowTheColumnCountOnceTheMapsAreRebuilt) {
  DsAnimationClip clip(59, 60);
  for (int i = 0; i < 3; ++i) clip.AddRow(true, -1, 0, nullptr);
  const auto keyframe = std::make_shared<DsKeyframe>(clip.Rows()[2], 5, 0.0f);
  clip.AddKeyframes({keyframe});
  const auto beyond = std::make_shared<DsKeyframe>(clip.Rows()[0], 60, 0.0f);
  // The keyframe is not in the clip yet; its column 60 widens the clip to 61 columns before it is
  // added. Numbering cells as row * columns + column shows why old lookups cannot be reused: with
  // 60 columns (0, 60) and (1, 0) would both be 60, with 61 they are 60 and 61.
  clip.ResizeClip({beyond});
  EXPECT_EQ(clip.ColsCount(), 61);
  clip.AddKeyframes({beyond});
  EXPECT_EQ(clip.GetKeyframe(2, 5), keyframe);
  EXPECT_EQ(clip.GetKeyframe(0, 60), beyond);
  EXPECT_EQ(clip.GetKeyframe(1, 0), nullptr);
}

TEST(DsAnimationClipTest, FirstAndLastSample) {
  DsAnimationClip empty(59, 60);
  empty.RefreshFirstAndLastSample();
  EXPECT_EQ(empty.FirstSample(), 0);
  EXPECT_EQ(empty.LastSample(), 0);
  EXPECT_EQ(empty.ColsCount(), 60);

  Tree tree;
  // Rows without keyframes give a first sample above the last one, 59 and 0, and one column, the
  // last sample plus one. The clip without rows above keeps its 60 columns.
  tree.clip.RefreshFirstAndLastSample();
  EXPECT_EQ(tree.clip.FirstSample(), 59);
  EXPECT_EQ(tree.clip.LastSample(), 0);
  EXPECT_EQ(tree.clip.ColsCount(), 1);

  Tree keyed;
  keyed.Add(1, 40);
  const auto selected = keyed.Add(3, 12);
  keyed.clip.SelectKeyframes({selected});
  keyed.clip.Refresh(true, true, false);
  // Selected and unselected keyframes both count: 12 comes from the selected one, 40 from the
  // other, and the columns shrink to 40 + 1.
  EXPECT_EQ(keyed.clip.FirstSample(), 12);
  EXPECT_EQ(keyed.clip.LastSample(), 40);
  EXPECT_EQ(keyed.clip.ColsCount(), 41);
  EXPECT_TRUE(keyed.clip.IsSelected(3, 12));
}

TEST(DsAnimationClipTest, CurvesAreRebuiltFlatAtColumnOverFrameRateWithOneModified) {
  DsAnimationClip clip(59, 60);
  const auto row = clip.AddRow(true, -1, 0, nullptr);
  row->Curve = std::make_shared<VornEngine::AnimationCurve>();
  VornEngine::Keyframe tangent{0.1f, 9, 3, 4};
  // Three old keys with tangents against two keyframes: a rebuild that merely overwrote values
  // would leave a third key or the slopes behind.
  row->Curve->SetKeys({tangent, tangent, tangent});
  clip.AddRow(true, -1, 0, nullptr);  // no curve: skipped
  const auto late = std::make_shared<DsKeyframe>(row, 30, 2.0f);
  const auto early = std::make_shared<DsKeyframe>(row, 0, 1.0f);
  // The later keyframe is added first and the earlier one gets selected, so the indexes have to
  // follow the columns and not the order of adding or the state.
  clip.AddKeyframes({late, early});
  clip.SelectKeyframes({early});
  int modified = 0;
  clip.Modified.Subscribe([&] { ++modified; });
  EXPECT_EQ(late->Index, -1);
  clip.RefreshCurves();
  EXPECT_EQ(modified, 1);
  const std::vector<VornEngine::Keyframe> expected = {{0.0f, 1.0f}, {0.5f, 2.0f}};
  EXPECT_EQ(row->Curve->keys(), expected);
  EXPECT_EQ(early->Index, 0);
  EXPECT_EQ(late->Index, 1);

  // After a rebuild the keyframe knows its place in the curve, so a new value is written straight
  // to that key, without raising Modified.
  late->SetValue(7.0f);
  EXPECT_EQ(row->Curve->keys()[1].value, 7.0f);
  EXPECT_EQ(row->Curve->keys()[1].time, 0.5f);
  EXPECT_EQ(modified, 1);
  // A keyframe that was never built into the curve has index -1, so it keeps the value to itself
  // and the curve does not change.
  const auto unbuilt = std::make_shared<DsKeyframe>(row, 10, 0.0f);
  unbuilt->SetValue(3.0f);
  EXPECT_EQ(unbuilt->Value(), 3.0f);
  EXPECT_EQ(row->Curve->keys(), (std::vector<VornEngine::Keyframe>{{0.0f, 1.0f}, {0.5f, 7.0f}}));

  clip.RefreshCurve(0);
  clip.RaiseCurveModified(0);
  EXPECT_EQ(modified, 3);

  // A curve emptied elsewhere since the rebuild: the value is kept, and nothing is written past the keys.
  row->Curve->SetKeys({});
  late->SetValue(4.0f);
  EXPECT_EQ(late->Value(), 4.0f);
  EXPECT_TRUE(row->Curve->keys().empty());
}

}  // namespace
}  // namespace Arbelt::DaRevadi
