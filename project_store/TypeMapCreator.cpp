#include "project_store/TypeMapCreator.h"

#include "core/IOC.h"
#include "project_store/TypeMapRows.h"

namespace Arbelt::QvSL {
namespace {

ITypeMapCreator* TheCreator() {
  static TypeMapCreator creator;
  return &creator;
}

}  // namespace

void TypeMapCreator::Create(ITypeMap<>& typeMap) {
  const TypeMapRow rows[] = {
      TypeMapRows::Object(),     TypeMapRows::SceneObject(), TypeMapRows::Component(),
      TypeMapRows::Transform(),  TypeMapRows::RuntimePrefab(), TypeMapRows::RuntimeScene(),
      TypeMapRows::Vector3(),    TypeMapRows::Vector4(),     TypeMapRows::Color(),
      TypeMapRows::Quaternion(), TypeMapRows::Scene(),       TypeMapRows::VornEvent(),
      TypeMapRows::VornEventBase(),
  };
  RegisterRows(typeMap, rows);
}

void TypeMapCreator::Register() {
  QvCommon::IOC::UnregisterFallback<ITypeMapCreator>();
  QvCommon::IOC::RegisterFallback<ITypeMapCreator>(&TheCreator);
}

}  // namespace Arbelt::QvSL
