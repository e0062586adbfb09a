/*
 * Builds the shader description list from the shaders the engine declares and offers it as a
 * loadable resource. The registered lambda does the work when the resource is made, walking the
 * declared names and describing each shader it finds.
 */
#include "project_store/RuntimeShaderProfilesAsset.h"

#include <string>

#include "platform/engine/Resources.h"
#include "platform/graphics/Shader.h"

namespace Arbelt::QvSL {
namespace {

RuntimeShaderInfo Describe(const VornEngine::Shader& shader) {
  // The property lists run in parallel: index i in each belongs to the same property, so every
  // pass of the loop must push to all of them.
  RuntimeShaderInfo info;
  info.Name = shader.Name();
  for (const VornEngine::ShaderProperty& property : shader.Properties()) {
    info.PropertyDescriptions.push_back(property.description);
    info.PropertyNames.push_back(property.name);
    // The engine numbers the kinds as the stored files do.
    info.PropertyTypes.push_back(static_cast<QvShaderPropertyType>(property.type));
    info.PropertyRangeLimits.emplace_back(property.rangeDefault, property.rangeMin, property.rangeMax);
    info.PropertyTexDims.push_back(static_cast<VornEngine::TextureDimension>(property.textureDimension));
    info.IsHidden.push_back(property.hidden);
  }
  info.PropertyCount = static_cast<int>(info.PropertyNames.size());
  return info;
}

}  // namespace

void RuntimeShaderProfilesAsset::RegisterBuiltinProfiles() {
  VornEngine::Resources::Register<RuntimeShaderProfilesAsset>(kResourcePath, [] {
    auto* asset = VornEngine::DataAsset::Create<RuntimeShaderProfilesAsset>();
    asset->SetName("ShaderProfiles");
    for (const std::string& name : VornEngine::Shader::DeclaredNames()) {
      // A declared name without a shader is passed over and leaves no gap in the list.
      if (const VornEngine::Shader* shader = VornEngine::Shader::Find(name)) asset->ShaderInfo.push_back(Describe(*shader));
    }
    return asset;
  });
}

}  // namespace Arbelt::QvSL
