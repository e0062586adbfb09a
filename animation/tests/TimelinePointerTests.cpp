/*
 * Checks how screen points become timeline cells, and how presses and drags become sample changes,
 * column steps and box selections. The tests build pointer events by hand and pass them straight
 * to the handlers, in the order initialize, begin, drag, end, then look at what the subscribed
 * events delivered. The layout makes screen points equal to local points of the keyframe area, so
 * expected cells follow from dividing by column width and row height. The box selection tests
 * extend the pointer fixture, because the selection sits on a child of the work area and passes
 * its events on to the pointer there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "animation/TimelineBoxSelection.h"
#include "animation/TimelinePointer.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Vector2;
using VornEngine::UI::PointerEventData;
using VornEngine::UI::RectTransform;

// The keyframe area spans screen x 0..600 and y -100..0 (its top-left corner at the origin, so screen points are its
// local points); the ruler lies above it at y 50..80. Rows are 20 pixels high.
class TimelinePointerTest : public Tavrin::Testing::EngineTest {
 protected:
  // The base set-up comes first because scene objects are created right after it. View comes last,
  // since updating the pointer before it has grid parameters throws.
  void SetUp() override {
    EngineTest::SetUp();
    work = Rect("Work", {0, 1}, {0, 0}, {600, 100});
    ruler = Rect("Ruler", {0, 0}, {0, 50}, {600, 30});
    // The pivot at half its width centres the marker on its position, so its local x is the x of
    // the marked column.
    marker = Rect("Marker", {0.5f, 0}, {0, 0}, {2, 30});
    marker->SetParent(ruler, false);
    pointer = work->SceneObject()->AddComponent<TimelinePointer>();
    pointer->SetWorkArea(work);
    pointer->SetTimelineArea(ruler);
    pointer->SetPointer(marker);
    parameters->FixedHeight = 20;
    parameters->HorLines = 5;
    pointer->SetGridParameters(parameters);
    View(600, 1);
  }
  static RectTransform* Rect(const char* name, Vector2 pivot, Vector2 position, Vector2 size) {
    auto* rect = VornEngine::SceneObject::Create(name)->AddComponent<RectTransform>();
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetLocalPosition({position.x, position.y, 0});
    return rect;
  }
  // The whole 60-column span at zoom 1, shown at that fraction.
  void View(float width, float visibleFraction) {
    pointer->UpdateGraphics({{width, 100}, {width / visibleFraction, 100}, {0, 1}, {visibleFraction, 1}, {5, 2}});
  }
  // As if pressed there.
  static PointerEventData At(Vector2 screen) {
    PointerEventData data(nullptr);
    data.SetPosition(screen);
    data.SetPressPosition(screen);
    return data;
  }
  // Turns a failed lookup into nullopt, so tables can compare results without depending on what a
  // failed call leaves in the cell.
  std::optional<TimelineCell> Cell(Vector2 local, bool precise, bool rowCenter = false) const {
    TimelineCell cell;
    if (!pointer->GetKeyframeCoordinate(local, precise, rowCenter, cell)) return std::nullopt;
    return cell;
  }

  // Created with the fixture, before SetUp fills it in, and shared with the pointer.
  std::shared_ptr<TimelineGridParameters> parameters = std::make_shared<TimelineGridParameters>();
  RectTransform* work = nullptr;
  RectTransform* ruler = nullptr;
  RectTransform* marker = nullptr;
  TimelinePointer* pointer = nullptr;
};

TEST_F(TimelinePointerTest, PointsBecomeCellsWithHalfEvenColumnsClampsAndAPreciseBand) {
  struct Case {
    const char* name;
    Vector2 local;
    bool precise;
    std::optional<TimelineCell> cell;
  };
  // 10-pixel columns, so every column centre is within the 8-pixel column tolerance.
  const Case cases[] = {
      {"halfway between 2 and 3 gives 2", {25, -30}, false, TimelineCell{2, 1}},
      {"halfway between 3 and 4 gives 4", {35, -30}, false, TimelineCell{4, 1}},
      {"left of the first column", {-50, -30}, false, TimelineCell{0, 1}},
      {"beyond the span", {5000, -30}, false, TimelineCell{60, 1}},
      {"mid-row is a precise hit", {30, -70}, true, TimelineCell{3, 3}},
      {"0.1 rows below a top edge is not", {30, -62}, true, std::nullopt},
      {"0.1 rows above a bottom edge is not", {30, -78}, true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Cell(c.local, c.precise), c.cell);
  }
  TimelineCell cell;
  EXPECT_FALSE(pointer->GetKeyframeCoordinate({30, -62}, true, false, cell));
  // After a row miss y reads 0, while after the column miss below x reads -1. The return value,
  // not one fixed marker in the cell, tells whether there was a hit.
  EXPECT_EQ(cell.y, 0);

  // 40-pixel columns: 9 pixels beside a column is outside the 0.4-row tolerance.
  View(600, 0.25f);
  // 600 pixels at a quarter visible make 2400 pixels of content, or 40 a column. Column 2 is at x
  // = 80, so 89 is 9 pixels off and misses, while 87 is 7 off and hits; 0.4 of a 20-pixel row
  // allows 8.
  EXPECT_FALSE(pointer->GetKeyframeCoordinate({89, -70}, true, false, cell));
  EXPECT_EQ(cell.x, -1);
  EXPECT_EQ(Cell({87, -70}, true), (TimelineCell{2, 3}));
  EXPECT_EQ(Cell({0, -59}, false, true), (TimelineCell{0, 3}));  // the nearest row boundary
}

TEST_F(TimelinePointerTest, RangeIsTheColumnsWithinFivePixels) {
  // Widths of 1200, 120 and 600 give columns of 20, 2 and 10 pixels. Five pixels cover 2.5 columns
  // of the narrow kind, which yields 2, and the last width shows that the range drops back to 0.
  for (auto [width, range] : {std::pair{1200.0f, 0}, std::pair{120.0f, 2}, std::pair{600.0f, 0}}) {
    View(width, 1);
    EXPECT_EQ(pointer->Range(), range) << width;
  }
  // Columns 0 to 60 are both included, hence one more than the span.
  EXPECT_EQ(pointer->ColumnsCount(), 61);
}

TEST_F(TimelinePointerTest, PressesMoveTheMarkerInTheRulerAndReportCellsInTheKeyframeArea) {
  std::vector<int> samples;
  pointer->SampleChanged.Subscribe([&](int sample) { samples.push_back(sample); });
  std::vector<TimelinePointer::PointerArgs> presses;
  pointer->PointerDown.Subscribe([&](const TimelinePointer::PointerArgs& args) { presses.push_back(args); });

  auto press = At({42, 60});
  pointer->OnPointerDown(press);
  // 42 / 10 goes to column 4, and the marker snaps to that column's x of 40 instead of staying
  // under the press.
  EXPECT_EQ(samples, std::vector<int>{4});
  EXPECT_FLOAT_EQ(marker->LocalPosition().x, 40);
  pointer->OnPointerDown(press);  // the same sample again raises nothing
  EXPECT_EQ(samples.size(), 1u);

  auto hit = At({50, -30});
  // A depth of 21 pixels is 1.05 rows, too close to the row's top edge for a hit. The press is
  // still reported, with -1 for both column and row.
  auto miss = At({50, -21});
  pointer->OnPointerDown(hit);
  pointer->OnPointerDown(miss);
  // Two entries also show that the earlier presses in the ruler were not reported as keyframe
  // presses.
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_EQ(presses[0].Col, 5);
  EXPECT_EQ(presses[0].Row, 1);
  EXPECT_EQ(presses[1].Col, -1);
  EXPECT_EQ(presses[1].Row, -1);

  // Turned edge-on to the screen the area has no local points: the press reports no cell.
  work->SetLocalRotation(VornEngine::Quaternion::Euler(0, 90, 0));
  // The same point hit a cell before the turn, so the difference comes from the rotation alone.
  pointer->OnPointerDown(hit);
  ASSERT_EQ(presses.size(), 3u);
  EXPECT_EQ(presses[2].Col, -1);
  EXPECT_EQ(presses[2].Row, -1);
  TimelineCell cell;
  EXPECT_FALSE(pointer->GetKeyframeCoord(hit, false, cell));
  EXPECT_EQ(cell, (TimelineCell{-1, -1}));
}

TEST_F(TimelinePointerTest, KeyframeDragsReportColumnStepsAndEndOnce) {
  std::vector<int> steps;
  int begun = 0, dropped = 0;
  pointer->BeginDrag.Subscribe([&] { ++begun; });
  pointer->Drag.Subscribe([&](int columns) { steps.push_back(columns); });
  pointer->Drop.Subscribe([&] { ++dropped; });

  auto start = At({20, -30});
  pointer->OnInitializePotentialDrag(start);
  // Without the threshold a drag starts at the first movement, so short moves are not swallowed.
  EXPECT_FALSE(start.UseDragThreshold());
  pointer->OnBeginDrag(start);
  EXPECT_EQ(begun, 1);
  EXPECT_TRUE(pointer->IsDragInProgress());
  // Column 2 is the start. Moving to 21 stays in the same cell and reports nothing; 50 is column
  // 5, a step of 3; changing just the row reports 0; 30 is column 3, a step of -2. Steps are
  // relative to the previous cell, not to the start.
  for (Vector2 to : {Vector2{21, -30}, Vector2{50, -30}, Vector2{50, -70}, Vector2{30, -50}}) {
    auto step = At(to);
    pointer->OnDrag(step);
  }
  EXPECT_EQ(steps, (std::vector<int>{3, 0, -2}));
  // A release delivers both the drop and the end of the drag, and the two together must raise Drop
  // once.
  pointer->OnDrop(start);
  pointer->OnEndDrag(start);
  EXPECT_EQ(dropped, 1);
  EXPECT_FALSE(pointer->IsDragInProgress());

  // A marker drag in the ruler moves the sample and is no keyframe drag.
  auto inRuler = At({100, 60});
  pointer->OnBeginDrag(inRuler);
  // The point is far below the ruler, yet the marker follows its x: the area where the drag began
  // decides what it moves.
  auto along = At({300, -200});
  pointer->OnDrag(along);
  EXPECT_EQ(pointer->GetSample(), 30);
  pointer->OnEndDrag(along);
  EXPECT_EQ(dropped, 1);
  EXPECT_EQ(steps.size(), 3u);
}

TEST_F(TimelinePointerTest, UpdatingWithoutParametersFails) {
  auto* bare = VornEngine::SceneObject::Create("Bare")->AddComponent<TimelinePointer>();
  EXPECT_THROW(bare->UpdateGraphics({}), VornEngine::InvalidOperationException);
}

// Adds a selection rectangle that coincides with the work area, so points and cells mean the same
// as in the pointer tests.
class TimelineBoxSelectionTest : public TimelinePointerTest {
 protected:
  void SetUp() override {
    TimelinePointerTest::SetUp();
    auto* own = Rect("Box Selection", {0, 1}, {0, 0}, {600, 100});
    own->SetParent(work, false);
    box = Rect("Box", {0, 1}, {0, 0}, {0, 0});
    box->SetParent(own, false);
    // The object is inactive while the component is added and given its box, so the box is in
    // place by the time the object is activated.
    own->SceneObject()->SetActive(false);
    selection = own->SceneObject()->AddComponent<TimelineBoxSelection>();
    selection->SetBox(box);
    own->SceneObject()->SetActive(true);
    selection->Selection.Subscribe([&](TimelineCell min, TimelineCell max) { selected.emplace_back(min, max); });
  }
  // Runs a complete gesture with one movement. It sends no drop, so a selection must be raised by
  // the end of the drag alone.
  void Gesture(Vector2 from, Vector2 to) {
    auto press = At(from);
    selection->OnInitializePotentialDrag(press);
    selection->OnBeginDrag(press);
    auto drag = At(to);
    selection->OnDrag(drag);
    selection->OnEndDrag(drag);
  }

  RectTransform* box = nullptr;
  TimelineBoxSelection* selection = nullptr;
  std::vector<std::pair<TimelineCell, TimelineCell>> selected;
};

TEST_F(TimelineBoxSelectionTest, TheBoxCoversThePressedRowToTheNearestBoundary) {
  struct Case {
    const char* name;
    Vector2 to;
    TimelineCell min, max;
  };
  // Pressed in row 3, column 2.
  const Case cases[] = {
      {"up to the boundary above row 1", {52, -18}, {2, 1}, {5, 3}},
      {"down to the boundary below row 3", {52, -82}, {2, 3}, {5, 3}},
      {"left and still in row 3", {0, -75}, {0, 3}, {2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    selected.clear();
    Gesture({20, -70}, c.to);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].first, c.min);
    EXPECT_EQ(selected[0].second, c.max);
    // The box collapses when the gesture ends, so nothing stays drawn and the next case starts
    // from an empty box.
    EXPECT_EQ(box->SizeDelta(), Vector2::zero);
  }
}

TEST_F(TimelineBoxSelectionTest, TheBoxIsDrawnOverTheCoveredCellsAndPassesEventsToThePointer) {
  int pointerDrags = 0;
  pointer->BeginDrag.Subscribe([&] { ++pointerDrags; });
  auto press = At({20, -70});
  selection->OnInitializePotentialDrag(press);
  EXPECT_FALSE(press.UseDragThreshold());
  selection->OnBeginDrag(press);
  EXPECT_EQ(pointerDrags, 1);
  // One row tall, at least two pixels wide, from the pressed row's top edge.
  EXPECT_EQ(box->AnchoredPosition(), (Vector2{20, -60}));
  EXPECT_EQ(box->SizeDelta(), (Vector2{2, 20}));
  auto drag = At({52, -18});
  selection->OnDrag(drag);
  // The top moves up to row 1 at y = -20. Columns 2 to 5 are 30 pixels wide and rows 1 to 3 are 60
  // high.
  EXPECT_EQ(box->AnchoredPosition(), (Vector2{20, -20}));
  EXPECT_EQ(box->SizeDelta(), (Vector2{30, 60}));
  selection->OnDrop(drag);
  EXPECT_FALSE(pointer->IsDragInProgress());
}

TEST_F(TimelineBoxSelectionTest, APointWithoutACellLeavesTheBoxAsItWas) {
  auto press = At({20, -70});
  selection->OnInitializePotentialDrag(press);
  selection->OnBeginDrag(press);
  auto drag = At({52, -18});
  selection->OnDrag(drag);
  // Turned edge-on, the box selection's rectangle gives the next point no local position.
  selection->Transform()->SetLocalRotation(VornEngine::Quaternion::Euler(0, 90, 0));
  // This point would be well outside the current box, so any use of it would change the size
  // checked below.
  auto lost = At({500, -90});
  selection->OnDrag(lost);
  EXPECT_EQ(box->SizeDelta(), (Vector2{30, 60}));
  selection->OnEndDrag(lost);
  // Ending at a point without a cell still raises the selection, with the last cells the box
  // covered.
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0].first, (TimelineCell{2, 1}));
  EXPECT_EQ(selected[0].second, (TimelineCell{5, 3}));
}

TEST_F(TimelineBoxSelectionTest, ACancelledBeginLeavesTheWholeGestureIdle) {
  Vector2 pressedAt;
  // The arguments arrive by reference, so the handler's Cancel reaches the sender. The drag and
  // end that follow must then do nothing, although they are still delivered.
  selection->BeginSelection.Subscribe([&](TimelineBoxSelectionCancelArgs& args) {
    pressedAt = args.LocalPoint;
    args.Cancel = true;
  });
  Gesture({20, -70}, {52, -18});
  EXPECT_EQ(pressedAt, (Vector2{20, -70}));
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(box->SizeDelta(), Vector2::zero);
}

TEST_F(TimelineBoxSelectionTest, ADragWithoutAStepSelectsThePressedCellOnly) {
  // This first gesture leaves cells (2, 1) and (5, 3) behind. The second one has no drag step, so
  // its result would show them if beginning did not reset both corners to the pressed cell (4, 1).
  Gesture({20, -70}, {52, -18});
  auto press = At({40, -30});
  selection->OnInitializePotentialDrag(press);
  selection->OnBeginDrag(press);
  selection->OnEndDrag(press);
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected[1].first, (TimelineCell{4, 1}));
  EXPECT_EQ(selected[1].second, (TimelineCell{4, 1}));
}

}  // namespace
}  // namespace Arbelt::DaRevadi
