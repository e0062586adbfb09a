/*
 * Answers queries on a selection and converts it between faces, edges and vertices, object by
 * object. A conversion copies the record, picks one source kind and hands Convert a rule; Convert
 * runs Pass over both halves, and the conversion then clears the kinds that are not its target.
 * The copy shares its lists with the original, so new lists are set and shared ones are not
 * written into. Vertices that meet at one position can have different indexes: conversions from or
 * to vertices widen by Coincident, while edges are matched to faces by index alone.
 */
#include "mesh_editors/base/MeshSelection.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

using Plykit::Edge;
using Plykit::PolyMesh;

namespace {

using EdgeSet = std::unordered_set<Edge, Plykit::EdgeHash>;

// ---- Per-entry rules (partial: any element in the set; otherwise all) ----

template <class Range, class Test>
bool Matches(const Range& elements, bool partial, Test inSet) {
  bool any = false;
  bool all = true;
  for (const auto& element : elements) {
    if (inSet(element)) {
      any = true;
    } else {
      all = false;
    }
  }
  // The emptiness check matters because `all` stays true when the loop has nothing to test. A face
  // with two of its four edges in the set matches when partial and fails otherwise.
  return partial ? any : (all && !elements.empty());
}

// No value instead of an empty list keeps Pass from setting an entry, so HasFaces answers false
// when no face matched.
std::optional<std::vector<int>> Some(std::vector<int> faces) {
  if (faces.empty()) return std::nullopt;
  return faces;
}

// Every member of every shared group touched by the listed vertices, and the listed vertices themselves.
std::unordered_set<int> ExpandedVertices(const PolyMesh& mesh, const std::vector<int>& vertices) {
  // Only indexes inside the mesh are handed to Coincident; the others remain in the returned set,
  // where they add no further members.
  std::vector<int> inRange;
  for (int v : vertices)
    if (v >= 0 && v < mesh.VertexCount()) inRange.push_back(v);
  std::unordered_set<int> expanded(vertices.begin(), vertices.end());
  for (int v : Plykit::Coincident(mesh, inRange)) expanded.insert(v);
  return expanded;
}

// Drops indexes outside the mesh, which a selection may still hold after its mesh shrank.
// Duplicates stay: {2, 2, 99} on nine faces gives face 2 twice.
Plykit::FaceList FacesAt(const PolyMesh& mesh, const std::vector<int>& indexes) {
  Plykit::FaceList faces;
  for (int index : indexes)
    if (index >= 0 && index < mesh.FaceCount()) faces.push_back(mesh.Faces()[index]);
  return faces;
}

// Tests vertex indexes as they are, without widening to coincident vertices. Where neighbours own
// separate vertices, an edge therefore reaches the face that owns its indexes and not the one
// lying against it.
std::optional<std::vector<int>> EdgesToFaces(const PolyMesh& mesh, const std::vector<Edge>& edges, bool partial) {
  const EdgeSet set(edges.begin(), edges.end());
  std::vector<int> faces;
  for (int f = 0; f < mesh.FaceCount(); ++f)
    if (Matches(mesh.Faces()[f]->Edges(), partial, [&](const Edge& e) { return set.count(e) != 0; }))
      faces.push_back(f);
  return Some(std::move(faces));
}

std::optional<std::vector<int>> VerticesToFaces(const PolyMesh& mesh, const std::vector<int>& vertices,
                                                bool partial) {
  // Widening first lets a corner picked on one face count for the neighbours that have their own
  // vertex at that position. Repeated indexes within a face change neither the any nor the all
  // outcome.
  const std::unordered_set<int> set = ExpandedVertices(mesh, vertices);
  std::vector<int> faces;
  for (int f = 0; f < mesh.FaceCount(); ++f)
    if (Matches(mesh.Faces()[f]->Indexes(), partial, [&](int v) { return set.count(v) != 0; })) faces.push_back(f);
  return Some(std::move(faces));
}

// Answers a list even when it is empty, unlike the rules that lead to faces, so an object with an
// empty face entry keeps an entry after conversion. The unnamed flag gives the rule the signature
// Pass calls.
std::optional<std::vector<Edge>> FacesToEdges(const PolyMesh& mesh, const std::vector<int>& faces, bool) {
  std::vector<Edge> edges;
  EdgeSet seen;
  for (const auto& face : FacesAt(mesh, faces))
    for (const Edge& edge : face->Edges())
      if (seen.insert(edge).second) edges.push_back(edge);
  return edges;
}

std::optional<std::vector<Edge>> VerticesToEdges(const PolyMesh& mesh, const std::vector<int>& vertices,
                                                 bool partial) {
  const std::unordered_set<int> set = ExpandedVertices(mesh, vertices);
  std::vector<Edge> edges;
  EdgeSet seen;
  for (const auto& face : mesh.Faces())
    for (const Edge& edge : face->Edges()) {
      const bool a = set.count(edge.a) != 0;
      const bool b = set.count(edge.b) != 0;
      // The `seen` test comes last, so an edge is marked only once it qualifies. Two faces with
      // separate vertices along a common border contribute two edges, because their index pairs
      // differ.
      if ((partial ? (a || b) : (a && b)) && seen.insert(edge).second) edges.push_back(edge);
    }
  if (edges.empty()) return std::nullopt;
  return edges;
}

std::optional<std::vector<int>> FacesToVertices(const PolyMesh& mesh, const std::vector<int>& faces, bool) {
  // The result includes coincident vertices of neighbours: one quad of a two-quad strip with
  // separate vertices gives 4 + 2 = 6 indexes.
  return Plykit::Coincident(mesh, FacesAt(mesh, faces));
}

std::optional<std::vector<int>> EdgesToVertices(const PolyMesh& mesh, const std::vector<Edge>& edges, bool) {
  // An edge with either end outside the mesh is dropped whole before the package query sees it.
  std::vector<Edge> inRange;
  for (const Edge& edge : edges)
    if (edge.a >= 0 && edge.b >= 0 && edge.a < mesh.VertexCount() && edge.b < mesh.VertexCount())
      inRange.push_back(edge);
  return Plykit::Coincident(mesh, inRange);
}

// ---- The conversion frame ----

// Converts each entry whose object is alive and has a package mesh; keys that died are left out.
template <class Source, class Target, class Rule>
void Pass(const Source& source, Target& target, bool partial, Rule rule) {
  for (const auto& [object, list] : source) {
    VornEngine::SceneObject* live = object.Get();
    auto* package = live ? live->GetComponent<Plykit::PolyMeshComponent>() : nullptr;
    if (!package || !list) continue;
    auto result = rule(package->Mesh(), *list, partial);
    // A rule without a value leaves the object out of the target, whereas an empty list still
    // makes an entry. The list is newly made, so the source's list, shared with the original
    // record, stays as it was.
    if (result)
      target.Set(object, std::make_shared<typename decltype(result)::value_type>(std::move(*result)));
  }
}

// Refills both target maps from the two source halves, crossing them over when invert is set: a
// face in the selected half then ends as edges in the unselected half. Targets are cleared first
// so that copied entries of that kind do not survive; sources are cleared last, once both passes
// have read them.
template <class SourceMap, class TargetMap, class Rule>
void Convert(SourceMap& selectedSource, SourceMap& unselectedSource, TargetMap& selectedTarget,
             TargetMap& unselectedTarget, bool invert, bool partial, Rule rule) {
  selectedTarget.clear();
  unselectedTarget.clear();
  Pass(invert ? unselectedSource : selectedSource, selectedTarget, partial, rule);
  Pass(invert ? selectedSource : unselectedSource, unselectedTarget, partial, rule);
  selectedSource.clear();
  unselectedSource.clear();
}

// Treats a null list like a missing entry and throws for both. The reference leads into the list
// the map shares, so it must not be used after that list's last owner lets go, for instance when
// the entry is replaced.
template <class List, class Map>
const List& EntryOf(const Map& map, const PKMesh& mesh, const char* what) {
  const auto* entry = map.Find(VornEngine::Ref<VornEngine::SceneObject>(mesh.SceneObject()));
  if (!entry || !*entry)
    throw VornEngine::KeyNotFoundException(std::string("The mesh's object has no ") + what + " entry.");
  return **entry;
}

// The lookup without the exception: null for a missing entry or a null list. An empty list is not
// null, and the Dynamic getters rely on that difference to decide whether to fall back.
template <class Map>
const typename Map::Entry::second_type::element_type* Optional(const Map& map, const PKMesh& mesh) {
  const auto* entry = map.Find(VornEngine::Ref<VornEngine::SceneObject>(mesh.SceneObject()));
  return entry ? entry->get() : nullptr;
}

// Appends the edges not appended before (either direction), in order of first appearance, each in constant time.
class DistinctEdges {
 public:
  // Keeps a reference to the caller's list, which must outlive this object. Edges already in that
  // list are not known here and could be appended again.
  DistinctEdges(std::vector<Edge>& list, size_t expected) : m_list(list) { m_seen.reserve(expected); }
  void Append(const Edge& edge) {
    if (m_seen.insert(edge).second) m_list.push_back(edge);
  }

 private:
  std::vector<Edge>& m_list;
  EdgeSet m_seen;
};

// The same for vertex indexes, marked in a table as long as the largest index seen.
class DistinctIndexes {
 public:
  explicit DistinctIndexes(std::vector<int>& list) : m_list(list) {}
  void Append(int index) {
    // A negative index cannot address the table, so it is tracked in a set.
    if (index < 0) {
      if (m_negative.insert(index).second) m_list.push_back(index);
      return;
    }
    // Must run before the table is read. Index 10 on an empty table makes 10 * 2 + 1 = 21 entries,
    // so rising indexes do not force a resize at every step; earlier marks are kept.
    if (static_cast<size_t>(index) >= m_seen.size()) m_seen.resize(static_cast<size_t>(index) * 2 + 1, 0);
    if (m_seen[index]) return;
    m_seen[index] = 1;
    m_list.push_back(index);
  }

 private:
  std::vector<int>& m_list;
  std::vector<char> m_seen;
  std::unordered_set<int> m_negative;
};

// The package's faces, read in place: the face records would be rebuilt whole on every call. Reading the records
// once initialises a mesh that has no package mesh yet.
const Plykit::FaceList& PackageFaces(PKMesh& mesh) {
  // Static, so that the reference returned for a mesh without a package mesh outlives the call.
  static const Plykit::FaceList none;
  if (!mesh.PlykitMesh()) mesh.Faces();
  return mesh.PlykitMesh() ? mesh.PlykitMesh()->Mesh().Faces() : none;
}

}  // namespace

// ---- Queries ----

std::vector<PKMesh*> MeshSelection::GetSelectedMeshes() const {
  std::vector<PKMesh*> meshes;
  std::unordered_set<const VornEngine::SceneObject*> seen;
  auto take = [&](const VornEngine::Ref<VornEngine::SceneObject>& object) {
    VornEngine::SceneObject* live = object.Get();
    // Skips dead keys, and objects already taken from an earlier map, so an object with both faces
    // and edges keeps its first place.
    if (!live || !seen.insert(live).second) return;
    if (PKMesh* mesh = live->GetComponent<PKMesh>()) meshes.push_back(mesh);
  };
  for (const auto& entry : SelectedFaces) take(entry.first);
  for (const auto& entry : SelectedEdges) take(entry.first);
  for (const auto& entry : SelectedIndices) take(entry.first);
  return meshes;
}

// Goes through the mesh list, so a selected object without a PKMesh is left out here too.
std::vector<VornEngine::SceneObject*> MeshSelection::GetSelectedObjects() const {
  std::vector<VornEngine::SceneObject*> objects;
  for (PKMesh* mesh : GetSelectedMeshes()) objects.push_back(mesh->SceneObject());
  return objects;
}

const std::vector<int>& MeshSelection::GetFaces(const PKMesh& mesh) const {
  return EntryOf<std::vector<int>>(SelectedFaces, mesh, "selected faces");
}

const std::vector<int>& MeshSelection::GetIndices(const PKMesh& mesh) const {
  return EntryOf<std::vector<int>>(SelectedIndices, mesh, "selected vertices");
}

std::vector<int> MeshSelection::GetEdges(PKMesh& mesh) const {
  const std::vector<Edge>& selected = EntryOf<std::vector<Edge>>(SelectedEdges, mesh, "selected edges");
  // The first record of each ordered pair.
  std::unordered_map<long long, int> firstOf;
  const std::vector<PKEdge> records = mesh.Edges();
  // The key holds the first end in the upper 32 bits and the second in the lower 32, so (1, 2) and
  // (2, 1) differ. The unsigned cast keeps a negative second end from spreading its sign into the
  // upper half. try_emplace leaves an earlier position in place when a pair repeats.
  for (int i = 0; i < static_cast<int>(records.size()); ++i)
    firstOf.try_emplace((static_cast<long long>(records[i].A) << 32) ^ static_cast<unsigned>(records[i].B), i);
  std::vector<int> positions;
  positions.reserve(selected.size());
  for (const Edge& edge : selected) {
    auto found = firstOf.find((static_cast<long long>(edge.a) << 32) ^ static_cast<unsigned>(edge.b));
    // The -1 holds the place of an edge without a record, so results line up with the selected
    // edges by position.
    positions.push_back(found == firstOf.end() ? -1 : found->second);
  }
  return positions;
}

// Faces are not derived from other kinds: without a face entry the list is empty even if edges or
// vertices are selected.
std::vector<int> MeshSelection::GetFacesDynamic(const PKMesh& mesh) const {
  const std::vector<int>* faces = Optional(SelectedFaces, mesh);
  return faces ? *faces : std::vector<int>{};
}

std::vector<Edge> MeshSelection::GetEdgesDynamic(PKMesh& mesh) const {
  // An edge entry wins even when its list is empty. Otherwise the edges come from the selected
  // faces; selected vertices are not consulted.
  if (const std::vector<Edge>* edges = Optional(SelectedEdges, mesh)) return *edges;
  std::vector<Edge> result;
  const std::vector<int>* faces = Optional(SelectedFaces, mesh);
  if (!faces) return result;
  const Plykit::FaceList& all = PackageFaces(mesh);
  // Four edges per face is a size hint that fits quads; faces with more edges still work.
  DistinctEdges distinct(result, faces->size() * 4);
  for (int index : *faces) {
    if (index < 0 || index >= static_cast<int>(all.size())) continue;
    for (const Edge& edge : all[index]->Edges()) distinct.Append(edge);
  }
  return result;
}

// The first kind that has an entry decides, in the order vertices, edges, faces. Derived vertices
// are the elements' own indexes without coincident ones, so a lone quad gives four here where
// ToVertices may give more.
std::vector<int> MeshSelection::GetIndicesDynamic(PKMesh& mesh) const {
  if (const std::vector<int>* indices = Optional(SelectedIndices, mesh)) return *indices;
  std::vector<int> result;
  DistinctIndexes distinct(result);
  if (const std::vector<Edge>* edges = Optional(SelectedEdges, mesh)) {
    for (const Edge& edge : *edges) {
      distinct.Append(edge.a);
      distinct.Append(edge.b);
    }
    return result;
  }
  const std::vector<int>* faces = Optional(SelectedFaces, mesh);
  if (!faces) return result;
  const Plykit::FaceList& all = PackageFaces(mesh);
  for (int index : *faces) {
    if (index < 0 || index >= static_cast<int>(all.size())) continue;
    for (int vertex : all[index]->Indexes()) distinct.Append(vertex);
  }
  return result;
}

// ---- Setting ----

void MeshSelection::SetFaces(const PKMesh& mesh, std::span<const int> faces) {
  // Sets a new list instead of refilling the old one, which copies of this record may share.
  SelectedFaces.Set(mesh.SceneObject(), std::make_shared<std::vector<int>>(faces.begin(), faces.end()));
}

void MeshSelection::SetEdges(const PKMesh& mesh, std::span<const PKEdge> edges) {
  auto list = std::make_shared<std::vector<Edge>>();
  list->reserve(edges.size());
  // Keeps just the two ends, in the order given; GetEdges needs that order to find the record
  // again.
  for (const PKEdge& edge : edges) list->push_back({edge.A, edge.B});
  SelectedEdges.Set(mesh.SceneObject(), std::move(list));
}

void MeshSelection::SetIndices(const PKMesh& mesh, std::span<const int> indices) {
  SelectedIndices.Set(mesh.SceneObject(), std::make_shared<std::vector<int>>(indices.begin(), indices.end()));
}

// ---- Transformations ----

MeshSelection& MeshSelection::Invert() {
  // Whole maps change places and no list is touched, so a second call restores the record and
  // copies made earlier are unaffected.
  std::swap(SelectedFaces, UnselectedFaces);
  std::swap(SelectedEdges, UnselectedEdges);
  std::swap(SelectedIndices, UnselectedIndices);
  return *this;
}

// Edges are preferred over vertices as the source, and either replaces faces already present. With
// neither, the existing faces pass through unchanged and invert has no effect.
std::shared_ptr<MeshSelection> MeshSelection::ToFaces(bool invert, bool partial) const {
  auto result = std::make_shared<MeshSelection>(*this);
  MeshSelection& r = *result;
  if (HasEdges()) {
    Convert(r.SelectedEdges, r.UnselectedEdges, r.SelectedFaces, r.UnselectedFaces, invert, partial, EdgesToFaces);
  } else if (HasVertices()) {
    Convert(r.SelectedIndices, r.UnselectedIndices, r.SelectedFaces, r.UnselectedFaces, invert, partial,
            VerticesToFaces);
  }
  // Convert empties just the kind it read. If edges and vertices were both present, the copied
  // vertices would otherwise remain in the result.
  r.SelectedEdges.clear();
  r.UnselectedEdges.clear();
  r.SelectedIndices.clear();
  r.UnselectedIndices.clear();
  return result;
}

// Faces are preferred over vertices, even when edges are already selected; with neither, the
// existing edges are kept and invert is ignored.
std::shared_ptr<MeshSelection> MeshSelection::ToEdges(bool invert, bool partial) const {
  auto result = std::make_shared<MeshSelection>(*this);
  MeshSelection& r = *result;
  if (HasFaces()) {
    Convert(r.SelectedFaces, r.UnselectedFaces, r.SelectedEdges, r.UnselectedEdges, invert, partial, FacesToEdges);
  } else if (HasVertices()) {
    Convert(r.SelectedIndices, r.UnselectedIndices, r.SelectedEdges, r.UnselectedEdges, invert, partial,
            VerticesToEdges);
  }
  r.SelectedFaces.clear();
  r.UnselectedFaces.clear();
  r.SelectedIndices.clear();
  r.UnselectedIndices.clear();
  return result;
}

// Prefers faces, then edges, and keeps existing vertices when there are neither. There is no
// partial choice, since both rules ignore the flag and take all vertices of the listed elements.
std::shared_ptr<MeshSelection> MeshSelection::ToVertices(bool invert) const {
  auto result = std::make_shared<MeshSelection>(*this);
  MeshSelection& r = *result;
  if (HasFaces()) {
    Convert(r.SelectedFaces, r.UnselectedFaces, r.SelectedIndices, r.UnselectedIndices, invert, false,
            FacesToVertices);
  } else if (HasEdges()) {
    Convert(r.SelectedEdges, r.UnselectedEdges, r.SelectedIndices, r.UnselectedIndices, invert, false,
            EdgesToVertices);
  }
  r.SelectedFaces.clear();
  r.UnselectedFaces.clear();
  r.SelectedEdges.clear();
  r.UnselectedEdges.clear();
  return result;
}

}  // namespace Arbelt::PlykitIntegration
