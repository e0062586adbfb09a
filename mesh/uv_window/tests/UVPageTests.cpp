/*
 * Checks the page made by the builder against a tool that logs its calls as text. Selections and
 * the tool's manual and automatic flags go in, and the visible panels, the mode text and the
 * buttons come out; clicks and edits travel the other way and end as logged calls or as changes to
 * the tool's unwrap settings. The auto panel wakes only when first shown, so tests that use its
 * editors select automatic faces and tick once more before touching them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mesh/tests/ManualUVFixture.h"
#include "mesh/uv_window/UVAutoEditorPanel.h"
#include "mesh/uv_window/UVEditor.h"
#include "mesh/uv_window/UVPageBuilder.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::PlykitIntegration::Testing {
namespace {

using DeDudaziv::PlykitToolMode;

class UVPageTest : public ManualUVFixture {
 protected:
  void SetUp() override {
    ManualUVFixture::SetUp();
    mesh = TwoQuadMesh({0, 0});
    auto* canvas = VornEngine::SceneObject::Create("ModellingWindow");
    page = UVPageBuilder::Build(canvas->AddComponent<VornEngine::UI::RectTransform>());
    // The argument includes inactive objects: with nothing selected the auto panel is hidden and
    // would not be found otherwise.
    panel = page->SceneObject()->GetComponentInChildren<UVAutoEditorPanel>(true);
    Tick();
  }
  // Faces of the mesh selected in the tool (none: no selection at all).
  void SelectFaces(std::vector<int> faces, bool manual, bool automatic) {
    // The flags are set before the selection, so they are in place when the page reacts to it.
    // They are given apart from the faces, and the two have to be kept consistent by the caller.
    tool->hasManualUVs = manual;
    tool->hasAutoUVs = automatic;
    auto record = std::make_shared<MeshSelection>();
    record->SetFaces(*mesh, faces);
    SelectInTool(PlykitToolMode::Face, record);
  }
  // Reads the object's own switch and not its state in the hierarchy, so a panel counts as shown
  // whatever its parents are.
  static bool Shown(const VornEngine::Ref<VornEngine::SceneObject>& object) { return object->ActiveSelf(); }
  template <class B>
  static bool Shown(const VornEngine::Ref<B>& component) { return component->SceneObject()->ActiveSelf(); }
  std::string ModeText() const { return page->m_modeText->GetText(); }
  // Matches the whole text with its argument, so ConvertUVs(true) and ConvertUVs(false) are
  // counted apart.
  int Count(const std::string& call) const { return static_cast<int>(std::count(tool->calls.begin(), tool->calls.end(), call)); }

  PKMesh* mesh = nullptr;
  UVEditor* page = nullptr;
  UVAutoEditorPanel* panel = nullptr;
};

TEST_F(UVPageTest, NothingSelectedShowsOnlyTheNoSelectionPanelInUVEditingMode) {
  // The first logged call comes from building the page, before any selection is made.
  EXPECT_EQ(tool->calls.front(), "SetUVEditingMode(true)");
  EXPECT_TRUE(Shown(page->m_uvNoSelectedFacesPanel));
  EXPECT_FALSE(Shown(page->m_uvModePanel));
  EXPECT_FALSE(Shown(page->m_uvAutoEditorPanel));
  EXPECT_FALSE(Shown(page->m_uvManualEditorPanel));

  page->SceneObject()->SetActive(false);
  EXPECT_EQ(tool->calls.back(), "SetUVEditingMode(false)");
}

// Which panels, text and convert buttons each kind of selection shows.
TEST_F(UVPageTest, TheSelectionKindPicksThePanelTextAndButtons) {
  struct Case {
    const char* name;
    std::vector<int> faces;
    bool manual, automatic;
    bool autoPanel, manualPanel;
    const char* text;
    bool toAuto, toManual;
  };
  // Mixed shows neither editor panel, only the mode row with both buttons. NoFaces is a selection
  // without faces, which differs from no selection at all: it shows the manual panel and offers no
  // conversion.
  const Case cases[] = {
      {"AutomaticOnly", {0, 1}, false, true, true, false, "UV Mode: Auto", false, true},
      {"ManualOnly", {0}, true, false, false, true, "UV Mode: Manual", true, false},
      {"Mixed", {0, 1}, true, true, false, false, "UV Mode: Mixed", true, true},
      {"NoFaces", {}, false, false, false, true, "UV Mode: Manual", false, false},
  };
  // The cases run on one page without a reset, so each must also hide what the case before it
  // showed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelectFaces(c.faces, c.manual, c.automatic);
    EXPECT_FALSE(Shown(page->m_uvNoSelectedFacesPanel));
    EXPECT_TRUE(Shown(page->m_uvModePanel));
    EXPECT_EQ(Shown(page->m_uvAutoEditorPanel), c.autoPanel);
    EXPECT_EQ(Shown(page->m_uvManualEditorPanel), c.manualPanel);
    EXPECT_EQ(ModeText(), c.text);
    EXPECT_EQ(Shown(page->m_convertToAutoUVsButton), c.toAuto);
    EXPECT_EQ(Shown(page->m_convertToManualUVsButton), c.toManual);
  }
  // Four calls in total over the four selections, with none from building the page.
  EXPECT_EQ(Count("TryUpdatePivotTransform"), 4);
}

TEST_F(UVPageTest, TheConvertButtonsConvertTheSelection) {
  SelectFaces({0, 1}, true, true);
  page->m_convertToAutoUVsButton->OnClick().Invoke();
  // The argument is true for a conversion to automatic and false for one to manual.
  EXPECT_EQ(Count("ConvertUVs(true)"), 1);
  page->m_convertToManualUVsButton->OnClick().Invoke();
  EXPECT_EQ(Count("ConvertUVs(false)"), 1);
}

TEST_F(UVPageTest, TheNineEditorsAreLabelledAndTheRotationRunsFrom0To360) {
  SelectFaces({0, 1}, false, true);  // the auto panel wakes when first shown
  Tick();
  const std::vector<std::pair<DaRevadi::PropertyEditor*, std::string>> rows = {
      {panel->m_fillModeEditor.Get(), "Fill"},          {panel->m_anchorEditor.Get(), "Anchor"},
      {panel->m_offsetEditor.Get(), "Offset"},          {panel->m_rotationEditor.Get(), "Rotation"},
      {panel->m_tilingEditor.Get(), "Tiling"},          {panel->m_worldSpaceEditor.Get(), "World Space"},
      {panel->m_flipUEditor.Get(), "Flip U"},           {panel->m_flipVEditor.Get(), "Flip V"},
      {panel->m_swapUVEditor.Get(), "Swap UV"},
  };
  for (const auto& [editor, label] : rows) {
    EXPECT_EQ(editor->Label->GetText(), label);
    // Compared by address: the editors write straight into the tool's settings object and not into
    // a copy.
    EXPECT_EQ(editor->Target().ReferenceAs<PKAutoUnwrapSettings>(), tool->UV().get()) << label;
  }
  EXPECT_EQ(panel->m_rotationEditor->m_slider->MinValue(), 0.0f);
  EXPECT_EQ(panel->m_rotationEditor->m_slider->MaxValue(), 360.0f);
  // The fill drop-down lists the enumeration's names in value order.
  std::vector<std::string> fills;
  for (const auto& option : panel->m_fillModeEditor->m_input->Options()) fills.push_back(option.Text());
  // The position in the list serves as the enumeration value, so entry 2 is Stretch, as the edit
  // test below uses it.
  EXPECT_EQ(fills, (std::vector<std::string>{"Fit", "Tile", "Stretch"}));
}

TEST_F(UVPageTest, AnEditWritesTheToolsSettingsAsOneUndoStep) {
  SelectFaces({0, 1}, false, true);
  Tick();
  const std::shared_ptr<PKAutoUnwrapSettings> uv = tool->UV();
  int changed = 0;
  // The handler holds a reference to the counter, so the connection is scoped and ends before the
  // counter does.
  VornEngine::ScopedConnection heard = uv->Changed.Subscribe([&] { ++changed; });

  panel->m_flipUEditor->m_input->SetIsOn(true);
  EXPECT_TRUE(uv->flipU());
  panel->m_fillModeEditor->m_input->SetValue(2);
  EXPECT_EQ(uv->fill(), PKAutoUnwrapSettings::Fill::Stretch);
  panel->m_rotationEditor->m_input->SetText("400");  // outside 0..360: ignored
  panel->m_rotationEditor->m_input->SetText("90");
  // The end of the edit is raised by hand on the slider, since no pointer works it here.
  panel->m_rotationEditor->m_slider->onEndEdit().Invoke();
  EXPECT_EQ(uv->rotation(), 90.0f);
  // Flip, fill and the 90 make three; the ignored 400 must not raise the event.
  EXPECT_EQ(changed, 3);

  // Taken back in reverse order: rotation 90 to 0, then fill Stretch to Tile, then flip U off.
  undo->Undo();
  EXPECT_EQ(uv->rotation(), 0.0f);
  undo->Undo();
  EXPECT_EQ(uv->fill(), PKAutoUnwrapSettings::Fill::Tile);
  undo->Undo();
  EXPECT_FALSE(uv->flipU());

  // A value loaded without an edit (the tool's CopyFrom) shows within a quarter second.
  PKAutoUnwrapSettings loaded;
  loaded.SetFlipV(true);
  uv->CopyFrom(loaded);
  // Ten ticks of 0.05 s make half a second, twice the quarter second allowed.
  Tick(10, 0.05f);
  EXPECT_TRUE(panel->m_flipVEditor->m_input->IsOn());
}

TEST_F(UVPageTest, TheFourButtonsCallTheTool) {
  SelectFaces({0, 1}, false, true);
  Tick();
  panel->m_btnGroupFaces->OnClick().Invoke();
  panel->m_btnUngroupFaces->OnClick().Invoke();
  panel->m_selectFaceGroup->OnClick().Invoke();
  panel->m_resetUVs->OnClick().Invoke();
  const std::vector<std::string> expected = {"GroupFaces", "UngroupFaces", "SelectFaceGroup", "ResetUVs"};
  // Only the last four entries are compared, because the set-up and the selection have already
  // logged calls.
  EXPECT_EQ(std::vector<std::string>(tool->calls.end() - 4, tool->calls.end()), expected);
}

TEST_F(UVPageTest, QuittingLeavesTheToolAlone) {
  SimulateWindowClose();
  Tick();
  // The log is emptied after the close, so that only the deactivation is judged. In normal running
  // the same step logs SetUVEditingMode(false), as the first test shows.
  tool->calls.clear();
  page->SceneObject()->SetActive(false);
  EXPECT_TRUE(tool->calls.empty());
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration::Testing
