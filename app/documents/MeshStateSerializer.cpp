/*
 * Converts one mesh object between three forms: live vectors and flags, this plain record, and its
 * JSON object. The long constructor fills the record from live data, ToJson writes it out,
 * FromJson reads it back member by member, and ToMeshState turns it into the mesh layer's
 * snapshot. Writer and reader are coupled by the member names and by their defaults: a flag left
 * out by ToJson is restored by the record's own initial value. FromJson also enforces the
 * document's size bounds while reading, before large arrays are built.
 */
#include "app/documents/MeshStateSerializer.h"

#include <algorithm>
#include <bitset>
#include <utility>

#include "app/documents/DocumentJson.h"
#include "app/documents/DocumentText.h"
#include "platform/formats/JsonErrors.h"

namespace Tavrin {

using namespace DocumentJson;

namespace {

// Item needs only a const ToJson(writer). An empty list still writes its key with an empty array,
// which FromJson relies on because it refuses a mesh whose array members are absent.
template <class Item>
void WriteArray(Formats::JsonWriter& writer, std::string_view key, const std::vector<Item>& items) {
  writer.Key(key);
  writer.BeginArray();
  for (const Item& item : items) item.ToJson(writer);
  writer.EndArray();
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
  // Must run before the copy below, so that the record and the caller's list end up the same: {2,
  // -1, 0} becomes {2, 0, 0} in both.
  std::replace(materialIndexes.begin(), materialIndexes.end(), -1, 0);
  MaterialPaletteIndexes = materialIndexes;
}

// Carries over geometry, placement and RecordUV only. The material indexes and the visibility,
// shadow and mirror flags are not part of the snapshot, so whoever applies it has to take those
// from this record.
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
  // The snapshot was built with an empty face list, so the faces are appended here, in stored
  // order.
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
  // These three are true in a fresh record, so leaving them out when true loses nothing: FromJson
  // never touches an absent flag. Changing a default in the header would change the meaning of
  // documents already written.
  if (!Visible) Write(writer, "Visible", false);
  if (!CastShadows) Write(writer, "CastShadows", false);
  if (!ReceiveShadows) Write(writer, "ReceiveShadows", false);
  Write(writer, "MirrorX", MirrorX);
  Write(writer, "MirrorY", MirrorY);
  Write(writer, "MirrorZ", MirrorZ);
  writer.EndObject();
}

MeshStateSerializer MeshStateSerializer::FromJson(Formats::JsonStreamValue& value, std::size_t facesLeft) {
  static constexpr std::string_view NAMES[] = {
      "Positions",    "Faces",     "Textures", "MaterialPaletteIndexes", "MeshPosition",   "MeshRotation",
      "MeshScale",    "RecordUV",  "Visible",  "CastShadows",            "ReceiveShadows", "MirrorX",
      "MirrorY",      "MirrorZ"};
  constexpr std::size_t REQUIRED = 4;  // the arrays come first
  MeshStateSerializer mesh;
  std::bitset<REQUIRED> present;
  // Both tables are indexed by position in NAMES: the placement starts at 4 and the flags at 7.
  // Field 5 is placement[1], MeshRotation, and field 8 is flags[1], Visible. Adding or moving a
  // name means adjusting the tables, the case labels and these offsets together.
  Vector3Serializer* placement[] = {&mesh.MeshPosition, &mesh.MeshRotation, &mesh.MeshScale};
  bool* flags[] = {&mesh.RecordUV, &mesh.Visible, &mesh.CastShadows, &mesh.ReceiveShadows,
                   &mesh.MirrorX,  &mesh.MirrorY, &mesh.MirrorZ};
  // A record that stays untouched while mesh is being filled, so a null flag falls back to the
  // header's initial value, for example true for Visible and false for MirrorX.
  const MeshStateSerializer defaults;
  const bool* defaultFlags[] = {&defaults.RecordUV,       &defaults.Visible, &defaults.CastShadows,
                                &defaults.ReceiveShadows, &defaults.MirrorX, &defaults.MirrorY,
                                &defaults.MirrorZ};
  value.ForEachField(NAMES, [&](std::size_t field, Formats::JsonStreamValue& member) {
    // Fields 0 to 3 must be arrays, so they have no null fallback as the placement and the flags
    // do.
    if (field < REQUIRED) {
      present[field] = true;
      member.ExpectKind(Formats::JsonKind::Array, "an array");
    }
    switch (field) {
      case 0:
        mesh.Positions =
            ReadCountedArray<Vector3Serializer>(member, Vector3Serializer::FromJson, MAX_DOCUMENT_POSITIONS);
        break;
      case 1: {
        // A face takes some hundreds of bytes once built, a hundred times its text: counted first, faces past the
        // document's bound are refused before they take the memory of the largest document that may be read.
        const std::size_t count = member.CountItems();
        if (count > MAX_DOCUMENT_FACES) RefuseItems(member, MAX_DOCUMENT_FACES);
        // The mesh may be within the bound by itself and still not fit: with 10 faces left in the
        // document, a mesh of 11 is refused.
        if (count > facesLeft) RefuseTotal(MAX_DOCUMENT_FACES, "faces");
        mesh.Faces = ReadArray<PKFaceSerializer>(member, PKFaceSerializer::FromJson, count, count);
        break;
      }
      case 2:
        // A mesh holds one UV per position (the mesh check asks it), so room for that many is made at the first
        // UV rather than counting them over the text first: a count cost as much as a tenth of the read.
        mesh.Textures = ReadArray<Vector3Serializer>(member, Vector3Serializer::FromJson, MAX_DOCUMENT_POSITIONS,
                                                     mesh.Positions.size());
        break;
      case 3:
        mesh.MaterialPaletteIndexes = ReadArray<int>(
            member, [](Formats::JsonStreamValue& index) { return index.AsInt32(); }, MAX_DOCUMENT_MATERIALS);
        break;
      case 4:
      case 5:
      case 6:
        *placement[field - 4] = member.IsNull() ? Vector3Serializer() : Vector3Serializer::FromJson(member);
        break;
      default: *flags[field - 7] = BoolOr(member, *defaultFlags[field - 7]); break;
    }
  });
  // Checked only after the whole object has been read, since members may come in any order. With
  // several missing, the first in NAMES order is the one reported.
  for (std::size_t field = 0; field < REQUIRED; ++field) {
    if (!present[field]) Formats::JsonErrors::ThrowMissing(value.Path(), NAMES[field]);
  }
  return mesh;
}

}  // namespace Tavrin
