/*
 * Turns shader definitions into lookup tables and hands out shader objects that share them.
 * Register checks a definition, gives its properties ids, sorts those ids by kind and leaves
 * Resources a factory; Find goes through Resources to get the object. The name lists and the id
 * table are process-wide, and only the id table is locked. Queries on a shader read its
 * declaration, while the global setters and getters go to ShaderGlobals.
 */
#include "platform/graphics/Shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <set>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/ShaderGlobals.h"

namespace VornEngine {
namespace {

// Declared shaders by name. Resources serves the objects; this map tells a shader name from any other resource.
std::set<std::string, std::less<>>& Declarations() {
  static std::set<std::string, std::less<>> names;
  return names;
}

// The same names in the order they were first declared.
std::vector<std::string>& DeclarationOrder() {
  static std::vector<std::string> names;
  return names;
}

// Both directions of one mapping, changed only together under the mutex. Ids start at 1 and
// entries are never removed: the third name gets id 3 and sits at names[2], and 0 is never a valid
// id.
struct PropertyIds {
  std::mutex mutex;
  std::unordered_map<std::string, int> byName;
  std::deque<std::string> names;  // id - 1 -> name
};

PropertyIds& Ids() {
  static PropertyIds ids;
  return ids;
}

}  // namespace

// ---- SubShader ----

std::string Shader::SubShader::GetTag(std::string_view tag) const {
  for (const auto& [name, value] : tags) {
    if (name == tag) return value;
  }
  return {};
}

// ---- Registry ----

void Shader::Register(Definition definition) {
  if (definition.name.empty()) throw ArgumentException("A shader needs a name.", "definition");
  // Only the first sub-shader must hold a pass, as it is the one PassCount and Pass read.
  if (definition.subShaders.empty() || definition.subShaders.front().passes.empty()) {
    throw ArgumentException(fmt::format("The shader \"{0}\" declares no pass.", definition.name), "definition");
  }
  auto declaration = std::make_shared<Declaration>();
  declaration->definition = std::move(definition);
  const std::vector<ShaderProperty>& properties = declaration->definition.properties;
  for (int i = 0; i < static_cast<int>(properties.size()); ++i) {
    const int id = PropertyToID(properties[i].name);
    // emplace keeps the first entry, so a name listed twice resolves to its first index, as in
    // FindPropertyIndex.
    declaration->propertyById.emplace(id, i);
    switch (properties[i].type) {
      case ShaderPropertyType::Float:
      case ShaderPropertyType::Range: declaration->floatIds.push_back(id); break;
      case ShaderPropertyType::Color:
      case ShaderPropertyType::Vector: declaration->vectorIds.push_back(id); break;
      case ShaderPropertyType::TexEnv: {
        // A texture brings a second id for its scale and offset. If "_MainTex" has id 7 and
        // "_MainTex_ST" id 8, then 7 joins the textures, 8 joins the vectors, and textureStById
        // leads from 8 back to the texture's index.
        const int scaleAndOffset = PropertyToID(properties[i].name + "_ST");
        declaration->textureStById.emplace(scaleAndOffset, i);
        declaration->textureIds.push_back(id);
        declaration->vectorIds.push_back(scaleAndOffset);
        break;
      }
      // These kinds join no id list, yet FindProperty and Declares still know them through
      // propertyById.
      case ShaderPropertyType::Unknown:
      case ShaderPropertyType::Procedural: break;
    }
  }
  // Ids follow the order in which names were first asked for anywhere, so a table's ids need not
  // ascend. Sorting also puts duplicates side by side, which std::unique needs: 5, 3, 5 becomes 3,
  // 5.
  for (std::vector<int>* ids : {&declaration->floatIds, &declaration->vectorIds, &declaration->textureIds}) {
    std::sort(ids->begin(), ids->end());
    ids->erase(std::unique(ids->begin(), ids->end()), ids->end());
  }
  std::shared_ptr<const Declaration> shared = declaration;
  std::string name = shared->definition.name;
  if (Declarations().insert(name).second) DeclarationOrder().push_back(name);
  // The factory holds the shared pointer, so the declaration outlives this call. A shader object
  // already made keeps the declaration it was given when its name is registered again.
  Resources::Register<Shader>(name, [shared] {
    auto* shader = DataAsset::Create<Shader>();
    shader->SetName(shared->definition.name);
    shader->m_declaration = shared;
    return shader;
  });
}

Shader* Shader::Find(std::string_view name) {
  if (!Declarations().contains(name)) return nullptr;
  return Resources::Load<Shader>(name);
}

std::vector<std::string> Shader::DeclaredNames() { return DeclarationOrder(); }

// A shader without a declaration reads as an empty one, with no passes or properties. The fallback
// is static because callers hand out references into it.
const Shader::Declaration& Shader::Declared() const {
  static const Declaration empty;
  return m_declaration ? *m_declaration : empty;
}

// ---- Declaration ----

std::string Shader::GetTag(std::string_view tag) const {
  const std::vector<SubShader>& subShaders = SubShaders();
  return subShaders.empty() ? std::string() : subShaders.front().GetTag(tag);
}

int Shader::PassCount() const {
  const std::vector<SubShader>& subShaders = SubShaders();
  return subShaders.empty() ? 0 : static_cast<int>(subShaders.front().passes.size());
}

const ShaderPass& Shader::Pass(int index) const {
  if (index < 0 || index >= PassCount()) {
    throw ArgumentOutOfRangeException(
        fmt::format("The shader \"{0}\" has {1} passes; there is no pass {2}.", Name(), PassCount(), index), "index");
  }
  return SubShaders().front().passes[index];
}

// The first match in declaration order wins. A sub-shader lacking the tag reads as an empty
// string, so searching for an empty value finds it.
const Shader::SubShader* Shader::FindSubShader(std::string_view tag, std::string_view value) const {
  for (const SubShader& subShader : SubShaders()) {
    if (subShader.GetTag(tag) == value) return &subShader;
  }
  return nullptr;
}

// ---- Property table ----

int Shader::FindPropertyIndex(std::string_view name) const {
  const std::vector<ShaderProperty>& properties = Properties();
  for (int i = 0; i < static_cast<int>(properties.size()); ++i) {
    if (properties[i].name == name) return i;
  }
  return -1;
}

const ShaderProperty* Shader::FindProperty(int id) const {
  const Declaration& declared = Declared();
  auto it = declared.propertyById.find(id);
  return it == declared.propertyById.end() ? nullptr : &declared.definition.properties[it->second];
}

bool Shader::Declares(int id) const { return FindProperty(id) || Declared().textureStById.contains(id); }

std::optional<float> Shader::DefaultFloat(int id) const {
  const ShaderProperty* property = FindProperty(id);
  if (!property || (property->type != ShaderPropertyType::Float && property->type != ShaderPropertyType::Range)) {
    return std::nullopt;
  }
  return property->rangeDefault;
}

std::optional<Vector4> Shader::DefaultVector(int id) const {
  // Tested before the property table, so a texture's scale 1 and offset 0 win even if the same
  // "_ST" name is also declared as a vector.
  if (Declared().textureStById.contains(id)) return Vector4{1, 1, 0, 0};
  const ShaderProperty* property = FindProperty(id);
  if (!property || (property->type != ShaderPropertyType::Color && property->type != ShaderPropertyType::Vector)) {
    return std::nullopt;
  }
  return property->defaultVector;
}

// ---- Property ids ----

int Shader::PropertyToID(std::string_view name) {
  // One lock covers both lookup and insertion; otherwise two threads asking for the same new name
  // could each add it. The name is stored before the size is read, which makes the first id 1.
  PropertyIds& ids = Ids();
  std::lock_guard lock(ids.mutex);
  std::string key(name);
  if (auto it = ids.byName.find(key); it != ids.byName.end()) return it->second;
  ids.names.push_back(key);
  int id = static_cast<int>(ids.names.size());
  ids.byName.emplace(std::move(key), id);
  return id;
}

std::string Shader::IDToName(int id) {
  PropertyIds& ids = Ids();
  std::lock_guard lock(ids.mutex);
  if (id < 1 || id > static_cast<int>(ids.names.size())) return {};
  // Returned by value, so the caller holds no reference into the table after the lock is released.
  return ids.names[id - 1];
}

// ---- Globals ----

void Shader::SetGlobalFloat(int id, float value) { ShaderGlobals::Values().SetFloat(id, value); }
// Colours land here too: SetGlobalColor converts to a Vector4 first, so a colour and a vector set
// under one id overwrite each other.
void Shader::SetGlobalVector(int id, const Vector4& value) { ShaderGlobals::Values().SetVector(id, value); }
void Shader::SetGlobalTexture(int id, Texture* value) { ShaderGlobals::Values().SetTexture(id, value); }
float Shader::GetGlobalFloat(int id) { return ShaderGlobals::Values().GetFloat(id); }
Vector4 Shader::GetGlobalVector(int id) { return ShaderGlobals::Values().GetVector(id); }
Color Shader::GetGlobalColor(int id) { return ShaderGlobals::Values().GetColor(id); }
Texture* Shader::GetGlobalTexture(int id) { return ShaderGlobals::Values().GetTexture(id); }

}  // namespace VornEngine
