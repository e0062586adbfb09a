#pragma once
// Switching faces between manual and automatic texture coordinates without changing how they look, and measuring the
// transform between two point sets.

#include <optional>
#include <string>
#include <vector>

#include "mesh/model/PKAutoUnwrapSettings.h"
#include "platform/engine/Vector2.h"
#include "platform/plykit/PolyMesh.h"

namespace Arbelt::PlykitIntegration {

class PKAutoUVConversion {
 public:
  struct UVTransform {
    VornEngine::Vector2 translation;
    float rotation = 0;  // degrees, in [0, 360)
    VornEngine::Vector2 scale;
    // Translation and scale with two decimals.
    std::string ToString() const;
  };

  // Manual: texture group -1 and the UVs kept. Automatic: only the manual faces turn, aligned to their UVs.
  static void SetAutoUV(Plykit::PolyMesh& mesh, const Plykit::FaceList& faces, bool automatic);
  // Each face's record reproduces its current UVs. A face whose projection has no extent would need an infinite
  // scale: it stays manual with its UVs.
  static void SetAutoAndAlignUnwrapParamsToUVs(Plykit::PolyMesh& mesh, const Plykit::FaceList& facesToConvert);
  // From the face's UVs to its planar projection.
  static UVTransform GetUVTransform(const Plykit::PolyMesh& mesh, const Plykit::Face& face);
  // The record of an automatic face; for a manual one the defaults placed by its transform (non-finite parts keep
  // their defaults).
  static std::shared_ptr<PKAutoUnwrapSettings> GetAutoUnwrapSettings(const Plykit::PolyMesh& mesh,
                                                                     const Plykit::Face& face);
  // The transform that maps src onto dst, measured on the first two indexes; absent lists mean every point in order.
  static UVTransform CalculateDelta(const std::vector<VornEngine::Vector2>& src, const std::vector<int>* srcIndices,
                                    const std::vector<VornEngine::Vector2>& dst, const std::vector<int>* dstIndices);
  // The bounding box size of the points turned about the centre (degrees, clockwise for a positive angle).
  static VornEngine::Vector2 GetRotatedSize(const std::vector<VornEngine::Vector2>& points,
                                            const std::vector<int>* indices, VornEngine::Vector2 center,
                                            float rotation);
};

}  // namespace Arbelt::PlykitIntegration
