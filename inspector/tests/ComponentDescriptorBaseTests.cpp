/*
 * Checks what component descriptors provide: component and gizmo types, header data, labels,
 * values shared by several components and converters, and which descriptor the editors map
 * prefers. The fixture registers three small component types with reflection and owns doubles for
 * the settings and localization services. Those services are registered only by the tests that
 * want them, so the fallbacks for a missing service are covered as well. Most checks call a
 * descriptor or helper directly; the last goes through the map.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/ILocalization.h"
#include "core/IOC.h"
#include "editor_shell/ThemeAsset.h"
#include "inspector/BuiltInDescriptorAttribute.h"
#include "inspector/ComponentDescriptorBase.h"
#include "inspector/EditorsMap.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/ModuleBuilder.h"
#include "testing/EngineTest.h"
#include "testing/SettingsComponentDouble.h"

namespace Arbelt::DaRevadi {
namespace {

class Lamp : public VornEngine::Component {
 public:
  float power = 1;
};
class Shade : public VornEngine::Component {};
class LampGizmo : public VornEngine::Component {};

// Returns a single row whose label names its origin, so a test can tell which descriptor answered.
class LampDescriptor : public ComponentDescriptorBase<Lamp> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor*, const Reflection::Value&) override {
    return {PropertyDescriptor("built in", Reflection::Value(), nullptr)};
  }
};
// The second template argument is what gives this descriptor a gizmo type; the one above leaves it
// out and reports null.
class LampWithGizmo : public ComponentDescriptorBase<Lamp, LampGizmo> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor*, const Reflection::Value&) override { return {}; }
};
// An application's descriptor derived from the built-in one, without a marker of its own.
class OwnLampDescriptor : public LampDescriptor {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor*, const Reflection::Value&) override {
    return {PropertyDescriptor("own", Reflection::Value(), nullptr)};
  }
};

// A localization service backed by a map that tests fill directly. Changing the locale stores the
// name but raises no event.
class Texts : public QvCommon::ILocalization {
 public:
  LocaleChangedEvent& LocaleChanged() override { return m_changed; }
  const std::string& Locale() const override { return m_locale; }
  void SetLocale(const std::string& locale) override { m_locale = locale; }
  void LoadStringResources(const std::string&) override {}
  // An unknown id gives no value instead of an empty string, which lets the caller fall back to
  // its own text.
  std::optional<std::string> GetString(const std::string& id) const override {
    auto found = texts.find(id);
    return found == texts.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  std::map<std::string, std::string> texts;

 private:
  LocaleChangedEvent m_changed;
  std::string m_locale = "en-US";
};

class ComponentDescriptorBaseTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Descriptors");
    module.Component<Lamp, VornEngine::Component>("Tests.Descriptors", "Lamp").Field("power", &Lamp::power);
    module.Component<Shade, VornEngine::Component>("Tests.Descriptors", "Shade");
    module.Component<LampGizmo, VornEngine::Component>("Tests.Descriptors", "LampGizmo");
  }
  // Runs for every test, including those that registered only one of the services or neither.
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
    QvCommon::IOC::Unregister<QvCommon::ILocalization>(&texts);
    EngineTest::TearDown();
  }
  void RegisterSettings() { QvCommon::IOC::Register<QvCommon::ISettingsComponent>(&settings); }
  // Also keeps the created sprite in the fixture, so a test can check that the header carries this
  // very icon. A second call would replace the remembered one.
  ThemeAsset* ThemeWithIcon(const std::string& name) {
    auto* theme = VornEngine::DataAsset::Create<ThemeAsset>();
    icon = VornEngine::Sprite::Create(VornEngine::Texture2D::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    theme->AddIcon(name, icon);
    return theme;
  }

  Tavrin::Testing::SettingsComponentDouble settings;
  Texts texts;
  VornEngine::Sprite* icon = nullptr;
};

TEST_F(ComponentDescriptorBaseTest, TypesComeFromTheTemplateArguments) {
  LampDescriptor plain;
  LampWithGizmo withGizmo;
  EXPECT_EQ(plain.ComponentType(), &Reflection::TypeOf<Lamp>());
  EXPECT_EQ(plain.GizmoType(), nullptr);
  EXPECT_TRUE(plain.CreateConverter(nullptr).IsEmpty());
  EXPECT_EQ(withGizmo.ComponentType(), &Reflection::TypeOf<Lamp>());
  EXPECT_EQ(withGizmo.GizmoType(), &Reflection::TypeOf<LampGizmo>());
}

TEST_F(ComponentDescriptorBaseTest, HeaderTakesTheSwitchesFromTheInspectorSettingsAndTheIconFromTheTheme) {
  RegisterSettings();
  // This refers to the settings held by the double, so the changes below are what the descriptor
  // reads.
  auto& editorSettings = *settings.windowsSettings->Inspector->ComponentEditor();
  // Two switches are turned off and two left on, so a header that ignored the settings or mixed up
  // the switches would fail.
  editorSettings.ShowResetButton = false;
  editorSettings.ShowRemoveButton = false;
  // The settings get an icon of their own on purpose: the header must not fall back to it when
  // there is no theme.
  editorSettings.Icon = VornEngine::Sprite::Create(VornEngine::Texture2D::Create(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});
  LampDescriptor descriptor;

  HeaderDescriptor header = descriptor.GetHeaderDescriptor(nullptr);
  EXPECT_EQ(header.DisplayName, "Lamp") << "the short name without a localization";
  EXPECT_TRUE(header.ShowExpander);
  EXPECT_FALSE(header.ShowResetButton);
  EXPECT_TRUE(header.ShowEnableButton);
  EXPECT_FALSE(header.ShowRemoveButton);
  EXPECT_TRUE(header.ShowIcon);
  EXPECT_EQ(header.Icon.Get(), nullptr) << "no theme: no icon, and never the settings' own";

  // The theme icon is looked up by the type's short name followed by " Icon", so the Lamp type
  // finds "Lamp Icon".
  settings.themes = {ThemeWithIcon("Lamp Icon")};
  texts.texts["ID_DaRevadi_CD_Lamp"] = "Lampe";
  QvCommon::IOC::Register<QvCommon::ILocalization>(&texts);
  // The same descriptor is asked again after the theme and texts arrive, so it must look them up
  // on each call and not keep its first answer.
  header = descriptor.GetHeaderDescriptor(nullptr);
  EXPECT_EQ(header.Icon.Get(), icon);
  EXPECT_EQ(header.DisplayName, "Lampe");
}

TEST_F(ComponentDescriptorBaseTest, WithoutASettingsServiceTheDefaultsStandInOnceWarned) {
  // The defaults are shared by the whole run, so they are reset before the test relies on all four
  // switches being on.
  BuiltInWindowsSettings::ResetDefault();
  LampDescriptor descriptor;
  const HeaderDescriptor first = descriptor.GetHeaderDescriptor(nullptr);
  const HeaderDescriptor second = descriptor.GetHeaderDescriptor(nullptr);
  // The warning is given once per run, so an earlier test may have taken it.
  TakeAllLogs(VornEngine::LogType::Warning);
  EXPECT_EQ(second.DisplayName, "Lamp");
  EXPECT_TRUE(first.ShowExpander && first.ShowResetButton && first.ShowEnableButton && first.ShowRemoveButton);
  EXPECT_EQ(first.Icon.Get(), nullptr);
}

TEST_F(ComponentDescriptorBaseTest, LabelsFallBackToTheEnglishText) {
  EXPECT_EQ(ComponentDescriptorUtils::Label(nullptr, "Lamp_Power", "Power"), "Power");
  // The helper puts "ID_DaRevadi_CD_" in front of the given id, so "Lamp_Power" finds this entry.
  // "Lamp_Colour" has none and yields the text passed in.
  texts.texts["ID_DaRevadi_CD_Lamp_Power"] = "Leistung";
  EXPECT_EQ(ComponentDescriptorUtils::Label(&texts, "Lamp_Power", "Power"), "Leistung");
  EXPECT_EQ(ComponentDescriptorUtils::Label(&texts, "Lamp_Colour", "Colour"), "Colour");
}

TEST_F(ComponentDescriptorBaseTest, CommonValueOverThePresentComponents) {
  auto* editor = VornEngine::SceneObject::Create("Editor")->AddComponent<ComponentEditor>();
  auto lamp = [](float power) {
    Lamp* lamp = VornEngine::SceneObject::Create("Lamp")->AddComponent<Lamp>();
    lamp->power = power;
    return Reflection::Value(lamp);
  };
  // The flag has three states: no value when no component is present, false when all present ones
  // agree, and true when they differ.
  struct Case {
    const char* name;
    Models::ObjectValues components;
    float value;
    std::optional<bool> mixed;
  };
  // Absent slots are skipped, so 2, absent, 2 still agrees on 2. For 2, 3, 2 the first value is
  // reported together with the mixed flag.
  const Case cases[] = {
      {"no components: the default, no flag", {}, 7, std::nullopt},
      {"only absent components", {Reflection::Value()}, 7, std::nullopt},
      {"all agree", {lamp(2), Reflection::Value(), lamp(2)}, 2, false},
      {"the first disagreement", {lamp(2), lamp(3), lamp(2)}, 2, true},
  };
  for (const Case& c : cases) {
    editor->SetComponents(c.components);
    // The default of 7 is a power no lamp here has, so it can only come from the fallback.
    const CommonValue<float> common =
        ComponentDescriptorUtils::GetCommonValue<Lamp, float>(editor, [](Lamp& l) { return l.power; }, 7.0f);
    EXPECT_EQ(common.Value, c.value) << c.name;
    EXPECT_EQ(common.Mixed, c.mixed) << c.name;
    // An optional without a value does not equal false, so conditional rows show only when
    // components are present and agree.
    EXPECT_EQ(common.ShowsConditionalRows(), c.mixed == false) << c.name;
  }
}

TEST_F(ComponentDescriptorBaseTest, ConvertersOnePerSlotEmptyForAbsentComponents) {
  auto* editor = VornEngine::SceneObject::Create("Editor")->AddComponent<ComponentEditor>();
  Lamp* lamp = VornEngine::SceneObject::Create("Lamp")->AddComponent<Lamp>();
  editor->SetComponents({Reflection::Value(lamp), Reflection::Value()});
  // Ignores its argument, so it can also be called for an absent component.
  const auto make = [](const Reflection::Value&) { return Reflection::Value(std::string("converter")); };

  // The result keeps one slot per component, with an empty value for the absent one, so converters
  // stay aligned with the components by index.
  std::vector<Reflection::Value> slots =
      ComponentDescriptorUtils::ConverterTargets(ComponentDescriptorUtils::CreateConverters(editor, make));
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].Get<std::string>(), "converter");
  EXPECT_TRUE(slots[1].IsEmpty());

  slots = ComponentDescriptorUtils::ConverterTargets(ComponentDescriptorUtils::CreateConverters(editor, make, true));
  EXPECT_FALSE(slots[1].IsEmpty()) << "also for absent components";
}

TEST_F(ComponentDescriptorBaseTest, ADescriptorDerivedFromABuiltInOneIsCustom) {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Descriptors");
  module.Class<LampDescriptor>("Tests.Descriptors", "LampDescriptor")
      .Implements<IComponentDescriptor>()
      .Attribute(std::make_shared<BuiltInDescriptorAttribute>());
  // This class carries no built-in attribute of its own. If the attribute were taken from its
  // base, it would count as built in too and would not be preferred.
  module.Class<OwnLampDescriptor>("Tests.Descriptors", "OwnLampDescriptor")
      .Base<LampDescriptor>()
      .Implements<IComponentDescriptor>();
  // The map is created after both descriptor classes are registered, so both are there for it to
  // find.
  auto* map = VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
  TakeAllLogs(VornEngine::LogType::Error);  // no template storage registered
  const std::vector<PropertyDescriptor> rows =
      map->GetPropertyDescriptors(Reflection::TypeOf<Lamp>(), nullptr, Reflection::Value());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Label, "own");
}

}  // namespace
}  // namespace Arbelt::DaRevadi
