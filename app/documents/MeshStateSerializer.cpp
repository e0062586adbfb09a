#include "app/documents/MeshStateSerializer.h"

#include <algorithm>
#include <utility>

#include "app/documents/DocumentJson.h"

namespace Tavrin {

using namespace DocumentJson;

namespace {

template <class Item, class Read>
std::vector<Item> ReadArray(const Formats::JsonNode& array, Read read) {
  std::vector<Item> items;
  items.reserve(array.Size());
  for (std::size_t i = 0; i < array.Size(); ++i) items.push_back(read(array.At(i)));
  return items;
}

template <class Item>
void WriteArray(Formats::JsonWriter& writer, std::string_view key, const std::vector<Item>& items) {
  writer.Key(key);
  writer.BeginArray();
  for (const Item& item : items) item.ToJson(writer);
  writer.EndArray();
}

Vector3Serializer VectorOr(const Formats::JsonNode& node, std::string_view name) {
  std::optional<Formats::JsonNode> member = Member(node, name);
  return member ? Vector3Serializer::FromJson(*member) : Vector3Serializer();
}

}  // namespace

MeshStateSerializer::MeshStateSerializer(const std::vector<VornEngine::Vector3>& positions,
                                         std::vector<PKFaceSerializer> faces,
                                         const std::vector<VornEngine::Vector2>& textures, bool recordUV,
                                         VornEngine::Vector3 position, VornEngine::Vector3 rotation,
                                         VornEngine::Vector3 scale, std::vector<int>& materialIndexes, bool visible,
                                         bool castShadows, bool receiveShadows, bool mirrorX, bool mirrorY,
                                         bool mirrorZ)
    : Faces(std::move(faces)),
      MeshPosition(position),
      MeshRotation(rotation),
      MeshScale(scale),
      RecordUV(recordUV),
      Visible(visible),
      CastShadows(castShadows),
      ReceiveShadows(receiveShadows),
      MirrorX(mirrorX),
      MirrorY(mirrorY),
      MirrorZ(mirrorZ) {
  Positions.reserve(positions.size());
  for (const VornEngine::Vector3& p : positions) Positions.emplace_back(p);
  Textures.reserve(textures.size());
  for (const VornEngine::Vector2& uv : textures) Textures.emplace_back(uv);
  std::replace(materialIndexes.begin(), materialIndexes.end(), -1, 0);
  MaterialPaletteIndexes = materialIndexes;
}

std::shared_ptr<Arbelt::PlykitIntegration::MeshState> MeshStateSerializer::ToMeshState() const {
  std::vector<VornEngine::Vector3> positions;
  positions.reserve(Positions.size());
  for (const Vector3Serializer& p : Positions) positions.push_back(p.ToVector3());
  std::vector<VornEngine::Vector2> textures;
  textures.reserve(Textures.size());
  for (const Vector3Serializer& uv : Textures) textures.push_back(uv.ToVector2());
  auto state = std::make_shared<Arbelt::PlykitIntegration::MeshState>(
      std::move(positions), Plykit::FaceList(), std::move(textures), RecordUV, MeshPosition.ToVector3(),
      MeshRotation.ToVector3(), MeshScale.ToVector3());
  state->Faces.reserve(Faces.size());
  for (const PKFaceSerializer& face : Faces) state->Faces.push_back(face.ToPKFace());
  return state;
}

void MeshStateSerializer::ToJson(Formats::JsonWriter& writer) const {
  writer.BeginObject();
  WriteArray(writer, "Positions", Positions);
  WriteArray(writer, "Faces", Faces);
  WriteArray(writer, "Textures", Textures);
  writer.Key("MaterialPaletteIndexes");
  writer.BeginArray();
  for (int index : MaterialPaletteIndexes) writer.Int(index);
  writer.EndArray();
  WriteRecord(writer, "MeshPosition", MeshPosition);
  WriteRecord(writer, "MeshRotation", MeshRotation);
  WriteRecord(writer, "MeshScale", MeshScale);
  Write(writer, "RecordUV", RecordUV);
  if (!Visible) Write(writer, "Visible", false);
  if (!CastShadows) Write(writer, "CastShadows", false);
  if (!ReceiveShadows) Write(writer, "ReceiveShadows", false);
  Write(writer, "MirrorX", MirrorX);
  Write(writer, "MirrorY", MirrorY);
  Write(writer, "MirrorZ", MirrorZ);
  writer.EndObject();
}

MeshStateSerializer MeshStateSerializer::FromJson(const Formats::JsonNode& node) {
  MeshStateSerializer mesh;
  mesh.Positions = ReadArray<Vector3Serializer>(RequiredArray(node, "Positions"), Vector3Serializer::FromJson);
  mesh.Faces = ReadArray<PKFaceSerializer>(RequiredArray(node, "Faces"), PKFaceSerializer::FromJson);
  mesh.Textures = ReadArray<Vector3Serializer>(RequiredArray(node, "Textures"), Vector3Serializer::FromJson);
  mesh.MaterialPaletteIndexes = ReadArray<int>(RequiredArray(node, "MaterialPaletteIndexes"),
                                               [](const Formats::JsonNode& index) { return index.AsInt32(); });
  mesh.MeshPosition = VectorOr(node, "MeshPosition");
  mesh.MeshRotation = VectorOr(node, "MeshRotation");
  mesh.MeshScale = VectorOr(node, "MeshScale");
  mesh.RecordUV = BoolOr(node, "RecordUV", false);
  mesh.Visible = BoolOr(node, "Visible", true);
  mesh.CastShadows = BoolOr(node, "CastShadows", true);
  mesh.ReceiveShadows = BoolOr(node, "ReceiveShadows", true);
  mesh.MirrorX = BoolOr(node, "MirrorX", false);
  mesh.MirrorY = BoolOr(node, "MirrorY", false);
  mesh.MirrorZ = BoolOr(node, "MirrorZ", false);
  return mesh;
}

}  // namespace Tavrin
