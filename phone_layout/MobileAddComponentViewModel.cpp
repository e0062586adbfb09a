/*
 * Caches the addable component types anew at each enable and answers the tree's requests from that
 * cache, whole or filtered. The command takes the selected row's type and adds it to the selected
 * objects through the undo service.
 */
#include "phone_layout/MobileAddComponentViewModel.h"

#include "core/ExposeToEditor.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "inspector/EditableComponentTypes.h"
#include "inspector/IEditorsMap.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

void MobileAddComponentViewModel::OnEnable() {
  MobileFilteredViewModel::OnEnable();
  m_cache.clear();
  auto* map = QvCommon::IOC::Resolve<IEditorsMap>();
  // The cache was cleared first, so without an editors map the list is empty rather than stale.
  if (!map) return;
  for (const Reflection::TypeInfo* type : EditableComponentTypes(*map)) {
    m_cache.push_back(std::make_shared<ComponentTypeViewModel>(
        QvCommon::ILocalizationExt::GetString(Localization(), "ID_DaRevadi_CD_" + type->Name(), type->Name()), type));
  }
}

std::optional<std::vector<MobileAddComponentViewModel::Item>> MobileAddComponentViewModel::GetChildren(const Item&) {
  if (IsFilterTextEmpty()) return m_cache;
  std::vector<Item> listed;
  // The filter is matched against the shown, localized name, not the type's name.
  for (const Item& item : m_cache)
    if (MatchesFilter(item->DisplayName())) listed.push_back(item);
  return listed;
}

void MobileAddComponentViewModel::OnAddComponent() {
  if (const Item& item = SelectedItem(); item && item->Type()) AddComponent(*item->Type());
}

void MobileAddComponentViewModel::AddComponent(const Reflection::TypeInfo& type) {
  QvCommon::IRuntimeSelection* selection = Selection();
  QvCommon::IRuntimeUndo* undo = Undo();
  if (!selection || !undo) return;
  const auto objects = selection->GameObjects();
  if (objects.empty()) return;
  // Recording starts only after the early returns, so each BeginRecord meets its EndRecord.
  undo->BeginRecord();
  for (const auto& object : objects) {
    // Null entries and objects without an ExposeToEditor marker are skipped; the others still get
    // the component.
    auto* marker = object ? object->GetComponent<QvCommon::ExposeToEditor>() : nullptr;
    if (marker) undo->AddComponentWithRequirements(marker, type.CppType());
  }
  undo->EndRecord();
}

}  // namespace Arbelt::DaRevadi
