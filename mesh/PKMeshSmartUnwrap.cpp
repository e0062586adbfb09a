// PKMesh's smart unwrap is defined here, in mesh/, beside the driver it runs (UVEditing::SmartUnwrap).

#include "mesh/UVEditing.h"
#include "mesh/model/PKMesh.h"

namespace Arbelt::PlykitIntegration {

VornEngine::Routine PKMesh::UVSmartUnwrap(float angle, float padding,
                                          std::function<bool(std::string_view, std::string_view, float)> toast) {
  Plykit::FaceList faces = m_pkMesh ? m_pkMesh->Mesh().Faces() : Plykit::FaceList{};
  return UVEditing::SmartUnwrap(m_pkMesh, std::move(faces), angle, padding, std::move(toast), nullptr);
}

}  // namespace Arbelt::PlykitIntegration
