/*
 * Builds the OBJ and MTL texts and the PNG bytes from prepared models. Export runs the MTL step
 * first, because it gives each material the unique name that the usemtl lines of the OBJ step look
 * up. The OBJ step transforms each model's vertices, writes merged position, texture and normal
 * lines, and keeps an index map from vertex to line for each kind. Faces are then written through
 * these maps, with running offsets that turn a model's own line numbers into numbers for the whole
 * file.
 */
#include "mesh/ObjExporterCustom.h"

#include <algorithm>

#include <cmath>
#include <ctime>
#include <unordered_map>

#include <fmt/format.h>

#include "core/TapwellMethods.h"
#include "mesh/ExportNames.h"
#include "mesh/PositionColorKey.h"
#include "platform/engine/Debug.h"
#include "platform/formats/FloatText.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Texture2D.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Color;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

constexpr const char* kDefaultName = "TavrinModel";

void AppendFloat(std::string& text, float value) {
  text += ' ';
  Formats::FloatText::AppendTo(text, value);
}

std::string LocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The format gives 19 characters for a four-digit year, which fits with the terminator.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// Merged elements share the first line of their key.
template <class Key, class Hash, class Element, class KeyOf, class Write>
int AppendLines(const std::vector<Element>& values, bool merge, ObjExporterCustom::IndexMap& indexMap, KeyOf keyOf,
                Write write) {
  indexMap.assign(values.size(), 0);
  std::unordered_map<Key, int, Hash> lines;
  int written = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    if (merge) {
      // Stores the number the next line will get; if the key is new, the same number is assigned
      // below and only then counted up.
      auto [found, added] = lines.try_emplace(keyOf(i), written);
      if (!added) {
        indexMap[i] = found->second;
        continue;
      }
    }
    indexMap[i] = written++;
    // Writes the element itself, not its key, so a merged group appears in the text with the
    // unrounded values of its first member.
    write(i);
  }
  return written;
}

struct Vec2Key {
  float u, v;
  // Compares exactly; nearness comes from the rounding done by the caller when it builds the key.
  bool operator==(const Vec2Key&) const = default;
};
struct Vec2KeyHash {
  std::size_t operator()(const Vec2Key& key) const { return PositionColorKeyHash::Combine(key.u, key.v, 0); }
};
struct Vec3Key {
  float x, y, z;
  bool operator==(const Vec3Key&) const = default;
};
struct Vec3KeyHash {
  std::size_t operator()(const Vec3Key& key) const { return PositionColorKeyHash::Combine(key.x, key.y, key.z); }
};

// A readable 2D copy of a texture for PNG encoding; render textures and non-readable textures are read back
// through a render target. Null when the material's main texture is none of these.
VornEngine::Texture2D* ReadableCopy(VornEngine::Texture* texture, bool& temporary) {
  // Tells the caller whether it owns the result: true for a copy it must destroy, false for the
  // material's own texture, which must survive.
  temporary = false;
  if (auto* readable = dynamic_cast<VornEngine::Texture2D*>(texture); readable && readable->IsReadable())
    return readable;
  if (auto* target = dynamic_cast<VornEngine::RenderTexture*>(texture)) {
    temporary = true;
    return QvCommon::TapwellMethods::ToTexture2D(*target);
  }
  if (auto* locked = dynamic_cast<VornEngine::Texture2D*>(texture)) {
    VornEngine::RenderTexture* target = VornEngine::RenderTexture::GetTemporary(locked->Width(), locked->Height());
    VornEngine::Graphics::Blit(locked, target);
    VornEngine::Texture2D* copy = QvCommon::TapwellMethods::ToTexture2D(*target);
    // The target goes back to the pool only after its pixels have been read into the copy.
    VornEngine::RenderTexture::ReleaseTemporary(target);
    temporary = true;
    return copy;
  }
  return nullptr;
}

void AppendColor(std::string& text, const VornEngine::Material& material) {
  // Stays empty when the material has none of the properties tested, which then gives opaque
  // white. The base map properties are tested first, so a material that also has _Color is written
  // with _BaseColor.
  std::optional<Color> color;
  if (material.HasProperty("_BaseColorMap") || material.HasProperty("_BaseMap")) {
    color = material.GetColor("_BaseColor");
  } else if (material.HasProperty("_Color")) {
    color = material.Color();
  }
  if (!color) {
    text += "Kd 1.0 1.0 1.0\nd 1.0\n";
    return;
  }
  text += "Kd";
  AppendFloat(text, color->r);
  AppendFloat(text, color->g);
  AppendFloat(text, color->b);
  text += "\nd";
  // Alpha goes on its own d line, where 1 is opaque, because Kd takes only three components.
  AppendFloat(text, color->a);
  text += '\n';
}

// Non-finite values are written as 0, with one warning per model.
class FiniteValues {
 public:
  // Keeps a reference to the name, so the model must outlive this object.
  explicit FiniteValues(const std::string& model) : m_model(model) {}
  float operator()(float value) {
    if (std::isfinite(value)) return value;
    if (!m_warned)
      VornEngine::Debug::LogWarning("Model " + m_model +
                                    " has values that are not finite numbers; they are written as 0.");
    m_warned = true;
    return 0;
  }
  Vector3 operator()(const Vector3& v) { return {(*this)(v.x), (*this)(v.y), (*this)(v.z)}; }
  Vector2 operator()(const Vector2& v) { return {(*this)(v.x), (*this)(v.y)}; }

 private:
  const std::string& m_model;
  bool m_warned = false;
};

}  // namespace

bool ObjExporterCustom::Export(std::string_view name, const std::vector<ModelCustom>& models, bool exportMtl,
                               std::string& objText, std::string& mtlText, std::vector<ExportedTexture>& textures,
                               const ObjOptionsCustom* options) {
  objText.clear();
  mtlText.clear();
  // The outputs are cleared before any check, so a false result leaves them empty and not holding
  // an earlier export.
  textures.clear();
  if (models.empty()) return false;
  bool anyVertex = false;
  for (const ModelCustom& model : models) anyVertex = anyVertex || model.vertexCount() > 0;
  if (!anyVertex) {
    VornEngine::Debug::LogWarning("Trying to export an empty model : " + std::string(name) +
                                  ". This model won't be exported.");
    return false;
  }
  ObjOptionsCustom defaults;
  // Without the MTL nothing would name the PNGs, so by default no texture is read back or encoded.
  defaults.copyTextures = exportMtl;
  const ObjOptionsCustom& chosen = options ? *options : defaults;
  MaterialNames materialNames;
  // Called even when no MTL is wanted, since it also fills materialNames; without that, each
  // usemtl line in the OBJ would read null.
  mtlText = WriteMtlContents(models, chosen, materialNames, textures);
  objText = WriteObjContents(name, models, materialNames, exportMtl, chosen);
  return true;
}

std::string ObjExporterCustom::WriteMtlContents(const std::vector<ModelCustom>& models,
                                                const ObjOptionsCustom& options, MaterialNames& materialNames,
                                                std::vector<ExportedTexture>& textures) {
  std::unordered_map<std::string, int> taken;
  for (const ModelCustom& model : models)
    for (const auto& material : model.materials) {
      // A material shared by several submeshes or models is named once and gets one newmtl block.
      if (!material || materialNames.Contains(material)) continue;
      // File-safe first, so the PNG names stay unique too.
      const std::string base = ExportNames::FitFileName(ExportNames::Safe(material->Name(), "Material"));
      std::string unique = base;
      // Three materials whose names all come out as Wood become Wood, Wood_1 and Wood_2. The
      // search also steps over a suffixed name that another material already took.
      for (int k = 1; taken.count(unique); ++k) unique = fmt::format("{0}_{1}", base, k);
      taken.emplace(unique, 1);
      materialNames.Set(material, unique);
    }

  std::string text;
  for (const auto& [reference, name] : materialNames) {
    const VornEngine::Material* material = reference.Get();
    if (!material) continue;
    text += fmt::format("newmtl {0}\n", name);
    // A material without a shader is not asked for its texture, but its colour lines are still
    // written.
    if (material->Shader() && options.copyTextures) {
      bool temporary = false;
      if (VornEngine::Texture2D* texture = ReadableCopy(material->MainTexture(), temporary)) {
        ExportedTexture file{ExportNames::FitFileName(name) + ".png", texture->EncodeToPNG()};
        // Destroyed only after the encoding above has taken the pixels.
        if (temporary) VornEngine::Object::DestroyImmediate(texture);
        // A failed encoding adds neither the map_Kd line nor the file, so the text names no PNG
        // that is absent from the list.
        if (!file.png.empty()) {
          text += fmt::format("{0} {1}\n", "map_Kd", file.fileName);
          textures.push_back(std::move(file));
        }
      }
    }
    AppendColor(text, *material);
    text += '\n';
  }
  return text;
}

std::string ObjExporterCustom::WriteObjContents(std::string_view givenName, const std::vector<ModelCustom>& models,
                                                const MaterialNames& materialNames, bool exportMtl,
                                                const ObjOptionsCustom& options) {
  const std::string name = givenName.empty() ? std::string(kDefaultName) : std::string(givenName);
  std::string text;
  text += "# Tavrin\n";
  text += fmt::format("# {0}\n", ProjectAddress);
  text += fmt::format("# {0}\n\n", LocalDateTime());
  // The reference resolves only if the MTL is saved beside the OBJ under this same name.
  if (exportMtl) text += fmt::format("mtllib ./{0}.mtl\n", ExportNames::Safe(name, kDefaultName));
  text += fmt::format("o {0}\n\n", name);

  const bool right = options.handedness == ObjOptionsCustom::Handedness::Right;
  // OBJ numbers lines from 1 and counts on through the whole file, separately for v, vt and vn. If
  // the first model writes 8 position lines, the second starts at offset 9, so its map entry 0 is
  // written as 9.
  int positionOffset = 1, textureOffset = 1, normalOffset = 1;
  for (const ModelCustom& model : models) {
    const VornEngine::Matrix4x4 matrix = options.applyTransforms ? model.matrix : VornEngine::Matrix4x4::identity;
    FiniteValues finite(model.name);
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    for (const Plykit::Vertex& vertex : model.vertices) {
      Vector3 position = vertex.position, normal = vertex.normal;
      // Right-handed output without transforms passes through the identity matrix, so only the
      // mirroring changes the values.
      if (right || options.applyTransforms) {
        position = matrix.MultiplyPoint3x4(position);
        normal = matrix.MultiplyVector(normal);
        if (right) {
          position.x = -position.x;
          normal.x = -normal.x;
        }
      }
      // Checked after the transform, so a value that overflows in the matrix product is caught
      // too. It also has to come before merging, because a NaN never equals itself and could not
      // share a line.
      positions.push_back(finite(position));
      normals.push_back(finite(normal));
      uvs.push_back(finite(vertex.uv0));
      if (options.vertexColors) colors.push_back(vertex.color);
    }

    // Blanks would split the group name into several groups in other readers.
    text += fmt::format("g {0}\n", ExportNames::Safe(model.name, kDefaultName));
    IndexMap positionMap, textureMap, normalMap;
    const int positionLines = AppendPositions(text, positions, colors, true, options.vertexColors, positionMap);
    text += '\n';
    const int textureLines = AppendArrayVec2(text, uvs, "vt", true, textureMap);
    text += '\n';
    const int normalLines = AppendArrayVec3(text, normals, "vn", true, normalMap);
    text += '\n';

    for (int s = 0; s < model.submeshCount(); ++s) {
      // A submesh beyond the material list, or with an empty reference, falls through to the name
      // null.
      const bool hasMaterial = s < static_cast<int>(model.materials.size()) && model.materials[s];
      const std::string* materialName = hasMaterial ? materialNames.Find(model.materials[s]) : nullptr;
      text += fmt::format("usemtl {0}\n", materialName ? *materialName : "null");
      const Plykit::Submesh& submesh = model.submeshes[s];
      const size_t corners = submesh.topology == Plykit::Topology::Quads ? 4 : 3;
      // An incomplete group of indexes at the end is ignored.
      for (size_t f = 0; f + corners <= submesh.indexes.size(); f += corners) {
        // Corners closer than the position lines' rounding share one line: a face naming a line twice is written
        // with its distinct corners, or not at all when fewer than three are left, so no face of the file repeats a
        // vertex (a sliver of a boolean's cut would otherwise come out degenerate).
        std::vector<int> kept;
        for (size_t k = 0; k < corners; ++k) {
          // Mirroring x turns each face inside out, so the corners are read backwards to restore
          // the winding: a triangle at f = 3 reads indexes 5, 4, 3.
          const int c = submesh.indexes[f + (right ? corners - 1 - k : k)];
          const bool repeated = std::any_of(kept.begin(), kept.end(),
                                            [&](int other) { return positionMap[other] == positionMap[c]; });
          if (!repeated) kept.push_back(c);
        }
        if (kept.size() < 3) continue;
        text += 'f';
        // Uses the vertex index c for all three maps, since position, texture and normal were
        // merged separately and may have different line numbers.
        for (const int c : kept)
          text += fmt::format(" {0}/{1}/{2}", positionMap[c] + positionOffset, textureMap[c] + textureOffset,
                              normalMap[c] + normalOffset);
        text += '\n';
      }
      text += '\n';
    }
    // Advances by lines written, not by vertices: merging makes these counts differ, and a vertex
    // count would shift the faces of later models.
    positionOffset += positionLines;
    textureOffset += textureLines;
    normalOffset += normalLines;
  }
  return text;
}

int ObjExporterCustom::AppendPositions(std::string& text, const std::vector<Vector3>& positions,
                                       const std::vector<Color>& colors, bool merge, bool includeColors,
                                       IndexMap& indexMap) {
  // Colours are used only when there is exactly one per position; otherwise the lines carry plain
  // coordinates.
  const bool withColors = includeColors && colors.size() == positions.size() && !colors.empty();
  // One fixed colour for all elements makes the key depend on position alone. With colours, two
  // vertices at the same place but of different colour keep separate lines.
  auto colorOf = [&](size_t i) { return withColors ? colors[i] : Color::white; };
  return AppendLines<PositionColorKey, PositionColorKeyHash>(
      positions, merge, indexMap, [&](size_t i) { return PositionColorKey(positions[i], colorOf(i)); },
      [&](size_t i) {
        text += 'v';
        AppendFloat(text, positions[i].x);
        AppendFloat(text, positions[i].y);
        AppendFloat(text, positions[i].z);
        if (withColors) {
          AppendFloat(text, colors[i].r);
          AppendFloat(text, colors[i].g);
          AppendFloat(text, colors[i].b);
        }
        text += '\n';
      });
}

int ObjExporterCustom::AppendArrayVec2(std::string& text, const std::vector<Vector2>& values, std::string_view prefix,
                                       bool merge, IndexMap& indexMap) {
  return AppendLines<Vec2Key, Vec2KeyHash>(
      values, merge, indexMap,
      [&](size_t i) { return Vec2Key{PositionColorKey::Round(values[i].x), PositionColorKey::Round(values[i].y)}; },
      [&](size_t i) {
        text += prefix;
        AppendFloat(text, values[i].x);
        AppendFloat(text, values[i].y);
        text += '\n';
      });
}

int ObjExporterCustom::AppendArrayVec3(std::string& text, const std::vector<Vector3>& values, std::string_view prefix,
                                       bool merge, IndexMap& indexMap) {
  return AppendLines<Vec3Key, Vec3KeyHash>(
      values, merge, indexMap,
      [&](size_t i) {
        // Each component is rounded on its own, so two close values on either side of a rounding
        // step still get separate lines.
        return Vec3Key{PositionColorKey::Round(values[i].x), PositionColorKey::Round(values[i].y),
                       PositionColorKey::Round(values[i].z)};
      },
      [&](size_t i) {
        text += prefix;
        AppendFloat(text, values[i].x);
        AppendFloat(text, values[i].y);
        AppendFloat(text, values[i].z);
        text += '\n';
      });
}

}  // namespace Arbelt::PlykitIntegration
