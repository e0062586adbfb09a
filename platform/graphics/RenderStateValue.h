#pragma once
// One number of a pass's render state: fixed in the declaration, or read per draw from a named property (property
// block, then material or the shader's default, then global, then zero). The numbers are the engine's own.

#include <string>
#include <type_traits>

namespace VornEngine {

// ---- Numbering ----
enum class CompareFunction {
  Disabled = 0,
  Never = 1,
  Less = 2,
  Equal = 3,
  LessEqual = 4,
  Greater = 5,
  NotEqual = 6,
  GreaterEqual = 7,
  Always = 8,
};

enum class BlendFactor {
  Zero = 0,
  One = 1,
  DstColor = 2,
  SrcColor = 3,
  OneMinusDstColor = 4,
  SrcAlpha = 5,
  OneMinusSrcColor = 6,
  DstAlpha = 7,
  OneMinusDstAlpha = 8,
  SrcAlphaSaturate = 9,
  OneMinusSrcAlpha = 10,
};

enum class CullMode { Off = 0, Front = 1, Back = 2 };

// ---- Value ----
struct RenderStateValue {
  float value = 0;       // the number when no property is named
  std::string property;  // when not empty, the number is read from this property at each draw

  static RenderStateValue Fixed(float number) { return {number, {}}; }
  template <class E>
    requires std::is_enum_v<E>
  static RenderStateValue Fixed(E number) {
    return {static_cast<float>(number), {}};
  }
  static RenderStateValue FromProperty(std::string name) { return {0, std::move(name)}; }
};

}  // namespace VornEngine
