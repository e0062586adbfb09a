#pragma once
// The material rows of any shader without a descriptor of its own: one row per visible property of the shader's
// description (IRuntimeShaderUtil), labelled by the property's description as it stands.

#include <string>
#include <vector>

#include "inspector/descriptors/IMaterialDescriptor.h"
#include "platform/graphics/Material.h"

namespace Arbelt::DaRevadi {

class MaterialDescriptor : public IMaterialDescriptor {
 public:
  // No real shader has this name, so the registry files the generic descriptor apart.
  const char* ShaderName() const override { return "Arbelt.DaRevadi.MaterialPropertySelector"; }
  Reflection::Value CreateConverter(MaterialEditor*) override { return {}; }
  Reflection::Value CreateConverter(VornEngine::Material*) { return {}; }
  std::vector<MaterialPropertyDescriptor> GetProperties(MaterialEditor* editor,
                                                        const Reflection::Value& converter) override;
  // Nothing without a shader utility, without materials, for an absent first material or a shader it does not
  // describe.
  static std::vector<MaterialPropertyDescriptor> GetProperties(const std::vector<VornEngine::Material*>& materials);

  // The accessor member that edits a property of that kind and texture dimension; null for none.
  static const Reflection::MemberInfo* GetPropertyInfo(QvSL::QvShaderPropertyType type,
                                                       VornEngine::TextureDimension dimension);
  static std::vector<Reflection::Value> CreateAccessors(const std::vector<VornEngine::Material*>& materials,
                                                        const std::string& propertyName);
  static MaterialPropertyDescriptor CreatePropertyDescriptor(const std::vector<VornEngine::Material*>& materials,
                                                             const Reflection::MemberInfo* propertyInfo,
                                                             const std::string& label,
                                                             const std::string& propertyName,
                                                             QvSL::QvShaderPropertyType type,
                                                             VornEngine::TextureDimension dimension,
                                                             QvSL::RangeLimits limits);
  // As above, for a 2D texture dimension and limits (0, 0, 0).
  static MaterialPropertyDescriptor CreatePropertyDescriptor(const std::vector<VornEngine::Material*>& materials,
                                                             const Reflection::MemberInfo* propertyInfo,
                                                             const std::string& label,
                                                             const std::string& propertyName,
                                                             QvSL::QvShaderPropertyType type);
  // The one erase-target callback of every generic row: the accessor's material becomes the target when it is a
  // material, else none.
  static const QvCommon::TargetErasedCallback& EraseTargetCallback();
  // The accessor member of that name (a registered member of MaterialPropertyAccessor).
  static const Reflection::MemberInfo* AccessorMember(std::string_view name);
};

}  // namespace Arbelt::DaRevadi
