/*
 * Splits each distinct shared edge into count + 1 pieces and retriangulates the faces that touch
 * it. The first pass gathers a new outline per face, the second triangulates these outlines and
 * appends their vertices to working copies of the mesh's lists, and the end writes the lists back
 * and removes the replaced vertices. Old vertex indexes stay valid until that removal, because
 * everything new is added at the end.
 */
#include "mesh/AppendVerticesToEdgeCustom.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>

#include "mesh/model/OrderedMap.h"
#include "platform/engine/Exceptions.h"
#include "platform/plykit/Log.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/Triangulation.h"
#include "platform/plykit/Vertex.h"

namespace Arbelt::PlykitIntegration {

using Plykit::Edge;
using Plykit::Vertex;

namespace {

// The error text below spells this limit out, so the two have to change together.
constexpr int kMaxCount = 512;

// A face's new outline with the shared group of every corner; new vertices also add -1 to its texture groups.
struct Rebuild {
  // Runs parallel to groups: corner i of the outline belongs to shared group groups[i], so both
  // must grow at the same place.
  std::vector<Vertex> outline;
  std::vector<int> groups;
  std::vector<int> textureGroups;
};

bool SameRecord(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.color == b.color && a.normal == b.normal && a.tangent == b.tangent &&
         a.uv0 == b.uv0 && a.uv1 == b.uv1 && a.uv2 == b.uv2 && a.uv3 == b.uv3;
}

// The comparison is exact, which works because outline corners are copies of working records.
// Equal records resolve to the lowest index, and -1 means the vertex is not in the list.
int FirstEqual(const std::vector<Vertex>& working, const Vertex& record) {
  for (int i = 0; i < static_cast<int>(working.size()); ++i)
    if (SameRecord(working[i], record)) return i;
  return -1;
}

// The new vertices along G (1..count) in G's direction, or reversed.
void Insert(Rebuild& rebuild, size_t at, const std::vector<Vertex>& added, int firstGroup, bool forward) {
  std::vector<Vertex> vertices;
  std::vector<int> groups;
  for (int k = 0; k < static_cast<int>(added.size()); ++k) {
    // Position and group number are reversed together, so faces on both sides give a point the
    // same group. With three vertices and firstGroup 24, the reversed order is 26, 25, 24.
    const int j = forward ? k : static_cast<int>(added.size()) - 1 - k;
    vertices.push_back(added[j]);
    groups.push_back(firstGroup + j);
    rebuild.textureGroups.push_back(-1);
  }
  rebuild.outline.insert(rebuild.outline.begin() + static_cast<std::ptrdiff_t>(at), vertices.begin(), vertices.end());
  rebuild.groups.insert(rebuild.groups.begin() + static_cast<std::ptrdiff_t>(at), groups.begin(), groups.end());
}

}  // namespace

std::optional<std::vector<Edge>> AppendVerticesToEdgeCustom(Plykit::PolyMesh* mesh, const std::vector<Edge>* edges,
                                                            int count) {
  if (!mesh) throw VornEngine::ArgumentNullException("The mesh is missing", "mesh");
  if (!edges) throw VornEngine::ArgumentNullException("The edges are missing", "edges");
  if (count < 1 || count > kMaxCount) {
    Plykit::Log::Error("New edge vertex count is less than 1 or greater than 512.");
    return std::nullopt;
  }
  std::vector<Vertex> working = mesh->GetVertices();
  std::vector<int> lookup = mesh->SharedLookup();
  std::vector<int> textureLookup = mesh->SharedTextureLookup();
  // Pads with -1 so that both lookups have one entry per vertex and stay aligned as corners are
  // appended.
  textureLookup.resize(lookup.size(), -1);
  std::vector<int> toDelete;
  OrderedMap<Plykit::Face*, Rebuild> rebuilds;
  // New group numbers start at the old vertex count, and a number from here up later identifies an
  // inserted vertex. This relies on existing group numbers being below that count.
  const int threshold = static_cast<int>(lookup.size());
  int base = threshold;

  std::vector<Edge> groupEdges;
  for (const Edge& edge : *edges) {
    // Coincident edges on different local vertices become one group edge, so it is split once. An
    // index out of range throws from at() before the mesh is touched.
    const Edge group{lookup.at(edge.a), lookup.at(edge.b)};
    if (std::find(groupEdges.begin(), groupEdges.end(), group) == groupEdges.end()) groupEdges.push_back(group);
  }

  for (const Edge& g : groupEdges) {
    const Edge local = Plykit::SharedEdgeToLocal(*mesh, g);
    std::vector<Vertex> added;
    // The ends are left out: a count of 3 mixes at 0.25, 0.5 and 0.75.
    for (int i = 1; i <= count; ++i)
      added.push_back(Vertex::Mix(working[local.a], working[local.b], static_cast<float>(i) / (count + 1)));
    for (const auto& [face, faceEdge] : Plykit::NeighbourFaces(*mesh, g)) {
      // A face with several chosen edges comes up again; its outline is extended, since starting
      // afresh would lose the earlier insertions.
      if (Rebuild* known = rebuilds.Find(face.get())) {
        // The outline grows while the walk goes on; vertices added for earlier edges are not in the working list.
        for (size_t i = 0; i < known->outline.size(); ++i) {
          const int from = FirstEqual(working, known->outline[i]);
          const int to = FirstEqual(working, known->outline[(i + 1) % known->outline.size()]);
          if (from < 0 || to < 0) continue;
          if (lookup[from] == g.a && lookup[to] == g.b) {
            Insert(*known, i + 1, added, base, true);
          } else if (lookup[from] == g.b && lookup[to] == g.a) {
            Insert(*known, i + 1, added, base, false);
          }
        }
        continue;
      }
      Rebuild rebuild;
      // Each edge contributes its first corner, and the new vertices follow directly: splitting BC
      // of A B C D in three gives A B n1 n2 C D.
      for (const Edge& chain : Plykit::SortByAdjacency(face->Edges())) {
        rebuild.outline.push_back(working[chain.a]);
        rebuild.groups.push_back(lookup[chain.a]);
        if (lookup[chain.a] == g.a && lookup[chain.b] == g.b) {
          Insert(rebuild, rebuild.outline.size(), added, base, true);
        } else if (lookup[chain.a] == g.b && lookup[chain.b] == g.a) {
          Insert(rebuild, rebuild.outline.size(), added, base, false);
        }
      }
      rebuilds.Set(face.get(), std::move(rebuild));
      toDelete.insert(toDelete.end(), face->DistinctIndexes().begin(), face->DistinctIndexes().end());
    }
    base += count;
  }

  std::vector<Edge> collected;
  std::unordered_set<int> kept;
  for (const auto& [face, rebuild] : rebuilds) {
    std::vector<VornEngine::Vector3> positions;
    for (const Vertex& vertex : rebuild.outline) positions.push_back(vertex.position);
    const std::optional<std::vector<int>> triangles =
        Plykit::TriangulateLoop(rebuild.outline, Plykit::LoopNormal(positions));
    if (!triangles) {
      // Kept as it was, on its old vertices, rather than left pointing at deleted ones.
      Plykit::Log::Error("Face " + std::to_string(mesh->IndexOf(*face)) +
                         " could not be triangulated after inserting edge vertices; it is left as it was.");
      kept.insert(face->DistinctIndexes().begin(), face->DistinctIndexes().end());
      continue;
    }
    const int first = static_cast<int>(working.size());
    std::vector<int> indexes;
    // Triangle indexes count from the outline's start, so they are shifted to where the outline
    // lands in the working list.
    for (int index : *triangles) indexes.push_back(index + first);
    const int submesh = face->SubmeshIndex();
    face->CopyFields(*Plykit::Face::CreateDefault({}));
    face->SetSubmeshIndex(submesh);
    face->SetIndexes(std::move(indexes));
    for (size_t n = 0; n < rebuild.outline.size(); ++n) {
      lookup.push_back(rebuild.groups[n]);
      textureLookup.push_back(-1);
    }
    working.insert(working.end(), rebuild.outline.begin(), rebuild.outline.end());
    // One new end is enough, so a count of 2 yields three edges per face: B-n1, n1-n2 and n2-C.
    for (const Edge& edge : face->Edges())
      if (lookup[edge.a] >= threshold || lookup[edge.b] >= threshold) collected.push_back(edge);
  }

  std::erase_if(toDelete, [&](int vertex) { return kept.count(vertex) != 0; });
  std::sort(toDelete.begin(), toDelete.end());
  toDelete.erase(std::unique(toDelete.begin(), toDelete.end()), toDelete.end());
  // Counted after duplicates are gone. Deleted vertices all come before the appended ones that the
  // collected edges use, so each index drops by the full number: with 8 deleted, 30 becomes 22.
  const int deleted = static_cast<int>(toDelete.size());
  for (Edge& edge : collected) {
    edge.a -= deleted;
    edge.b -= deleted;
  }
  mesh->SetVertices(working);
  mesh->SetSharedLookup(std::move(lookup));
  mesh->SetSharedTextures(std::move(textureLookup));
  mesh->RemoveVertices(toDelete);
  return collected;
}

}  // namespace Arbelt::PlykitIntegration
