#pragma once
// One face of a polygon mesh as a value that can be kept apart from the live mesh (undo records, documents).

#include <memory>
#include <vector>

#include "mesh/model/PKAutoUnwrapSettings.h"
#include "platform/plykit/Face.h"

namespace Arbelt::PlykitIntegration {

struct PKFace {
  PKFace() = default;
  // The settings are recorded only when asked; without them the face rebuilds with the package's bare defaults.
  PKFace(const Plykit::Face& face, bool recordUnwrapSettings);
  // With settings recorded already (a snapshot shares one record among faces that hold the same).
  PKFace(const Plykit::Face& face, std::shared_ptr<const PKAutoUnwrapSettings> unwrapSettings);

  // A new package face from this record.
  std::shared_ptr<Plykit::Face> ToFace() const;

  std::vector<int> Indexes;
  int SubmeshIndex = 0;
  int ElementGroup = 0;
  int TextureGroup = 0;
  int SmoothingGroup = 0;
  bool IsManualUV = false;
  // Read only once recorded: faces of one snapshot may share it.
  std::shared_ptr<const PKAutoUnwrapSettings> UnwrapSettings;
};

}  // namespace Arbelt::PlykitIntegration
