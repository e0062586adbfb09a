#pragma once
// Each vertex's faces, read once from a face list into flat arrays: face numbers ascending, a face once per vertex
// however many of its corners the vertex holds. The partial refresh walks it to find what a moved vertex touches.

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/plykit/Face.h"

namespace Plykit {

class VertexFaces {
 public:
  class Builder;

  VertexFaces() = default;
  VertexFaces(const std::vector<std::shared_ptr<Face>>& faces, int vertexCount);

  // Empty for a vertex no face uses (or one past the vertices read).
  std::span<const int> Of(int vertex) const {
    if (vertex < 0 || vertex + 1 >= static_cast<int>(m_starts.size())) return {};
    return {m_faces.data() + m_starts[vertex], m_faces.data() + m_starts[vertex + 1]};
  }

 private:
  std::vector<int> m_starts;  // vertex v's faces are m_faces[m_starts[v]] up to m_faces[m_starts[v + 1]]
  std::vector<int> m_faces;
};

// The same lists read over calls, so that a refresh paced over frames can spread a large mesh's: the faces counted
// a batch at a time, then read again a batch at a time into their places.
class VertexFaces::Builder {
 public:
  // Keeps a reference to the faces, which must outlive the builder and not change meanwhile.
  Builder(const std::vector<std::shared_ptr<Face>>& faces, int vertexCount);

  // Counts, or places, up to `count` more faces; true once every face is placed.
  bool Step(std::size_t count);
  // Once every face is placed: the lists.
  VertexFaces Take();

 private:
  const std::vector<std::shared_ptr<Face>>& m_faces;
  int m_vertexCount;
  bool m_counted = false;
  std::size_t m_next = 0;
  VertexFaces m_lists;
};

}  // namespace Plykit
