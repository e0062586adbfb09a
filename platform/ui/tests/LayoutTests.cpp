/*
 * Checks how layout groups, fitters and LayoutUtility turn size wishes into rectangles. A test
 * builds a group under the canvas, adds children whose LayoutElement holds their minimum,
 * preferred and flexible sizes, runs a layout pass and compares boxes measured from the group's
 * upper left corner. The pass comes from Tick(), which handles pending marks, or from a forced
 * rebuild that acts at once. Until one of them runs, a changed group or element setting leaves the
 * boxes as they were.
 */
#include <cmath>
#include <vector>

#include "platform/ui/RatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/tests/UiLayoutFixture.h"

namespace VornEngine::UI::Testing {
namespace {

// A negative size means that the element has no opinion, so {10, 40} sets a minimum and a
// preferred size and leaves the flexible one open.
struct Sizes {
  float min = -1, preferred = -1, flexible = -1;
};

// A child's box in its group: distance of its left and top edges from the group's, width and height.
struct Box {
  float left, top, width, height;
};

class LayoutTest : public UiLayoutTest {
 protected:
  // The screen size is set before the canvas is created, so the canvas starts out with it.
  void SetUp() override {
    UiLayoutTest::SetUp();
    SetScreen(1000, 1000, 96);
    canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  }

  RectTransform& CanvasRect() { return static_cast<RectTransform&>(*canvas->Transform()); }

  // Without a parent the group goes directly under the canvas.
  template <class Group>
  Group* NewGroup(Vector2 size, RectTransform* parent = nullptr) {
    RectTransform* rect = NewRect("Group", parent ? parent : &CanvasRect(), size);
    return rect->SceneObject()->AddComponent<Group>();
  }

  // Children start at 10 x 10, a size that differs from most expected boxes, so a child the layout
  // never touched stands out. Leaving out the height gives an element with no wishes on that axis.
  static RectTransform* AddChild(Component& group, Sizes width, Sizes height = {}) {
    RectTransform* rect = NewRect("Child", static_cast<RectTransform*>(group.Transform()), {10, 10});
    auto* element = rect->SceneObject()->AddComponent<LayoutElement>();
    element->SetMinWidth(width.min);
    element->SetPreferredWidth(width.preferred);
    element->SetFlexibleWidth(width.flexible);
    element->SetMinHeight(height.min);
    element->SetPreferredHeight(height.preferred);
    element->SetFlexibleHeight(height.flexible);
    return rect;
  }

  // Rectangles are relative to their own pivot and y points up, while top is counted downwards,
  // hence the reversed subtraction. With centred pivots, a 40 x 20 child at (44, -29) in a 200 x
  // 100 group gives left 44 - 20 + 100 = 124 and top 50 - (-29 + 10) = 69. Scale and rotation are
  // not taken into account.
  static Box BoxOf(const RectTransform& child) {
    auto& group = static_cast<const RectTransform&>(*child.Parent());
    VornEngine::Rect own = child.Rect();
    VornEngine::Rect outer = group.Rect();
    Vector3 at = child.LocalPosition();
    return {at.x + own.XMin() - outer.XMin(), outer.YMax() - (at.y + own.YMax()), own.width, own.height};
  }

  // Compares side by side, so a failure shows which edge is off.
  static void ExpectBox(const RectTransform& child, Box expected) {
    Box box = BoxOf(child);
    EXPECT_FLOAT_EQ(box.left, expected.left) << child.Name();
    EXPECT_FLOAT_EQ(box.top, expected.top) << child.Name();
    EXPECT_FLOAT_EQ(box.width, expected.width) << child.Name();
    EXPECT_FLOAT_EQ(box.height, expected.height) << child.Name();
  }

  Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, RowSharesRoomByMinimumPreferredAndFlexibleSizes) {
  struct Case {
    float groupWidth;
    bool forceExpand;
    std::vector<Sizes> children;
    std::vector<float> widths;
  };
  // First case: 200 - 100 = 100 spare units split 1 to 3 give 40 + 25 = 65 and 60 + 75 = 135.
  // Fourth case: (65 - 30) / (100 - 30) = 0.5 of the way from minimum to preferred, so 10 + 15 =
  // 25 and 20 + 20 = 40. In the last case the children need 30 units and stick out of a group 10
  // wide.
  const Case cases[] = {
      // Room above preferred: surplus by flexible weight.
      {200, false, {{10, 40, 1}, {10, 60, 3}}, {65, 135}},
      // No flexible child: preferred sizes, leftover placed by alignment.
      {200, false, {{10, 40, -1}, {10, 60, -1}}, {40, 60}},
      // Force expansion gives every child a weight of at least 1.
      {200, true, {{10, 40, -1}, {10, 60, 3}}, {65, 135}},
      // Between total min (30) and total preferred (100): the same fraction for everyone.
      {65, false, {{10, 40, 1}, {20, 60, 1}}, {25, 40}},
      // Below the minimum: the minimum.
      {10, false, {{10, 40, 1}, {20, 60, 1}}, {10, 20}},
  };
  for (const Case& c : cases) {
    // Groups of earlier cases stay on the canvas. They do not disturb this one, because the
    // rebuild names this group and boxes are measured within it.
    auto* group = NewGroup<HorizontalLayoutGroup>({c.groupWidth, 50});
    group->SetChildForceExpandWidth(c.forceExpand);
    std::vector<RectTransform*> children;
    for (const Sizes& s : c.children) children.push_back(AddChild(*group, s));
    LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<RectTransform&>(*group->Transform()));
    float left = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
      // The children must touch with no gap, and they take the full height of 50 although they
      // state no height.
      ExpectBox(*children[i], {left, 0, c.widths[i], 50});
      left += c.widths[i];
    }
  }
}

TEST_F(LayoutTest, PaddingSpacingAlignmentAndReverse) {
  auto* group = NewGroup<HorizontalLayoutGroup>({200, 100});
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  // The order is left, right, top, bottom. That leaves 100 - 3 - 11 = 86 units of height for the
  // children.
  group->SetPadding(RectOffset(5, 7, 3, 11));
  // Negative spacing makes neighbours overlap: the second child starts at 124 + 40 - 1 = 163.
  group->SetSpacing(-1);
  group->SetChildAlignment(TextAnchor::LowerRight);
  RectTransform* a = AddChild(*group, {-1, 40}, {-1, 20});
  RectTransform* b = AddChild(*group, {-1, 30}, {-1, 200});
  auto& rect = static_cast<RectTransform&>(*group->Transform());
  LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  // Content 40 - 1 + 30 = 69 wide, pushed right: 200 - 7 - 69 = 124. Heights capped by the room (86).
  ExpectBox(*a, {124, 100 - 11 - 20, 40, 20});
  ExpectBox(*b, {163, 3, 30, 86});
  EXPECT_FLOAT_EQ(group->PreferredWidth(), 5 + 69 + 7);
  EXPECT_FLOAT_EQ(group->MinHeight(), 14);

  // The last child now comes first, at the left padding of 5, and the other follows at 5 + 30 + 10
  // = 45.
  group->SetReverseArrangement(true);
  group->SetChildAlignment(TextAnchor::UpperLeft);
  group->SetSpacing(10);
  LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  ExpectBox(*b, {5, 3, 30, 86});
  ExpectBox(*a, {45, 3, 40, 20});
}

TEST_F(LayoutTest, ColumnSkipsIgnoredAndInactiveChildrenAndFillsAcross) {
  auto* group = NewGroup<VerticalLayoutGroup>({100, 300});
  group->SetChildForceExpandHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetSpacing(4);
  RectTransform* first = AddChild(*group, {-1, 30, 1}, {-1, 20});
  RectTransform* ignored = AddChild(*group, {}, {-1, 50});
  ignored->SceneObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  // A size no layout rule here would produce, so finding it again shows that the ignored child was
  // not touched.
  ignored->SetSizeDelta({17, 19});
  RectTransform* inactive = AddChild(*group, {}, {-1, 50});
  inactive->SceneObject()->SetActive(false);
  RectTransform* last = AddChild(*group, {-1, 30}, {-1, 20});
  Tick();
  ExpectBox(*first, {0, 0, 100, 20});  // flexible across: fills
  // 20 + 4 = 24: the two skipped children add neither height nor spacing.
  ExpectBox(*last, {0, 24, 30, 20});    // not flexible: preferred
  EXPECT_EQ(ignored->SizeDelta(), (Vector2{17, 19}));
  EXPECT_EQ(ignored->DrivenByObject(), nullptr);
  EXPECT_EQ(first->DrivenByObject(), group);
}

TEST_F(LayoutTest, UncontrolledChildrenKeepTheirSize) {
  auto* group = NewGroup<HorizontalLayoutGroup>({100, 50});
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildAlignment(TextAnchor::MiddleCenter);
  // The preferred 80 x 80 must have no effect on the child's size, because the group controls
  // neither axis. The child keeps its 20 x 10 and is centred at (100 - 20) / 2 = 40 and (50 - 10)
  // / 2 = 20.
  RectTransform* child = AddChild(*group, {-1, 80}, {-1, 80});
  child->SetSizeDelta({20, 10});
  Tick();
  ExpectBox(*child, {40, 20, 20, 10});
}

TEST_F(LayoutTest, GridFillsFromTheStartCornerAlongTheStartAxis) {
  auto* grid = NewGroup<GridLayoutGroup>({50, 100});
  grid->SetCellSize({20, 10});
  // The last column needs no gap after it, so the count is (50 + 2) / (20 + 2) rounded down, 2.
  // Five cells then take three rows: the fifth starts at 2 * (10 + 3) = 26, and the height is 3 *
  // 10 + 2 * 3 = 36.
  grid->SetSpacing({2, 3});
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(AddChild(*grid, {}));
  Tick();
  // 50 wide fits two columns of 20 + 2.
  ExpectBox(*cells[0], {0, 0, 20, 10});
  ExpectBox(*cells[1], {22, 0, 20, 10});
  ExpectBox(*cells[4], {0, 26, 20, 10});
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 36);

  grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
  grid->SetStartAxis(GridLayoutGroup::Axis::Vertical);
  // Two fixed rows put five cells in three columns, 3 * 20 + 2 * 2 = 64 wide. The block starts at
  // the left edge and runs past the group's 50 units, so the right column is at 44. The lower row
  // starts at 10 + 3 = 13.
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
  grid->SetConstraintCount(2);
  Tick();
  // Three columns of two rows, filled upwards from the lower right; the block is 64 wide.
  ExpectBox(*cells[0], {44, 13, 20, 10});
  ExpectBox(*cells[1], {44, 0, 20, 10});
  ExpectBox(*cells[2], {22, 13, 20, 10});
  ExpectBox(*cells[4], {0, 13, 20, 10});
  // A count of zero is raised to 1, so there is at least one row to fill.
  grid->SetConstraintCount(0);
  EXPECT_EQ(grid->ConstraintCount(), 1);
}

TEST_F(LayoutTest, FittersSizeTheirRectangle) {
  auto* column = NewGroup<VerticalLayoutGroup>({100, 100});
  column->SetPadding(RectOffset(0, 0, 5, 5));
  auto* fitter = column->SceneObject()->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
  AddChild(*column, {15, 40}, {-1, 30});
  AddChild(*column, {25, 40}, {-1, 30});
  Tick();
  auto& rect = static_cast<RectTransform&>(*column->Transform());
  // Along the column sizes add up, 5 + 30 + 30 + 5 = 70. Across it the largest minimum counts, 25.
  EXPECT_FLOAT_EQ(rect.Rect().height, 70);
  EXPECT_FLOAT_EQ(rect.Rect().width, 25);
  EXPECT_TRUE(HasAny(rect.DrivenProperties(), DrivenTransformProperties::SizeDeltaY));

  RectTransform* frame = NewRect("Frame", &CanvasRect(), {200, 100});
  RectTransform* picture = NewRect("Picture", frame);
  auto* ratioFitter = picture->SceneObject()->AddComponent<RatioFitter>();
  // The ratio is width over height. Fitting inside 200 x 100 is limited by the height, 100 * 0.5 =
  // 50 wide; covering it is limited by the width, 200 / 0.5 = 400 high.
  ratioFitter->SetRatio(0.5f);
  ratioFitter->SetFitMode(RatioFitter::FitMode::FitInside);
  EXPECT_FLOAT_EQ(picture->Rect().width, 50);
  EXPECT_FLOAT_EQ(picture->Rect().height, 100);
  ratioFitter->SetFitMode(RatioFitter::FitMode::CoverParent);
  EXPECT_FLOAT_EQ(picture->Rect().width, 200);
  EXPECT_FLOAT_EQ(picture->Rect().height, 400);
  // The fitter follows its parent without a Tick: 400 / 0.5 = 800.
  frame->SetSizeDelta({400, 100});
  EXPECT_FLOAT_EQ(picture->Rect().height, 800);
  // The lower bound keeps a division by the ratio finite.
  ratioFitter->SetRatio(0);
  EXPECT_FLOAT_EQ(ratioFitter->Ratio(), 0.001f);
}

TEST_F(LayoutTest, NestedGroupsComputeChildrenFirstAndApplyParentsFirst) {
  // The height of 400 is only a start value; the fitter replaces it with what the row asks for.
  auto* outer = NewGroup<VerticalLayoutGroup>({300, 400});
  outer->SetChildForceExpandHeight(false);
  auto* fitter = outer->SceneObject()->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  RectTransform* rowRect = NewRect("Row", static_cast<RectTransform*>(outer->Transform()));
  auto* row = rowRect->SceneObject()->AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(10);
  row->SetChildForceExpandWidth(false);
  RectTransform* left = AddChild(*row, {-1, 50}, {-1, 40});
  RectTransform* right = AddChild(*row, {-1, 50, 1}, {-1, 60});
  Tick();
  // The row's height is the larger of 40 and 60, and it must be known before the outer group can
  // be sized. Widths go the other way: the row first gets 300, then its flexible child gets 300 -
  // 50 - 10 = 240.
  EXPECT_FLOAT_EQ(static_cast<RectTransform&>(*outer->Transform()).Rect().height, 60);
  ExpectBox(*rowRect, {0, 0, 300, 60});
  // Heights fill the row (force expand); only the flexible child takes the spare width.
  ExpectBox(*left, {0, 0, 50, 60});
  ExpectBox(*right, {60, 0, 240, 60});

  // Adding a child at run time re-lays out the whole tree in the next frame.
  AddChild(*outer, {}, {-1, 25});
  Tick();
  // The row's 60 plus the new child's 25.
  EXPECT_FLOAT_EQ(static_cast<RectTransform&>(*outer->Transform()).Rect().height, 85);
}

TEST_F(LayoutTest, MarksWaitForTheFrameAndImmediateRebuildsActAtOnce) {
  auto* group = NewGroup<HorizontalLayoutGroup>({100, 20});
  RectTransform* child = AddChild(*group, {-1, 30});
  auto& rect = static_cast<RectTransform&>(*group->Transform());
  Tick();
  ExpectBox(*child, {0, 0, 100, 20});
  // The setter only marks the group, so the box is still the expanded one until the next frame.
  group->SetChildForceExpandWidth(false);
  ExpectBox(*child, {0, 0, 100, 20});
  Tick();
  ExpectBox(*child, {0, 0, 30, 20});

  child->SceneObject()->GetComponent<LayoutElement>()->SetPreferredWidth(45);
  // Applies the new width in this call, without waiting for a frame.
  LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  ExpectBox(*child, {0, 0, 45, 20});
  child->SceneObject()->GetComponent<LayoutElement>()->SetPreferredWidth(55);
  // Handles the pending marks too, but without being told which group changed.
  Canvas::ForceUpdateCanvases();
  ExpectBox(*child, {0, 0, 55, 20});
}

TEST_F(LayoutTest, AnUnchangedFrameRebuildsAndChangesNothing) {
  auto* group = NewGroup<VerticalLayoutGroup>({100, 200});
  auto* counter = group->SceneObject()->AddComponent<NoticeCounter>();
  std::vector<RectTransform*> children;
  // Each child gets 20 + (200 - 60) / 3, about 66.67. Such a fraction is rounded in a float, so
  // repeated passes that build on their own results could drift visibly.
  for (int i = 0; i < 3; ++i) children.push_back(AddChild(*group, {-1, 30}, {10, 20, 1}));
  Tick();
  int calculations = counter->horizontalCalculations;
  EXPECT_GT(calculations, 0);
  std::vector<Box> before;
  for (RectTransform* child : children) {
    before.push_back(BoxOf(*child));
    // Cleared after the first layout, so that a later write to the transform would show.
    child->SetHasChanged(false);
  }

  Tick();
  // With nothing marked, the idle frame must not even run the calculation.
  EXPECT_EQ(counter->horizontalCalculations, calculations);
  // Rebuilding anyway, twice, as a caller fixing up a view would: nothing moves or drifts.
  for (int i = 0; i < 2; ++i) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<RectTransform&>(*group->Transform()));
    Canvas::ForceUpdateCanvases();
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    EXPECT_FALSE(children[i]->HasChanged());
    Box box = BoxOf(*children[i]);
    // Compared exactly, not with a float tolerance, since even the smallest drift counts as a
    // change.
    EXPECT_EQ(box.top, before[i].top);
    EXPECT_EQ(box.height, before[i].height);
  }
}

// Two elements on one object compete and the utility reads them directly, so no frame is needed.
// For each size the highest priority with an opinion wins, and a preferred size is then raised to
// the minimum: 30 becomes 80 while the low element's minimum applies.
TEST_F(LayoutTest, UtilityTakesTheHighestPriorityOpinion) {
  RectTransform* rect = NewRect("Rect", &CanvasRect());
  auto* low = rect->SceneObject()->AddComponent<LayoutElement>();
  auto* high = rect->SceneObject()->AddComponent<LayoutElement>();
  low->SetMinWidth(80);
  low->SetPreferredWidth(50);
  high->SetLayoutPriority(2);
  high->SetPreferredWidth(30);
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(*rect), 80);         // only the low one has an opinion
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rect), 80);   // never below the minimum
  // Now the high element decides the minimum too. It drops from 80 to 10 and no longer lifts the
  // preferred 30.
  high->SetMinWidth(10);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rect), 30);
  // Neither element states a flexible width, and the result is 0, not the negative marker.
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(*rect), 0);
  // A disabled element loses its say, so the low one's 50 counts again and is raised to its own
  // minimum of 80.
  high->SetEnabled(false);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rect), 80);
}

// Zero sizes, zero weights and an empty grid leave sums of zero that a layout might divide by.
// That would yield infinity or NaN, which the finite checks catch.
TEST_F(LayoutTest, DegenerateGroupsStayFinite) {
  auto* row = NewGroup<HorizontalLayoutGroup>({0, 0});
  RectTransform* child = AddChild(*row, {0, 0, 0}, {0, 0, 0});
  auto* grid = NewGroup<GridLayoutGroup>({0, 0});
  grid->SetCellSize({0, 0});
  RectTransform* cell = AddChild(*grid, {});
  auto* empty = NewGroup<GridLayoutGroup>({10, 10});
  Tick();
  for (RectTransform* r : {child, cell}) {
    Box box = BoxOf(*r);
    EXPECT_TRUE(std::isfinite(box.left) && std::isfinite(box.top) && std::isfinite(box.width)) << r->Name();
  }
  EXPECT_TRUE(std::isfinite(empty->PreferredWidth()));
}

}  // namespace
}  // namespace VornEngine::UI::Testing
