/*
 * Copies automatic UV settings between the modelling package's record and the JSON of a document,
 * with plain member values as the step between. Saving runs from the constructor to ToJson, and
 * loading from FromJson to ToAutoUnwrapSettingsSerializer. A new setting has to be added to all
 * four, or it is lost on one of the two ways.
 */
#include "app/documents/AutoUnwrapSettingsSerializer.h"

#include "app/documents/DocumentJson.h"

namespace Tavrin {

using namespace DocumentJson;

AutoUnwrapSettingsSerializer::AutoUnwrapSettingsSerializer(const Plykit::AutoUnwrapRecord& record)
    : m_UseWorldSpace(record.useWorldSpace),
      m_FlipU(record.flipU),
      m_FlipV(record.flipV),
      m_SwapUV(record.swapUV),
      m_Fill(static_cast<int>(record.fill)),
      m_Scale(record.scale),
      m_Offset(record.offset),
      m_Rotation(record.rotation),
      m_Anchor(static_cast<int>(record.anchor)) {}

Plykit::AutoUnwrapRecord AutoUnwrapSettingsSerializer::ToAutoUnwrapSettingsSerializer() const {
  Plykit::AutoUnwrapRecord record;
  record.useWorldSpace = m_UseWorldSpace;
  record.flipU = m_FlipU;
  record.flipV = m_FlipV;
  record.swapUV = m_SwapUV;
  // The enums are stored as their numbers, so renumbering Fill or Anchor would change what
  // existing documents mean.
  record.fill = static_cast<Plykit::Fill>(m_Fill);
  record.scale = m_Scale.ToVector2();
  record.offset = m_Offset.ToVector2();
  record.rotation = m_Rotation;
  record.anchor = static_cast<Plykit::Anchor>(m_Anchor);
  return record;
}

void AutoUnwrapSettingsSerializer::ToJson(Formats::JsonWriter& writer) const {
  writer.BeginObject();
  // Each key must match its entry in FromJson's NAMES, or the saved value is not found on loading.
  Write(writer, "m_UseWorldSpace", m_UseWorldSpace);
  Write(writer, "m_FlipU", m_FlipU);
  Write(writer, "m_FlipV", m_FlipV);
  Write(writer, "m_SwapUV", m_SwapUV);
  Write(writer, "m_Fill", m_Fill);
  WriteRecord(writer, "m_Scale", m_Scale);
  WriteRecord(writer, "m_Offset", m_Offset);
  Write(writer, "m_Rotation", m_Rotation);
  Write(writer, "m_Anchor", m_Anchor);
  writer.EndObject();
}

AutoUnwrapSettingsSerializer AutoUnwrapSettingsSerializer::FromJson(Formats::JsonStreamValue& value) {
  // A name's position here is its case number below: "m_Fill" is at index 4, so case 4 reads it.
  // Reorder both together.
  static constexpr std::string_view NAMES[] = {"m_UseWorldSpace", "m_FlipU",  "m_FlipV",    "m_SwapUV", "m_Fill",
                                               "m_Scale",         "m_Offset", "m_Rotation", "m_Anchor"};
  const AutoUnwrapSettingsSerializer defaults;
  AutoUnwrapSettingsSerializer record;
  value.ForEachField(NAMES, [&](std::size_t field, Formats::JsonStreamValue& member) {
    switch (field) {
      case 0: record.m_UseWorldSpace = BoolOr(member, defaults.m_UseWorldSpace); break;
      case 1: record.m_FlipU = BoolOr(member, defaults.m_FlipU); break;
      case 2: record.m_FlipV = BoolOr(member, defaults.m_FlipV); break;
      case 3: record.m_SwapUV = BoolOr(member, defaults.m_SwapUV); break;
      case 4: record.m_Fill = IntOr(member, defaults.m_Fill); break;
      // A null vector takes the default instead of being parsed: {"m_Fill": 0, "m_Scale": null}
      // gives fill 0 and scale 1, 1, with the anchor still 9.
      case 5: record.m_Scale = member.IsNull() ? defaults.m_Scale : Vector3Serializer::FromJson(member); break;
      case 6: record.m_Offset = member.IsNull() ? defaults.m_Offset : Vector3Serializer::FromJson(member); break;
      case 7: record.m_Rotation = FloatOr(member, defaults.m_Rotation); break;
      case 8: record.m_Anchor = IntOr(member, defaults.m_Anchor); break;
    }
  });
  return record;
}

}  // namespace Tavrin
