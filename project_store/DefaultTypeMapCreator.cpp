#include "project_store/DefaultTypeMapCreator.h"

#include "project_store/TypeMapRows.h"

namespace Arbelt::QvSL {

void DefaultTypeMapCreator::Create(ITypeMap<>& typeMap) {
  const TypeMapRow rows[] = {
      TypeMapRows::RuntimePrefab(), TypeMapRows::SceneObject(), TypeMapRows::Transform(),
      TypeMapRows::Object(),        TypeMapRows::Component(),   TypeMapRows::VornEvent(),
      TypeMapRows::VornEventBase(), TypeMapRows::Color(),       TypeMapRows::Vector3(),
      TypeMapRows::Vector4(),       TypeMapRows::Quaternion(),
  };
  RegisterRows(typeMap, rows);
}

}  // namespace Arbelt::QvSL
