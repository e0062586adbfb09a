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
  record.fill = static_cast<Plykit::Fill>(m_Fill);
  record.scale = m_Scale.ToVector2();
  record.offset = m_Offset.ToVector2();
  record.rotation = m_Rotation;
  record.anchor = static_cast<Plykit::Anchor>(m_Anchor);
  return record;
}

void AutoUnwrapSettingsSerializer::ToJson(Formats::JsonWriter& writer) const {
  writer.BeginObject();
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

AutoUnwrapSettingsSerializer AutoUnwrapSettingsSerializer::FromJson(const Formats::JsonNode& node) {
  AutoUnwrapSettingsSerializer record;
  record.m_UseWorldSpace = BoolOr(node, "m_UseWorldSpace", record.m_UseWorldSpace);
  record.m_FlipU = BoolOr(node, "m_FlipU", record.m_FlipU);
  record.m_FlipV = BoolOr(node, "m_FlipV", record.m_FlipV);
  record.m_SwapUV = BoolOr(node, "m_SwapUV", record.m_SwapUV);
  record.m_Fill = IntOr(node, "m_Fill", record.m_Fill);
  if (auto scale = Member(node, "m_Scale")) record.m_Scale = Vector3Serializer::FromJson(*scale);
  if (auto offset = Member(node, "m_Offset")) record.m_Offset = Vector3Serializer::FromJson(*offset);
  record.m_Rotation = FloatOr(node, "m_Rotation", record.m_Rotation);
  record.m_Anchor = IntOr(node, "m_Anchor", record.m_Anchor);
  return record;
}

}  // namespace Tavrin
