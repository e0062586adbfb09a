#pragma once
// One mesh's texture layout as the 2D UV view draws it, kept in three engine meshes between repaints: the faces
// filled, their outlines, and in vertex mode a square on every coordinate. It is drawn in five draws, in the order
// of the layers it stands for (the plain fills, the plain outlines, the selected fills, the selected outlines, the
// squares), and each face, edge and square is drawn once, in the colour its stacked layers give (a selected face's
// fill over the plain fill, an edge once for every face it outlines and once more when selected), so the blender and
// the rasteriser see a thing once however many layers it is in. The meshes are made again only when the faces, the selection, the mode
// or the colours change; otherwise a repaint, above all every frame of a handle drag, rewrites only the vertices
// whose points moved.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Mesh.h"
#include "platform/plykit/Edge.h"
#include "platform/plykit/PolyMesh.h"

namespace Arbelt::PlykitIntegration {

class UVLayoutBatches {
 public:
  // What the layout shows besides the faces; the lists are of one mesh's face, edge and coordinate indexes.
  struct Selection {
    std::span<const int> faces;
    // Without edges of their own, the selected edges are the selected faces' outlines (found here only when the
    // meshes are made again, not on every repaint).
    bool edgesOfFaces = false;
    std::span<const Plykit::Edge> edges;
    std::span<const int> coordinates;
    // Vertex mode: a square on every coordinate.
    bool squares = false;
    VornEngine::Color plain;
    VornEngine::Color selected;
  };

  UVLayoutBatches() = default;
  ~UVLayoutBatches();
  UVLayoutBatches(const UVLayoutBatches&) = delete;
  UVLayoutBatches& operator=(const UVLayoutBatches&) = delete;

  // Fits the meshes to the polygon mesh's faces and the selection, then puts every vertex at its coordinate's point
  // (points: one per texture coordinate of the mesh, in the view's drawing space). Faces with an index outside the
  // points are left out.
  void Update(const Plykit::PolyMesh& mesh, const Selection& selection, std::span<const VornEngine::Vector2> points);
  // With the pass and matrix of immediate drawing.
  void Draw();

  // The single-draw colour of layers drawn one over the other (first the lowest), for source-alpha blending.
  static VornEngine::Color Stacked(std::span<const VornEngine::Color> layers);

 private:
  struct Batch {
    VornEngine::Ref<VornEngine::Mesh> mesh;
    // Per vertex: the coordinate it stands on and its offset from the coordinate's point.
    std::vector<int> coordinates;
    std::vector<VornEngine::Vector2> offsets;
  };

  bool Matches(const Plykit::PolyMesh& mesh, const Selection& selection, std::size_t points) const;
  void Rebuild(const Plykit::PolyMesh& mesh, const Selection& selection, std::span<const VornEngine::Vector2> points);
  void Place(std::span<const VornEngine::Vector2> points);

  // What the meshes were made for.
  const Plykit::PolyMesh* m_mesh = nullptr;
  std::uint64_t m_structure = 0;
  std::uint64_t m_faceEdits = 0;
  std::size_t m_faceCount = 0;
  std::size_t m_pointCount = 0;
  std::vector<int> m_faces;
  bool m_edgesOfFaces = false;
  std::vector<Plykit::Edge> m_edges;
  std::vector<int> m_coordinates;
  bool m_squares = false;
  VornEngine::Color m_plain;
  VornEngine::Color m_selected;
  bool m_built = false;

  // The points the vertices stand on now.
  std::vector<VornEngine::Vector2> m_points;
  Batch m_fills;
  Batch m_outlines;
  Batch m_squareBatch;
};

}  // namespace Arbelt::PlykitIntegration
