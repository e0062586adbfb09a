/*
 * Stores the mesh and material as references and moves the matrix list in instead of copying it
 * again.
 */
#include "scene_view/base/RenderMeshesBatch.h"

namespace Arbelt::QvCommon {

RenderMeshesBatch::RenderMeshesBatch(VornEngine::Mesh* mesh, VornEngine::Material* material,
                                     std::vector<VornEngine::Matrix4x4> matrices)
    : Mesh(mesh), Material(material), m_matrices(std::move(matrices)) {}

}  // namespace Arbelt::QvCommon
