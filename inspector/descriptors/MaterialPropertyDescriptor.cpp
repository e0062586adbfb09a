#include "inspector/descriptors/MaterialPropertyDescriptor.h"

#include <utility>

namespace Arbelt::DaRevadi {

MaterialPropertyDescriptor::MaterialPropertyDescriptor(
    std::vector<Reflection::Value> targets, std::vector<Reflection::Value> accessors, std::string label,
    QvSL::QvShaderPropertyType type, const Reflection::MemberInfo* propertyInfo, QvSL::RangeLimits limits,
    VornEngine::TextureDimension texDims, PropertyEditorCallback valueChangedCallback,
    QvCommon::TargetErasedCallback eraseTargetCallback)
    : Targets(std::move(targets)),
      Accessors(std::move(accessors)),
      Label(std::move(label)),
      Type(type),
      EraseTargetCallback(std::move(eraseTargetCallback)),
      PropertyInfo(propertyInfo),
      Limits(limits),
      TexDims(texDims),
      ValueChangedCallback(std::move(valueChangedCallback)) {}

MaterialPropertyDescriptor::MaterialPropertyDescriptor(
    const Reflection::Value& target, const Reflection::Value& accessor, std::string label,
    QvSL::QvShaderPropertyType type, const Reflection::MemberInfo* propertyInfo, QvSL::RangeLimits limits,
    VornEngine::TextureDimension texDims, PropertyEditorCallback valueChangedCallback,
    QvCommon::TargetErasedCallback eraseTargetCallback)
    : MaterialPropertyDescriptor(std::vector<Reflection::Value>{target}, std::vector<Reflection::Value>{accessor},
                                 std::move(label), type, propertyInfo, limits, texDims,
                                 std::move(valueChangedCallback), std::move(eraseTargetCallback)) {}

}  // namespace Arbelt::DaRevadi
