/*
 * Checks the building blocks of attribute-driven UI: layout attributes that copy their settings
 * onto layout components, the lookup of the one member attribute on a reflected field, the map
 * from control types to templates, and the helper that reads and writes a button's label. The
 * tests are independent of each other and share just a helper that makes a RectTransform. The map
 * is the exception to plain local state, since it registers itself in the global container and has
 * to give that place up when destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/IOC.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "view_models/AutoUIControlsExtensions.h"
#include "view_models/ControlsMap.h"
#include "view_models/LayoutAttribute.h"
#include "view_models/LayoutGroupAttribute.h"
#include "view_models/MemberAttribute.h"
#include "view_models/ProceduralAttribute.h"

namespace Arbelt::DaRevadi::UI {
namespace {

using VornEngine::UI::RectOffset;
using VornEngine::UI::TextAnchor;

class ProceduralUITest : public Tavrin::Testing::EngineTest {
 protected:
  static VornEngine::UI::RectTransform* NewRect(const std::string& name) {
    return VornEngine::SceneObject::Create(name)->AddComponent<VornEngine::UI::RectTransform>();
  }
};

TEST_F(ProceduralUITest, LayoutGroupAttributesCopyEverySettingOntoTheGroup) {
  struct Case {
    const char* name;
    HorizontalOrVerticalLayoutGroupAttribute attribute;
    float spacing;
    RectOffset padding;
    // One value stands for the four child switches, expand and control in both directions, because
    // every case sets them alike.
    bool flags;
    TextAnchor alignment;
  };
  // The first case gives one padding, 4, which must reach all four sides, and leaves the switches
  // at their default of true. The second gives four different paddings, so a swapped side would
  // show, and passes the alignment as the number 5, which must arrive as MiddleRight.
  const Case cases[] = {
      {"spacing 8, padding 4", HorizontalLayoutGroupAttribute(8, 4), 8, RectOffset(4, 4, 4, 4), true,
       TextAnchor::UpperLeft},
      {"four paddings", HorizontalOrVerticalLayoutGroupAttribute(LayoutType::Horizontal, 0, LayoutPadding{1, 2, 3, 4},
                                                                 ChildFlags{false, false, false, false}, 5),
       0, RectOffset(1, 2, 3, 4), false, TextAnchor::MiddleRight},
      {"item rows stay upper-left", ItemHorizontalLayoutGroupAttribute(2, 1, false, false, false, false), 2,
       RectOffset(1, 1, 1, 1), false, TextAnchor::UpperLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* group = NewRect("Group")->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
    // Start from the opposite of every expected value so each one must be copied.
    group->SetSpacing(99);
    group->SetPadding(RectOffset(9, 9, 9, 9));
    // Goes through the four setters by member pointer, giving each the opposite of what the case
    // expects.
    for (auto set : {&VornEngine::UI::HorizontalLayoutGroup::SetChildForceExpandWidth,
                     &VornEngine::UI::HorizontalLayoutGroup::SetChildForceExpandHeight,
                     &VornEngine::UI::HorizontalLayoutGroup::SetChildControlWidth,
                     &VornEngine::UI::HorizontalLayoutGroup::SetChildControlHeight})
      (group->*set)(!c.flags);
    group->SetChildAlignment(TextAnchor::LowerCenter);

    c.attribute.CopyTo(*group);

    EXPECT_EQ(group->Spacing(), c.spacing);
    EXPECT_EQ(group->Padding(), c.padding);
    EXPECT_EQ(group->ChildForceExpandWidth(), c.flags);
    EXPECT_EQ(group->ChildForceExpandHeight(), c.flags);
    EXPECT_EQ(group->ChildControlWidth(), c.flags);
    EXPECT_EQ(group->ChildControlHeight(), c.flags);
    EXPECT_EQ(group->ChildAlignment(), c.alignment);
  }
  // Default-built attributes must still record their direction.
  EXPECT_EQ(HorizontalLayoutGroupAttribute().Layout, LayoutType::Horizontal);
  EXPECT_EQ(ItemVerticalLayoutGroupAttribute().Layout, LayoutType::Vertical);
}

TEST_F(ProceduralUITest, LayoutAttributeSizesTheElementInItsConstructorOrder) {
  auto* element = NewRect("Element")->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
  // The arguments are ignore flag, priority, flexible width and height, preferred width and
  // height, then minimum width and height. The sizes all differ, so two swapped ones would fail a
  // check.
  LayoutAttribute(true, 2, 1, 3, 30, 40, 5, 6).CopyTo(*element);
  EXPECT_TRUE(element->IgnoreLayout());
  EXPECT_EQ(element->LayoutPriority(), 2);
  EXPECT_EQ(element->FlexibleWidth(), 1);
  EXPECT_EQ(element->FlexibleHeight(), 3);
  EXPECT_EQ(element->PreferredWidth(), 30);
  EXPECT_EQ(element->PreferredHeight(), 40);
  EXPECT_EQ(element->MinWidth(), 5);
  EXPECT_EQ(element->MinHeight(), 6);

  // Unset sizes stay unset to the layout engine.
  LayoutAttribute().CopyTo(*element);
  EXPECT_FALSE(element->IgnoreLayout());
  // The element still held 30 and 6 from the first copy, so an unset size has to be written as -1
  // and not skipped.
  EXPECT_EQ(element->PreferredWidth(), -1);
  EXPECT_EQ(element->MinHeight(), -1);
}

// One field for each outcome of the lookup: no attribute, one member attribute, two of them, and
// one attribute of a kind the lookup passes over.
struct AttributedModel {
  int plain = 0;
  int action = 0;
  int twice = 0;
  int procedural = 0;
};

TEST_F(ProceduralUITest, MemberAttributeLookupFindsTheOneAndRefusesTwo) {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.ProceduralUI");
  // Kept in a variable so that the lookup can be checked by address, proving it returns the
  // registered attribute and not a copy.
  auto action = std::make_shared<ActionAttribute>("Run");
  module.Class<AttributedModel>("Tests.ProceduralUI", "AttributedModel")
      .Field("Plain", &AttributedModel::plain)
      .Field("Action", &AttributedModel::action, {.attributes = {action}})
      .Field("Twice", &AttributedModel::twice,
             {.attributes = {std::make_shared<ActionAttribute>(), std::make_shared<PropertyAttribute>()}})
      .Field("Procedural", &AttributedModel::procedural, {.attributes = {std::make_shared<ProceduralAttribute>()}});
  const Reflection::TypeInfo& type = Reflection::TypeOf<AttributedModel>();

  EXPECT_EQ(FindMemberAttribute(*type.GetMember("Plain")), nullptr);
  EXPECT_EQ(FindMemberAttribute(*type.GetMember("Action")), action.get());
  // ProceduralAttribute does not count as a member attribute, so this field reads like a plain
  // one.
  EXPECT_EQ(FindMemberAttribute(*type.GetMember("Procedural")), nullptr);
  // Caught by hand because the message matters as well as the type: it must name the field in full
  // so that the wrong declaration can be found.
  try {
    FindMemberAttribute(*type.GetMember("Twice"));
    ADD_FAILURE() << "two member attributes were accepted";
  } catch (const VornEngine::InvalidOperationException& error) {
    EXPECT_NE(std::string(error.what()).find("Tests.ProceduralUI.AttributedModel.Twice"), std::string::npos)
        << error.what();
  }
}

TEST_F(ProceduralUITest, ControlsMapGivesItsTemplatesByExactTypeWhileItLives) {
  auto* labelTemplate = VornEngine::UI::UIFactory::CreatePackageText(NewRect("Canvas"), "Label");
  auto* buttonTemplate = VornEngine::UI::UIFactory::CreateButton(NewRect("Canvas"));
  auto* first = VornEngine::SceneObject::Create("Controls")->AddComponent<ControlsMap>();
  // Two templates are set and the others stay null, so a known role without a template can be told
  // from a type that has no role. Both give null.
  first->m_labelPrefab = labelTemplate;
  first->m_buttonPrefab = buttonTemplate;

  auto* map = QvCommon::IOC::Resolve<IControlsMap>();
  ASSERT_EQ(map, static_cast<IControlsMap*>(first));
  EXPECT_EQ(map->GetControl<VornEngine::UI::TyxoVui>(), labelTemplate);
  EXPECT_EQ(map->GetControl<VornEngine::UI::Button>(), buttonTemplate);
  EXPECT_EQ(map->GetControl<VornEngine::UI::Toggle>(), nullptr) << "a role without a template";
  EXPECT_EQ(map->GetControl<VornEngine::UI::Image>(), nullptr) << "a type that is no role";

  // A later map takes over; destroying the earlier one leaves the later one registered.
  auto* second = VornEngine::SceneObject::Create("Other controls")->AddComponent<ControlsMap>();
  TakeAllLogs(VornEngine::LogType::Warning);
  // The earlier map must withdraw only its own registration. If it cleared the slot without
  // looking, the later map would be lost here.
  VornEngine::Object::DestroyImmediate(first->SceneObject());
  EXPECT_EQ(QvCommon::IOC::Resolve<IControlsMap>(), static_cast<IControlsMap*>(second));
  VornEngine::Object::DestroyImmediate(second->SceneObject());
  // With the last map gone the interface resolves to null and not to a destroyed component.
  EXPECT_EQ(QvCommon::IOC::Resolve<IControlsMap>(), nullptr);
}

TEST_F(ProceduralUITest, ButtonTextIsTheFirstPackageLabelUnderTheButtonInactiveIncluded) {
  auto* button = NewRect("Button")->SceneObject()->AddComponent<VornEngine::UI::Button>();
  // There is no label below the button yet, so the text goes nowhere and reading gives nullopt,
  // not an empty string. A null button behaves the same.
  AutoUIControlsExtensions::SetText(button, "ignored");
  EXPECT_EQ(AutoUIControlsExtensions::GetText(button), std::nullopt);
  AutoUIControlsExtensions::SetText(nullptr, "ignored");
  EXPECT_EQ(AutoUIControlsExtensions::GetText(nullptr), std::nullopt);

  auto* holder = NewRect("Holder");
  // The labels sit two levels below the button, so looking at direct children alone would miss
  // them.
  holder->SetParent(button->SceneObject()->GetComponent<VornEngine::UI::RectTransform>(), false);
  auto* label = VornEngine::UI::UIFactory::CreatePackageText(holder, "Old");
  auto* second = VornEngine::UI::UIFactory::CreatePackageText(holder, "Second");
  // Switched off before the text is set, because a search limited to active objects would find no
  // label.
  holder->SceneObject()->SetActive(false);

  AutoUIControlsExtensions::SetText(button, "Apply");
  EXPECT_EQ(label->Text(), "Apply");
  // Writing stops at the first label; the second keeps its text.
  EXPECT_EQ(second->Text(), "Second");
  EXPECT_EQ(AutoUIControlsExtensions::GetText(button), "Apply");
}

}  // namespace
}  // namespace Arbelt::DaRevadi::UI
