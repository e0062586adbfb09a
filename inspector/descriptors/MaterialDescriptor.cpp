/*
 * Turns a shader's property list into editable material rows. The first material's shader decides
 * which rows exist; each visible property is matched by kind to a member of
 * MaterialPropertyAccessor. A row then carries all the materials as targets and one accessor per
 * material, in the same order, so one edit can address the whole selection.
 */
#include "inspector/descriptors/MaterialDescriptor.h"

#include <memory>

#include "core/IOC.h"
#include "inspector/descriptors/MaterialEditor.h"
#include "inspector/descriptors/MaterialPropertyAccessor.h"
#include "platform/reflection/Registry.h"
#include "project_store/base/IRuntimeShaderUtil.h"
#include "project_store/base/RuntimeShaderInfo.h"

namespace Arbelt::DaRevadi {

using QvSL::QvShaderPropertyType;
using VornEngine::TextureDimension;

std::vector<MaterialPropertyDescriptor> MaterialDescriptor::GetProperties(MaterialEditor* editor,
                                                                          const Reflection::Value&) {
  return editor ? GetProperties(editor->MaterialList()) : std::vector<MaterialPropertyDescriptor>{};
}

std::vector<MaterialPropertyDescriptor> MaterialDescriptor::GetProperties(
    const std::vector<VornEngine::Material*>& materials) {
  std::vector<MaterialPropertyDescriptor> rows;
  const auto* util = QvCommon::IOC::Resolve<QvSL::IRuntimeShaderUtil>();
  // Only the first material must be present. Later null entries are kept and get a target and an
  // accessor like the others.
  if (!util || materials.empty() || !materials.front()) return rows;
  const QvSL::RuntimeShaderInfo* info = util->GetShaderInfo(materials.front()->Shader());
  if (!info) return rows;
  // The property arrays run in parallel, so index i must mean the same property in each and
  // PropertyCount must not exceed their lengths.
  for (std::size_t i = 0; i < static_cast<std::size_t>(info->PropertyCount); ++i) {
    if (info->IsHidden[i]) continue;
    const Reflection::MemberInfo* member = GetPropertyInfo(info->PropertyTypes[i], info->PropertyTexDims[i]);
    // A kind or texture dimension that has no accessor member gives no row, rather than a row that
    // cannot edit.
    if (!member) continue;
    rows.push_back(CreatePropertyDescriptor(materials, member, info->PropertyDescriptions[i], info->PropertyNames[i],
                                            info->PropertyTypes[i], info->PropertyTexDims[i],
                                            info->PropertyRangeLimits[i]));
  }
  return rows;
}

const Reflection::MemberInfo* MaterialDescriptor::GetPropertyInfo(QvShaderPropertyType type,
                                                                  TextureDimension dimension) {
  switch (type) {
    case QvShaderPropertyType::Color: return AccessorMember("Color");
    case QvShaderPropertyType::Vector: return AccessorMember("Vector");
    case QvShaderPropertyType::Float:
    // A range is edited as a plain float here; the row still keeps the type Range and its limits,
    // by which MaterialEditor picks the range editor.
    case QvShaderPropertyType::Range: return AccessorMember("Float");
    case QvShaderPropertyType::TexEnv:
      // The dimension matters for textures only; for a Color or Float property it is ignored.
      switch (dimension) {
        case TextureDimension::Any: return AccessorMember("Texture");
        case TextureDimension::Tex2D: return AccessorMember("Texture2D");
        case TextureDimension::Tex3D: return AccessorMember("Texture3D");
        case TextureDimension::Cube: return AccessorMember("Cubemap");
        case TextureDimension::Tex2DArray: return AccessorMember("Texture2DArray");
        default: return nullptr;
      }
    default: return nullptr;
  }
}

std::vector<Reflection::Value> MaterialDescriptor::CreateAccessors(const std::vector<VornEngine::Material*>& materials,
                                                                   const std::string& propertyName) {
  std::vector<Reflection::Value> accessors;
  // Null materials get an accessor too, so accessor i always belongs to target i.
  accessors.reserve(materials.size());
  for (VornEngine::Material* material : materials)
    accessors.emplace_back(std::make_shared<MaterialPropertyAccessor>(material, propertyName));
  return accessors;
}

MaterialPropertyDescriptor MaterialDescriptor::CreatePropertyDescriptor(
    const std::vector<VornEngine::Material*>& materials, const Reflection::MemberInfo* propertyInfo,
    const std::string& label, const std::string& propertyName, QvShaderPropertyType type,
    TextureDimension dimension, QvSL::RangeLimits limits) {
  std::vector<Reflection::Value> targets(materials.begin(), materials.end());
  return MaterialPropertyDescriptor(std::move(targets), CreateAccessors(materials, propertyName), label, type,
                                    propertyInfo, limits, dimension, {}, EraseTargetCallback());
}

MaterialPropertyDescriptor MaterialDescriptor::CreatePropertyDescriptor(
    const std::vector<VornEngine::Material*>& materials, const Reflection::MemberInfo* propertyInfo,
    const std::string& label, const std::string& propertyName, QvShaderPropertyType type) {
  // The dimension is unused for kinds other than textures. Zero limits do not suit a Range
  // property: MaterialEditor would give its editor Min 0 and Max 0.
  return CreatePropertyDescriptor(materials, propertyInfo, label, propertyName, type, TextureDimension::Tex2D,
                                  QvSL::RangeLimits(0, 0, 0));
}

const QvCommon::TargetErasedCallback& MaterialDescriptor::EraseTargetCallback() {
  // The callback captures nothing and lives in a static, so the returned reference stays valid and
  // all rows can share it. The cast gives null for an object of another kind, which detaches the
  // accessor from its old material.
  static const QvCommon::TargetErasedCallback callback = [](const Reflection::Value& accessor,
                                                            VornEngine::Object* target) {
    if (auto* propertyAccessor = accessor.ReferenceAs<MaterialPropertyAccessor>())
      propertyAccessor->SetMaterial(dynamic_cast<VornEngine::Material*>(target));
  };
  return callback;
}

const Reflection::MemberInfo* MaterialDescriptor::AccessorMember(std::string_view name) {
  // Lookup is by text, so the names used in GetPropertyInfo must match the registered property
  // names exactly.
  return Reflection::TypeOf<MaterialPropertyAccessor>().GetProperty(name);
}

}  // namespace Arbelt::DaRevadi
