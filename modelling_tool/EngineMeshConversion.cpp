/*
 * Copies a mesh's vertices and fan-triangulated faces into flat arrays, then moves those arrays
 * into a new engine mesh. Three cursors carry the place between calls to Step: vertices first,
 * then the faces of one submesh after another. Finish runs the remaining steps itself, so it may
 * follow any number of steps, but it gives the arrays away.
 */
#include "modelling_tool/EngineMeshConversion.h"

#include <algorithm>
#include <utility>

#include "modelling_tool/MeshX.h"
#include "platform/graphics/IndexFormat.h"
#include "platform/graphics/Mesh.h"

namespace Arbelt::DeDudaziv::Wenvik {

using M = VertexContentMethods;

// Room is only reserved here: the arrays' pages are touched as they are filled, a batch at a time.
EngineMeshConversion::EngineMeshConversion(const MeshX& mesh)
    : m_mesh(mesh), m_triangles(mesh.submeshes.size()) {
  const std::size_t count = static_cast<std::size_t>(mesh.vertexCount());
  m_vertices.reserve(count);
  if (M::HasNormal(mesh.content)) m_normals.reserve(count);
  if (M::HasTangent(mesh.content)) m_tangents.reserve(count);
  for (std::size_t s = 0; s < m_triangles.size(); ++s) {
    std::size_t corners = 0;
    // A face of n corners becomes n - 2 triangles, so a quad reserves 6 indexes; the test keeps
    // the unsigned subtraction from wrapping for faces under 3 corners.
    for (const FaceCorners& face : mesh.submeshes[s].faces) corners += face.size() > 2 ? 3 * (face.size() - 2) : 0;
    m_triangles[s].reserve(corners);
  }
}

bool EngineMeshConversion::Step(std::size_t count) {
  const MeshX& mesh = m_mesh;
  const std::size_t vertices = static_cast<std::size_t>(mesh.vertexCount());
  if (m_vertex < vertices) {
    const bool normals = M::HasNormal(mesh.content), tangents = M::HasTangent(mesh.content);
    for (const std::size_t end = std::min(vertices, m_vertex + count); m_vertex < end; ++m_vertex) {
      const int position = mesh.posIndices[m_vertex];
      m_vertices.push_back(mesh.positions[position]);
      // Normals stored one per position are spread here to each vertex that shares the position.
      if (normals) m_normals.push_back(mesh.normals[mesh.normalPerPosition ? position : m_vertex]);
      if (tangents) {
        const VornEngine::Vector3& tangent = mesh.tangents[m_vertex];
        m_tangents.push_back({tangent.x, tangent.y, tangent.z, 1});
      }
    }
    return false;
  }
  // Count left over from one submesh carries into the next, and empty submeshes are passed without
  // using any.
  for (; m_submesh < m_triangles.size() && count > 0; ++m_submesh, m_face = 0) {
    const MeshX::Faces& faces = mesh.submeshes[m_submesh].faces;
    const std::size_t end = std::min(faces.size(), m_face + count);
    for (; m_face < end; ++m_face, --count) MeshX::AppendTriangles(faces[m_face], m_triangles[m_submesh]);
    if (m_face < faces.size()) return false;
  }
  return m_submesh == m_triangles.size();
}

VornEngine::Mesh* EngineMeshConversion::Finish() {
  // The extra 1 keeps the batch above zero: with submeshes but no vertices, a batch of 0 would
  // never advance.
  while (!Step(static_cast<std::size_t>(m_mesh.vertexCount()) + 1)) {
  }
  const MeshX& mesh = m_mesh;
  VornEngine::Mesh* engineMesh = VornEngine::Mesh::Create();
  engineMesh->SetName(mesh.name);
  // 16-bit indexes end at 65535, which just covers 65536 vertices.
  if (mesh.vertexCount() > 65536) engineMesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  engineMesh->SetVertices(std::move(m_vertices));
  if (M::HasNormal(mesh.content)) engineMesh->SetNormals(std::move(m_normals));
  if (M::HasTangent(mesh.content)) engineMesh->SetTangents(std::move(m_tangents));
  const std::vector<VornEngine::Vector2>* channels[] = {&mesh.uvs0, &mesh.uvs1, &mesh.uvs2, &mesh.uvs3};
  const VertexContent flags[] = {VertexContent::uv0, VertexContent::uv1, VertexContent::uv2, VertexContent::uv3};
  for (int c = 0; c < 4; ++c)
    if (M::Has(mesh.content, flags[c])) engineMesh->SetUVs(c, *channels[c]);
  engineMesh->SetSubMeshCount(static_cast<int>(m_triangles.size()));
  for (std::size_t s = 0; s < m_triangles.size(); ++s)
    engineMesh->SetTriangles(std::move(m_triangles[s]), static_cast<int>(s));
  return engineMesh;
}

}  // namespace Arbelt::DeDudaziv::Wenvik
