/*
 * Drives the toast strip, the confirm dialog and the save indicator through their static calls,
 * with a scene object behind each to hold the UI parts. A call changes some state at once, while
 * countdowns, posted texts and waiting dialogs move on only when Tick runs a frame. Toast's long
 * tasks and ConfirmDialog both write Tapwell::AllowOtherPresses, so several tests follow that one
 * flag through opening and closing.
 */
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <thread>
#include <vector>

#include "core/ConfirmDialog.h"
#include "core/SaveIndicator.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

// The RectTransform goes on before T, so a UI component finds its rectangle in place. Only the
// component is returned.
template <class T>
T* NewUI(const std::string& name) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
  object->AddComponent<VornEngine::UI::RectTransform>();
  return object->AddComponent<T>();
}

class ToastTest : public Tavrin::Testing::EngineTest {
 protected:
  // The UI parts are set before the first Tick, so the component's first frame finds them.
  // Subscribing comes last, so events counts only what the test itself causes.
  void SetUp() override {
    EngineTest::SetUp();
    toast = VornEngine::SceneObject::Create("Toast")->AddComponent<Toast>();
    toast->cg = toast->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
    toast->text = NewUI<VornEngine::UI::Text>("Strip");
    toast->longRunningTaskModal = VornEngine::SceneObject::Create("Panel");
    toast->progress = NewUI<VornEngine::UI::Slider>("Progress");
    Tick();
    events = 0;
    connection = Toast::ToastEvent.Subscribe([this] { ++events; });
  }
  // The event is static and its handler captures this, so the connection must end before the
  // fixture does.
  void TearDown() override {
    connection.Disconnect();
    EngineTest::TearDown();
  }
  std::string Shown() const { return toast->text->GetText(); }
  Toast* toast = nullptr;
  int events = 0;
  VornEngine::Connection connection;
};

// "Undo Transform" is dropped while the toast on show is fresh, whereas "Bevel" replaces it at any
// age. The age limit is bracketed here: at 1/30 s (0.033) the routine text is still refused, and
// after three more frames, at 4/30 s (0.133), it is accepted.
TEST_F(ToastTest, RoutineTextsGiveWayToAFreshToastOnly) {
  Toast::ShowToast("Extrude");
  Toast::ShowToast("Undo Transform");
  EXPECT_EQ(Shown(), "Extrude");
  Toast::ShowToast("Bevel");
  EXPECT_EQ(Shown(), "Bevel") << "not a listed text";
  Tick();  // shown frame: no countdown
  Tick();  // first counting frame: 1/30 s has run
  Toast::ShowToast("Undo Transform");
  EXPECT_EQ(Shown(), "Bevel");
  Tick(3, 1.0f / 30.0f);  // 0.13 s has run
  Toast::ShowToast("Undo Transform");
  EXPECT_EQ(Shown(), "Undo Transform");
}

TEST_F(ToastTest, CountsDownFromTheNextFrameAndHidesAtOnce) {
  Toast::ShowToast("Extrude");
  Tick();
  EXPECT_TRUE(Toast::ToastShown());
  EXPECT_EQ(events, 0);
  // Nothing has been taken off yet: the frame that first shows the toast leaves the full display
  // time.
  EXPECT_EQ(toast->targetAlpha, Toast::timeToDisplay);
  Tick();
  EXPECT_EQ(events, 1) << "raised on the first counting frame";
  EXPECT_TRUE(Toast::ToastContains("xtru"));
  EXPECT_FALSE(Toast::ToastContains("extrude")) << "ordinal";
  EXPECT_TRUE(TickUntil([] { return !Toast::ToastShown(); }, 40));
  EXPECT_EQ(toast->cg->Alpha(), 0.0f);
  // Hiding raises no second event.
  EXPECT_EQ(events, 1);

  Toast::ShowToast("Extrude");
  Tick();
  // This toast has had its shown frame but no counting frame. Hiding it now means the later frames
  // raise nothing, so events keeps the 1 from the first toast.
  Toast::ShowToast("");
  EXPECT_FALSE(Toast::ToastShown()) << "the empty text hides at once";
  Tick(2, 1.0f / 30.0f);
  EXPECT_EQ(events, 1);
}

TEST_F(ToastTest, TheThreadSafeSlotShowsTheLastPostNextFrame) {
  // Joining the thread at once puts both posts before the checks. The slot holds one text, so
  // "Saved" replaces "Saving", and nothing shows until a frame picks it up.
  std::thread([] {
    Toast::ShowToastThreadSafe("Saving");
    Toast::ShowToastThreadSafe("Saved");
  }).join();
  EXPECT_FALSE(Toast::ToastShown());
  Tick();
  EXPECT_EQ(Shown(), "Saved");
  EXPECT_TRUE(Toast::ToastShown());

  Toast::ShowToastNextFrame("Later");
  EXPECT_EQ(Shown(), "Saved");
  Tick();
  EXPECT_EQ(Shown(), "Later");
}

// Starting a task clears AllowOtherPresses and ending it sets the flag again. Progress is clamped
// to 0..1 on the way to the slider, so -0.5 shows as 0 and 1.5 as 1.
TEST_F(ToastTest, LongTasksSuspendMultiTapCountingUntilTheyEnd) {
  Toast::StartLongRunningTask();
  EXPECT_TRUE(toast->longRunningTaskModal->ActiveSelf());
  EXPECT_FALSE(Tapwell::AllowOtherPresses);
  EXPECT_TRUE(Toast::ShowLongRunningTask("Export", "mesh 1", -0.5f));
  EXPECT_EQ(toast->progress->Value(), 0.0f);
  EXPECT_TRUE(Toast::ShowLongRunningTask("Export", "mesh 2", 1.5f));
  EXPECT_EQ(toast->progress->Value(), 1.0f);
  EXPECT_TRUE(Toast::LongRunningTaskRunning());
  Toast::EndLongRunningTask();
  EXPECT_TRUE(Tapwell::AllowOtherPresses);
  EXPECT_FALSE(toast->longRunningTaskModal->ActiveSelf());
  // A report that arrives after the end answers false and must not clear the flag again, since no
  // later end would set it back.
  EXPECT_FALSE(Toast::ShowLongRunningTask("Export", "late", 0.5f));
  EXPECT_TRUE(Tapwell::AllowOtherPresses);
}

TEST_F(ToastTest, WithoutAnInstanceNothingHappensAndQueriesAnswerFalse) {
  // The object goes at once, not at the end of the frame, so the calls below already run without
  // an instance. From here on toast must not be used; TearDown touches only the connection.
  VornEngine::Object::DestroyImmediate(toast->SceneObject());
  Toast::ShowToast("Extrude");
  Toast::ShowToastThreadSafe("Extrude");
  Toast::StartLongRunningTask();
  EXPECT_FALSE(Toast::ToastShown());
  EXPECT_FALSE(Toast::LongRunningTaskRunning());
  // With no toast a report answers true, unlike a report made after the task has ended, so work
  // that stops on false carries on without a toast.
  EXPECT_TRUE(Toast::ShowLongRunningTask("a", "b", 0.5f));
  EXPECT_TRUE(Tapwell::AllowOtherPresses);
  // This test creates no dialog or save indicator either, so their static calls meet the same
  // situation.
  ConfirmDialog::Submit();
  SaveIndicator::Show(true);
  EXPECT_FALSE(SaveIndicator::Shown());
}

class ConfirmDialogTest : public Tavrin::Testing::EngineTest {
 protected:
  // As with the toast, the parts are wired before the first frame runs.
  void SetUp() override {
    EngineTest::SetUp();
    dialog = VornEngine::SceneObject::Create("Dialogs")->AddComponent<ConfirmDialog>();
    dialog->ConfirmDialogObject = VornEngine::SceneObject::Create("Box");
    dialog->CancelButtonObject = VornEngine::SceneObject::Create("Cancel");
    dialog->ConfirmUnitDialogObject = VornEngine::SceneObject::Create("Numeric");
    field = NewUI<VornEngine::UI::InputField>("Field");
    dialog->ConfirmUnitDialogInput = field;
    Tick();
  }
  // What typing a text and then ending the edit leaves in the field, and what OK submits.
  void Type(const std::string& text) {
    field->SetText(text);
    field->OnEndEdit().Invoke(field->Text());
  }
  ConfirmDialog* dialog = nullptr;
  VornEngine::UI::InputField* field = nullptr;
  std::vector<float> submitted;
};

// The bounds are 0.001 to 10 and the start value is 0.01. Numbers outside are clamped, so "25"
// gives 10 and "-3" gives 0.001, while text that is no number, empty included, returns to 0.01.
// Neighbouring cases expect different values, so a Submit that did nothing would leave the
// previous value in submitted and fail.
TEST_F(ConfirmDialogTest, NumericDialogParsesClampsAndFallsBackToTheStartValue) {
  struct Case {
    std::string typed;
    std::string shown;
    float submitted;
  };
  for (const Case& c : std::vector<Case>{{"25", "10", 10.0f}, {"", "0.01", 0.01f}, {"0.05", "0.05", 0.05f},
                                         {"abc", "0.01", 0.01f}, {"-3", "0.001", 0.001f}}) {
    ConfirmDialog::ShowUnitDialog("Size", "Enter", 0.001f, 10.0f, 0.01f, false,
                                  [this](float v) { submitted.push_back(v); });
    Type(c.typed);
    EXPECT_EQ(field->Text(), c.shown) << "typed '" << c.typed << "'";
    ConfirmDialog::Submit();
    ASSERT_FALSE(submitted.empty());
    EXPECT_FLOAT_EQ(submitted.back(), c.submitted) << "typed '" << c.typed << "'";
  }
  // Submitting must not depend on an edit having ended, so this round types nothing.
  ConfirmDialog::ShowUnitDialog("Size", "Enter", 0.001f, 10.0f, 0.01f, false,
                                [this](float v) { submitted.push_back(v); });
  EXPECT_EQ(field->Text(), "0.01");
  ConfirmDialog::Submit();
  EXPECT_FLOAT_EQ(submitted.back(), 0.01f) << "untouched";
}

// Clamping alone can end on a fraction, and rounding that may leave the bounds. "12" is clamped to
// 11.5, where rounding up would give 12, so 11 is expected; "0" is clamped to 0.5 and must become
// 1, not 0. Between 0.2 and 0.8 there is no integer, and the nearest one to 0.8, which is 1, is
// accepted.
TEST_F(ConfirmDialogTest, IntegerDialogEndsOnTheNearestIntegerInsideTheBounds) {
  struct Case {
    float min;
    float max;
    std::string typed;
    std::string shown;
  };
  for (const Case& c : std::vector<Case>{{0.5f, 10.5f, "11", "10"},
                                         {0.5f, 11.5f, "12", "11"},
                                         {0.5f, 11.5f, "0", "1"},
                                         {0.0f, 10.0f, "2", "2"},
                                         {0.2f, 0.8f, "5", "1"}}) {
    ConfirmDialog::ShowUnitDialog("Count", "Enter", c.min, c.max, 3.7f, true, [this](float v) { submitted.push_back(v); });
    // The start value is truncated but not clamped: 3.7 shows as 3 even when the bounds are 0.2 to
    // 0.8.
    EXPECT_EQ(field->Text(), "3") << "starts truncated";
    EXPECT_EQ(field->GetContentType(), VornEngine::UI::InputField::ContentType::IntegerNumber);
    Type(c.typed);
    EXPECT_EQ(field->Text(), c.shown) << c.min << ".." << c.max << " typed " << c.typed;
    ConfirmDialog::Submit();
    EXPECT_EQ(std::to_string(static_cast<int>(submitted.back())), c.shown);
  }
  // Past the range of any integer type the field still shows the number it submits.
  ConfirmDialog::ShowUnitDialog("Count", "Enter", -1e20f, 1e20f, -0.5f, true, [this](float v) { submitted.push_back(v); });
  // Truncating -0.5 gives negative zero, which must not show as "-0".
  EXPECT_EQ(field->Text(), "0");
  Type("100000000000000000000");
  // The float nearest to 1e20 is exactly this number. It exceeds 64-bit integers, so the text
  // cannot come from a cast to one.
  EXPECT_EQ(field->Text(), "100000002004087734272");
  ConfirmDialog::Submit();
  EXPECT_EQ(submitted.back(), 1e20f);
}

// Closing the dialog uses up its commands: the second Submit finds nothing to run, and after
// Cancel a Submit does not confirm. The counters run on through both dialogs, so confirmed is
// still 1 at the end.
TEST_F(ConfirmDialogTest, SubmitRunsTheCommandOnceAndReopensGestures) {
  int confirmed = 0;
  int cancelled = 0;
  ConfirmDialog::ShowDialog("Delete", "Sure?", false, [&] { ++confirmed; }, [&] { ++cancelled; });
  EXPECT_FALSE(ConfirmDialog::GesturesEnabled);
  EXPECT_FALSE(Tapwell::AllowOtherPresses);
  EXPECT_TRUE(dialog->ConfirmDialogObject->ActiveSelf());
  EXPECT_FALSE(dialog->CancelButtonObject->ActiveSelf());
  ConfirmDialog::Submit();
  ConfirmDialog::Submit();
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_TRUE(ConfirmDialog::GesturesEnabled);
  EXPECT_TRUE(Tapwell::AllowOtherPresses);
  EXPECT_FALSE(dialog->ConfirmDialogObject->ActiveSelf());

  ConfirmDialog::ShowDialog("Delete", "Sure?", true, [&] { ++confirmed; }, [&] { ++cancelled; });
  ConfirmDialog::Cancel();
  ConfirmDialog::Submit();
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 1);
}

// A dialog the app opens by itself waits while a finger or a mouse button is down, so the gesture under way goes on
// to its end; with nothing down it shows at once.
TEST_F(ConfirmDialogTest, ADialogOpenedByItselfWaitsForTheGestureUnderWayToEnd) {
  struct Case {
    const char* name;
    std::function<void()> press;
    std::function<void()> release;
  };
  const std::vector<Case> cases = {
      {"a finger", [this] { Input().BeginTouch(1, {100, 100}); }, [this] { Input().EndTouch(1); }},
      {"the left button", [this] { Input().PressMouseButton(0); }, [this] { Input().ReleaseMouseButton(0); }},
      {"the right button", [this] { Input().PressMouseButton(1); }, [this] { Input().ReleaseMouseButton(1); }},
  };
  // A new object is active, so the box is hidden first; otherwise the check that the dialog has
  // not opened could not hold.
  dialog->ConfirmDialogObject->SetActive(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.press();
    // One frame lets the press register before the dialog is asked for.
    Tick();
    ConfirmDialog::ShowDialogWhenIdle("Autosave Disabled", "Because of file size", false, {});
    Tick(3);
    EXPECT_FALSE(dialog->ConfirmDialogObject->ActiveSelf());
    EXPECT_TRUE(ConfirmDialog::GesturesEnabled) << "the drag goes on";
    c.release();
    Tick(2);
    EXPECT_TRUE(dialog->ConfirmDialogObject->ActiveSelf());
    EXPECT_FALSE(ConfirmDialog::GesturesEnabled);
    // Closing the dialog hides the box and enables gestures again, which the next case needs as
    // its starting state.
    ConfirmDialog::Submit();
  }
  ConfirmDialog::ShowDialogWhenIdle("Autosave Disabled", "Because of file size", false, {});
  EXPECT_TRUE(dialog->ConfirmDialogObject->ActiveSelf()) << "nothing down: at once";
  ConfirmDialog::Submit();
}

// The flag has no owner. The task clears it, Cancel sets it although the task is still open, and
// the next progress report clears it once more, so presses count in between. This toast has none
// of its UI parts set, so the task calls must also work without them.
TEST_F(ConfirmDialogTest, ClosingAnyModalSwitchesCountingBackOnWhileALongTaskIsOpen) {
  VornEngine::SceneObject::Create("Toast")->AddComponent<Toast>();
  Tick();
  Toast::StartLongRunningTask();
  ConfirmDialog::ShowDialog("Delete", "Sure?", true, [] {});
  ConfirmDialog::Cancel();
  EXPECT_TRUE(Tapwell::AllowOtherPresses) << "one shared switch, not counted";
  EXPECT_TRUE(Toast::ShowLongRunningTask("Export", "mesh 1", 0.5f));
  EXPECT_FALSE(Tapwell::AllowOtherPresses) << "the task's next report clears it again";
  Toast::EndLongRunningTask();
}

TEST_F(ToastTest, SaveIndicatorSpinsWhileActive) {
  auto* indicator = VornEngine::SceneObject::Create("Saving")->AddComponent<SaveIndicator>();
  indicator->SaveIndicatorCanvasGroup = indicator->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
  indicator->SaveIndicatorLoadingIcon = NewUI<VornEngine::UI::RectTransform>("Icon");
  Tick();
  // Show may come from another thread; the canvas group and icon are checked only after a frame
  // has run.
  std::thread([] { SaveIndicator::Show(true); }).join();
  Tick(0.1f);
  EXPECT_TRUE(SaveIndicator::Shown());
  EXPECT_EQ(indicator->SaveIndicatorCanvasGroup->Alpha(), 1.0f);
  // The icon turns back 45 degrees in the 0.1 s step, or 450 degrees a second, and the angle reads
  // as 360 - 45 = 315.
  EXPECT_NEAR(indicator->SaveIndicatorLoadingIcon->LocalEulerAngles().z, 315.0f, 1e-3f);
  SaveIndicator::Show(false);
  Tick();
  EXPECT_EQ(indicator->SaveIndicatorCanvasGroup->Alpha(), 0.0f);
}

}  // namespace
}  // namespace Arbelt::QvCommon
