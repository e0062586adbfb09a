/*
 * Draws a UV layout as three batches: face fills, edge outlines and squares on the coordinates.
 * Update compares the mesh state and selection with those of the last build, rebuilds indices and
 * colours only when they differ, and then has Place set the positions. A batch remembers which
 * coordinate each of its vertices stands on, so moved points cost only a position update. Where
 * layers would overlap, one stacked colour replaces them, and Draw relies on the submesh order to
 * put the selection on top.
 */
#include "mesh/UVLayoutBatches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/graphics/ImmediateDraw.h"
#include "platform/graphics/VertexUpdate.h"
#include "platform/plykit/Face.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Color;
using VornEngine::MeshTopology;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

// Half the side of a coordinate's square, in drawing units.
constexpr float kSquare = 3;
// Listed around the square, as the quad topology needs them; another order would draw crossed
// quads.
constexpr std::array<Vector2, 4> kSquareCorners{Vector2(-kSquare, -kSquare), Vector2(-kSquare, kSquare),
                                                Vector2(kSquare, kSquare), Vector2(kSquare, -kSquare)};

// Exact on purpose: Place uses it to find moved points, and a tolerance would swallow small steps.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
bool Same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The same key for both directions of an edge: (7, 3) and (3, 7) both give 3 in the upper half and
// 7 in the lower.
std::uint64_t Key(int a, int b) {
  const auto lo = static_cast<std::uint32_t>(std::min(a, b));
  const auto hi = static_cast<std::uint32_t>(std::max(a, b));
  return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

// Vertices shared by the primitives of one colour class that stand on one coordinate.
class VertexSlots {
 public:
  // The two lists belong to the caller and must outlive this object. They grow together, so that
  // one index stands for the same vertex in both.
  VertexSlots(std::size_t coordinates, std::vector<int>& owners, std::vector<Color>& colours)
      : m_coordinates(coordinates), m_owners(owners), m_colours(colours) {}

  // Gives the vertex for a coordinate in a colour class and adds it on first use. Coordinate 7
  // asked twice in class 0 gives one vertex; in class 1 it gets another, since a vertex carries
  // one colour. The colour counts only on first use, so a class must always come with the same
  // one.
  int At(int coordinate, std::size_t colourClass, const Color& colour) {
    if (colourClass >= m_slots.size()) m_slots.resize(colourClass + 1);
    std::vector<int>& slots = m_slots[colourClass];
    // A class gets its table, one entry per coordinate, only once it is used; -1 marks a
    // coordinate without a vertex.
    if (slots.empty()) slots.assign(m_coordinates, -1);
    int& slot = slots[static_cast<std::size_t>(coordinate)];
    if (slot < 0) {
      slot = static_cast<int>(m_owners.size());
      m_owners.push_back(coordinate);
      m_colours.push_back(colour);
    }
    return slot;
  }

 private:
  std::size_t m_coordinates;
  std::vector<int>& m_owners;
  std::vector<Color>& m_colours;
  std::vector<std::vector<int>> m_slots;
};

// One submesh a list of indices.
VornEngine::Mesh* MakeMesh(std::size_t vertices, const std::vector<Color>& colours,
                           std::vector<std::vector<int>> submeshes, MeshTopology topology, VornEngine::Mesh* reused) {
  VornEngine::Mesh* mesh = reused;
  if (!mesh) {
    mesh = VornEngine::Mesh::Create();
    mesh->SetName("UVLayout");
    mesh->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
    mesh->MarkDynamic();
  }
  // A reused mesh still holds the last build, so it is emptied before the new counts go in.
  mesh->Clear();
  // 65535 is the largest number a 16-bit index can hold.
  if (vertices > 65535) mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  // Placed by the first Place that follows.
  mesh->SetVertices(std::vector<Vector3>(vertices));
  mesh->SetColors(colours);
  mesh->SetSubMeshCount(static_cast<int>(submeshes.size()));
  for (std::size_t i = 0; i < submeshes.size(); ++i)
    mesh->SetIndices(std::move(submeshes[i]), topology, static_cast<int>(i), false);
  return mesh;
}

}  // namespace

// The meshes are engine objects created for these batches, so they are destroyed along with them.
UVLayoutBatches::~UVLayoutBatches() {
  for (Batch* batch : {&m_fills, &m_outlines, &m_squareBatch})
    if (batch->mesh) VornEngine::Object::Destroy(batch->mesh.Get());
}

Color UVLayoutBatches::Stacked(std::span<const Color> layers) {
  // Each layer blends as C·a + D·(1 − a) in every channel, alpha too. Over the clear target that the view starts
  // from, the stack leaves colour R and alpha A; one draw of colour R / √A and alpha √A leaves the same.
  Color premultiplied(0, 0, 0, 0);
  // From bottom to top. One layer comes back unchanged: red 1 at alpha 0.5 gives R 0.5 and A 0.25,
  // so alpha 0.5 and red 1. Two of them give R 0.75 and A 0.375, so alpha 0.61 and red 1.22; a
  // channel may therefore exceed 1.
  for (const Color& layer : layers) {
    const float keep = 1 - layer.a;
    premultiplied = Color(layer.r * layer.a + premultiplied.r * keep, layer.g * layer.a + premultiplied.g * keep,
                          layer.b * layer.a + premultiplied.b * keep, layer.a * layer.a + premultiplied.a * keep);
  }
  const float alpha = std::sqrt(premultiplied.a);
  // An empty or fully clear stack has nothing to divide by and stays clear.
  if (alpha <= 0) return {0, 0, 0, 0};
  return {premultiplied.r / alpha, premultiplied.g / alpha, premultiplied.b / alpha, alpha};
}

void UVLayoutBatches::Update(const Plykit::PolyMesh& mesh, const Selection& selection,
                             std::span<const Vector2> points) {
  // Rebuild leaves the vertices without positions, so Place must always follow it.
  if (!Matches(mesh, selection, points.size())) Rebuild(mesh, selection, points);
  Place(points);
}

void UVLayoutBatches::Draw() {
  // The selected faces' fills cover the other faces' outlines, as their second layer did.
  for (const auto& [batch, submesh] : {std::pair(&m_fills, 0), std::pair(&m_outlines, 0), std::pair(&m_fills, 1),
                                       std::pair(&m_outlines, 1), std::pair(&m_squareBatch, 0)})
    if (batch->mesh && !batch->coordinates.empty()) VornEngine::ImmediateDraw::DrawMesh(*batch->mesh, submesh);
}

// Tells whether the batches still fit. The values of the points are left out, only their number
// counts, so dragging coordinates does not rebuild. The edit count belongs to the Face class and
// not to this mesh, and a selection listed in another order counts as changed.
bool UVLayoutBatches::Matches(const Plykit::PolyMesh& mesh, const Selection& selection, std::size_t points) const {
  return m_built && m_mesh == &mesh && m_structure == mesh.StructureVersion() &&
         m_faceEdits == Plykit::Face::EditCount() && m_faceCount == mesh.Faces().size() && m_pointCount == points &&
         m_squares == selection.squares && Same(m_plain, selection.plain) && Same(m_selected, selection.selected) &&
         m_edgesOfFaces == selection.edgesOfFaces && std::ranges::equal(m_faces, selection.faces) &&
         std::ranges::equal(m_edges, selection.edges) &&
         std::ranges::equal(m_coordinates, selection.coordinates);
}

void UVLayoutBatches::Rebuild(const Plykit::PolyMesh& mesh, const Selection& selection,
                              std::span<const Vector2> points) {
  m_mesh = &mesh;
  m_structure = mesh.StructureVersion();
  m_faceEdits = Plykit::Face::EditCount();
  m_faceCount = mesh.Faces().size();
  m_pointCount = points.size();
  m_faces.assign(selection.faces.begin(), selection.faces.end());
  m_edgesOfFaces = selection.edgesOfFaces;
  m_edges.assign(selection.edges.begin(), selection.edges.end());
  m_coordinates.assign(selection.coordinates.begin(), selection.coordinates.end());
  m_squares = selection.squares;
  m_plain = selection.plain;
  m_selected = selection.selected;
  m_built = true;
  // With the old points forgotten, Place sees a different count and sets all vertices, which the
  // new meshes need.
  m_points.clear();

  const Plykit::FaceList& faces = mesh.Faces();
  const auto inside = [&](int coordinate) {
    return coordinate >= 0 && static_cast<std::size_t>(coordinate) < points.size();
  };
  // A face with even one index outside the points is left out whole, from the fills and the
  // outlines alike.
  const auto drawable = [&](const Plykit::Face& face) { return std::ranges::all_of(face.Indexes(), inside); };
  const Color plainAndSelected = Stacked(std::array{selection.plain, selection.selected});

  // Fills: the selected faces in their stacked colour, in a submesh of their own.
  std::vector<char> faceSelected(faces.size(), 0);
  // Flags make the later test a plain lookup, and a face selected twice does no harm. Numbers
  // outside the face list are ignored.
  for (int f : selection.faces)
    if (f >= 0 && static_cast<std::size_t>(f) < faces.size()) faceSelected[static_cast<std::size_t>(f)] = 1;
  std::vector<Color> colours;
  std::vector<std::vector<int>> indices(2);  // the plain ones, the selected ones
  m_fills.coordinates.clear();
  m_fills.offsets.clear();
  {
    VertexSlots slots(points.size(), m_fills.coordinates, colours);
    for (std::size_t f = 0; f < faces.size(); ++f) {
      if (!drawable(*faces[f])) continue;
      // This flag serves as the submesh number and as the colour class, so plain and selected
      // faces never share a vertex.
      const bool chosen = faceSelected[f] != 0;
      for (int coordinate : faces[f]->Indexes())
        indices[chosen].push_back(slots.At(coordinate, chosen, chosen ? plainAndSelected : selection.plain));
    }
  }
  m_fills.mesh = MakeMesh(m_fills.coordinates.size(), colours, std::move(indices), MeshTopology::Triangles,
                          m_fills.mesh.Get());

  // Outlines: every edge once, its colour stacked from as many plain layers as faces outline it, and a selected one
  // over them when it is selected; the selected edges in a submesh of their own. Each edge keeps the direction a
  // face first gave it, so that its pixels are the ones an outline draws.
  struct Outline {
    std::uint64_t key;
    Plykit::Edge edge;
    int plainLayers;
    bool selected;
  };
  std::vector<Outline> outlined;
  std::vector<std::uint64_t> chosenEdges;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    if (!drawable(*faces[f])) continue;
    const bool outlineChosen = selection.edgesOfFaces && faceSelected[f] != 0;
    for (const Plykit::Edge& edge : faces[f]->Edges()) {
      // One entry for each face that has the edge; the entries are merged and counted below. The
      // edge itself keeps its direction, only the key ignores it.
      outlined.push_back({Key(edge.a, edge.b), edge, 1, false});
      if (outlineChosen) chosenEdges.push_back(outlined.back().key);
    }
  }
  for (const Plykit::Edge& edge : selection.edges)
    if (inside(edge.a) && inside(edge.b)) chosenEdges.push_back(Key(edge.a, edge.b));
  // Equal keys become neighbours, and stability keeps them in face order, so the first of a run
  // carries the direction that is kept.
  std::ranges::stable_sort(outlined, {}, &Outline::key);
  // Sorted for the binary searches that mark the selected outlines.
  std::ranges::sort(chosenEdges);
  chosenEdges.erase(std::unique(chosenEdges.begin(), chosenEdges.end()), chosenEdges.end());
  std::vector<Outline> edges;
  for (const Outline& outline : outlined)
    if (!edges.empty() && edges.back().key == outline.key) {
      // An edge between two faces ends up as one outline with two plain layers.
      ++edges.back().plainLayers;
    } else {
      edges.push_back(outline);
    }
  // A selected edge that no face outlines is drawn in the selected colour alone.
  const std::size_t outlines = edges.size();
  for (const Plykit::Edge& edge : selection.edges) {
    if (!inside(edge.a) || !inside(edge.b)) continue;
    const std::uint64_t key = Key(edge.a, edge.b);
    const auto end = edges.begin() + static_cast<std::ptrdiff_t>(outlines);
    // Only the sorted front part is searched. Its end is worked out anew each round, since adding
    // to the vector may move its elements. An edge selected twice is therefore added twice, and
    // the sort and unique below remove the repeat.
    if (!std::binary_search(edges.begin(), end, Outline{key, edge, 0, false},
                            [](const Outline& x, const Outline& y) { return x.key < y.key; }))
      edges.push_back({key, edge, 0, true});
  }
  const auto extra = edges.begin() + static_cast<std::ptrdiff_t>(outlines);
  std::stable_sort(extra, edges.end(), [](const Outline& x, const Outline& y) { return x.key < y.key; });
  edges.erase(std::unique(extra, edges.end(), [](const Outline& x, const Outline& y) { return x.key == y.key; }),
              edges.end());
  // The edges added above are marked too, because their keys went into the same list under the
  // same range test.
  for (Outline& outline : edges) outline.selected = std::ranges::binary_search(chosenEdges, outline.key);
  // A class is one combination of layer count and selection, and its place in this list is its
  // number in the vertex slots. A selected edge between two faces is (2, true), stacked from
  // plain, plain and selected.
  std::vector<std::pair<int, bool>> classes;
  std::vector<Color> classColours;
  colours.clear();
  indices.assign(2, {});
  m_outlines.coordinates.clear();
  m_outlines.offsets.clear();
  {
    VertexSlots slots(points.size(), m_outlines.coordinates, colours);
    for (const Outline& outline : edges) {
      const std::pair<int, bool> layers(outline.plainLayers, outline.selected);
      auto known = std::ranges::find(classes, layers);
      if (known == classes.end()) {
        std::vector<Color> stack(static_cast<std::size_t>(layers.first), selection.plain);
        if (layers.second) stack.push_back(selection.selected);
        classes.push_back(layers);
        classColours.push_back(Stacked(stack));
        known = classes.end() - 1;
      }
      const auto colourClass = static_cast<std::size_t>(known - classes.begin());
      std::vector<int>& layer = indices[outline.selected];
      layer.push_back(slots.At(outline.edge.a, colourClass, classColours[colourClass]));
      layer.push_back(slots.At(outline.edge.b, colourClass, classColours[colourClass]));
    }
  }
  m_outlines.mesh = MakeMesh(m_outlines.coordinates.size(), colours, std::move(indices), MeshTopology::Lines,
                             m_outlines.mesh.Get());

  // Squares: one on every coordinate, the selected ones last in the stacked colour.
  colours.clear();
  // One submesh is enough here, because the order of the squares inside it decides which lies on
  // top.
  indices.assign(1, {});
  m_squareBatch.coordinates.clear();
  m_squareBatch.offsets.clear();
  if (selection.squares) {
    std::vector<char> coordinateSelected(points.size(), 0);
    for (int coordinate : selection.coordinates)
      if (inside(coordinate)) coordinateSelected[static_cast<std::size_t>(coordinate)] = 1;
    // Two passes over the coordinates, so the selected squares come after all plain ones and cover
    // them.
    for (const bool chosen : {false, true})
      for (std::size_t coordinate = 0; coordinate < points.size(); ++coordinate) {
        if ((coordinateSelected[coordinate] != 0) != chosen) continue;
        for (Vector2 corner : kSquareCorners) {
          // Taken before the vertex is added, so it is that vertex's own number. Corners are not
          // shared between squares, since each has its own offset.
          indices[0].push_back(static_cast<int>(m_squareBatch.coordinates.size()));
          m_squareBatch.coordinates.push_back(static_cast<int>(coordinate));
          m_squareBatch.offsets.push_back(corner);
          colours.push_back(chosen ? plainAndSelected : selection.plain);
        }
      }
  }
  m_squareBatch.mesh = MakeMesh(m_squareBatch.coordinates.size(), colours, std::move(indices), MeshTopology::Quads,
                                m_squareBatch.mesh.Get());
}

void UVLayoutBatches::Place(std::span<const Vector2> points) {
  // Update rebuilds when the number of points changes, so the counts differ here only after a
  // rebuild cleared the old points.
  const bool whole = m_points.size() != points.size();
  std::vector<char> moved(points.size(), whole ? 1 : 0);
  bool any = whole;
  if (!whole)
    for (std::size_t i = 0; i < points.size(); ++i)
      if (!Same(m_points[i], points[i])) moved[i] = 1, any = true;
  if (!any) return;
  // Only after the comparison above, which needs the former points.
  m_points.assign(points.begin(), points.end());
  for (Batch* batch : {&m_fills, &m_outlines, &m_squareBatch}) {
    if (!batch->mesh) continue;
    std::vector<int> vertices;
    std::vector<Vector3> positions;
    for (std::size_t v = 0; v < batch->coordinates.size(); ++v) {
      const auto coordinate = static_cast<std::size_t>(batch->coordinates[v]);
      if (!moved[coordinate]) continue;
      // Fills and outlines have no offsets and stand right on the coordinate. A square at (10, 20)
      // gets its corners at 7 and 13 across and 17 and 23 up.
      const Vector2 at = points[coordinate] + (batch->offsets.empty() ? Vector2() : batch->offsets[v]);
      vertices.push_back(static_cast<int>(v));
      positions.emplace_back(at.x, at.y, 0);
    }
    if (vertices.empty()) continue;
    // When all vertices moved, as after a rebuild, the positions are replaced in one go and no
    // vertex list is needed.
    if (vertices.size() == batch->coordinates.size()) {
      batch->mesh->SetVertices(std::move(positions));
      continue;
    }
    VornEngine::VertexUpdate update;
    // The positions hold one entry for each moved vertex, in step with the vertex list, and not
    // one for each vertex of the mesh.
    update.positions = &positions;
    update.packed = true;
    batch->mesh->UpdateVertices(vertices, update);
  }
}

}  // namespace Arbelt::PlykitIntegration
