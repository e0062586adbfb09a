/*
 * Gathers what descriptors need to describe a block: header, labels, rebuild callback and
 * converters. The header combines the settings service, the theme's icon and a localized title,
 * with a default standing in for each piece that is absent. Converters travel as one array inside
 * a single value, which CreateConverters packs and ConverterTargets unpacks into row targets.
 */
#include "inspector/ComponentDescriptorUtils.h"

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "editor_shell/BuiltInWindowsSettings.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/ThemeAsset.h"
#include "platform/engine/Debug.h"

namespace Arbelt::DaRevadi {

HeaderDescriptor ComponentDescriptorUtils::GetHeaderDescriptor(const Reflection::TypeInfo& componentType) {
  const std::string& name = componentType.Name();
  QvCommon::ISettingsComponent* settings = QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>();
  VornEngine::Sprite* icon = nullptr;
  std::shared_ptr<BuiltInWindowsSettings> windows;
  if (settings) {
    if (ThemeAsset* theme = settings->SelectedTheme()) icon = theme->GetIcon(name + " Icon");
    windows = settings->BuiltInWindowsSettings();
  } else {
    // A scene without a settings component still shows its blocks, as the program's defaults have them.
    static bool warned = false;
    // The flag is static, so many headers without settings log one warning per run, not one each.
    if (!warned) {
      warned = true;
      VornEngine::Debug::LogWarning("No settings service: component headers use the default inspector settings");
    }
  }
  // Covers both a missing service and a service that returns no window settings.
  if (!windows) windows = BuiltInWindowsSettings::Default();
  const InspectorSettings::ComponentEditorSettings& editorSettings = *windows->Inspector->ComponentEditor();
  // The type name is both key and fallback: a type named Light looks up ID_DaRevadi_CD_Light and,
  // without a text, is titled Light.
  return HeaderDescriptor(Label(Localization(), name, name), editorSettings.ShowExpander,
                          editorSettings.ShowResetButton, editorSettings.ShowEnableButton,
                          editorSettings.ShowRemoveButton, editorSettings.ShowIcon, icon);
}

std::string ComponentDescriptorUtils::Label(const QvCommon::ILocalization* localization, std::string_view key,
                                            std::string_view fallback) {
  return QvCommon::ILocalizationExt::GetString(localization, std::string(KeyPrefix).append(key),
                                               std::string(fallback));
}

QvCommon::ILocalization* ComponentDescriptorUtils::Localization() {
  return QvCommon::IOC::Resolve<QvCommon::ILocalization>();
}

PropertyEditorCallback ComponentDescriptorUtils::RebuildCallback(ComponentEditor* editor) {
  // The callback may outlive the editor, so it holds a reference and checks it at each call
  // instead of keeping the raw pointer.
  VornEngine::Ref<ComponentEditor> held(editor);
  return [held] {
    if (ComponentEditor* live = held.Get()) live->BuildEditor();
  };
}

Reflection::Value ComponentDescriptorUtils::CreateConverters(
    const ComponentEditor* editor, const std::function<Reflection::Value(const Reflection::Value&)>& make,
    bool alsoForAbsent) {
  // An empty array rather than an empty value, so the result still unpacks as a list.
  if (!editor) return Reflection::Value(Reflection::Array<Reflection::Value>());
  const Models::ObjectValues& components = editor->Components();
  // Slots keep the components' positions: with the second of three absent, slots 0 and 2 are
  // filled and slot 1 stays empty.
  Reflection::Array<Reflection::Value> converters(components.size());
  for (std::size_t i = 0; i < components.size(); ++i)
    if (alsoForAbsent || !components[i].IsEmpty()) converters[i] = make(components[i]);
  return Reflection::Value(std::move(converters));
}

std::vector<Reflection::Value> ComponentDescriptorUtils::ConverterTargets(const Reflection::Value& converters) {
  // A value that holds no such array gives no targets.
  const auto* array = converters.As<Reflection::Array<Reflection::Value>>();
  return array ? array->Items() : std::vector<Reflection::Value>{};
}

}  // namespace Arbelt::DaRevadi
