/*
 * Works out the name and icon that stand for a group of like components, and the text that names
 * the current selection. The constructor does all the lookup once: the first component's type
 * leads to a descriptor or to the fallbacks, and the results are stored, so the getters touch no
 * services. A later change of theme or settings does not reach an entry already built.
 */
#include "phone_layout/MobileComponentViewModel.h"

#include <utility>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "editor_shell/BuiltInWindowsSettings.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/ThemeAsset.h"
#include "inspector/IComponentDescriptor.h"
#include "inspector/IEditorsMap.h"
#include "phone_layout/IMobileEditorModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;

namespace {

constexpr const char* kDefaultIcon = "QvE_Component_Default Icon";

std::shared_ptr<IComponentDescriptor> DescriptorOf(const Reflection::TypeInfo& type) {
  auto* map = IOC::Resolve<IEditorsMap>();
  // No map and no entry for the type both end as null, which the constructor reads as "use the
  // fallbacks".
  if (!map) return nullptr;
  const auto found = map->ComponentDescriptors().find(&type);
  return found == map->ComponentDescriptors().end() ? nullptr : found->second;
}

}  // namespace

MobileComponentViewModel::MobileComponentViewModel(Components components) : m_components(std::move(components)) {
  // Reads m_components, which is already filled here; the parameter has been moved from.
  const Reflection::TypeInfo* type = ComponentType();
  // An empty group, or one whose first component is gone, keeps an empty name and no icon.
  if (!type) return;
  const std::shared_ptr<IComponentDescriptor> descriptor = DescriptorOf(*type);
  auto* settings = IOC::Resolve<QvCommon::ISettingsComponent>();
  if (descriptor) {
    const HeaderDescriptor header = descriptor->GetHeaderDescriptor(IOC::Resolve<QvCommon::IQvE>());
    m_name = header.DisplayName;
    m_icon = header.Icon;
  } else {
    m_name = QvCommon::ILocalizationExt::GetString(IOC::Resolve<QvCommon::ILocalization>(),
                                                   "ID_DaRevadi_CD_" + type->Name(), type->Name());
    std::shared_ptr<BuiltInWindowsSettings> windows = settings ? settings->BuiltInWindowsSettings() : nullptr;
    if (!windows) windows = BuiltInWindowsSettings::Default();
    m_icon = windows->Inspector->ComponentEditor()->Icon;
  }
  ThemeAsset* theme = settings ? settings->SelectedTheme() : nullptr;
  // A descriptor without an icon comes straight here and does not pass the inspector settings.
  // With no theme either, the icon stays null.
  if (!m_icon && theme) m_icon = theme->GetIcon(type->Name() + " Icon");
  if (!m_icon && theme) m_icon = theme->GetIcon(kDefaultIcon);
}

const MobileComponentViewModel::Ptr& MobileComponentViewModel::Empty() {
  // Built on the first call and shared afterwards. With no components the constructor returns
  // early, so this resolves no services.
  static const Ptr empty = std::make_shared<MobileComponentViewModel>(Components{});
  return empty;
}

const Reflection::TypeInfo* MobileComponentViewModel::ComponentType() const {
  const VornEngine::Component* first = m_components.empty() ? nullptr : m_components.front().Get();
  return first ? &Reflection::Registry::TypeOfObject(*first) : nullptr;
}

bool MobileComponentViewModel::CanPin() const { return IOC::Resolve<IMobileEditorModel>() == nullptr; }

std::string SelectionName(QvCommon::IQvE* editor) {
  QvCommon::IRuntimeSelection* selection = editor ? editor->Selection() : nullptr;
  if (!selection) return {};
  // Destroyed objects are dropped before counting: three selected with one destroyed gives "2
  // objects", and with two destroyed the survivor's name.
  std::vector<VornEngine::SceneObject*> alive;
  for (const auto& object : selection->GameObjects())
    if (object) alive.push_back(object.Get());
  if (alive.size() > 1) return std::to_string(alive.size()) + " objects";
  return alive.empty() ? std::string() : alive.front()->Name();
}

}  // namespace Arbelt::DaRevadi
