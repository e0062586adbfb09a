#include "app/documents/MeshEditorStateSerializer.h"

#include <algorithm>
#include <unordered_set>

#include "app/documents/DocumentJson.h"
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
    slots.push_back(index >= 0 && static_cast<std::size_t>(index) < palette.size() ? palette[index] : palette[0]);
  }
  renderer->SetSharedMaterials(slots);
}

}  // namespace

VornEngine::SceneObject* MeshEditorStateSerializer::GetObjectFromStringAndMaterialIndexes(
    const std::string& key, const MeshStateSerializer& mesh, std::vector<int> materialIndexes,
    const std::vector<VornEngine::Material*>& palette) {
  VornEngine::SceneObject* object = PI::PKShapeGenerator::CreateShape(PI::PKShapeType::Cube);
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
    std::vector<int> indexes = mesh.MaterialPaletteIndexes;
    for (int& index : indexes) {
      if (index < -1) throw VornEngine::InvalidDataException("State." + key + ": material index " +
                                                             std::to_string(index) + " is below -1.");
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
  if (PostProcessingSettings) WriteRecord(writer, "PostProcessingSettings", *PostProcessingSettings);
  writer.EndObject();
}

MeshEditorStateSerializer MeshEditorStateSerializer::FromJson(const Formats::JsonNode& node) {
  MeshEditorStateSerializer root;
  if (auto state = Member(node, "State")) {
    state->ExpectKind(Formats::JsonKind::Object, "an object");
    std::unordered_set<std::string_view> keys;
    root.State.reserve(state->Size());
    for (std::size_t i = 0; i < state->Size(); ++i) {
      Formats::JsonNode mesh = state->At(i);
      const std::string_view key = mesh.Name();
      if (key.find('~') == std::string_view::npos) {
        throw VornEngine::FormatException("The key \"" + std::string(key) + "\" at " + mesh.Path() +
                                          " has no \"~\" before its instance number.");
      }
      if (!keys.insert(key).second) {
        throw VornEngine::FormatException("The key \"" + std::string(key) + "\" stands twice in State.");
      }
      root.State.emplace_back(std::string(key), MeshStateSerializer::FromJson(mesh));
    }
  }
  if (auto materials = Member(node, "Materials")) {
    materials->ExpectKind(Formats::JsonKind::Array, "an array");
    root.Materials.reserve(materials->Size());
    for (std::size_t i = 0; i < materials->Size(); ++i) {
      Formats::JsonNode material = materials->At(i);
      material.ExpectKind(Formats::JsonKind::Object, "a material");
      root.Materials.push_back(MaterialSerializer::FromJson(material));
    }
  }
  if (std::optional<Formats::JsonNode> settings = node.Find("PostProcessingSettings")) {
    root.PostProcessingSettings = settings->IsNull()
                                      ? std::nullopt
                                      : std::optional(Tavrin::PostProcessingSettings::FromJson(*settings));
  }
  return root;
}

}  // namespace Tavrin
