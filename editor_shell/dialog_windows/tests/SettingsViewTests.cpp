/*
 * Tests the settings column mostly in its view form, and compares its rows with those of the
 * dialog form. Open puts a content template into a shell window and ticks until the rows are
 * bound; tests then work the controls and follow the effect into the service, the handle scale,
 * the undo stack or the dialog region. Settings that decide the starting state are written before
 * the view is opened. A reset goes through a separate question frame, and its result is read after
 * a tick.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/dialog_windows/SettingsDialog.h"
#include "editor_shell/dialog_windows/SettingsDialogTemplates.h"
#include "editor_shell/dialog_windows/SettingsView.h"
#include "editor_shell/dialog_windows/tests/SettingsFixture.h"
#include "handles/IHandrelComponent.h"
#include "platform/engine/Find.h"
#include "platform/reflection/Registry.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/Region.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using QvCommon::IOC;
using VornEngine::SceneObject;
using Views::SettingsView;

// A custom settings template that cannot be copied.
class BrokenPanelPart : public VornEngine::ScriptBehaviour {};

// Open works for both forms because both have the same row members. Close takes down the whole
// editor, so that a second form can be opened in the same test.
class SettingsViewTest : public SettingsServiceTest {
 protected:
  // Opens the content in a dialog frame through the window manager and runs the first frame of its owner T.
  template <class T>
  T* Open(SceneObject* content) {
    // The content comes from the caller, so a test can remove rows from the template before the
    // window is made from it.
    Start({.windows = {.customWindows = {Type("settings", content, 1, true)}}});
    manager->CreateDialogWindow("settings", "Settings", nullptr, nullptr, 250, 125, -1, -1, true);
    T* owner = nullptr;
    EXPECT_TRUE(TickUntil([&] {
      owner = VornEngine::FindFirst<T>();
      // The row has no member info until it is bound, which marks the column as built. Content
      // passed to Open therefore has to keep its grid visibility row.
      return owner && owner->m_isGridVisibleEditor && owner->m_isGridVisibleEditor->MemberInfo();
    }, 5));
    return owner;
  }
  SettingsView* OpenView(SceneObject* content = SettingsDialogTemplates::CreateSettingsViewContent()) {
    return Open<SettingsView>(content);
  }
  void Close() {
    SceneObject::DestroyImmediate(editor);
    editor = nullptr;
    Tick();
  }
  UIControls::Dialog* FrameOf(SettingsView& view) const {
    return view.SceneObject()->GetComponentInParent<UIControls::Dialog>();
  }
  // The reset question: the one frame that holds no settings view.
  static UIControls::Dialog* Confirmation() {
    for (auto* frame : VornEngine::FindAll<UIControls::Dialog>())
      if (!frame->SceneObject()->GetComponentInChildren<SettingsView>(true)) return frame;
    return nullptr;
  }
  void AnswerReset(SettingsView& view, UIControls::DialogResult answer) {
    view.m_resetButton->OnClick().Invoke();
    // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
    ASSERT_NE(Confirmation(), nullptr);
    Confirmation()->Close(answer);
    // The reset's effects are read after this frame, when the answered question has also had time
    // to go away.
    Tick();
  }
  static QvCommon::IRuntimeUndo* Undo() { return IOC::Resolve<QvCommon::IQvE>()->Undo(); }
  static float HandleScale() { return IOC::Resolve<QvHandles::IHandrelComponent>()->HandleScale(); }

};

// Turns a member pointer into a plain function. The row members have different editor types, and
// returning the common base lets all of them share one table column.
template <auto Member>
PropertyEditor* RowOf(SettingsRows& rows) {
  return (rows.*Member).Get();
}

TEST_F(SettingsViewTest, BothFormsBindTheSameRowsToTheServiceWithTheirLabelsAndRanges) {
  struct Row {
    PropertyEditor* (*editor)(SettingsRows&);
    const char* property;  // none for a header
    const char* label;
    // Equal values, as in the rows that leave both at 0, mean that the row has no range to check.
    float min = 0.0f, max = 0.0f;  // checked when they differ
  };
  const std::vector<Row> table = {
      {RowOf<&SettingsRows::m_uiSettingsHeader>, nullptr, "UI Settings"},
      {RowOf<&SettingsRows::m_sceneSettingsHeader>, nullptr, "Scene Settings"},
      {RowOf<&SettingsRows::m_sceneNavigationSettingsHeader>, nullptr, "Scene Navigation Settings"},
      {RowOf<&SettingsRows::m_measurementHeader>, nullptr, "Measurement Settings"},
      {RowOf<&SettingsRows::m_isGridVisibleEditor>, "IsGridVisible", "Is Grid Visible"},
      {RowOf<&SettingsRows::m_gridOpacityEditor>, "GridOpacity", "Grid Opacity", 0.0f, 1.0f},
      {RowOf<&SettingsRows::m_gridZTest>, "GridZTest", "Grid Z Test"},
      {RowOf<&SettingsRows::m_snapToGridEditor>, "IsGridEnabled", "Snap To Grid"},
      {RowOf<&SettingsRows::m_gridSizeEditor>, "GridSize", "Grid Size", 0.1f, 8.0f},
      {RowOf<&SettingsRows::m_uiScaleEditor>, "UIScale", "UI Scale", 0.5f, 3.0f},
      {RowOf<&SettingsRows::m_freeMovementSmoothSpeedEditor>, "FreeMovementSmoothSpeed", "Movement Smooth Speed",
       1.0f, 100.0f},
      {RowOf<&SettingsRows::m_freeRotationSmoothSpeedEditor>, "FreeRotationSmoothSpeed", "Rotation Smooth Speed",
       1.0f, 100.0f},
      {RowOf<&SettingsRows::m_rotationInvertXEditor>, "RotationInvertX", "Rotation Invert X"},
      {RowOf<&SettingsRows::m_rotationInvertYEditor>, "RotationInvertY", "Rotation Invert Y"},
      {RowOf<&SettingsRows::m_zoomSpeedEditor>, "ZoomSensitivity", "Zoom Speed", 0.01f, 10.0f},
      {RowOf<&SettingsRows::m_constantZoomSpeedEditor>, "ConstantZoomSpeed", "Constant Zoom Speed"},
      {RowOf<&SettingsRows::m_measurementSystemEditor>, "SystemOfMeasurement", "System Of Measurement"},
      {RowOf<&SettingsRows::m_graphicsHeader>, nullptr, "Graphics Settings"},
      {RowOf<&SettingsRows::m_graphicsQualityEditor>, "GraphicsQuality", "Quality"},
      {RowOf<&SettingsRows::m_lightSettingsHeader>, nullptr, "Default Light Settings"},
      {RowOf<&SettingsRows::m_lightColorEditor>, "LightColor", "Light Color"},
      {RowOf<&SettingsRows::m_lightIntensityEditor>, "LightIntensity", "Light Intensity"},
      {RowOf<&SettingsRows::m_shadowTypeEditor>, "ShadowType", "Shadow Type"},
      {RowOf<&SettingsRows::m_shadowStrengthEditor>, "ShadowStrength", "Shadow Strength", 0.0f, 1.0f},
      {RowOf<&SettingsRows::m_themesHeader>, nullptr, "Themes"},
      {RowOf<&SettingsRows::m_selectedThemeEditor>, "SelectedThemeIndex", "Theme"},
  };
  // Rows are compared by the property object itself, so a row has to be bound to the service
  // interface's own property and not merely to one of the same name.
  const Reflection::TypeInfo* service = Reflection::Registry::Find(typeid(QvCommon::ISettingsComponent));
  // Takes the rows through their shared base, so one table serves both forms. An ASSERT in here
  // ends only this call, and the other form is still checked.
  const auto check = [&](SettingsRows& rows, const Reflection::TypeInfo* owner, const char* form) {
    for (const Row& row : table) {
      PropertyEditor* editor = row.editor(rows);
      ASSERT_NE(editor, nullptr) << form << " " << row.label;
      EXPECT_EQ(editor->Label->GetText(), row.label) << form;
      if (row.property) {
        EXPECT_EQ(editor->MemberInfo(), service->GetProperty(row.property)) << form << " " << row.label;
      }
      // Grid Size has 0.1 and 8, so its editor must be a RangeEditor with those limits; Is Grid
      // Visible has 0 and 0 and is skipped.
      if (row.min != row.max) {
        auto* range = dynamic_cast<RangeEditor*>(editor);
        ASSERT_NE(range, nullptr) << row.label;
        EXPECT_FLOAT_EQ(range->Min, row.min) << form << " " << row.label;
        EXPECT_FLOAT_EQ(range->Max, row.max) << form << " " << row.label;
      }
    }
    // Auto scale is left out of the table because it is bound to the form's own property, not the
    // service's; this is what the owner type is passed in for.
    EXPECT_EQ(rows.m_uiAutoScaleEditor->MemberInfo(), owner->GetProperty("UIAutoScale")) << form << ": its own";
  };

  SettingsDialog* dialog = Open<SettingsDialog>(SettingsDialogTemplates::CreateSettingsDialogContent());
  check(*dialog, Reflection::Registry::Find(typeid(SettingsDialog)), "dialog");
  // The dialog's shell has to be gone before OpenView starts the next one.
  Close();
  SettingsView* view = OpenView();
  check(*view, Reflection::Registry::Find(typeid(SettingsView)), "view");
}

TEST_F(SettingsViewTest, ATemplateWithoutSomeRowsBuildsTheRest) {
  SceneObject* content = SettingsDialogTemplates::CreateSettingsViewContent();
  auto* rows = content->GetComponent<SettingsView>();
  // The casts give the three different row types one element type, which the braced list needs.
  // The rows are destroyed in the template, before the window is made from it.
  for (VornEngine::Component* row : {static_cast<VornEngine::Component*>(rows->m_gridSizeEditor.Get()),
                                     static_cast<VornEngine::Component*>(rows->m_uiScaleEditor.Get()),
                                     static_cast<VornEngine::Component*>(rows->m_themesHeader.Get())})
    SceneObject::DestroyImmediate(row->SceneObject());
  SettingsView* view = OpenView(content);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->m_gridSizeEditor);
  EXPECT_FALSE(view->m_uiScaleEditor);
  view->SetUIAutoScale(false);  // no scale row to show
  // Rows that come after the missing ones still have to get their labels, so a missing row must
  // not end the build.
  EXPECT_EQ(view->m_shadowStrengthEditor->Label->GetText(), "Shadow Strength");
  EXPECT_EQ(view->m_selectedThemeEditor->Label->GetText(), "Theme");
  // Set to the opposite of the current value, so that the toggle really changes and has something
  // to pass on.
  view->m_snapToGridEditor->m_input->SetIsOn(!settings->IsGridEnabled());
  EXPECT_EQ(settings->IsGridEnabled(), view->m_snapToGridEditor->m_input->IsOn());
}

TEST_F(SettingsViewTest, AutoScaleHidesTheScaleRowAndForcesAScaleOfOne) {
  // Written before the view opens, so the scale row is shown from the start and the hand-set 1.5
  // is there to be replaced by 1.0.
  settings->SetUIAutoScale(false);
  settings->SetUIScale(1.5f);
  SettingsView* view = OpenView();
  SceneObject* scaleRow = view->m_uiScaleEditor->SceneObject();
  EXPECT_TRUE(scaleRow->ActiveSelf());
  view->m_uiAutoScaleEditor->m_input->SetIsOn(true);
  EXPECT_TRUE(settings->UIAutoScale());
  EXPECT_FALSE(scaleRow->ActiveSelf());
  EXPECT_FLOAT_EQ(settings->UIScale(), 1.0f);
}

TEST_F(SettingsViewTest, EndingAScaleEditInsideADialogRefitsItsRegionAfterTheFrame) {
  settings->SetUIAutoScale(false);
  SettingsView* view = OpenView();
  Tick();  // the scale row takes its controls at its first frame
  UIControls::Region* region = FrameOf(*view)->ParentRegion();
  ASSERT_NE(region, nullptr);
  // Counts only this dialog's region: the comparison below adds 1 when the sender matches and 0
  // otherwise.
  int fits = 0;
  // TransformChanged is shared by all regions and outlives the test; the scoped connection drops
  // the handler, which refers to locals, at the end of the test.
  VornEngine::ScopedConnection fitted(
      UIControls::Region::TransformChanged.Subscribe([&](UIControls::Region* sender) { fits += sender == region; }));

  view->m_uiScaleEditor->m_slider->SetValue(2.0f);
  view->m_uiScaleEditor->m_slider->onEndEdit().Invoke();
  EXPECT_FLOAT_EQ(HandleScale(), 2.0f) << "the scale applies at the end of the edit";
  EXPECT_EQ(fits, 0) << "the frame is fitted once it has laid out";
  Tick();
  // Exactly one fit for one edit, made during the frame after it.
  EXPECT_EQ(fits, 1);
}

TEST_F(SettingsViewTest, EndingAScaleEditOutsideADialogOnlyAppliesTheScale) {
  settings->SetUIAutoScale(false);
  Start();
  // Instantiated without a parent instead of through the window manager, so there is no dialog
  // frame around the view and no region to fit.
  auto* view = VornEngine::Object::Instantiate(SettingsDialogTemplates::CreateSettingsViewContent(), nullptr, false)
                   ->GetComponent<SettingsView>();
  // The view builds its rows on its first frame, and the scale row takes its controls on a first
  // frame of its own.
  Tick(2, 1.0f / 30.0f);
  int fits = 0;
  VornEngine::ScopedConnection fitted(
      UIControls::Region::TransformChanged.Subscribe([&](UIControls::Region*) { ++fits; }));
  view->m_uiScaleEditor->m_slider->SetValue(2.0f);
  view->m_uiScaleEditor->m_slider->onEndEdit().Invoke();
  Tick();
  EXPECT_FLOAT_EQ(HandleScale(), 2.0f);
  EXPECT_EQ(fits, 0);
  // The view is not part of a shell window, so the test destroys it itself.
  SceneObject::DestroyImmediate(view->SceneObject());
}

TEST_F(SettingsViewTest, ARowChangeIsOneUndoStepAndAutoScaleRecordsNothing) {
  SettingsView* view = OpenView();
  QvCommon::IRuntimeUndo* undo = Undo();
  // Opening the view must leave no record, otherwise the checks below could not tell which change
  // made one.
  ASSERT_FALSE(undo->CanUndo());
  // Tried first, while the undo stack is still empty, so that a record of any kind would show.
  view->m_uiAutoScaleEditor->m_input->SetIsOn(!settings->UIAutoScale());
  EXPECT_FALSE(undo->CanUndo()) << "auto scale leaves no record";

  const bool visible = settings->IsGridVisible();
  view->m_isGridVisibleEditor->m_input->SetIsOn(!visible);
  EXPECT_EQ(settings->IsGridVisible(), !visible);
  ASSERT_TRUE(undo->CanUndo());
  // A single Undo has to bring the old value back, which shows that the change was stored as one
  // step.
  undo->Undo();
  EXPECT_EQ(settings->IsGridVisible(), visible);
}

TEST_F(SettingsViewTest, CustomPanelsComeInOrderAboveTheLastRowAndABrokenOneIsLogged) {
  // Copying the fields is part of making an instance from a template, so this part throws when the
  // view instantiates its panel.
  VornEngine::RegisterComponentType<BrokenPanelPart, VornEngine::ScriptBehaviour>(
      {.fullName = "Tests.BrokenPanelPart",
       .copyFields = [](const VornEngine::Object&, VornEngine::Object&) { throw std::runtime_error("broken panel"); }});
  SceneObject* first = SceneObject::CreateTemplate("First");
  first->AddComponent<VornEngine::UI::RectTransform>();
  SceneObject* broken = SceneObject::CreateTemplate("Broken");
  broken->AddComponent<BrokenPanelPart>();
  SceneObject* second = SceneObject::CreateTemplate("Second");
  second->AddComponent<VornEngine::UI::RectTransform>();
  settings->RegisterCustomSettings(first);
  // Registered between the two good panels, so the test also shows that building goes on after the
  // failure.
  settings->RegisterCustomSettings(broken);
  settings->RegisterCustomSettings(second);

  SettingsView* view = OpenView();
  // The exception ends up in the log and does not leave the build; of three registered templates
  // two become panels.
  ExpectLog(VornEngine::LogType::Exception, "broken panel");
  ASSERT_EQ(view->CustomSettings().size(), 2u);
  VornEngine::Transform* panel = view->m_panel.Get();
  const int count = panel->ChildCount();
  // Counted from the end, so the check holds for any number of rows above: the two panels in their
  // order, then the reset button last.
  EXPECT_EQ(panel->GetChild(count - 3)->SceneObject(), view->CustomSettings()[0].Get());
  EXPECT_EQ(panel->GetChild(count - 2)->SceneObject(), view->CustomSettings()[1].Get());
  EXPECT_EQ(panel->GetChild(count - 1)->SceneObject(), view->m_resetButton->SceneObject());
  EXPECT_EQ(view->CustomSettings()[1]->Name(), "Second");
}

TEST_F(SettingsViewTest, ResetAsksFirstAndYesRestoresTheDefaultsAndTheScaleRow) {
  SettingsView* view = OpenView();
  settings->SetGridSize(3.0f);
  // Set on the view and not on the service, because the view's property also shows the scale row,
  // which the next line relies on.
  view->SetUIAutoScale(false);
  ASSERT_TRUE(view->m_uiScaleEditor->SceneObject()->ActiveSelf());

  AnswerReset(*view, UIControls::DialogResult::Cancel);
  EXPECT_FLOAT_EQ(settings->GridSize(), 3.0f) << "No changes nothing";
  EXPECT_FALSE(settings->UIAutoScale());

  AnswerReset(*view, UIControls::DialogResult::OK);
  EXPECT_FLOAT_EQ(settings->GridSize(), 0.5f);
  EXPECT_TRUE(settings->UIAutoScale());
  // The reset has to reach the view's own auto scale handling too, not just the service's value,
  // for the row to be hidden again.
  EXPECT_FALSE(view->m_uiScaleEditor->SceneObject()->ActiveSelf());
}

TEST_F(SettingsViewTest, AnAnswerAfterTheViewIsGoneResetsNothing) {
  SettingsView* view = OpenView();
  settings->SetGridSize(3.0f);
  UIControls::Dialog* frame = FrameOf(*view);
  ASSERT_NE(frame, nullptr);
  view->m_resetButton->OnClick().Invoke();
  UIControls::Dialog* question = Confirmation();
  ASSERT_NE(question, nullptr);
  // Takes the view away together with its frame while the question stays open.
  SceneObject::DestroyImmediate(frame->SceneObject());
  Tick();
  // The yes now arrives with no view behind it; the grid size has to stay at 3.0 instead of going
  // to the default 0.5.
  question->Close(UIControls::DialogResult::OK);
  Tick();
  EXPECT_FLOAT_EQ(settings->GridSize(), 3.0f);
}

// A row still in an edit takes no reload: without the edit closed first it kept showing the dragged value.
TEST_F(SettingsViewTest, AResetDuringADragClosesTheDragAndTheRowShowsTheDefault) {
  SettingsView* view = OpenView();
  Tick();
  RangeEditor* gridSize = view->m_gridSizeEditor.Get();
  // Opens an edit as a drag does: the service already holds 4.0 although the edit has not ended.
  gridSize->m_slider->SetValue(4.0f);
  ASSERT_TRUE(gridSize->IsEditing());
  ASSERT_FLOAT_EQ(settings->GridSize(), 4.0f);

  AnswerReset(*view, UIControls::DialogResult::OK);
  EXPECT_FALSE(gridSize->IsEditing());
  Tick(10, 1.0f / 30.0f);  // past the rows' reload interval
  // The slider is let go only after the reset. This late end of the edit must not write the
  // dragged 4.0 over the default 0.5.
  gridSize->m_slider->onEndEdit().Invoke();
  EXPECT_FLOAT_EQ(settings->GridSize(), 0.5f);
  EXPECT_FLOAT_EQ(gridSize->m_slider->Value(), 0.5f) << "the row shows the default";
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
