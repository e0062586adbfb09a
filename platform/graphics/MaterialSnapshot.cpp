/*
 * Works out which value each shader property takes in one draw and gathers the results into a
 * snapshot. The Resolve template holds the order of precedence; the float, vector and texture
 * functions hand it a finder for one store of values and a function that reads a shader's declared
 * default. ResolveRenderState takes the float path and makes an int of the result. Take collects
 * the ids and resolves them through the same functions, so a snapshot agrees with a single lookup.
 */
#include "platform/graphics/MaterialSnapshot.h"

#include <algorithm>
#include <vector>

#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/RenderStateValue.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/ShaderGlobals.h"
#include "platform/graphics/Texture.h"

namespace VornEngine {
namespace {

// The one resolution order, shared by floats, vectors and textures: block, material's own value, the shader's
// declaration (its default, which hides any global), the drawing shader's declaration when one is given, global,
// zero.
template <class T, class FindIn, class Default>
T Resolve(const Material& material, const MaterialPropertyBlock* block, int id, FindIn find, Default declared,
          const Shader* drawing = nullptr) {
  // The test is whether the block holds an entry, not what the entry is: a block value of 0 or a
  // null texture still beats the material's value.
  if (block) {
    if (std::optional<T> value = find(*block, id)) return *value;
  }
  if (std::optional<T> value = find(material.SetValues(), id)) return *value;
  // A declared property ends the search here even without a usable default. With a declared
  // default of 0.5 and a global of 2 under the same id, the result is 0.5.
  if (const Shader* shader = material.Shader(); shader && shader->Declares(id)) return declared(*shader, id);
  // Reached when the material has no shader or its shader does not declare the id, so the
  // material's own declaration goes before the drawing shader's.
  if (drawing && drawing->Declares(id)) return declared(*drawing, id);
  if (std::optional<T> value = find(ShaderGlobals::Values(), id)) return *value;
  return T{};
}

std::optional<float> FindFloat(const MaterialPropertyBlock& values, int id) { return values.FindFloat(id); }
std::optional<Vector4> FindVector(const MaterialPropertyBlock& values, int id) { return values.FindVector(id); }
std::optional<Texture*> FindTexture(const MaterialPropertyBlock& values, int id) {
  // The optional wraps the pointer, so a texture set to null counts as found and stops the search
  // instead of falling through to a global.
  return values.HasTexture(id) ? std::optional<Texture*>(values.GetTexture(id)) : std::nullopt;
}

void AddIds(std::vector<int>& floats, std::vector<int>& vectors, std::vector<int>& textures,
            const MaterialPropertyBlock& values) {
  for (const auto& entry : values.Floats()) floats.push_back(entry.first);
  for (const auto& entry : values.Vectors()) vectors.push_back(entry.first);
  for (const auto& entry : values.Textures()) textures.push_back(entry.first);
}

void SortUnique(std::vector<int>& ids) {
  // std::unique drops only neighbouring repeats, so the sort has to come first. An id held by the
  // shader, the block and the globals is listed three times until here.
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

float ResolveFloatDrawn(const Material& material, const MaterialPropertyBlock* block, int id, const Shader* drawing) {
  return Resolve<float>(
      material, block, id, FindFloat,
      [](const Shader& shader, int declared) { return shader.DefaultFloat(declared).value_or(0.0f); }, drawing);
}

}  // namespace

// ---- Resolution ----

float ResolveFloat(const Material& material, const MaterialPropertyBlock* block, int id) {
  return ResolveFloatDrawn(material, block, id, nullptr);
}

Vector4 ResolveVector(const Material& material, const MaterialPropertyBlock* block, int id) {
  return Resolve<Vector4>(material, block, id, FindVector, [](const Shader& shader, int declared) {
    return shader.DefaultVector(declared).value_or(Vector4::zero);
  });
}

Texture* ResolveTexture(const Material& material, const MaterialPropertyBlock* block, int id) {
  return Resolve<Texture*>(material, block, id, FindTexture, [](const Shader&, int) -> Texture* { return nullptr; });
}

int ResolveRenderState(const RenderStateValue& value, const Material& material, const MaterialPropertyBlock* block,
                       const Shader* drawing) {
  // An empty property name marks a fixed number, for which neither the material nor the block is
  // looked at.
  float number = value.property.empty()
                     ? value.value
                     : ResolveFloatDrawn(material, block, Shader::PropertyToID(value.property), drawing);
  // The negated form is what catches NaN, since every comparison with NaN is false. Numbers that
  // pass fit an int, so the cast below is defined: 2.9 gives 2 and -2.9 gives -2.
  if (!(number > -1e9f && number < 1e9f)) return 0;  // NaN or absurd: the zero state, never undefined behaviour
  return static_cast<int>(number);
}

// ---- Snapshot ----

MaterialSnapshot::MaterialSnapshot() = default;
MaterialSnapshot::MaterialSnapshot(const MaterialSnapshot& other) = default;
MaterialSnapshot& MaterialSnapshot::operator=(const MaterialSnapshot& other) = default;
MaterialSnapshot::MaterialSnapshot(MaterialSnapshot&& other) noexcept = default;
MaterialSnapshot& MaterialSnapshot::operator=(MaterialSnapshot&& other) noexcept = default;
MaterialSnapshot::~MaterialSnapshot() = default;

MaterialSnapshot MaterialSnapshot::Take(const Material& material, const MaterialPropertyBlock* block) {
  // Taken for every draw of every frame, so the shader's ids come from its declaration rather than from its
  // property names.
  std::vector<int> floatIds, vectorIds, textureIds;
  if (const Shader* shader = material.Shader()) {
    floatIds = shader->DeclaredFloatIds();
    vectorIds = shader->DeclaredVectorIds();
    textureIds = shader->DeclaredTextureIds();
  }
  if (block) AddIds(floatIds, vectorIds, textureIds, *block);
  AddIds(floatIds, vectorIds, textureIds, material.SetValues());
  AddIds(floatIds, vectorIds, textureIds, ShaderGlobals::Values());
  SortUnique(floatIds);
  SortUnique(vectorIds);
  SortUnique(textureIds);

  MaterialSnapshot snapshot;
  snapshot.material = &material;
  snapshot.shaderName = material.Shader() ? material.Shader()->Name() : std::string();
  // Emplace would keep the first entry for a repeated key; the id lists are free of repeats by now
  // and an id stands for one name, so no value is lost.
  for (int id : floatIds) snapshot.floats.emplace(Shader::IDToName(id), ResolveFloat(material, block, id));
  for (int id : vectorIds) snapshot.vectors.emplace(Shader::IDToName(id), ResolveVector(material, block, id));
  for (int id : textureIds) snapshot.textures.emplace(Shader::IDToName(id), ResolveTexture(material, block, id));
  snapshot.keywords = material.ShaderKeywords();
  snapshot.renderQueue = material.EffectiveRenderQueue();
  return snapshot;
}

}  // namespace VornEngine
