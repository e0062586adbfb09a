#include "inspector/descriptors/MeshFilterComponentDescriptor.h"

#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> MeshFilterComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                             const Reflection::Value&) {
  const QvCommon::ILocalization* localization = ComponentDescriptorUtils::Localization();
  const Reflection::MemberInfo* mesh = &Reflection::Registry::Member(&VornEngine::MeshFilter::SharedMesh);
  return {PropertyDescriptor(ComponentDescriptorUtils::Label(localization, "MeshFilter_Mesh", "Mesh"),
                             editor->Components(), mesh, mesh)};
}

}  // namespace Arbelt::DaRevadi
