#include "platform/plykit/MeshRefresher.h"

#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/Shading.h"

namespace Plykit {

namespace {

constexpr int kShading = RefreshMask::UV | RefreshMask::Normals | RefreshMask::Tangents;

enum Stage { kCheck, kUV, kNormals, kTangents, kFinish, kDone };

}  // namespace

bool MeshRefresher::Step() {
  PolyMesh& m = m_mesh;
  switch (m_stage) {
    case kCheck:
      // In step, the arrays hold what a whole refresh gave plus the moves since: with nothing moved they are what
      // a whole refresh would give now, and the moves alone need redoing. Colours only ever grow to the vertex
      // count, which a structure change would have shown.
      if (m.ShadingInStep() && (m.m_moved.Empty() || (m_mask & kShading) == kShading)) {
        m.RefreshMoved();
        m_stage = kDone;
        return true;
      }
      m.CheckIndexesForCompile();
      break;
    case kUV:
      // The automatic UVs and the normals start from the same face normals, computed once; the old ones go first,
      // so a large mesh does not hold both.
      if (m_mask & (RefreshMask::UV | RefreshMask::Normals)) {
        m.m_faceNormals = decltype(m.m_faceNormals)();
        ComputeFaceNormals(m, m.m_faceNormals);
      }
      if (m_mask & RefreshMask::UV) m.ProjectAutomatic(m.m_faces, &m.m_faceNormals);
      break;
    case kNormals:
      if (m_mask & RefreshMask::Colors) m.m_colors.resize(m.m_positions.size(), VornEngine::Color::white);
      // The old arrays go before their new values are computed (from positions, faces and UVs only), so a large
      // mesh does not hold both.
      if (m_mask & RefreshMask::Normals) {
        m.m_normals = decltype(m.m_normals)();
        m.m_normals = ComputeNormals(m, m.m_faceNormals);
      }
      break;
    case kTangents:
      if (m_mask & RefreshMask::Tangents) {
        m.m_tangents = decltype(m.m_tangents)();
        m.m_tangents = ComputeTangents(m, m.m_normals);
      }
      break;
    case kFinish:
      m.m_moved.Clear();
      m.m_changesWhole = true;
      m.m_shadingValid = (m_mask & kShading) == kShading;
      if (m.m_shadingValid) {
        m.m_shadingStructure = m.m_structure;
        m.m_shadingFaceEdits = Face::EditCount();
        m.m_vertexFaces = VertexFaces(m.m_faces, m.VertexCount());
      }
      break;
    default:
      return true;
  }
  return ++m_stage == kDone;
}

}  // namespace Plykit
