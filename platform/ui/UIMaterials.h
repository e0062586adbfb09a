#pragma once
// The running engine's shared default materials of the toolkit, made on first use from the shaders "UI/Default"
// and "UI/Text" (the engine's default material stands in while a shader is not declared).

namespace VornEngine {
class Material;
}

namespace VornEngine::UI {

class UIMaterials {
 public:
  static constexpr const char* DefaultShaderName = "UI/Default";
  static constexpr const char* TextShaderName = "UI/Text";

  static Material* Default();
  static Material* Text();
};

}  // namespace VornEngine::UI
