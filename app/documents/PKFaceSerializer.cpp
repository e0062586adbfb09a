#include "app/documents/PKFaceSerializer.h"

#include <utility>

#include "app/documents/DocumentJson.h"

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

PKFaceSerializer PKFaceSerializer::FromJson(const Formats::JsonNode& node) {
  PKFaceSerializer face;
  if (auto indexes = Member(node, "Indexes")) {
    indexes->ExpectKind(Formats::JsonKind::Array, "an array");
    face.Indexes.reserve(indexes->Size());
    for (std::size_t i = 0; i < indexes->Size(); ++i) face.Indexes.push_back(indexes->At(i).AsInt32());
  }
  face.SubmeshIndex = IntOr(node, "SubmeshIndex", 0);
  face.ElementGroup = IntOr(node, "ElementGroup", 0);
  face.TextureGroup = IntOr(node, "TextureGroup", 0);
  face.SmoothingGroup = IntOr(node, "SmoothingGroup", 0);
  face.IsManualUV = BoolOr(node, "IsManualUV", false);
  if (auto settings = Member(node, "UnwrapSettings")) face.UnwrapSettings = AutoUnwrapSettingsSerializer::FromJson(*settings);
  return face;
}

}  // namespace Tavrin
