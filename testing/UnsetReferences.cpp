#include "testing/UnsetReferences.h"

#include "platform/engine/Component.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"

namespace Tavrin::Testing {

namespace {

std::string PathOf(const VornEngine::Transform& transform) {
  std::string path = transform.SceneObject()->Name();
  for (const VornEngine::Transform* t = transform.Parent(); t != nullptr; t = t->Parent()) {
    path = t->SceneObject()->Name() + "/" + path;
  }
  return path;
}

bool IsEngineOwn(const Reflection::TypeInfo& type) { return type.FullName().rfind("VornEngine.", 0) == 0; }

}  // namespace

std::vector<std::string> UnsetReferences() {
  using Reflection::MemberFilter;
  std::vector<std::string> unset;
  for (VornEngine::Component* component : VornEngine::FindAll<VornEngine::Component>(true)) {
    const Reflection::TypeInfo& type = Reflection::Registry::TypeOfObject(*component);
    if (IsEngineOwn(type)) continue;
    const Reflection::Value target(component);
    for (const Reflection::DataMemberInfo* field : type.Fields(MemberFilter::Public | MemberFilter::Instance)) {
      const Reflection::TypeInfo* fieldType = field->MemberType();
      if (fieldType == nullptr || !fieldType->IsEngineObject() || !field->CanRead()) continue;
      if (field->GetValue(target).IsEmpty()) {
        unset.push_back(PathOf(*component->Transform()) + ": " + type.Name() + "." + field->Name());
      }
    }
  }
  return unset;
}

}  // namespace Tavrin::Testing
