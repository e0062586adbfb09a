/*
 * Builds the Standard shader's material rows and the converters behind some of them.
 * CreateConverter makes the converters, and GetProperties later receives them back as a value and
 * mixes two kinds of row source: converters, and accessors that address one shader property by
 * name. Optional rows depend on a value that all edited materials share, found with GetValue. Rows
 * whose edit can change that choice carry a callback that builds the editor again.
 */
#include "inspector/descriptors/StandardMaterialDescriptor.h"

#include <memory>

#include "inspector/ComponentDescriptorUtils.h"
#include "inspector/descriptors/MaterialDescriptor.h"
#include "inspector/descriptors/MaterialEditor.h"
#include "inspector/descriptors/MaterialPropertyAccessor.h"
#include "platform/reflection/Array.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

using QvCommon::StandardMaterialUtils;
using QvSL::QvShaderPropertyType;
using QvSL::RangeLimits;
using VornEngine::TextureDimension;

namespace {

// The names passed here must match the properties registered for the converter type, since the
// lookup is by string.
const Reflection::MemberInfo* ConverterMember(std::string_view name) {
  return Reflection::TypeOf<StandardMaterialValueConverter>().GetProperty(name);
}

// The pointers do not own their converters, so the slots must outlive the returned list. An empty
// slot keeps its place, and GetValue takes a null entry as no common value.
std::vector<StandardMaterialValueConverter*> Converters(const std::vector<Reflection::Value>& slots) {
  std::vector<StandardMaterialValueConverter*> converters;
  converters.reserve(slots.size());
  for (const Reflection::Value& slot : slots) converters.push_back(slot.ReferenceAs<StandardMaterialValueConverter>());
  return converters;
}

}  // namespace

// A null editor gives an empty array, the same as an editor without materials.
Reflection::Value StandardMaterialDescriptor::CreateConverter(MaterialEditor* editor) {
  const std::vector<VornEngine::Material*> materials = editor ? editor->MaterialList() : std::vector<VornEngine::Material*>{};
  Reflection::Array<Reflection::Value> converters(materials.size());
  for (std::size_t i = 0; i < materials.size(); ++i) {
    // Skipping leaves slot i empty and does not shift later converters, so slot i still belongs to
    // material i.
    if (!materials[i]) continue;
    auto converter = std::make_shared<StandardMaterialValueConverter>();
    converter->SetMaterial(materials[i]);
    // The slot shares ownership, which keeps the converter alive after this loop's pointer is
    // gone.
    converters[i] = Reflection::Value(converter);
  }
  return Reflection::Value(std::move(converters));
}

std::vector<MaterialPropertyDescriptor> StandardMaterialDescriptor::GetProperties(MaterialEditor* editor,
                                                                                  const Reflection::Value& converter) {
  std::vector<MaterialPropertyDescriptor> rows;
  if (!editor) return rows;
  const std::vector<VornEngine::Material*> materials = editor->MaterialList();
  // Wraps the same material list that the converters were made from, in the same order.
  const std::vector<Reflection::Value> targets(materials.begin(), materials.end());
  const std::vector<Reflection::Value> converterSlots = ComponentDescriptorUtils::ConverterTargets(converter);
  // Points into converterSlots, which stays alive for the rest of this method.
  const std::vector<StandardMaterialValueConverter*> converters = Converters(converterSlots);
  const QvCommon::ILocalization* localization = ComponentDescriptorUtils::Localization();
  // Captures the raw editor pointer and runs after this method has returned, so the editor must
  // outlive the rows that hold it.
  const PropertyEditorCallback rebuild = [editor] { editor->BuildEditor(); };

  // Gives each row the same targets and erase callback, so the calls below state only what
  // differs. The accessors are either the converter slots or per-property accessors, and the
  // member must belong to the matching type.
  auto add = [&](std::string_view key, std::string_view label, std::vector<Reflection::Value> accessors,
                 QvShaderPropertyType type, const Reflection::MemberInfo* member, RangeLimits limits = {},
                 TextureDimension dimension = TextureDimension::None, PropertyEditorCallback changed = {}) {
    rows.emplace_back(targets, std::move(accessors), ComponentDescriptorUtils::Label(localization, key, label), type,
                      member, limits, dimension, std::move(changed), &EraseAccessorTarget);
  };
  auto accessors = [&](const char* name) { return CreateAccessors(editor, name); };
  auto accessor = MaterialDescriptor::AccessorMember;
  // Mixed, empty or absent converters count as having no map. With two materials of which one has
  // a normal map, the getter gives true and false, GetValue returns nothing and the result is
  // false.
  auto hasMap = [&](VornEngine::Texture* (StandardMaterialValueConverter::*map)() const) {
    const std::optional<bool> all = GetValue<bool, StandardMaterialValueConverter>(
        converters, [map](const StandardMaterialValueConverter& c) { return (c.*map)() != nullptr; });
    return all.value_or(false);
  };
  const auto T = QvShaderPropertyType::TexEnv;
  const auto D2 = TextureDimension::Tex2D;

  // Needs the rebuild because the Alpha Cutoff row below depends on the mode.
  add("StandardMaterial_RenderingMode", "Rendering Mode", converterSlots, QvShaderPropertyType::Float,
      ConverterMember("Mode"), {}, TextureDimension::None, rebuild);
  add("StandardMaterial_Albedo", "Albedo", accessors(MainTex), T, accessor("Texture"), {}, D2);
  add("StandardMaterial_AlbedoColor", "Albedo Color", accessors(Color), QvShaderPropertyType::Color,
      accessor("Color"));
  const std::optional<BlendMode> mode =
      GetValue<BlendMode, VornEngine::Material>(materials, [](const VornEngine::Material& m) { return GetBlendMode(m); });
  // An empty optional never equals a mode, so materials with differing modes get no cutoff row.
  if (mode == BlendMode::Cutout) {
    add("StandardMaterial_AlphaCutoff", "Alpha Cutoff", converterSlots, QvShaderPropertyType::Range,
        ConverterMember("Cutoff"), RangeLimits(0.5f, 0, 1));
  }
  // Setting or clearing this map switches between the slider and scale rows below, hence the
  // rebuild.
  add("StandardMaterial_Metallic", "Metallic", converterSlots, T, ConverterMember("MetallicGlossMap"), {}, D2, rebuild);
  const std::optional<bool> glossMap = GetValue<bool, VornEngine::Material>(
      materials, [](const VornEngine::Material& m) { return IsMetallicGlossMapSet(m); });
  // Shared by the two cases that scale smoothness from a texture: a metallic map on all materials,
  // or the albedo alpha channel.
  auto glossMapScale = [&] {
    add("StandardMaterial_Smoothness", "Smoothness", accessors(GlossMapScale), QvShaderPropertyType::Range,
        accessor("Float"), RangeLimits(1, 0, 1));
  };
  // There are three outcomes: all materials have the map, none has it, or they differ. For one
  // material with the map and one without, glossMap is empty, both comparisons fail and neither
  // the Metallic slider nor a Smoothness row is added.
  if (glossMap == true) {
    glossMapScale();
  } else if (glossMap == false) {
    add("StandardMaterial_Metallic", "Metallic", accessors(Metallic), QvShaderPropertyType::Range, accessor("Float"),
        RangeLimits(0, 0, 1));
    using Channel = StandardMaterialUtils::SmoothnessMapChannel;
    const std::optional<Channel> channel = GetValue<Channel, VornEngine::Material>(
        materials, [](const VornEngine::Material& m) { return StandardMaterialUtils::GetSmoothnessMapChannel(m); });
    // Without a metallic map the channel decides which property Smoothness edits: GlossMapScale
    // for the albedo alpha, Glossiness for the metallic alpha. Materials with different channels
    // get no Smoothness row.
    if (channel == Channel::AlbedoAlpha) {
      glossMapScale();
    } else if (channel == Channel::SpecularMetallicAlpha) {
      add("StandardMaterial_Smoothness", "Smoothness", accessors(Glossiness), QvShaderPropertyType::Range,
          accessor("Float"), RangeLimits(0.5f, 0, 1));
    }
  }
  add("StandardMaterial_NormalMap", "Normal Map", converterSlots, T, ConverterMember("BumpMap"), {}, D2, rebuild);
  // The scale row follows the map, so the map's own row rebuilds the editor on change; height and
  // occlusion below work the same way.
  if (hasMap(&StandardMaterialValueConverter::BumpMap)) {
    add("StandardMaterial_NormalMapScale", "Normal Map Scale", accessors(BumpScale), QvShaderPropertyType::Float,
        accessor("Float"));
  }
  add("StandardMaterial_HeightMap", "Height Map", converterSlots, T, ConverterMember("ParallaxMap"), {}, D2, rebuild);
  if (hasMap(&StandardMaterialValueConverter::ParallaxMap)) {
    add("StandardMaterial_HeightMapScale", "Height Map Scale", accessors(Parallax), QvShaderPropertyType::Range,
        accessor("Float"), RangeLimits(0.02f, 0.005f, 0.08f));
  }
  add("StandardMaterial_OcclusionMap", "Occlusion Map", converterSlots, T, ConverterMember("OcclusionMap"), {}, D2,
      rebuild);
  if (hasMap(&StandardMaterialValueConverter::OcclusionMap)) {
    add("StandardMaterial_OcclusionStrength", "Occlusion Strength", accessors(OcclusionStrength),
        QvShaderPropertyType::Range, accessor("Float"), RangeLimits(1, 0, 1));
  }
  // No later row depends on the emission or detail maps, so these rows carry no rebuild callback.
  add("StandardMaterial_EmissionMap", "Emission Map", converterSlots, T, ConverterMember("EmissionMap"), {}, D2);
  add("StandardMaterial_EmissionMap", "Emission Color", converterSlots, QvShaderPropertyType::Color,
      ConverterMember("EmissionColor"));
  add("StandardMaterial_DetailMask", "Detail Mask", converterSlots, T, ConverterMember("DetailMask"), {}, D2);
  add("StandardMaterial_DetailAlbedoMap", "Detail Albedo Map", converterSlots, T, ConverterMember("DetailAlbedoMap"),
      {}, D2);
  add("StandardMaterial_DetailNormalMap", "Detail Normal Map", converterSlots, T, ConverterMember("DetailNormalMap"),
      {}, D2);
  add("StandardMaterial_DetailScale", "Detail Scale", accessors(DetailNormalMapScale), QvShaderPropertyType::Float,
      accessor("Float"));
  add("StandardMaterial_Tiling", "Tiling", converterSlots, QvShaderPropertyType::Vector, ConverterMember("Tiling"));
  add("StandardMaterial_Offset", "Offset", converterSlots, QvShaderPropertyType::Vector, ConverterMember("Offset"));
  return rows;
}

StandardMaterialDescriptor::BlendMode StandardMaterialDescriptor::GetBlendMode(const VornEngine::Material& material) {
  return StandardMaterialUtils::GetBlendMode(material);
}

// Reads the texture from the material itself, so the answer does not need a converter.
bool StandardMaterialDescriptor::IsMetallicGlossMapSet(const VornEngine::Material& material) {
  return material.GetTexture(MetallicGlossMap) != nullptr;
}

// A null editor is treated as one with no materials.
std::vector<Reflection::Value> StandardMaterialDescriptor::CreateAccessors(MaterialEditor* editor,
                                                                           const std::string& propertyName) {
  return MaterialDescriptor::CreateAccessors(editor ? editor->MaterialList() : std::vector<VornEngine::Material*>{},
                                             propertyName);
}

// The cast gives null for a null target as well as for an object of another type, and that null is
// passed on.
void StandardMaterialDescriptor::EraseAccessorTarget(const Reflection::Value& accessor, VornEngine::Object* target) {
  auto* material = dynamic_cast<VornEngine::Material*>(target);
  // A row's accessor can be of either kind, so both are tried; a value that is neither, such as
  // the empty slot of an absent material, is left alone.
  if (auto* converter = accessor.ReferenceAs<StandardMaterialValueConverter>()) {
    converter->SetMaterial(material);
  } else if (auto* propertyAccessor = accessor.ReferenceAs<MaterialPropertyAccessor>()) {
    propertyAccessor->SetMaterial(material);
  }
}

}  // namespace Arbelt::DaRevadi
