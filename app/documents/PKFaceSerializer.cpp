/*
 * Converts one face between the live mesh face, this plain record, its JSON object and the mesh
 * layer's snapshot face. Live faces come in through the constructors and go out through ToPKFace,
 * which ToFace builds on, so there is one place where fields are copied out. The unwrap settings
 * are optional throughout, and their absence survives writing and reading.
 */
#include "app/documents/PKFaceSerializer.h"

#include <utility>

#include "app/documents/DocumentJson.h"
#include "app/documents/DocumentText.h"

namespace Tavrin {

using namespace DocumentJson;

PKFaceSerializer::PKFaceSerializer(std::vector<int> indexes, int submeshIndex, int elementGroup, int textureGroup,
                                   int smoothingGroup, bool isManualUV,
                                   const AutoUnwrapSettingsSerializer& unwrapSettings, bool recordUnwrapSettings)
    : Indexes(std::move(indexes)),
      SubmeshIndex(submeshIndex),
      ElementGroup(elementGroup),
      TextureGroup(textureGroup),
      SmoothingGroup(smoothingGroup),
      IsManualUV(isManualUV) {
  // Otherwise the optional stays empty, and ToJson then leaves the member out instead of writing
  // defaults.
  if (recordUnwrapSettings) UnwrapSettings = unwrapSettings;
}

PKFaceSerializer::PKFaceSerializer(const Plykit::Face& face)
    : PKFaceSerializer(face.Indexes(), face.SubmeshIndex(), face.ElementGroup(), face.TextureGroup(),
                       face.SmoothingGroup(), face.ManualUV(), AutoUnwrapSettingsSerializer(face.Uv()), true) {}

Arbelt::PlykitIntegration::PKFace PKFaceSerializer::ToPKFace() const {
  Arbelt::PlykitIntegration::PKFace face;
  face.Indexes = Indexes;
  face.SubmeshIndex = SubmeshIndex;
  face.ElementGroup = ElementGroup;
  face.TextureGroup = TextureGroup;
  face.SmoothingGroup = SmoothingGroup;
  face.IsManualUV = IsManualUV;
  // Without a record the snapshot's settings stay as a new PKFace has them, so ToFace can tell a
  // face with no recorded settings from one with default settings.
  if (UnwrapSettings) {
    face.UnwrapSettings = std::make_shared<const Arbelt::PlykitIntegration::PKAutoUnwrapSettings>(
        UnwrapSettings->ToAutoUnwrapSettingsSerializer());
  }
  return face;
}

std::shared_ptr<Plykit::Face> PKFaceSerializer::ToFace() const { return ToPKFace().ToFace(); }

void PKFaceSerializer::ToJson(Formats::JsonWriter& writer) const {
  writer.BeginObject();
  writer.Key("Indexes");
  writer.BeginArray();
  for (int index : Indexes) writer.Int(index);
  writer.EndArray();
  Write(writer, "SubmeshIndex", SubmeshIndex);
  Write(writer, "ElementGroup", ElementGroup);
  Write(writer, "TextureGroup", TextureGroup);
  Write(writer, "SmoothingGroup", SmoothingGroup);
  Write(writer, "IsManualUV", IsManualUV);
  if (UnwrapSettings) WriteRecord(writer, "UnwrapSettings", *UnwrapSettings);
  writer.EndObject();
}

// Unlike a mesh, a face has no required members: each absent one keeps the value of a fresh
// record, and null gives that same value.
PKFaceSerializer PKFaceSerializer::FromJson(Formats::JsonStreamValue& value) {
  static constexpr std::string_view NAMES[] = {"Indexes",        "SubmeshIndex", "ElementGroup",  "TextureGroup",
                                               "SmoothingGroup", "IsManualUV",   "UnwrapSettings"};
  PKFaceSerializer face;
  value.ForEachField(NAMES, [&](std::size_t field, Formats::JsonStreamValue& member) {
    switch (field) {
      case 0:
        // The limit counts indexes, not triangles, hence the factor of three: a quad of two
        // triangles takes six entries.
        face.Indexes = member.IsNull() ? std::vector<int>()
                                       : ReadArray<int>(
                                             member, [](Formats::JsonStreamValue& index) { return index.AsInt32(); },
                                             3 * MAX_DOCUMENT_TRIANGLES);
        break;
      case 1: face.SubmeshIndex = IntOr(member, 0); break;
      case 2: face.ElementGroup = IntOr(member, 0); break;
      case 3: face.TextureGroup = IntOr(member, 0); break;
      case 4: face.SmoothingGroup = IntOr(member, 0); break;
      case 5: face.IsManualUV = BoolOr(member, false); break;
      case 6:
        // Null has to be caught before the nested reader is called, so that it means no record and
        // not a record of defaults.
        face.UnwrapSettings = member.IsNull() ? std::nullopt
                                              : std::optional(AutoUnwrapSettingsSerializer::FromJson(member));
        break;
    }
  });
  return face;
}

}  // namespace Tavrin
