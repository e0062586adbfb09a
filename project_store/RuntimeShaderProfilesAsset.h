#pragma once
// The list of shader descriptions the material records save materials through, loaded as the resource
// "Lists/ShaderProfiles".

#include <vector>

#include "platform/engine/DataAsset.h"
#include "project_store/base/RuntimeShaderInfo.h"

namespace Arbelt::QvSL {

class RuntimeShaderProfilesAsset : public VornEngine::DataAsset {
 public:
  std::vector<RuntimeShaderInfo> ShaderInfo;

  // The resource name the list is loaded under.
  static constexpr const char* kResourcePath = "Lists/ShaderProfiles";
  // Registers that resource as a list describing every declared shader from its declared properties (names,
  // kinds, range limits, texture dimensions), so a material of any built-in shader saves every property.
  static void RegisterBuiltinProfiles();
};

}  // namespace Arbelt::QvSL
