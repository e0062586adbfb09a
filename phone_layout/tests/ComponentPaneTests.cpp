/*
 * Checks the name and icon a component entry reports as the localization and the theme vary, and
 * the life of the pane that shows such an entry. The entry test puts its own localization and
 * theme in place, builds an entry and compares what it reports. The pane tests start the phone
 * layout, make two objects with a light each, group the lights into one entry and open a popup
 * bound to it. From there they follow the group into the embedded editor, through the pin button
 * into a second window, and to the pane's closing once a light is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/ThemeAsset.h"
#include "inspector/ComponentEditor.h"
#include "inspector/EditorsMap.h"
#include "phone_layout/MobileComponentView.h"
#include "phone_layout/MobileComponentViewModel.h"
#include "phone_layout/MobileWindowNames.h"
#include "phone_layout/tests/PhoneFixture.h"
#include "platform/binding/Template.h"
#include "platform/engine/DataAsset.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/RectTransform.h"
#include "testing/LocalizationDouble.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using VornEngine::SceneObject;

// A component no descriptor describes.
class PaneWidget : public VornEngine::ScriptBehaviour {};

// The name is what matters: the entry test tells one icon from another by name, not by pixels or
// pointer.
VornEngine::Sprite* PaneSprite(const char* name) {
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(2, 2);
  VornEngine::Sprite* sprite = VornEngine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});
  sprite->SetName(name);
  return sprite;
}

// One row of the fallback table: localized and themeIcon set the case up, text and icon are what
// the entry must then report.
struct EntryCase {
  // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
  // only letters, digits and underscores.
  const char* name;
  bool localized;        // the localization table names the type
  const char* themeIcon;  // the one icon the selected theme has, or none
  const char* text;
  const char* icon;       // the entry's icon's name, or none
};

class ComponentEntryTest : public PhoneTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ComponentEntryTest, NamedAndIconedThroughEachFallback) {
  const EntryCase& c = GetParam();
  // The registered short name is what the other strings build on: the localization key ends in it,
  // and the theme's icon for the type is that name followed by " Icon".
  Reflection::Registry::Module("PhoneLayoutTests.Pane").Component<PaneWidget, VornEngine::ScriptBehaviour>("Tests", "PaneWidget");
  StartPhone();
  Tavrin::Testing::LocalizationDouble localization;
  if (c.localized) localization.texts["ID_DaRevadi_CD_PaneWidget"] = "Widget";
  QvCommon::IOC::Register<QvCommon::ILocalization>(&localization);
  auto* settings = QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>();
  // A copy rather than a reference, because SetThemes below replaces the list and the end of the
  // test restores it from here.
  const std::vector<ThemeAsset*> themes = settings->Themes();
  auto* theme = VornEngine::DataAsset::Create<ThemeAsset>();
  if (c.themeIcon) theme->AddIcon(c.themeIcon, PaneSprite(c.themeIcon));
  settings->SetThemes({theme});
  settings->SetSelectedTheme(theme);

  // Made after the localization and the theme are in place, so the case holds whether the entry
  // reads them when built or when asked.
  MobileComponentViewModel entry({SceneObject::Create("Object")->AddComponent<PaneWidget>()});
  EXPECT_EQ(entry.Name(), c.text);
  if (c.icon) {
    ASSERT_NE(entry.Icon(), nullptr);
    EXPECT_EQ(entry.Icon()->Name(), c.icon);
  } else {
    EXPECT_EQ(entry.Icon(), nullptr);
  }
  settings->SetThemes(themes);
  QvCommon::IOC::Unregister<QvCommon::ILocalization>(&localization);
}

// With only "PaneWidget Icon" in the theme the type's own icon is found; with only the default
// icon, that one stands in. No case has both, so the order between them is not tested here.
INSTANTIATE_TEST_SUITE_P(
    Fallbacks, ComponentEntryTest,
    ::testing::Values(EntryCase{"ShortName", false, nullptr, "PaneWidget", nullptr},
                      EntryCase{"Localized", true, nullptr, "Widget", nullptr},
                      EntryCase{"ThemeIconOfTheType", false, "PaneWidget Icon", "PaneWidget", "PaneWidget Icon"},
                      EntryCase{"ThemeDefault", false, "QvE_Component_Default Icon", "PaneWidget",
                                "QvE_Component_Default Icon"}),
    [](const auto& info) { return std::string(info.param.name); });

// The two lights sit on different objects, so the one entry stands for a group that spans objects.
class ComponentPaneTest : public PhoneTest {
 protected:
  void SetUp() override {
    PhoneTest::SetUp();
    StartPhone();
    SceneObject::Create("Editors Map")->AddComponent<EditorsMap>();
    for (const char* name : {"First", "Second"}) {
      SceneObject* object = SceneObject::Create(name);
      object->AddComponent<QvCommon::ExposeToEditor>();
      lights.push_back(object->AddComponent<VornEngine::Light>());
    }
    entry = std::make_shared<MobileComponentViewModel>(
        MobileComponentViewModel::Components(lights.begin(), lights.end()));
  }
  // The pane as the context panel opens it: a drop-down bound to the entry.
  VornEngine::Transform* OpenPane(MobileComponentViewModel::Ptr shown) {
    VornEngine::Transform* pane = manager->CreatePopup(MobileWindowNames::Component, {100, -100}, false, 10, 10);
    if (!pane) return nullptr;
    // The caller's reference is moved into the binding; a caller that moved its own entry in keeps
    // nothing alive itself.
    pane->SceneObject()->GetComponent<::Binding::Template>()->InitChildBindings(Reflection::Value(std::move(shown)));
    // An entry without components leaves no pane after these frames, so the returned pointer must
    // not be used then; the test for that case counts the panes instead.
    Tick(2, 1.0f / 30);
    return pane;
  }
  static MobileComponentView* ViewIn(VornEngine::Transform* window) {
    return window->SceneObject()->GetComponentInChildren<MobileComponentView>(true);
  }
  size_t Panes() { return manager->GetWindows(MobileWindowNames::Component).size(); }

  std::vector<VornEngine::Light*> lights;
  MobileComponentViewModel::Ptr entry;
};

TEST_F(ComponentPaneTest, APaneShowsTheGroupsEditorUnderItsOwnHeaderAndPinsToAFreeWindow) {
  // Held by the pane alone, as the context panel hands it over.
  VornEngine::Transform* pane = OpenPane(std::move(entry));
  ASSERT_NE(pane, nullptr);
  MobileComponentView* view = ViewIn(pane);
  EXPECT_EQ(view->GetComponents().size(), 2u);
  auto* editor = pane->SceneObject()->GetComponentInChildren<ComponentEditor>();
  ASSERT_NE(editor, nullptr) << "built in the pane";
  EXPECT_EQ(editor->Components().size(), 2u);
  EXPECT_TRUE(view->m_headerPanel->SceneObject()->ActiveInHierarchy());
  EXPECT_TRUE(view->m_pinButton->SceneObject()->ActiveSelf()) << "offered in a drop-down";

  // Selects the objects the two lights sit on, so the selection and the entry name the same pair
  // while the pin is tapped.
  QvCommon::IOC::Resolve<QvCommon::IQvE>()->Selection()->SetObjects(
      {VornEngine::Ref<VornEngine::Object>(lights[0]->SceneObject()),
       VornEngine::Ref<VornEngine::Object>(lights[1]->SceneObject())});
  Click(Centre(static_cast<VornEngine::UI::RectTransform*>(view->m_pinButton->Transform())));
  Tick(2, 1.0f / 30);
  ASSERT_EQ(Panes(), 1u) << "the drop-down gave way to the free window";
  VornEngine::Transform* pinned = manager->GetWindow(MobileWindowNames::Component);
  // A count of one would also hold if the drop-down had simply stayed; the differing pointer shows
  // it was replaced.
  ASSERT_NE(pinned, pane);
  // The fixture's entry was moved away at the start, so the expected list is built anew from the
  // lights.
  EXPECT_EQ(ViewIn(pinned)->GetComponents(), MobileComponentViewModel::Components(lights.begin(), lights.end()))
      << "the entry outlived the window it came from";
  EXPECT_NE(pinned->SceneObject()->GetComponentInChildren<ComponentEditor>(), nullptr);
  EXPECT_FALSE(ViewIn(pinned)->m_pinButton->SceneObject()->ActiveSelf()) << "a free window pins no further";
  EXPECT_EQ(manager->GetHeaderText(pinned), "2 objects");
}

TEST_F(ComponentPaneTest, APaneClosesWithoutComponentsAndWhenOneOfItsComponentsGoes) {
  OpenPane(MobileComponentViewModel::Empty());
  EXPECT_EQ(Panes(), 0u);
  // Copied this time, not moved: the fixture still holds the entry, so the closing below cannot
  // come from its release.
  ASSERT_NE(OpenPane(entry), nullptr);
  EXPECT_EQ(Panes(), 1u);
  // Removed elsewhere (the inspector, an undo): through the object's marker.
  lights.back()->SceneObject()->GetComponent<QvCommon::ExposeToEditor>()->DestroyComponent(lights.back());
  Tick(2, 1.0f / 30);
  // The first light is still there; losing one member of the group is enough to close the pane.
  EXPECT_EQ(Panes(), 0u);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
