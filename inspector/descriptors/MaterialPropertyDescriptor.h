#pragma once
// One row of the material editor: the edited materials (or their converters), the objects the row's editor reads
// and writes (one per target), its label, the shader property's kind, the accessor member it edits, a range
// property's limits, a texture property's dimension, and the callbacks.

#include <string>
#include <vector>

#include "core/IRuntimeUndo.h"
#include "inspector/PropertyDescriptor.h"
#include "platform/graphics/TextureDimension.h"
#include "platform/reflection/MemberInfo.h"
#include "platform/reflection/Value.h"
#include "project_store/base/QvShaderPropertyType.h"
#include "project_store/base/RangeLimits.h"

namespace Arbelt::DaRevadi {

struct MaterialPropertyDescriptor {
  MaterialPropertyDescriptor() = default;
  MaterialPropertyDescriptor(std::vector<Reflection::Value> targets, std::vector<Reflection::Value> accessors,
                             std::string label, QvSL::QvShaderPropertyType type,
                             const Reflection::MemberInfo* propertyInfo, QvSL::RangeLimits limits,
                             VornEngine::TextureDimension texDims, PropertyEditorCallback valueChangedCallback,
                             QvCommon::TargetErasedCallback eraseTargetCallback);
  // One target and one accessor, each wrapped in a one-element list.
  MaterialPropertyDescriptor(const Reflection::Value& target, const Reflection::Value& accessor, std::string label,
                             QvSL::QvShaderPropertyType type, const Reflection::MemberInfo* propertyInfo,
                             QvSL::RangeLimits limits, VornEngine::TextureDimension texDims,
                             PropertyEditorCallback valueChangedCallback,
                             QvCommon::TargetErasedCallback eraseTargetCallback);

  std::vector<Reflection::Value> Targets;
  std::vector<Reflection::Value> Accessors;
  std::string Label;
  QvSL::QvShaderPropertyType Type = QvSL::QvShaderPropertyType::Unknown;
  QvCommon::TargetErasedCallback EraseTargetCallback;
  const Reflection::MemberInfo* PropertyInfo = nullptr;
  QvSL::RangeLimits Limits;
  VornEngine::TextureDimension TexDims = VornEngine::TextureDimension::None;
  PropertyEditorCallback ValueChangedCallback;

  // The first target and accessor, or nothing.
  Reflection::Value Target() const { return Targets.empty() ? Reflection::Value() : Targets.front(); }
  Reflection::Value Accessor() const { return Accessors.empty() ? Reflection::Value() : Accessors.front(); }
};

}  // namespace Arbelt::DaRevadi
