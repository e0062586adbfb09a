/*
 * Runs both example scenes as a user would see them and checks the built controls against the view
 * models. The master-details fixture loads its scene and finds the host, the tree and the two
 * buttons; its tests then select, edit, press and measure. Frames are advanced between an action
 * and its checks so the bindings and the layout can catch up. The last test loads the code-built
 * dialog through the plain scene fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/TapwellCamera.h"
#include "platform/engine/Find.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "samples/procedural_ui/DataModelExample.h"
#include "samples/procedural_ui/MasterDetailsViewModelExample.h"
#include "samples/procedural_ui/ProceduralUIScenes.h"
#include "samples/testing/SampleSceneTest.h"
#include "ui_controls/ButtonText.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Tavrin::Samples::ProceduralUI {
namespace {

// Shares ownership of the view model, but the tree and button pointers are plain: they belong to
// the loaded scene and are valid only while it lives.
class MasterDetailsExampleTest : public Testing::SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    LoadSample("Arbelt.DaRevadi.UI.MasterDetails");
    // The host builds its panel at its first frame, so nothing below can be found before frames
    // have run.
    Advance(2);
    auto* host = VornEngine::FindFirst<ExampleHost>();
    ASSERT_NE(host, nullptr);
    example = host->ViewModel.SharedAs<MasterDetailsViewModelExample>();
    ASSERT_NE(example, nullptr);
    tree = VornEngine::FindFirst<Arbelt::UIControls::VirtualizingTreeView>();
    ASSERT_NE(tree, nullptr);
    // The buttons are told apart by caption, so these texts must equal the ones given to the
    // action attributes at registration.
    for (auto* button : VornEngine::FindAll<VornEngine::UI::Button>()) {
      const auto text = Arbelt::UIControls::GetButtonText(button);
      if (text == "Create") create = button;
      if (text == "Remove") remove = button;
    }
    ASSERT_NE(create, nullptr);
    ASSERT_NE(remove, nullptr);
  }
  RightPanelViewModel& Details() const { return *example->Panel->RightPanel; }
  int Selected() const { return example->Panel->LeftPanel->TreePanel->SelectedItemIndex(); }

  std::shared_ptr<MasterDetailsViewModelExample> example;
  Arbelt::UIControls::VirtualizingTreeView* tree = nullptr;
  VornEngine::UI::Button* create = nullptr;
  VornEngine::UI::Button* remove = nullptr;
};

// The steps build on each other: the list goes from 100 rows to 101 and back to 100, and each
// stage starts from the selection the previous one left.
TEST_F(MasterDetailsExampleTest, RowsSelectionCreateAndRemoveRunThroughTheBuiltPanel) {
  ASSERT_NE(tree->Items(), nullptr);
  EXPECT_EQ(tree->Items()->size(), 100u);
  EXPECT_FALSE(remove->Interactable()) << "nothing selected, nothing to remove";
  EXPECT_FALSE(Details().IsActive());

  // The details follow the selection.
  tree->SetSelectedIndex(4);
  Advance(1);
  EXPECT_EQ(Selected(), 4);
  EXPECT_TRUE(Details().IsActive());
  EXPECT_EQ(Details().ItemName(), "Pizza");
  EXPECT_TRUE(remove->Interactable());

  // An edited name reaches the model and the row's label through the replace notice.
  Details().SetItemName(std::string("Calzone"));
  Advance(1);
  // The container is looked up by item, not by index, and only after the edit, so it is the row
  // now showing item 4. The search includes inactive children.
  auto* row = tree->GetItemContainer((*tree->Items())[4]);
  ASSERT_NE(row, nullptr);
  std::vector<std::string> texts;
  for (auto* text : row->SceneObject()->GetComponentsInChildren<VornEngine::UI::TyxoVui>(true))
    texts.push_back(text->Text());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Calzone"), texts.end());

  // Create appends and selects the new last row.
  create->OnClick().Invoke();
  Advance(1);
  EXPECT_EQ(tree->Items()->size(), 101u);
  // The first 100 rows have indexes 0 to 99, so the appended one is 100. Both the view model and
  // the tree are checked, since the selection has to travel from one to the other.
  EXPECT_EQ(Selected(), 100);
  EXPECT_EQ(tree->SelectedIndex(), 100);
  EXPECT_EQ(Details().ItemName(), "Name");

  // Removing the selected row clears the selection and disables Remove.
  remove->OnClick().Invoke();
  Advance(1);
  EXPECT_EQ(tree->Items()->size(), 100u);
  // An index of -1 means no selection; the name is then an empty optional, which is not the same
  // as an empty string.
  EXPECT_EQ(Selected(), -1);
  EXPECT_FALSE(Details().IsActive());
  EXPECT_EQ(Details().ItemName(), std::nullopt);
  EXPECT_FALSE(remove->Interactable());
}

// The part's corners in the canvas's units: left, bottom, right, top.
std::array<float, 4> Bounds(const VornEngine::Component& part) {
  std::array<VornEngine::Vector3, 4> corners;
  part.SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(corners);
  const float scale = part.SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>()->ScaleFactor();
  return {corners[0].x / scale, corners[0].y / scale, corners[2].x / scale, corners[2].y / scale};
}

// Presses 3 canvas units inside Create's right edge, at half its height, and expects a new row.
// Pointer positions are in screen units, so the bounds are multiplied by the scale again: a right
// edge of 75 at scale 2 gives x = 72 * 2 = 144. Equal start and end points make the drag a press
// in place.
TEST_F(MasterDetailsExampleTest, APressNearAButtonsEdgeRunsThatButton) {
  const auto create = Bounds(*this->create);
  const float scale = FindComponent<VornEngine::UI::Canvas>("Canvas")->ScaleFactor();
  const VornEngine::Vector2 nearRemove{(create[2] - 3) * scale, (create[1] + create[3]) / 2 * scale};
  Drag(nearRemove, nearRemove, Pointer::Mouse, 1);
  Advance(1);
  EXPECT_EQ(tree->Items()->size(), 101u);
}

TEST_F(MasterDetailsExampleTest, TheDetailsFillTheRightSideAndShowTheSelectedDish) {
  tree->SetSelectedIndex(4);
  Advance(10);
  const auto right = Bounds(*FindComponent<VornEngine::UI::RectTransform>("Canvas/Panel/RightPanel"));
  auto fields = FindObject("Canvas/Panel/RightPanel")->GetComponentsInChildren<VornEngine::UI::InputField>();
  // The name comes first because it is registered before the description, and controls are built
  // in that order.
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0]->Text(), "Pizza");
  EXPECT_EQ(fields[1]->Text(), *Details().ItemDescription());
  for (const auto* field : fields) {
    const auto bounds = Bounds(*field);
    // The 10 is the panel's padding of 5 on the left plus 5 on the right.
    EXPECT_NEAR(bounds[2] - bounds[0], right[2] - right[0] - 10, 1) << "a field spans the panel but its padding";
    // The field's text has room for a line of it.
    const auto text = Bounds(*field->TextComponent());
    EXPECT_GE(text[3] - text[1], static_cast<float>(field->TextComponent()->FontSize()));
  }
  const auto name = Bounds(*fields[0]);
  const auto description = Bounds(*fields[1]);
  EXPECT_NEAR(name[3] - name[1], 22, 0.5f);
  // In a panel 300 high with its bottom at 0, the name covers 273 to 295 and the description 5 to
  // 268: padding of 5 at both ends and a gap of 5 between the fields.
  EXPECT_NEAR(description[1], right[1] + 5, 1) << "the description takes the panel's remaining height";
  EXPECT_NEAR(description[3], name[1] - 5, 1);

  // Each row shows its icon at the item layout's width and its name in the rest.
  auto* row = tree->GetItemContainer((*tree->Items())[4]);
  ASSERT_NE(row, nullptr);
  const auto icon = Bounds(*row->ItemPresenterObject()->GetComponentInChildren<VornEngine::UI::Image>());
  // The 30 is the preferred width in the Icon property's item layout attribute.
  EXPECT_NEAR(icon[2] - icon[0], 30, 0.5f);
}

using SimpleProceduralExampleTest = Testing::SampleSceneTest;

TEST_F(SimpleProceduralExampleTest, TheCodeBuiltPanelShowsItsPictureAndParagraph) {
  LoadSample("Arbelt.DaRevadi.UI.SimpleProcedural");
  Advance(2);
  VornEngine::SceneObject* panel = FindObject("Canvas/Panel");
  ASSERT_NE(panel, nullptr);
  auto* image = panel->GetComponentInChildren<VornEngine::UI::Image>(true);
  ASSERT_NE(image, nullptr);
  EXPECT_NE(image->Sprite(), nullptr);
  auto* text = panel->GetComponentInChildren<VornEngine::UI::TyxoVui>(true);
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->Text().find("Pizza"), std::string::npos);
  // The editors' runtime shows the scene through the sample's camera instead of clearing the screen with its own.
  EXPECT_EQ(Arbelt::QvCommon::TapwellCamera::main.Get(), FindComponent<VornEngine::Camera>("Main Camera"));
}

}  // namespace
}  // namespace Tavrin::Samples::ProceduralUI
