#pragma once
// Finds the description of a shader's properties (the material records save a material through it).

namespace VornEngine {
class Shader;
}

namespace Arbelt::QvSL {

struct RuntimeShaderInfo;

class IRuntimeShaderUtil {
 public:
  virtual ~IRuntimeShaderUtil() = default;
  // Null for no shader and for a shader no description names.
  virtual const RuntimeShaderInfo* GetShaderInfo(const VornEngine::Shader* shader) const = 0;
};

}  // namespace Arbelt::QvSL
