#pragma once
// The running engine's global shader values. Held by the engine like any data asset, so a new engine starts with
// none; reached through Shader::SetGlobal* and read by the value resolution of a draw.

#include "platform/engine/DataAsset.h"
#include "platform/graphics/MaterialPropertyBlock.h"

namespace VornEngine {

class ShaderGlobals : public DataAsset {
 public:
  // For the type table only; use Values().
  ShaderGlobals() = default;

  // The running engine's globals, made on first use.
  static MaterialPropertyBlock& Values();

 private:
  MaterialPropertyBlock m_values;
};

}  // namespace VornEngine
