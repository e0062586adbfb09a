/*
 * Drives the settings dialog inside a real shell window and checks its layout, its link to the
 * settings service and the reset question. Open starts the shell with the dialog's content,
 * creates the window and ticks until the panel is built; tests then work the row controls and read
 * the service, or change the service and read the rows. Themes, render pipeline and custom panels
 * shape the panel while it is built, so tests set them before Open. A test that opens the dialog
 * more than once destroys the editor and ticks in between.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/dialog_windows/SettingsDialog.h"
#include "editor_shell/dialog_windows/SettingsDialogTemplates.h"
#include "editor_shell/dialog_windows/tests/SettingsFixture.h"
#include "handles/IHandrelComponent.h"
#include "inspector/BoolEditor.h"
#include "platform/engine/Find.h"
#include "platform/graphics/RenderPipelineAsset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TyxoVui.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using QvCommon::IOC;
using VornEngine::SceneObject;

// Adds opening the dialog and picking a render pipeline to the service fixture. The settings
// member is the same service the dialog's rows write to, so a test can compare both sides
// directly.
class SettingsDialogTest : public SettingsServiceTest {
 protected:
  // Opens the dialog through the window manager, as the Settings command does, and runs its first frame.
  SettingsDialog* Open() {
    Start({.windows = {.customWindows = {Type("settings", SettingsDialogTemplates::CreateSettingsDialogContent(), 1,
                                              true)}}});
    manager->CreateDialogWindow("settings", "Settings", nullptr, nullptr, 250, 125, -1, -1, true);
    SettingsDialog* dialog = nullptr;
    // The panel is built on the dialog's first frame.
    EXPECT_TRUE(TickUntil([&] {
      // Finding the dialog is not enough: the header's text stays empty until the panel has been
      // built, so a non-empty text marks the rows as ready.
      dialog = VornEngine::FindFirst<SettingsDialog>();
      return dialog && !dialog->m_uiSettingsHeader->Label->GetText().empty();
    }, 5));
    // The EXPECT above does not end the test, so a dialog that never appeared comes back as null.
    return dialog;
  }
  static std::vector<std::string> ShownButtonTexts(UIControls::Dialog& frame) {
    std::vector<std::string> texts;
    // The check that OK is hidden rests on this search passing over inactive buttons, so that a
    // hidden button adds no text.
    for (auto* button : frame.SceneObject()->GetComponentsInChildren<VornEngine::UI::Button>())
      if (auto* label = button->SceneObject()->GetComponentInChildren<VornEngine::UI::TyxoVui>())
        texts.push_back(label->Text());
    return texts;
  }
  static void UsePipeline(const char* assetName) {
    auto* asset = VornEngine::DataAsset::Create<VornEngine::RenderPipelineAsset>();
    asset->SetName(assetName);
    // The asset has to be the current one before Initialize runs, because the pipeline is told
    // from it.
    VornEngine::GraphicsSettings::SetRenderPipelineAsset(asset);
    QvCommon::RenderPipelineInfo::Initialize();
  }
};

// The rows are taller than the dialog: they scroll inside it instead of running below the frame's Close button.
TEST_F(SettingsDialogTest, TheRowsScrollInsideTheDialog) {
  SettingsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  auto* panel = dynamic_cast<VornEngine::UI::RectTransform*>(dialog->m_panel.Get());
  ASSERT_NE(panel, nullptr);
  // The scroll view is looked up from the panel upwards, which also shows that the panel sits
  // inside one.
  auto* scroll = panel->SceneObject()->GetComponentInParent<VornEngine::UI::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->Content(), panel);
  EXPECT_GT(panel->Rect().height, scroll->Viewport()->Rect().height) << "the rows are taller than the dialog";
}

// Each row stands apart from the next, and none runs under the shown scroll bar (the value fields' right edges were
// cut under it, and rows one above the other read as one block).
TEST_F(SettingsDialogTest, TheRowsStandApartAndClearOfTheScrollBar) {
  SettingsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Tick(2);  // the view shows its bar at the end of a frame that sees the rows
  auto* panel = dynamic_cast<VornEngine::UI::RectTransform*>(dialog->m_panel.Get());
  auto* scroll = panel->SceneObject()->GetComponentInParent<VornEngine::UI::ScrollRect>();
  VornEngine::UI::Scrollbar* bar = scroll->VerticalScrollbar();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->SceneObject()->ActiveInHierarchy()) << "the rows are taller than the dialog";
  // As used here, corner 0 is the bottom left, 1 the top left and 2 the top right, with y growing
  // upwards.
  const auto corners = [](const VornEngine::Transform& transform) {
    std::array<VornEngine::Vector3, 4> c;
    dynamic_cast<const VornEngine::UI::RectTransform&>(transform).GetWorldCorners(c);
    return c;
  };
  const float barLeft = corners(*bar->Transform())[0].x;
  // The bottom edge of the last shown row, against which the next row's top edge is measured.
  float above = 0;
  bool first = true;
  for (int i = 0; i < panel->ChildCount(); ++i) {
    VornEngine::Transform* row = panel->GetChild(i);
    // Hidden rows are passed over, so a gap is measured between two rows that are both shown.
    if (!row->SceneObject()->ActiveSelf()) continue;
    SCOPED_TRACE(row->SceneObject()->Name());
    const auto box = corners(*row);
    // The small allowance covers rounding in the world positions.
    EXPECT_LE(box[2].x, barLeft + 0.01f);
    if (!first) {
      // With the previous row's bottom at 100, a top edge at 97 leaves a gap of 3 and passes,
      // while one at 99 leaves 1 and fails.
      EXPECT_GE(above - box[1].y, 2.0f);
    }
    above = box[0].y;
    first = false;
  }
}

// A flag's box is a fingertip's, standing clear of its caption: a 20-unit box met the end of a long caption.
TEST_F(SettingsDialogTest, AFlagsBoxIsFingerSizedAndClearOfItsCaption) {
  SettingsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Tick();
  const auto corners = [](const VornEngine::Transform& transform) {
    std::array<VornEngine::Vector3, 4> c;
    dynamic_cast<const VornEngine::UI::RectTransform&>(transform).GetWorldCorners(c);
    return c;
  };
  for (BoolEditor* flag : {dialog->m_isGridVisibleEditor.Get(), dialog->m_uiAutoScaleEditor.Get()}) {
    ASSERT_NE(flag, nullptr);
    SCOPED_TRACE(flag->SceneObject()->Name());
    // The toggle's target graphic is the box that is drawn, which can be smaller than the toggle's
    // own rectangle.
    const auto box = corners(*flag->m_input->TargetGraphic()->Transform());
    const auto caption = corners(*flag->Label->Transform());
    const auto row = corners(*flag->Transform());
    EXPECT_GE(box[2].x - box[0].x, 24.0f);
    EXPECT_FLOAT_EQ(box[2].x - box[0].x, box[2].y - box[0].y) << "square";
    // A caption that ends at x = 200 needs a box that starts at 204 or further right.
    EXPECT_GE(box[0].x - caption[2].x, 4.0f) << "a gap after the caption";
    EXPECT_GE(box[0].y, row[0].y) << "inside its row";
    EXPECT_LE(box[2].y, row[2].y);
  }
}

// Sets one control of several kinds (toggle, slider, dropdown) and reads the matching value from
// the service, so a row bound to the wrong property shows up here.
TEST_F(SettingsDialogTest, TheFrameShowsOnlyCloseAndTheEditorsReachTheService) {
  SettingsDialog* dialog = Open();
  auto* frame = dialog->SceneObject()->GetComponentInParent<UIControls::Dialog>();
  ASSERT_NE(frame, nullptr);
  const std::vector<std::string> buttons = ShownButtonTexts(*frame);
  EXPECT_NE(std::find(buttons.begin(), buttons.end(), "Close"), buttons.end());
  EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "OK"), buttons.end()) << "OK is hidden";

  EXPECT_EQ(dialog->m_sceneSettingsHeader->Label->GetText(), "Scene Settings");
  EXPECT_EQ(dialog->m_shadowStrengthEditor->Label->GetText(), "Shadow Strength");
  dialog->m_isGridVisibleEditor->m_input->SetIsOn(false);
  EXPECT_FALSE(settings->IsGridVisible());
  dialog->m_rotationInvertYEditor->m_input->SetIsOn(true);
  EXPECT_TRUE(settings->RotationInvertY());
  dialog->m_gridSizeEditor->m_slider->SetValue(4.0f);
  // Setting the slider's value opens an edit on the row, and this event closes it, as letting go
  // of the slider does.
  dialog->m_gridSizeEditor->m_slider->onEndEdit().Invoke();
  EXPECT_FLOAT_EQ(settings->GridSize(), 4.0f);
  // The dropdown works by option index; index 1 has to arrive as Imperial.
  dialog->m_measurementSystemEditor->m_input->SetValue(1);
  EXPECT_EQ(settings->SystemOfMeasurement(), QvCommon::SystemOfMeasurement::Imperial);
}

TEST_F(SettingsDialogTest, TheScaleEditorShowsOnlyWithoutAutoScaleAndEndingAnEditAppliesTheScale) {
  SettingsDialog* dialog = Open();
  SceneObject* scaleRow = dialog->m_uiScaleEditor->SceneObject();
  // Auto scale is on by default, so the scale row starts hidden.
  EXPECT_FALSE(scaleRow->ActiveSelf());
  dialog->m_uiAutoScaleEditor->m_input->SetIsOn(false);
  EXPECT_TRUE(scaleRow->ActiveSelf());
  EXPECT_FALSE(settings->UIAutoScale());
  Tick();  // the row shown takes its controls at its first frame

  dialog->m_uiScaleEditor->m_slider->SetValue(2.0f);
  dialog->m_uiScaleEditor->m_slider->onEndEdit().Invoke();
  EXPECT_FLOAT_EQ(settings->UIScale(), 2.0f);
  EXPECT_FLOAT_EQ(IOC::Resolve<QvHandles::IHandrelComponent>()->HandleScale(), 2.0f) << "applied on end of edit";
  Tick();

  dialog->m_uiAutoScaleEditor->m_input->SetIsOn(true);
  EXPECT_FALSE(scaleRow->ActiveSelf());
  // Turning auto scale on also drops the scale set by hand, from 2.0 back to 1.0.
  EXPECT_FLOAT_EQ(settings->UIScale(), 1.0f);
}

// The rows need both conditions. With no pipeline asset they are hidden; with the scalable
// pipeline but an asset whose name is not a built-in one they stay hidden; only the third case,
// with "ScalableMediumQuality" as the current asset, shows them.
TEST_F(SettingsDialogTest, GraphicsRowsShowOnlyOutsideTheStandardPipelineWithABuiltInAsset) {
  struct Case {
    const char* pipeline;
    const char* asset;  // set once the pipeline is known, as a quality change does
    bool shown;
  };
  for (const Case& c : {Case{nullptr, nullptr, false}, Case{"ScalableRenderPipelineAsset", nullptr, false},
                        Case{"ScalableRenderPipelineAsset", "ScalableMediumQuality", true}}) {
    // Nothing in the loop takes a pipeline away again, so the case without one has to come first.
    if (c.pipeline) UsePipeline(c.pipeline);
    if (c.asset) {
      auto* asset = VornEngine::DataAsset::Create<VornEngine::RenderPipelineAsset>();
      asset->SetName(c.asset);
      // RenderPipelineInfo is not initialized again after this, so it keeps the pipeline told from
      // the first asset while the current asset is now the one with the built-in name.
      VornEngine::GraphicsSettings::SetRenderPipelineAsset(asset);
    }
    SettingsDialog* dialog = Open();
    EXPECT_EQ(dialog->m_graphicsHeader->SceneObject()->ActiveSelf(), c.shown) << (c.pipeline ? c.pipeline : "");
    EXPECT_EQ(dialog->m_graphicsQualityEditor->SceneObject()->ActiveSelf(), c.shown);
    // The next round's Open starts the shell again, so this round's editor is destroyed first and
    // the fixture's pointer to it cleared.
    SceneObject::DestroyImmediate(editor);
    editor = nullptr;
    Tick();
  }
}

TEST_F(SettingsDialogTest, ThemeOptionsNameTheThemesOrOfferOneDefault) {
  // An empty list still gives the dropdown one entry, whose value is empty instead of a theme.
  settings->SetThemes({});
  SettingsDialog* dialog = Open();
  ASSERT_EQ(dialog->m_selectedThemeEditor->Options().size(), 1u);
  EXPECT_EQ(dialog->m_selectedThemeEditor->Options()[0].Text, "Default") << "from the shell's string table";
  EXPECT_TRUE(dialog->m_selectedThemeEditor->Options()[0].Value.IsEmpty());
  SceneObject::DestroyImmediate(editor);
  editor = nullptr;
  Tick();

  auto* dark = VornEngine::DataAsset::Create<ThemeAsset>();
  dark->SetName("Dark");
  auto* light = VornEngine::DataAsset::Create<ThemeAsset>();
  light->SetName("Light");
  // The options keep this order, so index 1 is "Light" both in the dropdown and in the service's
  // selection.
  settings->SetThemes({dark, light});
  dialog = Open();
  const auto& options = dialog->m_selectedThemeEditor->Options();
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(options[1].Text, "Light");
  dialog->m_selectedThemeEditor->m_input->SetValue(1);
  EXPECT_EQ(settings->SelectedTheme(), light);
}

TEST_F(SettingsDialogTest, ExtraPanelsComeInOrderBeforeThePanelsLastChild) {
  SceneObject* first = SceneObject::CreateTemplate("First");
  first->AddComponent<VornEngine::UI::RectTransform>();
  SceneObject* second = SceneObject::CreateTemplate("Second");
  second->AddComponent<VornEngine::UI::RectTransform>();
  settings->RegisterCustomSettings(first);
  // A null registration adds no panel: three calls leave two custom panels.
  settings->RegisterCustomSettings(nullptr);
  settings->RegisterCustomSettings(second);
  SettingsDialog* dialog = Open();
  ASSERT_EQ(dialog->CustomSettings().size(), 2u);
  VornEngine::Transform* panel = dialog->m_panel.Get();
  const int count = panel->ChildCount();
  // With 20 children, the custom panels are children 17 and 18 and the reset button is child 19.
  // The comparison is with the instances the dialog made, not with the registered templates.
  EXPECT_EQ(panel->GetChild(count - 3)->SceneObject(), dialog->CustomSettings()[0].Get());
  EXPECT_EQ(panel->GetChild(count - 2)->SceneObject(), dialog->CustomSettings()[1].Get());
  EXPECT_EQ(panel->GetChild(count - 1)->SceneObject(), dialog->m_resetButton->SceneObject());
}

TEST_F(SettingsDialogTest, ResetAsksFirstAndYesRestoresTheDefaults) {
  SettingsDialog* dialog = Open();
  // Both values differ from their defaults (0.5 and on), so a reset cannot go unnoticed.
  settings->SetGridSize(3.0f);
  settings->SetUIAutoScale(false);
  // The question is told from the settings window by its content: it is the frame with no
  // SettingsDialog below it.
  const auto confirmation = [] {
    for (auto* frame : VornEngine::FindAll<UIControls::Dialog>())
      if (!frame->SceneObject()->GetComponentInChildren<SettingsDialog>(true)) return frame;
    // The cast gives both returns the same type, which the lambda's deduced return type requires.
    return static_cast<UIControls::Dialog*>(nullptr);
  };
  dialog->m_resetButton->OnClick().Invoke();
  ASSERT_NE(confirmation(), nullptr);
  confirmation()->Close(UIControls::DialogResult::Cancel);
  Tick();
  EXPECT_FLOAT_EQ(settings->GridSize(), 3.0f) << "No changes nothing";

  // The cancelled question is gone by now, so the button has to bring up a new one.
  dialog->m_resetButton->OnClick().Invoke();
  ASSERT_NE(confirmation(), nullptr);
  confirmation()->Close(UIControls::DialogResult::OK);
  Tick();
  EXPECT_FLOAT_EQ(settings->GridSize(), 0.5f);
  EXPECT_TRUE(settings->UIAutoScale());
  EXPECT_FALSE(dialog->m_uiScaleEditor->SceneObject()->ActiveSelf()) << "auto scale is on again";
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
