/*
 * Duplicates one set of mesh arrays into a new object that shares no storage with its source.
 */
#include "tools/sculpting/ModelData.h"

#include "tools/sculpting/Carvix_Debug.h"

namespace Carvix {

std::unique_ptr<ModelData> ModelData::Copy(const ModelData& source) {
  auto copy = std::make_unique<ModelData>();
  // Members are copied one by one, so a member added to the class must be added here too.
  copy->m_name = source.m_name;
  copy->m_set = source.m_set;
  copy->m_vertices = source.m_vertices;
  copy->CopySeams(source.m_seams);
  copy->m_triangles = source.m_triangles;
  copy->m_normals = source.m_normals;
  if (source.m_uvs.empty()) {
    Carvix_Debug::Debug(nullptr, "UVs could not be initialized, because the mesh doesn't have any!",
                        Carvix_Debug::DebugType::Information);
  } else {
    copy->m_uvs = source.m_uvs;
  }
  copy->m_uvs2 = source.m_uvs2;
  copy->m_uvs3 = source.m_uvs3;
  return copy;
}

void ModelData::CopySeams(const SeamList& pairs) { m_seams = pairs; }

}  // namespace Carvix
