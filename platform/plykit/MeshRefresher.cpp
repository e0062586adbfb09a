#include "platform/plykit/MeshRefresher.h"

#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/Shading.h"

#include <utility>
#include <vector>

namespace Plykit {

namespace {

constexpr int kShading = RefreshMask::UV | RefreshMask::Normals | RefreshMask::Tangents;

enum Stage { kCheck, kFaceNormals, kUV, kNormals, kTangents, kFinish, kDone };

// The computed values taken into the mesh's array, in its room when it has enough: an array the size of its values
// made the next vertex appended (an edit after the refresh of the last one) copy it whole.
template <typename T>
void TakeIntoRoomOf(std::vector<T>& target, std::vector<T> values) {
  if (target.capacity() >= values.size()) {
    target.assign(values.begin(), values.end());
  } else {
    target = std::vector<T>();
    target = std::move(values);
  }
}

}  // namespace

bool MeshRefresher::Step(std::size_t count) {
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
    case kFaceNormals:
      // The automatic UVs and the normals start from the same face normals, computed once; the old ones go first,
      // so a large mesh does not hold both.
      if (m_mask & (RefreshMask::UV | RefreshMask::Normals)) {
        if (!m_faceNormals) {
          m.m_faceNormals = decltype(m.m_faceNormals)();
          m_faceNormals.emplace();
          m_faceNormals->reserve(m.m_faces.size());
        }
        const std::size_t end = m.m_faces.size() - m_faceNormals->size() < count ? m.m_faces.size()
                                                                                 : m_faceNormals->size() + count;
        for (std::size_t f = m_faceNormals->size(); f < end; ++f) m_faceNormals->push_back(FaceNormal(m, *m.m_faces[f]));
        if (end < m.m_faces.size()) return false;
        m.m_faceNormals = std::move(*m_faceNormals);
        m_faceNormals.reset();
      }
      break;
    case kUV:
      if (m_mask & RefreshMask::UV) m.ProjectAutomatic(m.m_faces, &m.m_faceNormals);
      break;
    case kNormals:
      // The new values are computed beside the old ones (from positions, faces and UVs only), which stay in the
      // mesh until they are replaced at once; the old array goes first.
      if (!m_normals) {
        if (m_mask & RefreshMask::Colors) m.m_colors.resize(m.m_positions.size(), VornEngine::Color::white);
        if (!(m_mask & RefreshMask::Normals)) break;
        m_normals.emplace(m, m.m_faceNormals);
      }
      if (!m_normals->Step(count)) return false;
      TakeIntoRoomOf(m.m_normals, m_normals->Take());
      m_normals.reset();
      break;
    case kTangents:
      if (!(m_mask & RefreshMask::Tangents)) break;
      if (!m_tangents) m_tangents.emplace(m, m.m_normals);
      if (!m_tangents->Step(count)) return false;
      TakeIntoRoomOf(m.m_tangents, m_tangents->Take());
      m_tangents.reset();
      break;
    case kFinish:
      // Each vertex's faces, then the faces' layout, are read beside the mesh, which takes them in with the rest
      // of the tracking at once.
      if ((m_mask & kShading) == kShading) {
        if (!m_faceLayout) {
          if (!m_vertexFaces) m_vertexFaces.emplace(m.m_faces, m.VertexCount());
          if (!m_vertexFaces->Step(count)) return false;
          m_faceLayout.emplace(m.m_faces, m.m_sharedLookup, static_cast<int>(m.m_sharedVertices.size()));
          return false;
        }
        if (!m_faceLayout->Step(count)) return false;
      }
      m.m_moved.Clear();
      m.m_changesWhole = true;
      m.m_shadingValid = (m_mask & kShading) == kShading;
      if (m.m_shadingValid) {
        m.m_shadingStructure = m.m_structure;
        m.m_shadingFaceEdits = Face::EditCount();
        m.m_vertexFaces = m_vertexFaces->Take();
        m_vertexFaces.reset();
        m.m_faceLayout = m_faceLayout->Take();
        m_faceLayout.reset();
      }
      break;
    default:
      return true;
  }
  return ++m_stage == kDone;
}

}  // namespace Plykit
