/*
 * Checks the style appliers, the rectangle helpers, the default-pointer test and the event helper
 * against real components made in an engine fixture. The style tests start from an object that
 * holds a RectTransform and a UIStyle, add the component under test, apply colours through the
 * style and read them back from the component. The rectangle tests share one scaled and rotated
 * box under a canvas and compare its geometry before and after a call. Most helpers are also
 * called with their target absent, where the expected result is that nothing changes.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Outline.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/IHierarchyItemColors.h"
#include "ui_controls/PointerEventDataExtensions.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/UIEditorStyle.h"
#include "ui_controls/UIStyle.h"
#include "ui_controls/VornEventHelper.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::Color;
using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;
using namespace VornEngine::UI;

// The five values differ from one another, so a colour that lands in the wrong state fails the
// equality check instead of matching by chance.
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGrey{0.5f, 0.5f, 0.5f, 1};
const Color kWhite{1, 1, 1, 1};

class StyleTest : public Tavrin::Testing::EngineTest {
 protected:
  // Leaves exactly two components on the object, the RectTransform and the UIStyle. The count of 2
  // in the applier test rests on this, so adding another component here means changing that number
  // too.
  static UIStyle* Styled(const std::string& name) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<RectTransform>();
    return object->AddComponent<UIStyle>();
  }
};

// One row of the applier table: add puts the target component on the object, apply calls the
// style, and read fetches the single colour to compare.
struct ApplierCase {
  const char* name;
  std::function<void(SceneObject&)> add;  // the component the applier colours
  std::function<void(const UIStyle&)> apply;
  std::function<Color(SceneObject&)> read;  // the colour it should have set
};

TEST_F(StyleTest, EachApplierColoursItsComponentAndDoesNothingWithoutIt) {
  // Each row passes kRed in the argument its read function looks at. For the selectable and the
  // input field that is the fifth argument, which ends up as the selected colour of the first and
  // as the text selection colour of the second.
  const std::vector<ApplierCase> cases = {
      {"image", [](SceneObject& o) { o.AddComponent<Image>(); }, [](const UIStyle& s) { s.ApplyImageColor(kRed); },
       [](SceneObject& o) { return o.GetComponent<Image>()->Color(); }},
      {"outline",
       [](SceneObject& o) {
         o.AddComponent<Image>();
         o.AddComponent<Outline>();
       },
       [](const UIStyle& s) { s.ApplyOutlineColor(kRed); },
       [](SceneObject& o) { return o.GetComponent<Outline>()->EffectColor(); }},
      {"package text", [](SceneObject& o) { o.AddComponent<TyxoVui>(); },
       [](const UIStyle& s) { s.ApplyTextColor(kRed); },
       [](SceneObject& o) { return o.GetComponent<TyxoVui>()->Color(); }},
      {"toolkit text", [](SceneObject& o) { o.AddComponent<Text>(); }, [](const UIStyle& s) { s.ApplyTextColor(kRed); },
       [](SceneObject& o) { return o.GetComponent<Text>()->Color(); }},
      {"selectable", [](SceneObject& o) { o.AddComponent<Button>(); },
       [](const UIStyle& s) { s.ApplySelectableColor(kGrey, kGreen, kBlue, kWhite, kRed); },
       [](SceneObject& o) { return o.GetComponent<Button>()->Colors().SelectedColor(); }},
      {"input field", [](SceneObject& o) { o.AddComponent<InputField>(); },
       [](const UIStyle& s) { s.ApplyInputFieldColor(kGrey, kGreen, kBlue, kWhite, kRed); },
       [](SceneObject& o) { return o.GetComponent<InputField>()->SelectionColor(); }},
  };
  for (const ApplierCase& c : cases) {
    SCOPED_TRACE(c.name);
    UIStyle* with = Styled("With");
    c.add(*with->SceneObject());
    c.apply(*with);
    EXPECT_EQ(c.read(*with->SceneObject()), kRed);

    UIStyle* without = Styled("Without");
    c.apply(*without);  // nothing to colour: nothing happens, nothing is logged
    // Still the two components from Styled, so the applier did not add the missing one in order to
    // colour it.
    EXPECT_EQ(without->SceneObject()->GetComponents().size(), 2u);
  }
}

TEST_F(StyleTest, SelectableAndInputFieldBlocksKeepMultiplierAndFade) {
  UIStyle* style = Styled("Field");
  auto* field = style->SceneObject()->AddComponent<InputField>();
  // The changes are made on a local block and reach the field only through SetColors, which has to
  // run before the applier so that 0.5 and 0.3 are there to be kept.
  ColorBlock block = field->Colors();
  block.SetColorMultiplier(0.5f);
  block.SetFadeDuration(0.3f);
  field->SetColors(block);

  style->ApplyInputFieldColor(kGrey, kGreen, kBlue, kWhite, kRed);
  EXPECT_EQ(field->Colors().NormalColor(), kGrey);
  EXPECT_EQ(field->Colors().SelectedColor(), kGreen);  // the selected state takes the highlighted colour
  EXPECT_EQ(field->Colors().DisabledColor(), kWhite);
  EXPECT_EQ(field->Colors().ColorMultiplier(), 0.5f);
  EXPECT_EQ(field->Colors().FadeDuration(), 0.3f);
}

// Records the last colours it was given. It is both a component, so that it can sit on an object,
// and an implementer of the interface through which the editor applier reaches it.
class HierarchyColours : public VornEngine::ScriptBehaviour, public IHierarchyItemColors {
 public:
  void SetEnabledItemColor(const Color& color) override { enabled = color; }
  void SetDisabledItemColor(const Color& color) override { disabled = color; }
  Color enabled;
  Color disabled;
};

TEST_F(StyleTest, EditorAppliersColourEveryImplementerOnTheObject) {
  UIStyle* style = Styled("Hierarchy");
  UIEditorStyle::ApplyHierarchyColors(*style, kGreen, kGrey);  // none there: nothing happens

  VornEngine::RegisterComponentType<HierarchyColours, VornEngine::ScriptBehaviour>(
      {.fullName = "Tests.HierarchyColours"});
  auto* first = style->SceneObject()->AddComponent<HierarchyColours>();
  auto* second = style->SceneObject()->AddComponent<HierarchyColours>();
  UIEditorStyle::ApplyHierarchyColors(*style, kGreen, kGrey);
  // Two instances sit on the same object, so an applier that stopped at the first implementer
  // would leave second without its colours.
  for (const HierarchyColours* target : {first, second}) {
    EXPECT_EQ(target->enabled, kGreen);
    EXPECT_EQ(target->disabled, kGrey);
  }
}

class RectUtilityTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Canvas* canvas = UIFactory::CreateCanvas();
    Canvas::ForceUpdateCanvases();
    rect = SceneObject::Create("Box")->AddComponent<RectTransform>();
    rect->SetParent(canvas->Transform(), false);
    rect->SetSizeDelta({120, 40});
    rect->SetAnchoredPosition({30, -20});
    // The scale and the turn make the pivot test demanding: moving the pivot by half the width is
    // 60 units unscaled but 120 along the box's own tilted axis, so a correction that ignored
    // either would shift the corners.
    rect->SetLocalScale({2, 1, 1});
    rect->SetLocalEulerAngles({0, 0, 30});
  }
  std::array<Vector3, 4> Corners() const {
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    return corners;
  }
  // Compares against corners captured before the change. The tolerance of 1e-3 absorbs the
  // rounding that rotation brings, and z is left out.
  void ExpectSameCorners(const std::array<Vector3, 4>& before) const {
    const std::array<Vector3, 4> after = Corners();
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(after[i].x, before[i].x, 1e-3f) << "corner " << i;
      EXPECT_NEAR(after[i].y, before[i].y, 1e-3f) << "corner " << i;
    }
  }
  RectTransform* rect = nullptr;
};

TEST_F(RectUtilityTest, SetPivotKeepsTheScaledRotatedRectangleInPlace) {
  const auto before = Corners();
  RectTransformExtensions::SetPivot(*rect, {0, 1});
  EXPECT_EQ(rect->Pivot(), (Vector2{0, 1}));
  ExpectSameCorners(before);
}

TEST_F(RectUtilityTest, SetAnchorsKeepsTheLocalPosition) {
  const Vector3 position = rect->LocalPosition();
  RectTransformExtensions::SetAnchors(*rect, {0, 0}, {0, 0});
  EXPECT_EQ(rect->AnchorMin(), (Vector2{0, 0}));
  EXPECT_EQ(rect->LocalPosition(), position);
}

TEST_F(RectUtilityTest, StretchTopLeftAndCopyTo) {
  auto* other = SceneObject::Create("Other")->AddComponent<RectTransform>();
  // Both rectangles get the same parent, so the copied anchors refer to the same area.
  other->SetParent(rect->Parent(), false);
  RectTransformExtensions::TopLeft(*rect, {5, -7}, {50, 60});
  RectTransformExtensions::CopyTo(*rect, *other);
  EXPECT_EQ(other->AnchorMin(), (Vector2{0, 1}));
  EXPECT_EQ(other->AnchoredPosition(), (Vector2{5, -7}));
  EXPECT_EQ(other->SizeDelta(), (Vector2{50, 60}));

  RectTransformExtensions::Stretch(*other);
  // Anchors reaching (1, 1) with both offsets at zero put the edges on the parent's edges,
  // replacing the 50 by 60 size copied before.
  EXPECT_EQ(other->AnchorMax(), (Vector2{1, 1}));
  EXPECT_EQ(other->OffsetMin(), (Vector2{0, 0}));
  EXPECT_EQ(other->OffsetMax(), (Vector2{0, 0}));
}

TEST(PointerEventDataExtensionsTest, OnlyTheLeftButtonAndTheFirstTouchAreDefault) {
  // The mouse buttons have negative ids, with -1 for the left one, and touches count up from 0.
  // The second touch, id 1, is therefore refused like the other two buttons.
  const std::pair<int, bool> cases[] = {{-1, true}, {0, true}, {-2, false}, {-3, false}, {1, false}};
  for (const auto& [id, expected] : cases) {
    PointerEventData data(nullptr);
    data.SetPointerId(id);
    EXPECT_EQ(PointerEventDataExtensions::IsDefaultPointerId(data), expected) << id;
  }
}

class EventHelperTest : public Tavrin::Testing::EngineTest {};

TEST_F(EventHelperTest, RemoveAllListenersClearsALiveControlAndPassesOverADestroyedOne) {
  // The auto& return type matters: without it the lambda would return the event by value, and
  // listeners would be added to or removed from something other than the button's own event.
  auto select = [](Button & b) -> auto& { return b.OnClick(); };
  int clicks = 0;
  auto* button = SceneObject::Create("Button")->AddComponent<Button>();
  VornEventHelper::AddListener(button, select, Button::ButtonClickedEvent::Listener::FromLambda([&] { ++clicks; }));
  VornEventHelper::RemoveAllListeners(button, select);
  button->OnClick().Invoke();
  EXPECT_EQ(clicks, 0);

  VornEngine::Ref<Button> destroyed = button;
  VornEngine::Object::DestroyImmediate(button->SceneObject());
  // Neither this call nor the next has an expectation after it; returning normally is the result.
  // The selector takes a Button&, so the helper has to deal with a destroyed or null control
  // before using it.
  VornEventHelper::RemoveAllListeners(destroyed, select);
  VornEventHelper::RemoveAllListeners(static_cast<Button*>(nullptr), select);
}

}  // namespace
}  // namespace Arbelt::UIControls
