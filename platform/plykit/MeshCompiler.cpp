/*
 * Builds a CompiledMesh from a PolyMesh in slices: Step is called until it returns true, then Take
 * hands the arrays over. The passes share m_next, the place reached in the current pass, and run
 * in a fixed order, since the face scan must find the highest submesh before the lister can be
 * made. Take moves the result out, so it is good for one call.
 */
#include "platform/plykit/MeshCompiler.h"

#include <algorithm>
#include <utility>

namespace Plykit {

namespace {

// Step moves on with ++m_pass, so the order of these values is the order of the work.
enum CompilerPass { kHighest, kCompilerChannels, kSubmeshes, kCompilerDone };

template <typename T>
void Append(std::vector<T>& out, const std::vector<T>& values, std::size_t begin, std::size_t end) {
  out.insert(out.end(), values.begin() + static_cast<std::ptrdiff_t>(begin),
             values.begin() + static_cast<std::ptrdiff_t>(end));
}

}  // namespace

MeshCompiler::MeshCompiler(const PolyMesh& mesh, Topology topology, int minSubmeshCount, Textures textures)
    : m_mesh(mesh), m_topology(topology), m_minSubmeshes(minSubmeshCount), m_textures(textures) {
  mesh.CheckIndexesForCompile();
  // Reserved only: the pages are written a batch at a time.
  const std::size_t n = mesh.Positions().size();
  m_compiled.positions.reserve(n);
  m_compiled.normals.reserve(n);
  m_compiled.tangents.reserve(n);
  m_compiled.colors.reserve(n);
  if (m_textures == Textures::Compiled) m_compiled.uv0.reserve(n);
}

bool MeshCompiler::Step(std::size_t count) {
  const FaceList& faces = m_mesh.Faces();
  while (m_pass != kCompilerDone && count > 0) {
    if (m_pass == kSubmeshes) {
      if (!m_lister->Step(count)) return false;
      ++m_pass;
      // The lister's last step ends the call, whatever is left of count.
      break;
    }
    const std::size_t size = m_pass == kHighest ? faces.size() : m_mesh.Positions().size();
    // With 10 faces, m_next 8 and a count of 5, end is 10 and the 3 left over go to the channel
    // pass in the same call.
    const std::size_t end = m_next + std::min(count, size - m_next);
    count -= end - m_next;
    if (m_pass == kHighest) {
      for (std::size_t f = m_next; f < end; ++f) m_highest = std::max(m_highest, faces[f]->SubmeshIndex());
    } else {
      Channels(m_next, end);
    }
    m_next = end;
    if (m_next < size) continue;
    m_next = 0;
    ++m_pass;
    // m_highest starts at -1, so a mesh without faces gets m_minSubmeshes lists; a highest submesh
    // of 2 with a minimum of 1 gets 3.
    if (m_pass == kSubmeshes) m_lister.emplace(faces, std::max(m_minSubmeshes, m_highest + 1), m_topology);
  }
  return m_pass == kCompilerDone;
}

void MeshCompiler::Channels(std::size_t begin, std::size_t end) {
  Append(m_compiled.positions, m_mesh.Positions(), begin, end);
  Append(m_compiled.normals, m_mesh.Normals(), begin, end);
  Append(m_compiled.tangents, m_mesh.Tangents(), begin, end);
  Append(m_compiled.colors, m_mesh.Colors(), begin, end);
  if (m_textures == Textures::Compiled) Append(m_compiled.uv0, m_mesh.Textures(), begin, end);
  std::vector<VornEngine::Vector4>* extra[3] = {&m_compiled.uv1, &m_compiled.uv2, &m_compiled.uv3};
  for (int k = 0; k < 3; ++k)
    if (m_mesh.m_hasUVs[k]) Append(*extra[k], m_mesh.m_uvs[k], begin, end);
}

CompiledMesh MeshCompiler::Take() {
  m_compiled.submeshes = m_lister->Take();
  // Its faces sorted by submesh go now, not with the compiler: the caller writes the arrays on while it lives.
  m_lister.reset();
  m_compiled.bounds = m_mesh.PositionBounds();
  return std::move(m_compiled);
}

}  // namespace Plykit
