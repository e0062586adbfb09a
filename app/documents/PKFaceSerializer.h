#pragma once
// One face in a document: its triangles, slot, groups, manual-UV flag and, when recorded, its automatic UV
// settings.

#include <memory>
#include <optional>
#include <vector>

#include "app/documents/AutoUnwrapSettingsSerializer.h"
#include "mesh/model/PKFace.h"
#include "platform/plykit/Face.h"

namespace Tavrin {

struct PKFaceSerializer {
  std::vector<int> Indexes;  // three per triangle, into the mesh's positions
  int SubmeshIndex = 0;
  int ElementGroup = 0;
  int TextureGroup = 0;
  int SmoothingGroup = 0;
  bool IsManualUV = false;
  std::optional<AutoUnwrapSettingsSerializer> UnwrapSettings;  // left out of the text when none

  PKFaceSerializer() = default;
  // The unwrap record is kept only with recordUnwrapSettings.
  PKFaceSerializer(std::vector<int> indexes, int submeshIndex, int elementGroup, int textureGroup,
                   int smoothingGroup, bool isManualUV, const AutoUnwrapSettingsSerializer& unwrapSettings,
                   bool recordUnwrapSettings);
  // A live face with its settings recorded.
  explicit PKFaceSerializer(const Plykit::Face& face);

  // Without an unwrap record the face keeps a bare face's texture group and settings.
  std::shared_ptr<Plykit::Face> ToFace() const;
  // The same face as the mesh layer's snapshot record.
  Arbelt::PlykitIntegration::PKFace ToPKFace() const;

  bool operator==(const PKFaceSerializer&) const = default;

  void ToJson(Formats::JsonWriter& writer) const;
  // Missing numbers read as 0, a missing flag as false, a missing or null UnwrapSettings as none.
  static PKFaceSerializer FromJson(Formats::JsonStreamValue& value);
};

}  // namespace Tavrin
