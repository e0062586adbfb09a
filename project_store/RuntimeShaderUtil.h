#pragma once
// The store's shader descriptions by shader name, built once from a profile list; the first description of a name
// wins.

#include <string>
#include <unordered_map>

#include "project_store/base/IRuntimeShaderUtil.h"
#include "project_store/base/RuntimeShaderInfo.h"

namespace Arbelt::QvSL {

class RuntimeShaderProfilesAsset;

class RuntimeShaderUtil : public IRuntimeShaderUtil {
 public:
  // From the resource "Lists/ShaderProfiles", with a warning when there is none (then every answer is null).
  RuntimeShaderUtil();
  // From the list handed in (none gives an empty map), silently.
  explicit RuntimeShaderUtil(const RuntimeShaderProfilesAsset* asset);

  const RuntimeShaderInfo* GetShaderInfo(const VornEngine::Shader* shader) const override;

  // Makes the one the project store's services resolve as IRuntimeShaderUtil, on its first use (it needs the
  // running engine's resources), unless another is registered.
  static void Register();

 private:
  void Build(const RuntimeShaderProfilesAsset* asset, bool warn);

  std::unordered_map<std::string, RuntimeShaderInfo> m_nameToShaderInfo;
};

}  // namespace Arbelt::QvSL
