/*
 * Tests the row pool behind virtualized scrolling: which item each row shows, how many rows exist
 * and how many are bound again per operation. Make builds a list over the integers from 0, and its
 * ItemDataBinding handler records the last item given to each row and counts the binds. After an
 * operation, ExpectInvariants compares the pool with the scroll rect's own index and counts, while
 * TakeBinds tells how much work the operation caused. The expected numbers come from rows 20 units
 * high, so a viewport of 130 has room for 6.5 rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::UIControls {
namespace {

using Reflection::Value;
using VornEngine::UI::RectTransform;
using Options = ItemControlTemplates::Options;

class VirtualizingScrollRectTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<RectTransform>();
    VornEngine::UI::Canvas::ForceUpdateCanvases();
  }

  // Items 0 .. count - 1 in a list of the given viewport height.
  void Make(int count, float height, ScrollMode mode = ScrollMode::Discrete, Options options = {}) {
    options.size.y = height;
    options.scrollMode = mode;
    options.activate = false;
    scroll = ItemControlTemplates::CreateVirtualizingScrollRect(canvas, options);
    // Subscribed before activation, so the first binding of the rows is recorded too. Without
    // those records ExpectInvariants would have nothing to compare for rows that are not bound
    // again.
    scroll->ItemDataBinding.Subscribe([this](RectTransform* row, const Value& item) {
      bound[row] = item;
      ++binds;
    });
    items = std::make_shared<ItemList>();
    for (int i = 0; i < count; ++i) items->emplace_back(i);
    scroll->SetItems(items);
    scroll->SceneObject()->SetActive(true);
    Tick();
    Tick();
    // Drops the binds caused by the set-up, so a test counts only those of its own operations.
    binds = 0;
  }

  std::vector<RectTransform*> Rows() const {
    std::vector<RectTransform*> rows;
    scroll->ForEachContainer([&](RectTransform& row) { rows.push_back(&row); });
    return rows;
  }

  // The pool holds min(items, possible) rows in sibling order, and row k shows item RoundedIndex + k.
  void ExpectInvariants() {
    SCOPED_TRACE("invariants");
    const std::vector<RectTransform*> rows = Rows();
    // A failed ASSERT leaves this helper only, not the calling test; it also keeps the loop below
    // from judging a pool of the wrong size.
    ASSERT_EQ(static_cast<int>(rows.size()), std::min(scroll->ItemsCount(), scroll->PossibleItemsCount()));
    const int first = scroll->RoundedIndex();
    for (std::size_t k = 0; k < rows.size(); ++k) {
      if (k > 0) {
        EXPECT_LT(rows[k - 1]->GetSiblingIndex(), rows[k]->GetSiblingIndex()) << "row " << k;
      }
      const int index = first + static_cast<int>(k);
      // A row past the end of the list must be bound to an empty value. With 10 items, first index
      // 3 and 8 rows, the last row stands for index 10 and so expects none.
      const Value expected = index < scroll->ItemsCount() ? (*items)[static_cast<std::size_t>(index)] : Value();
      EXPECT_EQ(bound[rows[k]], expected) << "row " << k << " should show item " << index;
    }
  }

  // k counts rows from the top of the pool and is not an item index; it must be below the number
  // of rows.
  int Shown(int k) { return bound[Rows()[static_cast<std::size_t>(k)]].Get<int>(); }
  // Reads and clears the counter in one step, so each expectation covers the binds since the
  // previous call.
  int TakeBinds() { return std::exchange(binds, 0); }

  RectTransform* canvas = nullptr;
  VirtualizingScrollRect* scroll = nullptr;
  // The same list is handed to the scroll rect, so moves and insertions made there are visible
  // here, and ExpectInvariants compares against the current order.
  std::shared_ptr<ItemList> items;
  // Filled by the ItemDataBinding handler. Looking up a row that was never bound adds an empty
  // value for it.
  std::unordered_map<RectTransform*, Value> bound;
  int binds = 0;
};

TEST_F(VirtualizingScrollRectTest, PoolSizesRoundTheRowRatioToEvenAndAddTwoRowsWhenContinuous) {
  struct Case {
    float height;
    ScrollMode mode;
    int pool;
  };
  // 130 / 20 = 6.5 rounds to 6 and 150 / 20 = 7.5 rounds to 8, the even neighbour in both cases.
  // Continuous mode adds two rows to each: 8 and 10.
  const Case cases[] = {{130, ScrollMode::Discrete, 6},  // 6.5 rows: ties to even
                        {130, ScrollMode::Continuous, 8},
                        {150, ScrollMode::Discrete, 8},  // 7.5 rows
                        {150, ScrollMode::Continuous, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    Make(100, c.height, c.mode);
    EXPECT_EQ(scroll->PossibleItemsCount(), c.pool);
    EXPECT_EQ(scroll->ContainerCount(), c.pool);
    ExpectInvariants();
  }
}

TEST_F(VirtualizingScrollRectTest, AnEmptyListHasNoRowsAndNoLength) {
  Make(0, 130);
  EXPECT_EQ(scroll->ContainerCount(), 0);
  EXPECT_EQ(scroll->RoundedIndex(), 0);
  EXPECT_EQ(scroll->LocalGroupIndex(), 0);
  EXPECT_EQ(scroll->Content()->Rect().height, 0.0f);
}

TEST_F(VirtualizingScrollRectTest, ScrollingOneRowRebindsOneRowAndAJumpRebindsThePool) {
  Make(100, 130);
  const RectTransform* firstRow = Rows().front();
  // The view goes from items 0 to 5 to items 1 to 6, so only the row that held item 0 needs a new
  // item. The other five keep their rows.
  scroll->SetRoundedIndex(1);
  EXPECT_EQ(TakeBinds(), 1);
  EXPECT_EQ(Rows().back(), firstRow);  // the row left at the top came in at the bottom
  ExpectInvariants();

  scroll->SetRoundedIndex(0);
  EXPECT_EQ(TakeBinds(), 1);
  ExpectInvariants();

  // Items 50 to 55 share nothing with the items shown before, so all six rows are bound again.
  scroll->SetRoundedIndex(50);
  EXPECT_EQ(scroll->RoundedIndex(), 50);
  EXPECT_EQ(TakeBinds(), 6);
  ExpectInvariants();

  scroll->SetRoundedIndex(100);  // outside the list: ignored
  EXPECT_EQ(scroll->RoundedIndex(), 50);
}

TEST_F(VirtualizingScrollRectTest, ContinuousScrollingBindsPastTheEndToNull) {
  Make(10, 130, ScrollMode::Continuous);  // 8 rows for 6.5 shown
  scroll->SetNormalizedIndex(1.0f);
  EXPECT_EQ(scroll->RoundedIndex(), 3);
  ExpectInvariants();  // the last row shows nothing
}

TEST_F(VirtualizingScrollRectTest, InsertsAboveInsideAndBelowTheShownRange) {
  Make(100, 130);
  scroll->SetRoundedIndex(20);
  TakeBinds();

  // Item 20 now sits at index 21. The first index moves along with it, which is why no row needs a
  // new binding.
  scroll->InsertItem(5, Value(1000), true);  // above: the same items stay in view
  EXPECT_EQ(scroll->RoundedIndex(), 21);
  EXPECT_EQ(Shown(0), 20);
  EXPECT_EQ(TakeBinds(), 0);
  ExpectInvariants();

  // The view covers indexes 21 to 26, so index 23 is row 2. The item at the bottom leaves the view
  // and its row takes the new one.
  scroll->InsertItem(23, Value(1001), true);  // inside: one row takes the new item
  EXPECT_EQ(TakeBinds(), 1);
  EXPECT_EQ(Shown(2), 1001);
  ExpectInvariants();

  scroll->InsertItem(90, Value(1002), true);  // below: no row changes
  EXPECT_EQ(TakeBinds(), 0);
  ExpectInvariants();
}

TEST_F(VirtualizingScrollRectTest, InsertingIntoAShortListGrowsThePool) {
  Make(3, 130);
  // Six rows are possible but only three items exist, so the pool starts at three and the
  // insertion must add a row: min(4, 6) = 4.
  scroll->InsertItem(3, Value(3), true);
  EXPECT_EQ(scroll->ContainerCount(), 4);
  ExpectInvariants();
}

TEST_F(VirtualizingScrollRectTest, RemovingNearTheEndPullsTheFirstIndexBack) {
  Make(100, 130);
  // 94 is the last first index that fills six rows from 100 items.
  scroll->SetRoundedIndex(94);
  scroll->RemoveItems({99, 98, 97, 150}, false);  // 150 is outside the list
  EXPECT_EQ(scroll->ItemsCount(), 97);
  // Three valid removals leave 97 items, and 97 - 6 = 91. Removing two more from the top leaves
  // 95, which gives 89 in the same way.
  EXPECT_EQ(scroll->RoundedIndex(), 91);
  ExpectInvariants();

  scroll->RemoveItems({0, 1}, false);
  EXPECT_EQ(scroll->RoundedIndex(), 89);
  ExpectInvariants();
}

TEST_F(VirtualizingScrollRectTest, SiblingMovesIntoOutOfAndWithinTheView) {
  Make(100, 130);
  scroll->SetRoundedIndex(20);  // shows 20 .. 25
  TakeBinds();
  int changed = 0;
  scroll->ItemsChanged.Subscribe([&](VornEngine::Object*) { ++changed; });

  // The first argument is the anchor and the second the item that moves. The view becomes 20, 21,
  // 50, 22, 23, 24; item 25 drops out and its row is reused for 50.
  scroll->SetNextSibling(Value(21), Value(50));  // into the view from below
  EXPECT_EQ(Shown(2), 50);
  EXPECT_EQ(TakeBinds(), 1);
  ExpectInvariants();

  // Item 22 leaves the view, so 23 and 24 move up and 25 returns at the bottom with the single
  // bind.
  scroll->SetNextSibling(Value(80), Value(22));  // out of the view below
  EXPECT_EQ(TakeBinds(), 1);
  ExpectInvariants();

  scroll->SetPrevSibling(Value(20), Value(24));  // within the view: rows move, nothing is rebound
  EXPECT_EQ(Shown(0), 24);
  EXPECT_EQ(TakeBinds(), 0);
  ExpectInvariants();

  // Taking item 3 from above shifts the shown items up one index each, so the first index drops
  // from 20 to 19 and the view stays at 24, 20, 21, 50, 23, 25.
  scroll->SetNextSibling(Value(25), Value(3));  // from above: the shown items stay (the first index moves back)
  EXPECT_EQ(scroll->RoundedIndex(), 19);
  ExpectInvariants();

  scroll->SetPrevSibling(Value(0), Value(23));  // to the very top
  EXPECT_EQ((*items)[0], Value(23));
  ExpectInvariants();

  scroll->SetNextSibling(Value(21), Value(12345));  // an absent item changes nothing
  // Five moves took effect and raised ItemsChanged once each; the one naming the absent item 12345
  // raised none.
  EXPECT_EQ(changed, 5);
}

// A block move leaves the list as moving its items one at a time does (SetNextSibling from the last item,
// SetPrevSibling from the first), in one ItemsChanged, and the rows show it.
TEST_F(VirtualizingScrollRectTest, BlockMovesMatchTheMovesOneAtATime) {
  const struct Case {
    const char* name;
    int anchor;
    std::vector<int> moved;
  } cases[] = {
      {"from both sides of the anchor", 22, {3, 40, 21, 90, 23}},
      {"named twice, the anchor among them", 30, {5, 31, 5, 30, 60, 31}},
      {"some not in the list", 10, {12345, 50, -7, 2}},
      {"none in the list", 10, {12345}},
      {"an anchor not in the list", 12345, {1, 2, 3}},
      {"onto the first and last items", 0, {99, 50, 98}},
  };
  auto ints = [](const ItemList& list) {
    std::vector<int> out;
    for (const Value& item : list) out.push_back(item.Get<int>());
    return out;
  };
  ItemList untouched;
  for (int i = 0; i < 100; ++i) untouched.emplace_back(i);
  for (ScrollMode mode : {ScrollMode::Continuous, ScrollMode::Discrete}) {
    for (const bool after : {true, false}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (after ? ", after" : ", before") +
                     (mode == ScrollMode::Continuous ? ", continuous" : ", discrete"));
        ItemList moved;
        for (int item : c.moved) moved.emplace_back(item);
        Make(100, 130, mode);
        scroll->SetRoundedIndex(20);
        if (after) {
          // Each move puts its item directly after the anchor, so the last must go first to keep
          // the block's order. For anchor 10 and items 50, 2: moving 2 and then 50 gives 10, 50,
          // 2.
          for (auto it = moved.rbegin(); it != moved.rend(); ++it) scroll->SetNextSibling(Value(c.anchor), *it);
        } else {
          // Here each item lands directly before the anchor, so walking forwards keeps the order:
          // 50 and then 2 before 10 gives 50, 2, 10.
          for (const Value& item : moved) scroll->SetPrevSibling(Value(c.anchor), item);
        }
        // Copied to plain integers now, because the next Make replaces the list that items points
        // to.
        const std::vector<int> oneAtATime = ints(*items);
        const int firstOneAtATime = scroll->RoundedIndex();

        Make(100, 130, mode);
        scroll->SetRoundedIndex(20);
        int changed = 0;
        scroll->ItemsChanged.Subscribe([&](VornEngine::Object*) { ++changed; });
        scroll->MoveNextTo(Value(c.anchor), moved, after);
        EXPECT_EQ(ints(*items), oneAtATime);
        EXPECT_EQ(scroll->RoundedIndex(), firstOneAtATime);
        if (mode == ScrollMode::Continuous) {
          // A block move that leaves the order as it was must raise no event. That covers the
          // cases where the anchor or all the moved items are absent.
          EXPECT_EQ(changed, oneAtATime == ints(untouched) ? 0 : 1);
        }
        ExpectInvariants();
      }
    }
  }
}

TEST_F(VirtualizingScrollRectTest, GridsFillWholeLinesAndKeepTheFirstIndexOnALine) {
  Options options;
  options.size.x = 180;  // three 60-unit cells
  options.useGrid = true;
  Make(10, 200, ScrollMode::Discrete, options);
  // 180 / 60 gives three cells per line. Ten items need four lines, so the rounded count is 12 and
  // the content is four lines high, yet no containers are made for the two empty cells.
  EXPECT_EQ(scroll->ContainersPerGroup(), 3);
  EXPECT_EQ(scroll->RoundedItemsCount(), 12);
  EXPECT_FLOAT_EQ(scroll->Content()->Rect().height, 4 * scroll->ContainerSize());
  EXPECT_EQ(scroll->ContainerCount(), 10);
  ExpectInvariants();

  Make(100, 60, ScrollMode::Discrete, options);  // 3 lines of 3 shown
  for (float n : {0.1f, 0.37f, 0.8f, 1.0f}) {
    scroll->SetNormalizedIndex(n);
    // A first index off a multiple of three would start the view in the middle of a line and shift
    // the columns.
    EXPECT_EQ(scroll->RoundedIndex() % 3, 0) << n;
    ExpectInvariants();
  }
}

TEST_F(VirtualizingScrollRectTest, AGridNarrowerThanHalfACellStillShowsOnePerLine) {
  Options options;
  options.size.x = 20;  // a third of a cell: 20 / 60 rounds to 0
  options.useGrid = true;
  Make(10, 200, ScrollMode::Discrete, options);
  // The count per line is kept at 1 or more, so ten items take ten lines and the rounded count
  // stays 10.
  EXPECT_EQ(scroll->ContainersPerGroup(), 1);
  EXPECT_EQ(scroll->RoundedItemsCount(), 10);
  ExpectInvariants();
}

TEST_F(VirtualizingScrollRectTest, AZeroHeightRowGivesAnEmptyPoolAndFiniteValues) {
  Options options;
  options.rowHeight = 0;
  for (ScrollMode mode : {ScrollMode::Discrete, ScrollMode::Continuous}) {
    Make(50, 130, mode, options);
    EXPECT_EQ(scroll->ContainerCount(), 0);
    // With an empty pool the index is divided by the whole item count: 10 / 50 = 0.2, a finite
    // value despite the zero row height.
    EXPECT_EQ(scroll->EvalNormalizedIndex(10), 10.0 / 50.0);
    scroll->SetNormalizedIndex(0.5f);
    scroll->SetRoundedIndex(10);
    EXPECT_GE(scroll->RoundedIndex(), 0);
    EXPECT_LT(scroll->RoundedIndex(), 50);
    EXPECT_FALSE(scroll->IsInViewport(Value(10)));
    scroll->RemoveItems({49}, false);
    ExpectInvariants();
  }
}

// A float normalized index cannot tell neighbouring rows apart in a long list, so a row set by index would show
// one off.
TEST_F(VirtualizingScrollRectTest, SettingTheFirstIndexOfALongListLandsExactlyOnIt) {
  for (ScrollMode mode : {ScrollMode::Discrete, ScrollMode::Continuous}) {
    Make(100000, 800, mode);
    // 800 / 20 means 40 rows in view, so 99959 lies just below 99960, the first index at which the
    // view reaches the end of the list.
    for (int index : {1, 77, 1234, 50001, 87654, 99959}) {
      scroll->SetRoundedIndex(index);
      EXPECT_EQ(scroll->RoundedIndex(), index) << static_cast<int>(mode);
    }
    ExpectInvariants();
  }
}

TEST_F(VirtualizingScrollRectTest, WithoutVirtualContentTheSetUpIsSkippedWithAWarning) {
  auto* object = VornEngine::SceneObject::Create("Bare");
  // Inactive while it is put together, so that the set-up runs at activation, when no virtual
  // content has been assigned.
  object->SetActive(false);
  object->AddComponent<RectTransform>()->SetParent(canvas, false);
  object->AddComponent<VirtualizingScrollRect>();
  object->SetActive(true);
  ExpectLog(VornEngine::LogType::Warning, "m_virtualContent == null");
}

TEST_F(VirtualizingScrollRectTest, ContinuousViewportsCountTheExtraRowsAsOutside) {
  Make(100, 130, ScrollMode::Continuous);
  EXPECT_TRUE(scroll->IsInViewport(Value(5)));
  // The pool holds eight rows, for items 0 to 7, but only the first six count as in the viewport.
  // Item 8 has no container at all.
  EXPECT_FALSE(scroll->IsInViewport(Value(6)));  // pooled, but one of the two extra rows
  EXPECT_NE(scroll->GetContainer(Value(6)), nullptr);
  EXPECT_EQ(scroll->GetContainer(Value(8)), nullptr);
}

}  // namespace
}  // namespace Arbelt::UIControls
