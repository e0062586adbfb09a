/*
 * Finds types by full name in the reflection registry on each call and reads or writes their
 * members through it, so the code compiles without the types' own headers. Where a type or member
 * is not found, reads fall back to a default and writes do nothing.
 */
#include "mesh/model/MeshModifierByName.h"

#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"

namespace Arbelt::PlykitIntegration::MeshModifierByName {

namespace {

constexpr const char* kModifierType = "Tavrin.PKMeshModifier";
constexpr const char* kEdgeShowerType = "Arbelt.PlykitIntegration.PKEdgeShower";

const Reflection::TypeInfo* ModifierType() { return Reflection::Registry::FindTypeByFullName(kModifierType); }

}  // namespace

VornEngine::Component* Find(const VornEngine::SceneObject& object) {
  const Reflection::TypeInfo* type = ModifierType();
  return type ? object.GetComponent(type->CppType()) : nullptr;
}

bool IsVisible(const VornEngine::SceneObject& object) {
  VornEngine::Component* modifier = Find(object);
  const Reflection::TypeInfo* type = modifier ? ModifierType() : nullptr;
  // The default is visible: with no modifier, or a modifier type without the field, this gives
  // true, whereas Flag alone would give false for the missing field.
  return !type || !type->GetField("visible") || Flag(*modifier, "visible");
}

bool Flag(VornEngine::Component& modifier, std::string_view field) {
  const Reflection::TypeInfo* type = ModifierType();
  const Reflection::DataMemberInfo* member = type ? type->GetField(field) : nullptr;
  if (!member) return false;
  const Reflection::Value value = member->GetValue(Reflection::Value(&modifier));
  const bool* flag = value.As<bool>();
  // A null pointer from As counts as false, so the value is read only when it is held as a bool.
  return flag && *flag;
}

void SetFlag(VornEngine::Component& modifier, std::string_view field, bool value) {
  const Reflection::TypeInfo* type = ModifierType();
  const Reflection::DataMemberInfo* member = type ? type->GetField(field) : nullptr;
  if (!member) return;
  Reflection::Value target(&modifier);
  member->SetValue(target, Reflection::Value(value));
}

void SetStateChanged(bool value) {
  const Reflection::TypeInfo* type = ModifierType();
  const Reflection::DataMemberInfo* member = type ? type->GetField("StateChanged") : nullptr;
  if (!member) return;
  // The member belongs to the type and not to one modifier, so an empty value goes where SetFlag
  // passes the component.
  Reflection::Value none;
  member->SetValue(none, Reflection::Value(value));
}

void SynchronizeEdgeShowers() {
  const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(kEdgeShowerType);
  const Reflection::MethodInfo* method = type ? Reflection::Registry::FindInvocable(*type, "SynchronizeAll") : nullptr;
  // The empty value stands for no target object, as the call is for all overlays at once.
  if (method) method->Invoke(Reflection::Value());
}

}  // namespace Arbelt::PlykitIntegration::MeshModifierByName
