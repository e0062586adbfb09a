/*
 * Swaps the editor templates of two vector types in the shared editors map during initialisation,
 * and does nothing when no map is registered.
 */
#include "phone_layout/MobileEditorsInit.h"

#include "core/IOC.h"
#include "inspector/IEditorsMap.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/reflection/TypeOf.h"

namespace Arbelt::DaRevadi {

void MobileEditorsInit::OnInit() {
  EditorExtension::OnInit();
  auto* editorsMap = QvCommon::IOC::Resolve<IEditorsMap>();
  if (!editorsMap) return;
  auto remap = [editorsMap](const Reflection::TypeInfo& type, VornEngine::SceneObject* prefab) {
    // Tested before the removal, so an unset template leaves the existing mapping in place.
    // Removal comes before adding because both work on the same type.
    if (!prefab) return;
    editorsMap->RemoveMapping(type);
    editorsMap->AddMapping(type, *prefab, true, true);
    EnableStyling(prefab);
  };
  remap(Reflection::TypeOf<VornEngine::Vector3>(), m_vector3Editor.Get());
  remap(Reflection::TypeOf<VornEngine::Vector2>(), m_vector2Editor.Get());
}

}  // namespace Arbelt::DaRevadi
