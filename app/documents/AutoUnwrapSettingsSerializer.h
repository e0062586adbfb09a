#pragma once
// A face's automatic UV settings in a document. The member names keep their "m_" prefix, as stored files have them.

#include "app/documents/Vector3Serializer.h"
#include "platform/plykit/AutoUnwrapRecord.h"

namespace Tavrin {

struct AutoUnwrapSettingsSerializer {
  bool m_UseWorldSpace = false;
  bool m_FlipU = false;
  bool m_FlipV = false;
  bool m_SwapUV = false;
  int m_Fill = 1;  // Fit 0, Tile 1, Stretch 2
  Vector3Serializer m_Scale{1, 1};
  Vector3Serializer m_Offset;
  float m_Rotation = 0;  // degrees
  int m_Anchor = 9;      // UpperLeft 0 … LowerRight 8, None 9

  AutoUnwrapSettingsSerializer() = default;
  explicit AutoUnwrapSettingsSerializer(const Plykit::AutoUnwrapRecord& record);

  // The package's value.
  Plykit::AutoUnwrapRecord ToAutoUnwrapSettingsSerializer() const;

  bool operator==(const AutoUnwrapSettingsSerializer&) const = default;

  void ToJson(Formats::JsonWriter& writer) const;
  // Missing members keep the fresh face's values (tile, scale 1, no anchor).
  static AutoUnwrapSettingsSerializer FromJson(Formats::JsonStreamValue& value);
};

}  // namespace Tavrin
