#include "inspector/descriptors/MeshColliderComponentDescriptor.h"

#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> MeshColliderComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                               const Reflection::Value&) {
  using VornEngine::MeshCollider;
  const CommonValue<bool> convex = ComponentDescriptorUtils::GetCommonValue<MeshCollider, bool>(
      editor, [](MeshCollider& collider) { return collider.Convex(); }, false);
  if (!convex.Mixed) return {};
  const DescriptorRows rows(editor);
  const Reflection::MemberInfo* convexMember = rows.Of<MeshCollider>("convex");
  std::vector<PropertyDescriptor> list;
  list.push_back(rows.Component("MeshCollider_Convex", "Convex", convexMember, convexMember));
  list.back().ValueChangedCallback = ComponentDescriptorUtils::RebuildCallback(editor);
  list.back().AnimationPropertyName = "m_Convex";
  if (convex.ShowsConditionalRows() && convex.Value)
    list.push_back(rows.Animated("MeshCollider_IsTrigger", "Is Trigger", rows.Of<MeshCollider>("isTrigger"), "m_IsTrigger"));
  const Reflection::MemberInfo* material = rows.Of<MeshCollider>("sharedMaterial");
  const Reflection::MemberInfo* mesh = rows.Of<MeshCollider>("sharedMesh");
  list.push_back(rows.Component("MeshCollider_Material", "Material", material, material));
  list.push_back(rows.Component("MeshCollider_Mesh", "Mesh", mesh, mesh));
  return list;
}

}  // namespace Arbelt::DaRevadi
