/*
 * Runs a whole TimelineControl, with its scroll view, pointer and output image, and checks
 * selection, dragging, deleting, value entry, zoom, rendering and keyboard input. Rows() gives the
 * control a fresh clip, Key() puts keys straight into that clip, and Click() or the drag handlers
 * then act through the control. Results are read back as sorted (row, column) cells, and event
 * counters show how often a change was reported. Layout, redraws and polled input take effect in a
 * Tick, so tests that depend on them tick first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "animation/TimelineControl.h"
#include "animation/TimelineControlInput.h"
#include "core/IOC.h"
#include "core/InputLow.h"
#include "core/RuntimeWindow.h"
#include "core/tests/StubEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/RecordingDevice.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

// A timeline built as its template would be: a 600 x 100 scroll view whose content holds the output image, a pointer
// on the viewport with a ruler above it, and 20-pixel rows. Rows: 0 the clip's root, 1 a group with the children 2
// and 3, 4 a property without children.
class TimelineControlTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* canvas = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<RectTransform>();
    root = VornEngine::SceneObject::Create("Timeline");
    // Kept inactive while it is put together, so that the control wakes only when its output, row
    // height and pointer are all set.
    root->SetActive(false);
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->SetParent(canvas, false);
    view = VornEngine::UI::UIFactory::CreateScrollView(rootRect);
    Resize(600, 100);
    auto* output = VornEngine::SceneObject::Create("Output")->AddComponent<VornEngine::UI::RawImage>();
    output->RectTransform()->SetParent(view->Content(), false);
    auto* ruler = Rect("Ruler", rootRect);
    auto* marker = Rect("Marker", ruler);
    pointer = view->Viewport()->SceneObject()->AddComponent<TimelinePointer>();
    pointer->SetWorkArea(view->Viewport());
    pointer->SetTimelineArea(ruler);
    pointer->SetPointer(marker);
    control = root->AddComponent<TimelineControl>();
    control->SetFixedHeight(20);
    control->SetOutput(output);
    root->SetActive(true);
    // The counters are raised by reference to the fixture, so the connections are handed to
    // KeepConnection instead of being dropped.
    KeepConnection(control->ClipBeginModify.Subscribe([this] { ++begins; }));
    KeepConnection(control->ClipModified.Subscribe([this] { ++modified; }));
    KeepConnection(control->SampleChanged.Subscribe([this](int) { ++sampleEvents; }));
  }
  static RectTransform* Rect(const char* name, RectTransform* parent) {
    auto* rect = VornEngine::SceneObject::Create(name)->AddComponent<RectTransform>();
    rect->SetParent(parent, false);
    return rect;
  }
  void Resize(float width, float height) {
    auto* rect = view->GetComponent<RectTransform>();
    // With both anchors on the same corner the size delta is the size itself, whatever the parent
    // measures.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({width, height});
  }
  // The rows above and a fresh clip of that many samples; keys go in unselected.
  void Rows(int samples) {
    // The clip goes first because the rows are added to the current one. A second call starts over
    // with no rows, keys or selection, which lets the tests call this in a loop. The third
    // argument of AddRow is the parent's row: -1 for the root, 0 for rows 1 and 4, 1 for rows 2
    // and 3.
    control->SetClip(std::make_shared<DsAnimationClip>(samples, 60));
    control->AddRow(true, false, -1, 0, nullptr);
    control->AddRow(true, false, 0, 0, nullptr);
    control->AddRow(true, false, 1, 0, nullptr);
    control->AddRow(true, false, 1, 0, nullptr);
    control->AddRow(true, false, 0, 0, nullptr);
  }
  DsAnimationClip& Clip() const { return *control->Clip(); }
  // How often the timeline's camera rendered in one frame (it renders outside the render loop's own frames).
  int RendersInATick() {
    // Earlier recordings are dropped, so the count covers this one tick.
    Recording().ClearRecordings();
    Tick();
    int renders = 0;
    for (const auto& frame : Recording().Frames())
      renders += static_cast<int>(std::count_if(frame.cameras.begin(), frame.cameras.end(), [&](const auto& render) {
        // Other cameras may render in the same tick, so only those renders that name the
        // timeline's camera count.
        return render.info.camera == control->Camera();
      }));
    return renders;
  }
  void Key(int row, int col, float value = 1) {
    // This bypasses the control, so no group or root key is made along with it. A test that needs
    // those has to add them itself.
    Clip().AddKeyframes({std::make_shared<DsKeyframe>(Clip().Rows()[static_cast<size_t>(row)], col, value)});
  }
  // The row counts visible rows, which equals the row's index only while nothing is collapsed. The
  // range is how many columns beside the click still hit a key.
  void Click(int row, int col, int range = 0) { control->OnKeyframePointerDown({row, col, range}); }
  // The selected (row, col) cells, sorted.
  std::vector<std::pair<int, int>> Selected() const {
    std::vector<std::pair<int, int>> cells;
    // The clip keeps selected keys apart from the others, so a key shows up in either this list or
    // the one from Unselected. Both are sorted so that the clip's own order does not matter.
    for (const auto& k : Clip().SelectedKeyframes()) cells.emplace_back(k->Row()->Index, k->Col);
    std::sort(cells.begin(), cells.end());
    return cells;
  }
  std::vector<std::pair<int, int>> Unselected() const {
    std::vector<std::pair<int, int>> cells;
    for (const auto& k : Clip().Keyframes()) cells.emplace_back(k->Row()->Index, k->Col);
    std::sort(cells.begin(), cells.end());
    return cells;
  }

  VornEngine::SceneObject* root = nullptr;
  VornEngine::UI::ScrollRect* view = nullptr;
  TimelinePointer* pointer = nullptr;
  TimelineControl* control = nullptr;
  int begins = 0;
  int modified = 0;
  int sampleEvents = 0;
};

using Cells = std::vector<std::pair<int, int>>;

TEST_F(TimelineControlTest, TheZoomFitsTheWholeClipAndNeverShowsFewerThanSixtyColumns) {
  struct Case {
    int samples;
    float exponent;
  };
  // 10 samples get the same zoom as 60, the floor. Five times as many, 300, raise the exponent by
  // exactly one.
  for (const Case c : {Case{10, 1}, Case{60, 1}, Case{300, 2}}) {
    control->SetClip(std::make_shared<DsAnimationClip>(c.samples, 60));
    EXPECT_NEAR(control->Interval().x, c.exponent, 1e-5f) << c.samples;
  }
  // The change is subtracted: 2 - 0.5 gives 1.5.
  control->ChangeInterval({0.5f, 0});  // the wheel up zooms in, down to the floor
  EXPECT_NEAR(control->Interval().x, 1.5f, 1e-5f);
  // 1.5 - 5 would be -3.5, so x stops at its floor of 1, while the negative y change raises y to
  // 4.
  control->ChangeInterval({5, -3});
  EXPECT_EQ(control->Interval(), Vector2(1, 4));
}

TEST_F(TimelineControlTest, ResizingTheViewportShowsTheWholeSpanAgain) {
  Tick();
  auto* content = view->Content();
  // Wider than the viewport, as after zooming in. The resize has to undo this, not keep it.
  content->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 2400);
  // One width above the initial 600 and one below, so growing and shrinking are both covered.
  for (float width : {800.0f, 300.0f}) {
    Resize(width, 100);
    Tick();
    EXPECT_FLOAT_EQ(content->Rect().width, view->Viewport()->Rect().width) << width;
  }
}

TEST_F(TimelineControlTest, ClicksSelectReplaceAddAndClear) {
  struct Case {
    // Each case selects the cells in before, sets Shift, clicks once and compares the selection.
    // The root has a key at the same columns, and selecting a key takes the root's key along,
    // which is why the expected cells come in pairs.
    const char* name;
    Cells before;  // selected before the click
    int row, col, range;
    bool shift;
    Cells after;
  };
  // Keys on row 4 at columns 10, 12 and 14 (visible row 4).
  const Case cases[] = {
      {"an unselected key replaces the selection", {{4, 10}}, 4, 12, 0, false, {{0, 12}, {4, 12}}},
      {"a selected key keeps the whole selection", {{4, 10}, {4, 12}}, 4, 12, 0, false,
       {{0, 10}, {0, 12}, {4, 10}, {4, 12}}},
      {"empty space clears it", {{4, 10}}, 4, 30, 0, false, {}},
      {"empty space with Shift keeps it", {{4, 10}}, 4, 30, 0, true, {{0, 10}, {4, 10}}},
      {"Shift adds", {{4, 10}}, 4, 14, 0, true, {{0, 10}, {0, 14}, {4, 10}, {4, 14}}},
      {"a tie within range picks the left", {}, 4, 13, 1, false, {{0, 12}, {4, 12}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rows(60);
    for (int col : {10, 12, 14}) Key(4, col), Key(0, col);
    // The first click runs without multiselect and replaces the selection; the mode goes on after
    // it, so further clicks add.
    for (auto [row, col] : c.before) Click(row, col), control->SetMultiselectMode(true);
    control->SetMultiselectMode(c.shift);
    // In the tie case, column 13 with a range of 1 reaches both 12 and 14, and the key at 12 wins.
    Click(c.row, c.col, c.range);
    EXPECT_EQ(Selected(), c.after);
    // The control is shared by all cases, so the mode must not leak into the next one.
    control->SetMultiselectMode(false);
  }
}

TEST_F(TimelineControlTest, DropsClampToTheSpanDropDuplicatesAndDisplaceUnselectedKeys) {
  // The column count depends on the laid-out viewport, so a frame has to pass first.
  Tick();
  const int last = pointer->ColumnsCount() - 1;
  ASSERT_EQ(last, 60);
  struct Case {
    const char* name;
    // Worked through: by 5, keys 10 and 20 land on 15 and 25, and the unselected key at 25 gives
    // way. By -30, key 10 would reach -20 and stops at 0. By 100, both keys would pass 60 and stop
    // there, so only one can remain.
    int delta;
    Cells keys, selected, after;
  };
  const Case cases[] = {
      {"within the span, displacing a key", 5, {{4, 10}, {4, 20}, {4, 25}}, {{4, 10}, {4, 20}}, {{4, 15}, {4, 25}}},
      {"before the start", -30, {{4, 10}, {4, 30}}, {{4, 10}}, {{4, 0}, {4, 30}}},
      {"past the end keeps the first of two", 100, {{4, 10}, {4, 20}}, {{4, 10}, {4, 20}}, {{4, last}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rows(60);
    for (auto [row, col] : c.keys) Key(row, col);
    control->SetMultiselectMode(true);
    for (auto [row, col] : c.selected) Click(row, col);
    // Cleared so that only the drag itself is counted.
    begins = modified = 0;
    control->OnKeyframeBeginDrag();
    // Drag steps are relative and add up, so the delta is sent in two parts, for example 2 and 3
    // for 5. Subtracting the first half keeps odd deltas exact.
    control->OnKeyframeDrag(c.delta / 2);
    control->OnKeyframeDrag(c.delta - c.delta / 2);
    control->OnKeyframeDrop();
    // However many steps a drag has, it reports one beginning and one change.
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(modified, 1);
    // Selected and unselected cells are merged, because the cases are about where keys end up and
    // not about which stay selected.
    Cells rows4;
    for (const auto& cells : {Selected(), Unselected()})
      for (auto cell : cells)
        if (cell.first == 4) rows4.push_back(cell);
    std::sort(rows4.begin(), rows4.end());
    EXPECT_EQ(rows4, c.after);
    EXPECT_EQ(Clip().Rows()[4]->Curve, nullptr);
  }
}

TEST_F(TimelineControlTest, DraggingAGroupKeyLeavesACopyWhereChildrenStayBehind) {
  Tick();
  Rows(60);
  for (int row : {0, 1, 2, 3}) Key(row, 10);
  Click(2, 10);  // selects row 2 with its group row 1 and the root
  control->OnKeyframeBeginDrag();
  control->OnKeyframeDrag(5);
  control->OnKeyframeDrop();
  // The selected keys all move from 10 to 15, the group's and the root's included.
  EXPECT_EQ(Selected(), (Cells{{0, 15}, {1, 15}, {2, 15}}));
  // Row 3 still has its key at 10, so its group and the root need one there too and leave copies
  // behind.
  EXPECT_EQ(Unselected(), (Cells{{0, 10}, {1, 10}, {3, 10}}));
}

TEST_F(TimelineControlTest, ABoxTakesTheCollapsedChildrenOfItsLastRow) {
  Rows(60);
  for (int row : {1, 2, 3, 4}) Key(row, 20);
  // Hides the two children of row 1. The visible rows are then 0, 1 and 4, so row 4 becomes
  // visible row 2 and falls outside the box.
  control->Collapse(1, 2);
  ASSERT_EQ(control->VisibleRowsCount(), 3);
  control->OnBoxSelection({15, 0}, {25, 1});  // visible rows 0 and 1: the root and the collapsed group
  // Rows 2 and 3 are taken although they are hidden, because their group is inside the box. No
  // root cell appears since row 0 was given no key.
  EXPECT_EQ(Selected(), (Cells{{1, 20}, {2, 20}, {3, 20}}));
}

TEST_F(TimelineControlTest, DeletingKeepsAGroupKeyAndTheRootKeyWhereSiblingsRemain) {
  Rows(60);
  for (int row : {0, 1, 2, 3}) Key(row, 10);
  // This selects the keys of rows 2, 1 and 0 together, yet only the one in row 2 may go: row 3
  // still needs the other two above it. They survive unselected.
  Click(2, 10);
  begins = 0;
  control->RemoveSelectedKeyframes();
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(Selected(), Cells{});
  EXPECT_EQ(Unselected(), (Cells{{0, 10}, {1, 10}, {3, 10}}));

  control->SetMultiselectMode(true);
  // Now row 3 holds the last child key. With it gone nothing is left under the group or the root,
  // so their keys go as well.
  Click(3, 10);
  control->RemoveSelectedKeyframes();
  EXPECT_EQ(Unselected(), Cells{});
}

TEST_F(TimelineControlTest, ValuesInABatchMakeGroupAndRootKeysAndReportOnceAtTheEnd) {
  Rows(60);
  // Values are written at the pointer's current sample, which is why all keys below sit in column
  // 7.
  pointer->SetSample(7, false);
  control->BeginSetKeyframeValues(true);
  // The value comes first and the row second. Both calls write row 2 at column 7, so the second
  // replaces the first and one key with value 4 remains.
  control->SetKeyframeValue(3, 2);
  control->SetKeyframeValue(4, 2);
  EXPECT_EQ(modified, 0);
  control->EndSetKeyframeValues(true);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(Unselected(), (Cells{{0, 7}, {1, 7}, {2, 7}}));
  EXPECT_FLOAT_EQ(Clip().GetKeyframe(2, 7)->Value(), 4);
  // The keys made for the group and the root only mark the column; the group's key holds 0, not
  // the child's value.
  EXPECT_FLOAT_EQ(Clip().GetKeyframe(1, 7)->Value(), 0);
  control->SetKeyframeValue(5, 2);  // outside a batch a value reports at once
  EXPECT_EQ(modified, 2);
}

TEST_F(TimelineControlTest, TheCurrentSampleStaysInsideTheClip) {
  Rows(60);
  Key(4, 0);
  // Keys at 0 and 60 make the clip span the full 60 samples, so a normalized time of 0.5 is sample
  // 30.
  Key(4, 60);
  Clip().Refresh(true, true, false);
  control->SetNormalizedTime(0.5f, false);
  EXPECT_EQ(control->CurrentSample(), 30);
  // Passing false moves the sample silently; the later SetSample call does report.
  EXPECT_EQ(sampleEvents, 0);
  // Beyond the last key, so it stops at 60.
  control->SetSample(99);
  EXPECT_EQ(control->CurrentSample(), 60);
  EXPECT_EQ(sampleEvents, 1);

  // Without keys the clip reports its first sample above its last.
  Rows(60);
  Clip().Refresh(true, true, false);
  // With the bounds the wrong way round a plain std::clamp must not be used, as it requires the
  // low bound not to exceed the high one. Whatever is asked for, the sample has to stay between 0
  // and the last sample, or at 0 if that is negative.
  ASSERT_GT(Clip().FirstSample(), Clip().LastSample());
  for (int sample : {-5, 10, 70}) {
    control->SetSample(sample);
    EXPECT_GE(control->CurrentSample(), 0) << sample;
    EXPECT_LE(control->CurrentSample(), std::max(Clip().LastSample(), 0)) << sample;
  }
}

TEST_F(TimelineControlTest, TheCameraRendersOnDemandAndLeavesWithTheControl) {
  Tick();
  auto* camera = control->Camera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->SceneObject()->Name(), "TimelineGraphicsCamera");
  // A disabled camera is skipped by the render loop, so it draws only when the control asks for
  // it. The empty culling mask also keeps scene objects out of its picture.
  EXPECT_FALSE(camera->Enabled());
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 0.5f);
  EXPECT_EQ(camera->CullingMask(), 0);
  EXPECT_FALSE(control->IsRedrawMarked());

  // A resize makes a new texture and lets the old one go.
  VornEngine::Ref<VornEngine::Texture> before = control->OutputTexture();
  ASSERT_TRUE(before);
  Resize(300, 100);
  Tick();
  Tick();
  EXPECT_FALSE(before);
  EXPECT_TRUE(control->OutputTexture());

  // Edits in one frame make one render; a viewport of no width makes none.
  for (float width : {300.0f, 0.0f}) {
    Resize(width, 100);
    // Lets the resize settle first, so that its own redraw is not counted with the edits that
    // follow.
    Tick();
    control->SetSample(3);
    control->ChangeInterval({-1, 0});
    // Two edits, the sample and the zoom, are folded into one redraw.
    EXPECT_EQ(RendersInATick(), width > 0 ? 1 : 0) << width;
  }

  // Taken before the destruction, because the camera pointer may not be used after it. Destroy
  // waits for the end of the frame, hence the Tick before the check.
  VornEngine::Ref<VornEngine::SceneObject> cameraObject = camera->SceneObject();
  VornEngine::Object::Destroy(root);
  Tick();
  EXPECT_FALSE(cameraObject);
}

TEST_F(TimelineControlTest, TheThemeColoursTheBackgroundOnlyOnARealChange) {
  Tick();
  const VornEngine::Color grey{0.15294118f, 0.15294118f, 0.15294118f, 1};
  EXPECT_EQ(control->Camera()->BackgroundColor(), grey);
  UIControls::ITimelineBackgroundColor& themed = *control;
  // Blue differs by less than a millionth, which counts as the same colour and must not cost a
  // redraw.
  themed.SetBackgroundColor({0.15294118f, 0.15294118f, 0.152942f, 1});
  EXPECT_FALSE(control->IsRedrawMarked());
  themed.SetBackgroundColor({0.2f, 0.3f, 0.4f, 1});
  EXPECT_TRUE(control->IsRedrawMarked());
  EXPECT_EQ(control->Camera()->BackgroundColor(), (VornEngine::Color{0.2f, 0.3f, 0.4f, 1}));
}

// The editor as the timeline's input reads it: its keys and wheel, its active window and the focused input field.
class InputEditor : public QvCommon::StubEditor {
 public:
  QvCommon::IInput* Input() override { return &input; }
  QvCommon::RuntimeWindow* ActiveWindow() const override { return active; }
  bool IsInputFieldFocused() const override { return fieldFocused; }

  QvCommon::InputLow input;
  // Null until a test names a window, so at first no window is the active one.
  QvCommon::RuntimeWindow* active = nullptr;
  bool fieldFocused = false;
};

// The editor outlives the engine, whose windows still speak to it when they go.
class TimelineInputTest : public TimelineControlTest {
 protected:
  void SetUp() override {
    // Registered before the base builds the timeline, so that its components can find the editor
    // from the moment they wake.
    QvCommon::IOC::Register<QvCommon::IQvE>(&editor);
    TimelineControlTest::SetUp();
  }
  void TearDown() override {
    TimelineControlTest::TearDown();
    QvCommon::IOC::Unregister<QvCommon::IQvE>(&editor);
  }
  InputEditor editor;
};

TEST_F(TimelineInputTest, KeysAndTheWheelActOnlyOnTheFocusedTimelineOfTheActiveWindow) {
  auto* window = root->AddComponent<QvCommon::RuntimeWindow>();
  editor.active = window;
  Tick();
  // The test never adds this component itself; it comes with the control.
  auto* input = root->GetComponent<TimelineControlInput>();
  ASSERT_NE(input, nullptr);
  VornEngine::UI::PointerEventData data(nullptr);
  // Selecting the control gives it the keyboard focus, without which the keys below would be
  // ignored.
  control->OnSelect(data);
  Rows(60);
  Key(4, 10);
  Key(4, 20);

  Click(4, 10);
  Input().PressKey(VornEngine::KeyCode::LeftShift);
  // Keys are polled once a frame, so each press and release needs a Tick before its effect shows.
  Tick();
  EXPECT_TRUE(control->MultiselectMode());
  Click(4, 20);
  Input().ReleaseKey(VornEngine::KeyCode::LeftShift);
  Tick();
  EXPECT_FALSE(control->MultiselectMode());

  // Typing into a field, the keys are the field's.
  editor.fieldFocused = true;
  Input().TapKey(VornEngine::KeyCode::Delete);
  Tick();
  // Both keys are still selected, so the Delete press did nothing here. Rows() and Key() made no
  // root keys, which is why the count is 2.
  EXPECT_EQ(Selected().size(), 2u);
  editor.fieldFocused = false;
  begins = 0;
  Input().TapKey(VornEngine::KeyCode::Delete);
  Tick();
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(Unselected(), Cells{});

  // The wheel zooms only with the pointer over the timeline and its window.
  const Vector2 before = control->Interval();
  Input().Scroll({0, -1});
  Tick();
  EXPECT_EQ(control->Interval(), before);
  // Both conditions are set here: the pointer is over the timeline, and its window knows the
  // pointer is over it. The same scroll had no effect before.
  input->OnPointerEnter(data);
  window->SetIsPointerOver(true);
  Input().Scroll({0, -1});
  Tick();
  // Scrolling down gives a negative change, and since changes are subtracted the exponent grows
  // and the view zooms out. Without a modifier key only the horizontal zoom moves.
  EXPECT_GT(control->Interval().x, before.x);
  EXPECT_EQ(control->Interval().y, before.y);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
