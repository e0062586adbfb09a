#include "mesh/model/PKFace.h"

namespace Arbelt::PlykitIntegration {

PKFace::PKFace(const Plykit::Face& face, bool recordUnwrapSettings)
    : Indexes(face.Indexes()),
      SubmeshIndex(face.SubmeshIndex()),
      ElementGroup(face.ElementGroup()),
      TextureGroup(face.TextureGroup()),
      SmoothingGroup(face.SmoothingGroup()),
      IsManualUV(face.ManualUV()) {
  if (recordUnwrapSettings) UnwrapSettings = std::make_shared<PKAutoUnwrapSettings>(face.Uv());
}

std::shared_ptr<Plykit::Face> PKFace::ToFace() const {
  auto face = std::make_shared<Plykit::Face>(Indexes);
  face->SetSubmeshIndex(SubmeshIndex);
  face->SetElementGroup(ElementGroup);
  face->SetSmoothingGroup(SmoothingGroup);
  // A record taken without UV settings knows nothing trustworthy of its texture group either.
  if (UnwrapSettings) {
    face->SetTextureGroup(TextureGroup);
    face->SetUv(UnwrapSettings->ToRecord());
  }
  face->SetManualUV(IsManualUV);
  return face;
}

}  // namespace Arbelt::PlykitIntegration
