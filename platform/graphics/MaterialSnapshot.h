#pragma once
// A material as one draw sees it, with the draw's property block applied, and the value resolution every back
// end uses. A value resolves from, in order: the property block; the material (a set value, or the declared
// default of its shader); the global value; zero. So globals reach only the properties a shader does not declare.

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector4.h"

namespace VornEngine {

class Material;
class MaterialPropertyBlock;
class Shader;
class Texture;
struct RenderStateValue;

// ---- Resolution for one draw (block may be null) ----
float ResolveFloat(const Material& material, const MaterialPropertyBlock* block, int id);
Vector4 ResolveVector(const Material& material, const MaterialPropertyBlock* block, int id);
// Null for a declared texture left unset: the back end binds the property's default texture ("white", …).
Texture* ResolveTexture(const Material& material, const MaterialPropertyBlock* block, int id);
// A render-state number: fixed, or its property's float truncated toward zero. Drawing is the shader whose pass it
// is when that is not the material's own (a replacement): a property the material's values leave unresolved takes
// the drawing shader's default.
int ResolveRenderState(const RenderStateValue& value, const Material& material, const MaterialPropertyBlock* block,
                       const Shader* drawing = nullptr);

struct MaterialSnapshot {
  // Every value that resolves for the draw: the shader's declared properties (textures with their "_ST"
  // vectors), everything the block, the material or the globals hold. Keyed by property name.
  static MaterialSnapshot Take(const Material& material, const MaterialPropertyBlock* block);

  MaterialSnapshot();
  // Out of line so that copying a snapshot needs no complete Texture.
  MaterialSnapshot(const MaterialSnapshot& other);
  MaterialSnapshot& operator=(const MaterialSnapshot& other);
  MaterialSnapshot(MaterialSnapshot&& other) noexcept;
  MaterialSnapshot& operator=(MaterialSnapshot&& other) noexcept;
  ~MaterialSnapshot();

  Ref<const Material> material;
  std::string shaderName;  // "" without a shader
  std::map<std::string, float> floats;
  std::map<std::string, Vector4> vectors;  // colours included
  std::map<std::string, Ref<Texture>> textures;
  std::vector<std::string> keywords;  // ordinal order
  int renderQueue = 2000;             // the queue it draws in
};

}  // namespace VornEngine
