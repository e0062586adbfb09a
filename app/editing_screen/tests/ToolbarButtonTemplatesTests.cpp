// The toolbar button templates as the button record uses them: the label, the icon, and a spacer.

#include <gtest/gtest.h>

#include "app/editing_screen/ToolbarButtonTemplates.h"
#include "core/UIButtonInfo.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using Arbelt::QvCommon::UIButtonInfo;
using VornEngine::SceneObject;

using ToolbarButtonTemplatesTest = Testing::EngineTest;

// Loads the toolbar templates by resource name and hands them to UIButtonInfo, then checks the
// objects it builds under a toolbar: parent, label, icon, click handler and, for a spacer, the
// absence of a button. The child order of the template is part of the contract, with the label
// first and the icon second.
SceneObject* Template(const char* name) { return VornEngine::Resources::Load<SceneObject>(name); }

TEST_F(ToolbarButtonTemplatesTest, AButtonTakesItsLabelAndItsIconOverIt) {
  auto* toolbar = SceneObject::Create("Toolbar")->AddComponent<VornEngine::UI::RectTransform>();
  VornEngine::Sprite* icon = VornEngine::Resources::Load<VornEngine::Sprite>("s_extrudeface");
  int clicks = 0;
  // The click handler captures the counter by reference, so the counter must outlive the record's
  // button.
  auto record = UIButtonInfo::CreateButton(Template(ToolbarButtonTemplates::kButton), icon, "Extrude", toolbar,
                                           [] { return true; }, [] { return true; }, [&] { ++clicks; }, "");
  VornEngine::Transform* button = record->Go->Transform();
  EXPECT_EQ(button->Parent(), toolbar);
  EXPECT_EQ(button->GetChild(0)->SceneObject()->GetComponent<VornEngine::UI::Text>()->GetText(), "Extrude");
  auto* image = button->GetChild(1)->SceneObject()->GetComponent<VornEngine::UI::Image>();
  EXPECT_EQ(image->Sprite(), icon);
  // The comparison uses world positions, so it checks the placement the template produces and not
  // just the order of its children.
  EXPECT_GT(image->Transform()->Position().y, button->GetChild(0)->Position().y) << "the icon sits over the label";
  record->UiButton->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);

  // The lower template is used without a sprite and must give a button with only its label.
  auto lower = UIButtonInfo::CreateButton(Template(ToolbarButtonTemplates::kLowerButton), nullptr, "Assign",
                                          toolbar, [] { return true; }, [] { return true; }, [] {}, "");
  // Passing true includes inactive objects in the search, so the label is found whether or not the
  // button is active.
  EXPECT_EQ(lower->Go->GetComponentInChildren<VornEngine::UI::Text>(true)->GetText(), "Assign");
  EXPECT_EQ(lower->Go->Transform()->ChildCount(), 1) << "a label and no icon";
}

TEST_F(ToolbarButtonTemplatesTest, TheBlankIsASpacerWithoutAControl) {
  auto* toolbar = SceneObject::Create("Toolbar")->AddComponent<VornEngine::UI::RectTransform>();
  auto spacer = UIButtonInfo::CreateSpacer(Template(ToolbarButtonTemplates::kBlank), toolbar, [] { return true; });
  EXPECT_EQ(spacer->Go->Transform()->Parent(), toolbar);
  // A spacer's record has no button, so code that walks over records must check UiButton before
  // using it.
  EXPECT_EQ(spacer->UiButton, nullptr);
  EXPECT_EQ(spacer->Go->GetComponent<VornEngine::UI::Button>(), nullptr);
}

}  // namespace
}  // namespace Tavrin
