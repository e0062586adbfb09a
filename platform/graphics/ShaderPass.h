#pragma once
// One pass of a shader: the GLSL program that draws it (assets/shaders/<program>.glsl) and its render state.
// Depth write and culling follow the numbering of RenderStateValue.h; a depth write is on when its number is not 0.

#include <string>

#include "platform/graphics/RenderStateValue.h"

namespace VornEngine {

struct ShaderPass {
  std::string name;     // may be empty
  std::string program;  // "standard" is assets/shaders/standard.glsl

  // ---- Render state ----
  RenderStateValue depthCompare = RenderStateValue::Fixed(CompareFunction::LessEqual);
  RenderStateValue depthWrite = RenderStateValue::Fixed(1);
  RenderStateValue srcBlend = RenderStateValue::Fixed(BlendFactor::One);
  RenderStateValue dstBlend = RenderStateValue::Fixed(BlendFactor::Zero);
  RenderStateValue cull = RenderStateValue::Fixed(CullMode::Back);
  RenderStateValue offsetFactor = RenderStateValue::Fixed(0);
  RenderStateValue offsetUnits = RenderStateValue::Fixed(0);

  // ---- Geometry ----
  // Line submeshes become screen strips and point submeshes squares "_Scale" target pixels wide, drawn from a
  // vertex buffer expanded once per mesh version (there are no geometry shaders). Other passes draw lines and
  // points one pixel wide.
  bool billboard = false;
};

}  // namespace VornEngine
