/*
 * Exercises the smoothing group panel from its layout to its stored settings. The fixture builds
 * the page under a bare window and selects faces through the tool, and the panel answers with a
 * row of group toggles per mesh and a preview for each selected mesh. Row buttons and toggles
 * change the mesh or the tool's selection, and the tests read the result back from the rows, the
 * toasts and the undo stack. Rows may be rebuilt after a change, so tests fetch them again and do
 * not hold on to them.
 */
#include <algorithm>
#include <vector>

#include "core/Colors.h"
#include "mesh/PKSmoothing.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "modelling_tool/ui/SmoothGroupsEditor.h"
#include "modelling_tool/ui/SmoothGroupsPageBuilder.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "testing/UiBox.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using VornEngine::Color;

class SmoothGroupsEditorTest : public PlykitToolTest {
 protected:
  void OpenPanel() {
    auto* root = SceneObject::Create("Window")->AddComponent<VornEngine::UI::RectTransform>();
    panel = SmoothGroupsPageBuilder::Build(root);
    Tick();
  }
  // Destruction is deferred, so rows already replaced can still hang under the content panel.
  // Those queued for destruction are left out, or a rebuild would show old and new rows together.
  std::vector<SmoothGroupEditor*> Rows() const {
    std::vector<SmoothGroupEditor*> rows;
    for (SmoothGroupEditor* row : panel->m_contentPanel->SceneObject()->GetComponentsInChildren<SmoothGroupEditor>())
      if (!row->SceneObject()->IsDestroyQueued()) rows.push_back(row);
    return rows;
  }
  // The group toggles that are on, as group numbers.
  static std::vector<int> LitGroups(const SmoothGroupEditor& row) {
    std::vector<int> lit;
    // Toggles count from 0 and groups from 1, so toggle 4 is reported as group 5.
    for (int i = 0; i < SmoothGroupEditor::GroupCount; ++i)
      if (row.ToggleAt(i)->IsOn()) lit.push_back(i + 1);
    return lit;
  }
  // Takes the toggle's zero-based index, unlike the group numbers LitGroups returns.
  static Color GroupColor(const SmoothGroupEditor& row, int index) {
    return row.ToggleAt(index)->Transform()->Find("GroupColor")->SceneObject()->GetComponent<VornEngine::UI::Image>()->Color();
  }
  void SelectFaces(const std::vector<PKMesh*>& meshes, const std::vector<int>& faces) {
    auto selection = std::make_shared<MeshSelection>();
    for (PKMesh* mesh : meshes) selection->SetFaces(*mesh, faces);
    // Rows exist only in element modes, so face mode is entered before the selection is handed
    // over.
    tool->SetMode(PlykitToolMode::Face);
    tool->SetSelection(selection);
    Tick();
    Tick();
  }

  SmoothGroupsEditor* panel = nullptr;
};

// The page reads from the top and scrolls: the two editors, then a row per mesh, each below the one before across the
// page; a mesh's row has its name and two captioned buttons on a fingertip line and its 23 group toggles in whole
// fingertip squares that overlap nothing. Built at no size with bare parts, the page showed nothing.
TEST_F(SmoothGroupsEditorTest, ThePageStacksFingertipRowsFromTheTopWithEachGroupAWholeSquare) {
  using SmoothBox = Tavrin::Testing::UiBox;
  const auto smoothBoxOf = Tavrin::Testing::UiBoxOf;
  const std::vector<PKMesh*> meshes{Cube({0, 0, 0}, "Cube"), Cube({3, 0, 0}, "Cube")};
  OpenPanel();
  // A narrow page forces the toggles to wrap: at most eight squares of 36 fit across 320 (8 * 36 =
  // 288), so 23 groups need at least three lines.
  static_cast<VornEngine::UI::RectTransform*>(panel->Transform()->Parent())->SetSizeDelta({320, 480});
  SelectFaces(meshes, {0});
  ASSERT_EQ(Rows().size(), 2u);
  auto* scroll = panel->GetComponent<VornEngine::UI::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  const SmoothBox content = smoothBoxOf(*scroll->Content());
  const SmoothBox page = smoothBoxOf(*panel);
  EXPECT_FLOAT_EQ(content.top, page.top) << "from the top";
  std::vector<const VornEngine::Component*> rows{panel->m_normalsScaleEditor.Get(), panel->m_previewOpacityEditor.Get(),
                                                 Rows()[0], Rows()[1]};
  // Y grows upwards. This holds the bottom edge of the row before, and the next row's top may not
  // rise above it, which proves both the order and the absence of overlap.
  float above = content.top;
  for (const VornEngine::Component* row : rows) {
    SCOPED_TRACE(row->SceneObject()->Name());
    const SmoothBox box = smoothBoxOf(*row);
    EXPECT_GE(box.top - box.bottom, 36.0f - 0.01f);
    EXPECT_LE(box.top, above + 0.01f);
    EXPECT_FLOAT_EQ(box.left, content.left);
    EXPECT_FLOAT_EQ(box.right, content.right);
    above = box.bottom;
  }
  const SmoothGroupEditor& row = *Rows()[0];
  const SmoothBox rowBox = smoothBoxOf(row);
  std::vector<SmoothBox> squares;
  for (int i = 0; i < SmoothGroupEditor::GroupCount; ++i) {
    const SmoothBox box = smoothBoxOf(*row.ToggleAt(i));
    EXPECT_GE(box.right - box.left, 36.0f - 0.01f) << i;
    EXPECT_GE(box.top - box.bottom, 36.0f - 0.01f) << i;
    EXPECT_TRUE(box.left >= rowBox.left - 0.01f && box.right <= rowBox.right + 0.01f && box.bottom >= rowBox.bottom - 0.01f &&
                box.top <= rowBox.top + 0.01f)
        << "group " << i + 1 << " inside its row";
    // Each square is compared with those placed before it, which covers every pair once. The 0.01
    // margin lets neighbours share an edge without counting as overlapping.
    for (const SmoothBox& other : squares)
      EXPECT_FALSE(box.left < other.right - 0.01f && other.left < box.right - 0.01f && box.bottom < other.top - 0.01f &&
                   other.bottom < box.top - 0.01f)
          << "group " << i + 1 << " overlaps another";
    squares.push_back(box);
  }
  for (const VornEngine::UI::Button* button : {row.m_btnExpandSelection.Get(), row.m_btnClear.Get()}) {
    auto* caption = button->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true);
    ASSERT_NE(caption, nullptr);
    EXPECT_GE(smoothBoxOf(*button).Height(), 36.0f - 0.01f);
    // The caption's text must fit the width it was given, or it would be cut off or wrapped.
    EXPECT_LE(caption->PreferredWidth(), smoothBoxOf(*caption).Width()) << caption->GetText();
  }
}

TEST_F(SmoothGroupsEditorTest, RowsShowAtMostSevenMeshesAndOnlyInElementModes) {
  std::vector<PKMesh*> meshes;
  // One mesh more than the panel has rows for.
  for (int i = 0; i < 8; ++i) meshes.push_back(Cube({3.0f * i, 0, 0}, "Cube"));
  OpenPanel();
  SelectFaces(meshes, {0});
  ASSERT_EQ(Rows().size(), 7u);
  EXPECT_EQ(Rows()[0]->m_txtGroupName->GetText(), "Cube");
  // Every selected mesh has its preview, the eighth included.
  EXPECT_NE(panel->PreviewOf(meshes[7]), nullptr);

  const SmoothGroupEditor& row = *Rows()[0];
  // The object name carries the zero-based index, while the caption shown to the user carries the
  // group number.
  EXPECT_EQ(row.ToggleAt(22)->SceneObject()->Name(), "Toggle Group 22");
  EXPECT_EQ(row.ToggleAt(22)->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true)->GetText(), "23");
  EXPECT_TRUE(LitGroups(row).empty());
  // A group no face uses has a fully transparent swatch.
  EXPECT_EQ(GroupColor(row, 0), Color(0, 0, 0, 0));

  tool->SetMode(PlykitToolMode::Object);
  Tick();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(panel->PreviewOf(meshes[0]), nullptr);
}

TEST_F(SmoothGroupsEditorTest, ATapSetsTheGroupAsOneStepAndTheTogglesShowTheMesh) {
  PKMesh* cube = Cube();
  OpenPanel();
  SelectFaces({cube}, {0, 1});
  ASSERT_EQ(Rows().size(), 1u);
  // Drops messages left from the setup, so that later checks see only those of the taps.
  toasts.clear();
  // Each step may rebuild the rows; the test reads the current one.
  const auto tap = [this](int index, bool on) {
    Rows()[0]->ToggleAt(index)->SetIsOn(on);
    Tick();
    return LitGroups(*Rows()[0]);
  };

  EXPECT_EQ(tap(4, true), std::vector<int>{5});
  // The palette is indexed by group number, not toggle index: toggle 4 takes entry 5.
  EXPECT_EQ(GroupColor(*Rows()[0], 4), Color(QvCommon::Colors::Kellys[5]));
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Smooth"});
  // Tapping it again sets group 5 once more: the toggle shows the groups, not its own tapped state.
  EXPECT_EQ(tap(4, false), std::vector<int>{5});
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Smooth"});

  // A face belongs to one group at a time, so group 7 replaces 5 and a single undo brings 5 back.
  EXPECT_EQ(tap(6, true), std::vector<int>{7});
  Undo()->Undo();
  Tick();
  EXPECT_EQ(LitGroups(*Rows()[0]), std::vector<int>{5});

  Rows()[0]->m_btnClear->OnClick().Invoke();
  Tick();
  EXPECT_TRUE(LitGroups(*Rows()[0]).empty());
  // Only the last message is checked, because the tap on group 7 left its own in the list.
  EXPECT_EQ(TakeToasts().back(), "Clear Smoothing");
}

TEST_F(SmoothGroupsEditorTest, ExpandingGrowsTheToolsSelectionToWholeGroups) {
  PKMesh* cube = Cube();
  // Faces 0 and 2 share group 3 but only face 0 is selected below, so expanding has exactly one
  // face to add.
  PlykitIntegration::PKSmoothing::SetGroup(*cube, *Faces(*cube, {0, 2}), 3);
  OpenPanel();
  SelectFaces({cube}, {0});
  toasts.clear();
  Rows()[0]->m_btnExpandSelection->OnClick().Invoke();
  std::vector<int> grown = SelectedFaces(tool->CurrentSelection(), *cube);
  // Sorted because the check is about which faces are selected, not their order.
  std::sort(grown.begin(), grown.end());
  EXPECT_EQ(grown, (std::vector<int>{0, 2}));
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Expand Selection"});
  // The growth survives a trip through another mode.
  tool->SetMode(PlykitToolMode::Object);
  tool->SetMode(PlykitToolMode::Face);
  grown = SelectedFaces(tool->CurrentSelection(), *cube);
  std::sort(grown.begin(), grown.end());
  EXPECT_EQ(grown, (std::vector<int>{0, 2}));
}

TEST_F(SmoothGroupsEditorTest, HidingThePanelRemovesEveryPreviewAndShowingRebuildsThem) {
  PKMesh* cube = Cube();
  OpenPanel();
  SelectFaces({cube}, {0});
  const PlykitIntegration::PKSmoothGroupData* preview = panel->PreviewOf(cube);
  ASSERT_NE(preview, nullptr);
  // This reference turns false once the object is destroyed, so it can be tested after the panel
  // has dropped the preview that owned it.
  const VornEngine::Ref<SceneObject> shown = preview->PreviewObject();
  ASSERT_TRUE(shown);
  panel->SceneObject()->SetActive(false);
  // The preview object is gone only after a frame has passed.
  Tick();
  EXPECT_FALSE(shown);
  EXPECT_EQ(panel->PreviewOf(cube), nullptr);
  panel->SceneObject()->SetActive(true);
  // No frame runs in between: showing the panel must rebuild the previews at once.
  ASSERT_NE(panel->PreviewOf(cube), nullptr);
  EXPECT_TRUE(panel->PreviewOf(cube)->PreviewObject());
}

TEST_F(SmoothGroupsEditorTest, TheSettingsAreReadAtCreationAndWrittenOnEverySet) {
  OpenPanel();
  EXPECT_EQ(panel->NormalsScale(), 0.2f);
  EXPECT_EQ(panel->PreviewOpacity(), 0.5f);
  // Nothing has been set yet, so creating the panel must itself have put the default into the
  // store.
  EXPECT_EQ(VornEngine::SettingsStore::GetFloat(SmoothGroupsEditor::NormalsScaleKey), 0.2f);
  panel->SetNormalsScale(0.75f);
  panel->SetPreviewOpacity(0.25f);
  EXPECT_EQ(VornEngine::SettingsStore::GetFloat(SmoothGroupsEditor::NormalsScaleKey), 0.75f);
  EXPECT_EQ(VornEngine::SettingsStore::GetFloat(SmoothGroupsEditor::PreviewOpacityKey), 0.25f);
  // Written out before the restart, which the values must outlive. Afterwards only the store is
  // read, since the panel belonged to the engine that was shut down.
  VornEngine::SettingsStore::Save();
  RestartEngine();
  EXPECT_EQ(VornEngine::SettingsStore::GetFloat(SmoothGroupsEditor::NormalsScaleKey), 0.75f);
  EXPECT_EQ(VornEngine::SettingsStore::GetFloat(SmoothGroupsEditor::PreviewOpacityKey), 0.25f);
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
