/*
 * Turns a package face into a plain value and back, carrying its UV settings only when they were
 * recorded.
 */
#include "mesh/model/PKFace.h"

#include <utility>

namespace Arbelt::PlykitIntegration {

// A null pointer is the mark for settings that were not recorded, and ToFace tests for it.
PKFace::PKFace(const Plykit::Face& face, bool recordUnwrapSettings)
    : PKFace(face, recordUnwrapSettings ? std::make_shared<const PKAutoUnwrapSettings>(face.Uv()) : nullptr) {}

PKFace::PKFace(const Plykit::Face& face, std::shared_ptr<const PKAutoUnwrapSettings> unwrapSettings)
    : Indexes(face.Indexes()),
      SubmeshIndex(face.SubmeshIndex()),
      ElementGroup(face.ElementGroup()),
      TextureGroup(face.TextureGroup()),
      SmoothingGroup(face.SmoothingGroup()),
      IsManualUV(face.ManualUV()),
      UnwrapSettings(std::move(unwrapSettings)) {}

std::shared_ptr<Plykit::Face> PKFace::ToFace() const {
  auto face = std::make_shared<Plykit::Face>(Indexes);
  face->SetSubmeshIndex(SubmeshIndex);
  face->SetElementGroup(ElementGroup);
  face->SetSmoothingGroup(SmoothingGroup);
  // A record taken without UV settings knows nothing trustworthy of its texture group either.
  if (UnwrapSettings) {
    face->SetTextureGroup(TextureGroup);
    // ToRecord returns a separate record, so the new face does not hold on to settings that other
    // faces may share.
    face->SetUv(UnwrapSettings->ToRecord());
  }
  face->SetManualUV(IsManualUV);
  return face;
}

}  // namespace Arbelt::PlykitIntegration
