#include "platform/graphics/BuiltinUIShaders.h"

#include <string>
#include <utility>

#include "platform/engine/Color.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/TextureDimension.h"

namespace VornEngine {

namespace {

constexpr int kTransparentQueue = 3000;

// Vertex colour x "_MainTex" x "_Color", alpha blended over what is there without depth writes or culling, and
// clipped to "_ClipRect" (canvas pixels) while "_UseClipRect" is set: a canvas draws its graphics in order.
Shader::Definition UIShader(std::string name, std::string program) {
  ShaderPass pass{.program = std::move(program)};
  pass.depthWrite = RenderStateValue::Fixed(0);
  pass.srcBlend = RenderStateValue::Fixed(BlendFactor::SrcAlpha);
  pass.dstBlend = RenderStateValue::Fixed(BlendFactor::OneMinusSrcAlpha);
  pass.cull = RenderStateValue::Fixed(CullMode::Off);

  ShaderProperty texture{.name = "_MainTex", .description = "Texture"};
  texture.type = ShaderPropertyType::TexEnv;
  texture.textureDimension = static_cast<int>(TextureDimension::Tex2D);
  texture.defaultTexture = "white";
  ShaderProperty tint{.name = "_Color", .description = "Tint"};
  tint.type = ShaderPropertyType::Color;
  tint.defaultVector = static_cast<Vector4>(Color::white);
  ShaderProperty clipRect{.name = "_ClipRect", .description = "Clip Rect"};
  clipRect.type = ShaderPropertyType::Vector;
  clipRect.hidden = true;
  ShaderProperty useClipRect{.name = "_UseClipRect", .description = "Use Clip Rect"};
  useClipRect.hidden = true;

  Shader::Definition definition;
  definition.name = std::move(name);
  definition.renderQueue = kTransparentQueue;
  definition.subShaders.push_back({{{"Queue", "Transparent"},
                                    {"IgnoreProjector", "True"},
                                    {"RenderType", "Transparent"},
                                    {"PreviewType", "Plane"},
                                    {"CanUseSpriteAtlas", "True"}},
                                   {pass}});
  definition.properties = {texture, tint, clipRect, useClipRect};
  return definition;
}

}  // namespace

void RegisterBuiltinUIShaders() {
  Shader::Register(UIShader("UI/Default", "ui_default"));
  // Glyph atlases are Alpha8: the texture's one channel is the glyph's coverage.
  Shader::Register(UIShader("UI/Text", "ui_text"));
}

}  // namespace VornEngine
