#pragma once
// How a command buffer names a target or a blit source: a built-in target, a temporary by property id (from
// GetTemporaryRT), or a texture held by Ref (a destroyed one resolves to nothing).

#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/graphics/BuiltinRenderTextureType.h"
#include "platform/graphics/Texture.h"

namespace VornEngine {

struct RenderTargetIdentifier {
  // ---- Construction ----
  RenderTargetIdentifier(BuiltinRenderTextureType type) : builtin(type) {}
  RenderTargetIdentifier(int temporaryId) : nameID(temporaryId) {}
  RenderTargetIdentifier(std::string_view temporaryName);
  RenderTargetIdentifier(Texture* texture) : texture(texture) {}

  bool operator==(const RenderTargetIdentifier& other) const = default;

  BuiltinRenderTextureType builtin = BuiltinRenderTextureType::None;
  int nameID = -1;  // a temporary's property id, -1 when none
  Ref<Texture> texture;
};

}  // namespace VornEngine
