/*
 * Reads and writes a document's root record, and turns its stored meshes into scene objects paired
 * with their mesh states. On a load, FromJson checks keys and running totals through ReadState;
 * ToMeshEditorState then builds an object for each mesh, with its name, display values and
 * material slots. Stored material indexes count from the document's own first material, so the
 * caller passes the offset at which those materials begin in the palette, and they should already
 * stand there when the conversion runs.
 */
#include "app/documents/MeshEditorStateSerializer.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "app/documents/DocumentJson.h"
#include "app/documents/DocumentText.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "core/ExposeToEditor.h"
#include "mesh/PKShapeGenerator.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Exceptions.h"
#include "platform/graphics/Renderer.h"

namespace Tavrin {

using namespace DocumentJson;
namespace PI = Arbelt::PlykitIntegration;

namespace {

// The modifier's display values, set as the document holds them.
void SetDisplayValues(VornEngine::SceneObject& object, const MeshStateSerializer& mesh) {
  auto* modifier = object.GetComponent<PKMeshModifier>();
  if (modifier == nullptr) modifier = object.AddComponent<PKMeshModifier>();
  modifier->SetValuesNextFrame(mesh.Visible, mesh.CastShadows, mesh.ReceiveShadows, mesh.MirrorX, mesh.MirrorY,
                               mesh.MirrorZ);
}

// Gives the renderer one slot per index, in the same order. Without a renderer or with an empty
// palette the object keeps the materials it has; with no indexes it gets the palette's first
// material as its single one.
void SetSlots(VornEngine::SceneObject& object, const std::vector<int>& indexes,
              const std::vector<VornEngine::Material*>& palette) {
  auto* renderer = object.GetComponent<VornEngine::Renderer>();
  if (renderer == nullptr || palette.empty()) return;
  if (indexes.empty()) {
    renderer->SetSharedMaterial(palette[0]);
    return;
  }
  std::vector<VornEngine::Material*> slots;
  slots.reserve(indexes.size());
  for (int index : indexes) {
    // An index outside the palette falls back to the first entry instead of failing: with three
    // materials, {0, 5, 2} gives entries 0, 0 and 2.
    slots.push_back(index >= 0 && static_cast<std::size_t>(index) < palette.size() ? palette[index] : palette[0]);
  }
  renderer->SetSharedMaterials(slots);
}

// The meshes under their keys, which name the object up to its last "~" and stand once each.
std::vector<std::pair<std::string, MeshStateSerializer>> ReadState(Formats::JsonStreamValue& state) {
  // A vector keeps the meshes in document order, which ToJson later writes back; the set beside it
  // serves only to find repeated keys.
  std::vector<std::pair<std::string, MeshStateSerializer>> meshes;
  std::unordered_set<std::string_view> keys;
  std::size_t positions = 0, uvs = 0, faces = 0, triangles = 0;
  auto within = [](std::size_t total, std::size_t limit, const char* what) {
    if (total > limit) RefuseTotal(limit, what);
  };
  state.ForEachMember([&](std::string_view key, Formats::JsonStreamValue& mesh) {
    if (key.find('~') == std::string_view::npos) {
      throw VornEngine::FormatException("The key \"" + std::string(key) + "\" at " + mesh.Path() +
                                        " has no \"~\" before its instance number.");
    }
    if (!keys.insert(key).second) {
      throw VornEngine::FormatException("The key \"" + std::string(key) + "\" stands twice in State.");
    }
    // The face limit passed is what earlier meshes left over: after 70 faces of a limit of 100,
    // this mesh may bring 30. The reference holds only until the next emplace_back, so it is not
    // kept beyond this call.
    const MeshStateSerializer& read =
        meshes.emplace_back(std::string(key), MeshStateSerializer::FromJson(mesh, MAX_DOCUMENT_FACES - faces)).second;
    // Each mesh is bounded as it is read, its faces before any is built; the other totals are checked before the
    // next one is read.
    faces += read.Faces.size();
    // The total is raised first and then compared, so reaching the limit exactly still passes.
    within(positions += read.Positions.size(), MAX_DOCUMENT_POSITIONS, "positions");
    within(uvs += read.Textures.size(), MAX_DOCUMENT_POSITIONS, "UVs");
    // Three indexes make one triangle, and a remainder is not counted: 7 indexes add 2.
    for (const PKFaceSerializer& face : read.Faces) triangles += face.Indexes.size() / 3;
    within(triangles, MAX_DOCUMENT_TRIANGLES, "triangles");
  });
  return meshes;
}

}  // namespace

VornEngine::SceneObject* MeshEditorStateSerializer::GetObjectFromStringAndMaterialIndexes(
    const std::string& key, const MeshStateSerializer& mesh, std::vector<int> materialIndexes,
    const std::vector<VornEngine::Material*>& palette) {
  // Each object starts as a cube, whatever its mesh looks like; the stored geometry is not applied
  // here but travels in the MeshState that ToMeshEditorState pairs with the object.
  VornEngine::SceneObject* object = PI::PKShapeGenerator::CreateShape(PI::PKShapeType::Cube);
  // Cut at the last "~", so a name may contain the sign itself: "a~b~3" becomes "a~b".
  object->SetName(key.substr(0, key.rfind('~')));
  if (object->GetComponent<PI::PKMesh>() == nullptr) object->AddComponent<PI::PKMesh>();
  SetDisplayValues(*object, mesh);
  SetSlots(*object, materialIndexes, palette);
  if (object->GetComponent<Arbelt::QvCommon::ExposeToEditor>() == nullptr) {
    object->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  }
  return object;
}

PI::MeshEditorState MeshEditorStateSerializer::ToMeshEditorState(
    int materialOffset, const std::vector<VornEngine::Material*>& palette) const {
  PI::MeshEditorState result;
  for (const auto& [key, mesh] : State) {
    // A copy is shifted, so the record keeps its document-relative indexes and can be converted
    // again with another offset.
    std::vector<int> indexes = mesh.MaterialPaletteIndexes;
    for (int& index : indexes) {
      if (index < -1) throw VornEngine::InvalidDataException("State." + key + ": material index " +
                                                             std::to_string(index) + " is below -1.");
      // -1 counts as the document's first material. With an offset of 4, -1 and 0 both become 4,
      // and 2 becomes 6.
      index = std::max(index, 0) + materialOffset;
    }
    VornEngine::SceneObject* object = GetObjectFromStringAndMaterialIndexes(key, mesh, indexes, palette);
    result.State.Set(VornEngine::Ref<VornEngine::SceneObject>(object), mesh.ToMeshState());
  }
  return result;
}

void MeshEditorStateSerializer::ToJson(Formats::JsonWriter& writer) const {
  writer.BeginObject();
  writer.Key("State");
  writer.BeginObject();
  for (const auto& [key, mesh] : State) WriteRecord(writer, key, mesh);
  writer.EndObject();
  writer.Key("Materials");
  writer.BeginArray();
  for (const MaterialSerializer& material : Materials) material.ToJson(writer);
  writer.EndArray();
  // Written only when present, so a document read without these settings is saved without them
  // too.
  if (PostProcessingSettings) WriteRecord(writer, "PostProcessingSettings", *PostProcessingSettings);
  writer.EndObject();
}

MeshEditorStateSerializer MeshEditorStateSerializer::FromJson(Formats::JsonStreamValue& value) {
  static constexpr std::string_view NAMES[] = {"State", "Materials", "PostProcessingSettings"};
  MeshEditorStateSerializer root;
  value.ForEachField(NAMES, [&](std::size_t field, Formats::JsonStreamValue& member) {
    // A null member is one not stored, as everywhere in a document: the render settings keep their defaults, which
    // is also what the document reads as once it is saved again (the writer leaves nulls out).
    if (member.IsNull()) return;
    if (field == 2) {
      root.PostProcessingSettings = Tavrin::PostProcessingSettings::FromJson(member);
      return;
    }
    if (field == 0) {
      root.State = ReadState(member);
    } else {
      root.Materials = ReadArray<MaterialSerializer>(
          member,
          [](Formats::JsonStreamValue& material) {
            // The null check above covers only the member as a whole, so every array entry has its
            // kind checked here before its fields are read.
            material.ExpectKind(Formats::JsonKind::Object, "a material");
            return MaterialSerializer::FromJson(material);
          },
          MAX_DOCUMENT_MATERIALS);
    }
  });
  return root;
}

}  // namespace Tavrin
