#pragma once
// A shader: the declaration of how a material's values are drawn. Shaders are never made by code: the start-up
// registers every declaration (RegisterBuiltinShaders) and each engine makes the object of a name the first time it
// is asked for, so Shader::Find(name) and Resources::Load<Shader>(name) give the same live object.
//
// Property ids are process-wide and stable, so callers may keep them in statics. Globals belong to the running
// engine and reach only the properties a material's shader does not declare.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/ShaderPass.h"
#include "platform/graphics/ShaderProperty.h"

namespace VornEngine {

class Texture;

class Shader : public DataAsset {
 public:
  // A set of passes chosen by tag: a replacement render picks the sub-shader whose tag has the drawn material's value.
  struct SubShader {
    std::vector<std::pair<std::string, std::string>> tags;
    std::vector<ShaderPass> passes;

    std::string GetTag(std::string_view tag) const;  // "" when it has none
  };

  // Everything a shader declares. The first sub-shader is the one normal draws use.
  struct Definition {
    std::string name;
    int renderQueue = 2000;
    std::vector<SubShader> subShaders;
    std::vector<ShaderProperty> properties;
    // The keywords that change what the program draws; a material keeps any other keyword without effect.
    std::vector<std::string> keywords;
    // Shaded by the scene's lights: its renderers cast and receive directional shadows.
    bool lit = false;
  };

  // For the type table only; shaders come from Register and Find.
  Shader() = default;

  // ---- Registry (process-wide) ----
  // Declares a shader for every engine from now on; a name declared again is replaced. At start-up only.
  // An empty name or a declaration without a sub-shader holding a pass throws ArgumentException.
  static void Register(Definition definition);
  // The running engine's shader of that name, or null when none is declared.
  static Shader* Find(std::string_view name);
  // Every declared name, in the order first declared (declaring a name again keeps its place).
  static std::vector<std::string> DeclaredNames();

  // ---- Declaration ----
  int RenderQueue() const { return Declared().definition.renderQueue; }
  std::string GetTag(std::string_view tag) const;  // of the first sub-shader; "" when none
  int PassCount() const;
  // ArgumentOutOfRangeException outside [0, PassCount()).
  const ShaderPass& Pass(int index) const;
  const std::vector<SubShader>& SubShaders() const { return Declared().definition.subShaders; }
  // The sub-shader whose tag has this value, or null.
  const SubShader* FindSubShader(std::string_view tag, std::string_view value) const;
  const std::vector<std::string>& Keywords() const { return Declared().definition.keywords; }
  bool IsLit() const { return Declared().definition.lit; }
  // Set false by a back end that could not build the shader's programs.
  bool IsSupported() const { return m_isSupported; }
  void SetIsSupported(bool supported) { m_isSupported = supported; }

  // ---- Property table ----
  const std::vector<ShaderProperty>& Properties() const { return Declared().definition.properties; }
  int FindPropertyIndex(std::string_view name) const;  // −1 when not declared
  const ShaderProperty* FindProperty(int id) const;    // null when not declared
  // Whether the id names a declared property or the scale-and-offset vector ("<texture>_ST") of a declared texture.
  bool Declares(int id) const;
  // The declared default a material reads when it holds no value: Float and Range give their default; Color and
  // Vector their vector; a texture's "_ST" vector (1, 1, 0, 0). Empty for anything else.
  std::optional<float> DefaultFloat(int id) const;
  std::optional<Vector4> DefaultVector(int id) const;
  // The declared ids by the kind of value they hold, ascending: Float and Range; Color, Vector and every texture's
  // "_ST" vector; textures. Worked out once per shader, as every draw needs them.
  const std::vector<int>& DeclaredFloatIds() const { return Declared().floatIds; }
  const std::vector<int>& DeclaredVectorIds() const { return Declared().vectorIds; }
  const std::vector<int>& DeclaredTextureIds() const { return Declared().textureIds; }

  // ---- Property ids ----
  static int PropertyToID(std::string_view name);
  static std::string IDToName(int id);  // "" for an id never handed out

  // ---- Globals (the running engine's) ----
  static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
  static void SetGlobalFloat(int id, float value);
  static void SetGlobalVector(std::string_view name, const Vector4& value) {
    SetGlobalVector(PropertyToID(name), value);
  }
  static void SetGlobalVector(int id, const Vector4& value);
  static void SetGlobalColor(std::string_view name, const Color& value) { SetGlobalColor(PropertyToID(name), value); }
  static void SetGlobalColor(int id, const Color& value) { SetGlobalVector(id, static_cast<Vector4>(value)); }
  static void SetGlobalTexture(std::string_view name, Texture* value) { SetGlobalTexture(PropertyToID(name), value); }
  static void SetGlobalTexture(int id, Texture* value);
  // Zero (or null) when never set.
  static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
  static float GetGlobalFloat(int id);
  static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
  static Vector4 GetGlobalVector(int id);
  static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
  static Color GetGlobalColor(int id);
  static Texture* GetGlobalTexture(std::string_view name) { return GetGlobalTexture(PropertyToID(name)); }
  static Texture* GetGlobalTexture(int id);

 private:
  // A definition with its lookups, shared by every engine's object of that name.
  struct Declaration {
    Definition definition;
    std::unordered_map<int, int> propertyById;   // id -> index into the property table
    std::unordered_map<int, int> textureStById;  // "<texture>_ST" id -> index of the texture
    std::vector<int> floatIds;
    std::vector<int> vectorIds;
    std::vector<int> textureIds;
  };

  const Declaration& Declared() const;

  std::shared_ptr<const Declaration> m_declaration;
  bool m_isSupported = true;
};

}  // namespace VornEngine
