/*
 * Answers shader description queries from a map keyed by shader name. Both constructors fill it
 * through Build, and nothing here changes it afterwards. Register hands the service container a
 * function that creates the shared instance on demand.
 */
#include "project_store/RuntimeShaderUtil.h"

#include <memory>

#include "core/IOC.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Shader.h"
#include "project_store/RuntimeShaderProfilesAsset.h"

namespace Arbelt::QvSL {
namespace {

IRuntimeShaderUtil* TheShaderUtil() {
  static std::unique_ptr<RuntimeShaderUtil> util;
  // Constructing the instance loads the profile resource, so this waits for the first request
  // instead of running at registration.
  if (!util) util = std::make_unique<RuntimeShaderUtil>();
  return util.get();
}

}  // namespace

RuntimeShaderUtil::RuntimeShaderUtil() {
  Build(VornEngine::Resources::Load<RuntimeShaderProfilesAsset>(RuntimeShaderProfilesAsset::kResourcePath), true);
}

RuntimeShaderUtil::RuntimeShaderUtil(const RuntimeShaderProfilesAsset* asset) { Build(asset, false); }

void RuntimeShaderUtil::Build(const RuntimeShaderProfilesAsset* asset, bool warn) {
  if (asset == nullptr) {
    if (warn)
      VornEngine::Debug::LogWarning(
          "Unable to find RuntimeShaderProfilesAsset. Click Tools->Qv SaveLoad->Update Libraries");
    return;
  }
  for (const RuntimeShaderInfo& info : asset->ShaderInfo) m_nameToShaderInfo.try_emplace(info.Name, info);
}

const RuntimeShaderInfo* RuntimeShaderUtil::GetShaderInfo(const VornEngine::Shader* shader) const {
  if (shader == nullptr) return nullptr;
  const auto found = m_nameToShaderInfo.find(shader->Name());
  // The pointer leads into the map, so it is valid as long as this object lives. An unknown name
  // gives null.
  return found == m_nameToShaderInfo.end() ? nullptr : &found->second;
}

void RuntimeShaderUtil::Register() {
  // Removing the earlier fallback first lets Register run again without leaving two.
  QvCommon::IOC::UnregisterFallback<IRuntimeShaderUtil>();
  QvCommon::IOC::RegisterFallback<IRuntimeShaderUtil>(&TheShaderUtil);
}

}  // namespace Arbelt::QvSL
