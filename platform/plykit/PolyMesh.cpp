#include "platform/plykit/PolyMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/GroupNumbering.h"
#include "platform/plykit/MeshCompiler.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/MeshRefresher.h"
#include "platform/plykit/Shading.h"
#include "platform/plykit/SubmeshLister.h"
#include "platform/plykit/UnusedVertexRemover.h"
#include "platform/plykit/UvProjection.h"
#include "platform/plykit/VertexReplacer.h"

namespace Plykit {

using VornEngine::Color;
using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;

namespace {

// Calls run(from, end, to) for each run [from, end) of the places below `count` that are not in `ascending` (places
// to remove, ascending), `to` being where the run starts once the removed places are closed up; the places before
// the first removed one stay where they are and are not listed.
template <typename Run>
void ForEachKeptRun(const std::vector<int>& ascending, size_t count, Run run) {
  if (ascending.empty()) return;
  size_t to = static_cast<size_t>(ascending.front());
  for (size_t k = 0; k < ascending.size(); ++k) {
    const size_t from = static_cast<size_t>(ascending[k]) + 1;
    const size_t end = std::min(count, k + 1 < ascending.size() ? static_cast<size_t>(ascending[k + 1]) : count);
    if (from >= end) continue;
    run(from, end, to);
    to += end - from;
  }
}

// The values at the removed places dropped, the rest closed up a run at a time (a flat move each, where a look-up
// per value cost a good part of removing a block of vertices from a large mesh).
template <typename T>
void CloseUp(std::vector<T>& values, const std::vector<int>& ascending, int newCount) {
  if (values.empty()) return;
  ForEachKeptRun(ascending, values.size(), [&](size_t from, size_t end, size_t to) {
    std::move(values.begin() + static_cast<std::ptrdiff_t>(from), values.begin() + static_cast<std::ptrdiff_t>(end),
              values.begin() + static_cast<std::ptrdiff_t>(to));
  });
  values.resize(static_cast<size_t>(newCount));
}

// A run of `length` values moved from `from` on to `to` on.
struct MovedRun {
  int from, to, length;
};

// The (from, to) pairs (both ascending) as runs: a block's holes and the last vertices come in long runs, each
// moved as one flat copy where a move per value cost most of filling the holes.
std::vector<MovedRun> MovedRuns(const std::vector<std::pair<int, int>>& moves) {
  std::vector<MovedRun> runs;
  for (auto [from, to] : moves)
    if (!runs.empty() && runs.back().from + runs.back().length == from && runs.back().to + runs.back().length == to)
      ++runs.back().length;
    else
      runs.push_back({from, to, 1});
  return runs;
}

// Each run moved to its place (the places below `newCount`, the runs from past it), then the values cut to
// `newCount`.
template <typename T>
void MoveInto(std::vector<T>& values, const std::vector<MovedRun>& runs, int newCount) {
  if (values.empty()) return;
  for (const MovedRun& run : runs)
    std::move(values.begin() + run.from, values.begin() + run.from + run.length, values.begin() + run.to);
  values.resize(static_cast<size_t>(newCount));
}

// Old vertex -> new vertex once the listed ones (ascending) are gone, -1 for those; `newCount` is set to the
// vertices left.
std::vector<int> RenumberingWithout(const std::vector<int>& ascending, size_t count, int& newCount) {
  std::vector<int> oldToNew(count);
  const int first = ascending.empty() ? static_cast<int>(count) : ascending.front();
  std::iota(oldToNew.begin(), oldToNew.begin() + first, 0);
  for (int v : ascending) oldToNew[static_cast<size_t>(v)] = -1;
  newCount = first;
  ForEachKeptRun(ascending, count, [&](size_t from, size_t end, size_t to) {
    std::iota(oldToNew.begin() + static_cast<std::ptrdiff_t>(from), oldToNew.begin() + static_cast<std::ptrdiff_t>(end),
              static_cast<int>(to));
    newCount = static_cast<int>(to + (end - from));
  });
  return oldToNew;
}

std::vector<const Face*> RawFaces(const FaceList& faces) {
  std::vector<const Face*> raw;
  raw.reserve(faces.size());
  for (const auto& face : faces) raw.push_back(face.get());
  return raw;
}

}  // namespace

PolyMesh PolyMesh::Copy() const {
  PolyMesh copy = *this;
  std::unordered_map<const Face*, std::shared_ptr<Face>> clones;
  for (auto& face : copy.m_faces) {
    auto clone = Face::Clone(*face);
    clone->Take();
    clones[face.get()] = clone;
    face = clone;
  }
  for (auto& face : copy.m_selectedFaces) face = clones[face.get()];
  copy.ForgetFaceIndex();
  // Faces numbered anew in any mesh make the count stale; a copy reads every face anyway.
  if (!copy.UsesInStep()) copy.CountUses();
  // A copy follows no earlier reader's moves; it need not carry them.
  copy.m_moveLogStart = MoveCount();
  copy.m_moveLog = {};
  return copy;
}

// ---- Positions and faces ----

void PolyMesh::SetPositions(std::vector<Vector3> positions) {
  if (positions.size() != m_positions.size()) {
    m_positions = std::move(positions);
    Restructured();
    ResizeChannels();
    return;
  }
  // Compared bit for bit: a refresh that keeps what it computed must see every change, however small.
  for (size_t i = 0; i < positions.size(); ++i)
    if (std::memcmp(&positions[i], &m_positions[i], sizeof(Vector3)) != 0) {
      BoxMoved(m_positions[i], positions[i]);
      Moved(static_cast<int>(i));
    }
  m_positions = std::move(positions);
}

void PolyMesh::SetPositions(std::vector<Vector3> positions, std::vector<int> groups) {
  VertexReplacer replacer(*this, std::move(positions), std::move(groups));
  replacer.Step(std::numeric_limits<std::size_t>::max());
  replacer.Finish();
}

void PolyMesh::ResizeChannels() {
  size_t n = m_positions.size();
  m_textures.resize(n);
  for (int k = 0; k < 3; ++k)
    if (m_hasUVs[k]) m_uvs[k].resize(n);
  m_colors.resize(n, Color::white);
  m_normals.resize(n);
  m_tangents.resize(n);
  m_sharedTextureLookup.resize(n, -1);
  if (m_sharedLookup.size() != n) {
    size_t old = m_sharedLookup.size();
    if (old > n) {
      m_sharedLookup.resize(n);
    } else {
      int next = static_cast<int>(m_sharedVertices.size());
      for (size_t i = old; i < n; ++i) m_sharedLookup.push_back(next++);
    }
    RebuildGroupsFromLookup();
  }
}

void PolyMesh::SetFaces(FaceList faces) {
  Restructured();
  m_faces = std::move(faces);
  ForgetFaceIndex();
  if (m_selectedFaces.empty()) return;  // nothing to look up: a table of every face is a long step on a large mesh
  std::unordered_set<const Face*> present;
  for (const auto& face : m_faces) present.insert(face.get());
  std::erase_if(m_selectedFaces, [&](const auto& face) { return !present.contains(face.get()); });
}

FaceList PolyMesh::ExchangeFaces(FaceList faces) {
  FaceList before = std::move(m_faces);
  SetFaces(std::move(faces));
  return before;
}

int PolyMesh::EdgeCount() const {
  int count = 0;
  for (const auto& face : m_faces) count += static_cast<int>(face->Edges().size());
  return count;
}

void PolyMesh::ForgetFaceIndex() {
  m_faceIndex = {};
  m_indexedFaces = 0;
}

bool PolyMesh::IndexFaces(std::size_t count) const {
  if (m_indexedFaces == m_faces.size()) return true;
  m_faceIndex.Reserve(m_faces.size());
  const size_t end = m_indexedFaces + std::min(count, m_faces.size() - m_indexedFaces);
  for (size_t i = m_indexedFaces; i < end; ++i)
    *m_faceIndex.TryEmplace(m_faces[i].get(), static_cast<int>(i)).first = static_cast<int>(i);
  m_indexedFaces = end;
  return m_indexedFaces == m_faces.size();
}

int PolyMesh::IndexOf(const Face& face) const {
  // Faces join the table when a look-up needs them, so appending face after face does no table work.
  IndexFaces(m_faces.size());
  const int* at = m_faceIndex.Find(&face);
  return at ? *at : -1;
}

std::vector<int> PolyMesh::IndexesOf(const FaceList& faces) const {
  IndexFaces(m_faces.size());
  std::vector<int> indexes(faces.size(), -1);
  for (size_t k = 0; k < faces.size(); ++k)
    if (const int* at = faces[k] ? m_faceIndex.Find(faces[k].get()) : nullptr) indexes[k] = *at;
  return indexes;
}

// ---- Vertex channels ----

void PolyMesh::SetTextures(std::vector<Vector2> uvs) {
  RestructuredKeepingUses();
  m_textures = std::move(uvs);
  m_textures.resize(m_positions.size());
}

void PolyMesh::GetUVs(int channel, std::vector<Vector4>& uvs) const {
  if (channel < 0 || channel > 3)
    throw VornEngine::ArgumentOutOfRangeException("UV channel must be 0 to 3, was " + std::to_string(channel),
                                                  "channel");
  uvs.clear();
  if (channel == 0) {
    for (const Vector2& uv : m_textures) uvs.push_back(static_cast<Vector4>(uv));
  } else if (m_hasUVs[channel - 1]) {
    uvs = m_uvs[channel - 1];
  }
}

void PolyMesh::SetUVs(int channel, const std::vector<Vector4>& uvs) {
  if (channel < 0 || channel > 3)
    throw VornEngine::ArgumentOutOfRangeException("UV channel must be 0 to 3, was " + std::to_string(channel),
                                                  "channel");
  if (channel == 0) {
    std::vector<Vector2> flat;
    flat.reserve(uvs.size());
    for (const Vector4& uv : uvs) flat.push_back(static_cast<Vector2>(uv));
    SetTextures(std::move(flat));
    return;
  }
  RestructuredKeepingUses();
  m_hasUVs[channel - 1] = true;
  m_uvs[channel - 1] = uvs;
  m_uvs[channel - 1].resize(m_positions.size());
}

bool PolyMesh::HasUVs(int channel) const { return channel == 0 || (channel >= 1 && channel <= 3 && m_hasUVs[channel - 1]); }

void PolyMesh::SetColors(std::vector<Color> colors) {
  RestructuredKeepingUses();
  m_colors = std::move(colors);
  m_colors.resize(m_positions.size(), Color::white);
}

Vertex PolyMesh::GetVertex(int i) const {
  Vertex v;
  v.position = m_positions[i];
  v.color = m_colors[i];
  v.normal = m_normals[i];
  v.tangent = m_tangents[i];
  v.uv0 = m_textures[i];
  if (m_hasUVs[0]) v.uv1 = m_uvs[0][i];
  if (m_hasUVs[1]) v.uv2 = m_uvs[1][i];
  if (m_hasUVs[2]) v.uv3 = m_uvs[2][i];
  return v;
}

void PolyMesh::SetVertex(int i, const Vertex& v) {
  RestructuredKeepingUses();
  m_positions[i] = v.position;
  m_colors[i] = v.color;
  m_normals[i] = v.normal;
  m_tangents[i] = v.tangent;
  m_textures[i] = v.uv0;
  const Vector4* extra[3] = {&v.uv1, &v.uv2, &v.uv3};
  for (int k = 0; k < 3; ++k) {
    if (!m_hasUVs[k] && *extra[k] != Vector4::zero) {
      m_hasUVs[k] = true;
      m_uvs[k].resize(m_positions.size());
    }
    if (m_hasUVs[k]) m_uvs[k][i] = *extra[k];
  }
}

std::vector<Vertex> PolyMesh::GetVertices() const {
  std::vector<Vertex> vertices;
  vertices.reserve(m_positions.size());
  for (int i = 0; i < VertexCount(); ++i) vertices.push_back(GetVertex(i));
  return vertices;
}

// Channel by channel rather than SetVertex after SetVertex: the same values, a pass over each array.
void PolyMesh::SetVertices(const std::vector<Vertex>& vertices) {
  Restructured();
  const size_t n = vertices.size();
  if (n != m_positions.size()) {
    m_positions.resize(n);
    ResizeChannels();
  }
  for (size_t i = 0; i < n; ++i) {
    const Vertex& v = vertices[i];
    m_positions[i] = v.position;
    m_colors[i] = v.color;
    m_normals[i] = v.normal;
    m_tangents[i] = v.tangent;
    m_textures[i] = v.uv0;
  }
  for (int k = 0; k < 3; ++k) {
    const auto extra = [k](const Vertex& v) -> const Vector4& { return k == 0 ? v.uv1 : k == 1 ? v.uv2 : v.uv3; };
    // As in SetVertex: a record using an absent channel makes it present.
    if (!m_hasUVs[k] &&
        std::none_of(vertices.begin(), vertices.end(), [&](const Vertex& v) { return extra(v) != Vector4::zero; }))
      continue;
    m_hasUVs[k] = true;
    m_uvs[k].resize(n);
    for (size_t i = 0; i < n; ++i) m_uvs[k][i] = extra(vertices[i]);
  }
}

// ---- Groups ----

void PolyMesh::RebuildGroupsFromLookup() {
  RestructuredKeepingUses();
  // Numbers given in order of first vertex already (as grouping by position gives them) are their own renumbering.
  std::vector<int> sizes;
  bool ordered = true;
  for (int number : m_sharedLookup) {
    if (number < 0 || number > static_cast<int>(sizes.size())) {
      ordered = false;
      break;
    }
    if (number == static_cast<int>(sizes.size())) sizes.push_back(0);
    ++sizes[number];
  }
  if (!ordered) {
    int highest = -1;
    for (int number : m_sharedLookup) highest = std::max(highest, number);
    GroupNumbering numbering(std::move(m_sharedLookup), highest);
    numbering.Step(std::numeric_limits<std::size_t>::max());
    m_sharedLookup = numbering.TakeLookup();
    m_sharedVertices = numbering.TakeGroups();
    return;
  }
  // Sized first, filled second: one allocation per group, none where a group's list of before is long enough.
  m_sharedVertices.resize(sizes.size());
  for (size_t g = 0; g < sizes.size(); ++g) {
    m_sharedVertices[g].clear();
    m_sharedVertices[g].reserve(sizes[g]);
  }
  for (int v = 0; v < static_cast<int>(m_sharedLookup.size()); ++v) m_sharedVertices[m_sharedLookup[v]].push_back(v);
}

void PolyMesh::SetSharedVertices(std::vector<std::vector<int>> groups) {
  std::vector<int> lookup(m_positions.size(), -1);
  for (int g = 0; g < static_cast<int>(groups.size()); ++g)
    for (int v : groups[g])
      if (v >= 0 && v < static_cast<int>(lookup.size())) lookup[v] = g;
  int next = static_cast<int>(groups.size());
  for (int& number : lookup)
    if (number < 0) number = next++;
  SetSharedLookup(std::move(lookup));
}

void PolyMesh::SetSharedLookup(std::vector<int> lookup) {
  int next = -1;
  for (int number : lookup) next = std::max(next, number);
  lookup.resize(m_positions.size(), -1);
  for (int& number : lookup)
    if (number < 0) number = ++next;
  m_sharedLookup = std::move(lookup);
  RebuildGroupsFromLookup();
}

void PolyMesh::RegroupVertices(const std::vector<std::pair<int, int>>& moves) {
  RestructuredKeepingUses();
  const int count = static_cast<int>(m_sharedVertices.size());
  // Moving a good part of the mesh costs less as one pass over every vertex, still in proportion to the moves.
  if (moves.size() * 8 >= m_sharedLookup.size()) {
    int fresh = count;
    for (auto [vertex, wanted] : moves) fresh = std::max(fresh, wanted + 1);
    for (auto [vertex, wanted] : moves) m_sharedLookup[vertex] = wanted < 0 ? fresh++ : wanted;
    RebuildGroupsFromLookup();
    return;
  }
  FlatTable<int, int> named;  // a new group's number as asked -> its group
  std::vector<int> emptied;
  auto newGroup = [&] {
    m_sharedVertices.emplace_back();
    return static_cast<int>(m_sharedVertices.size()) - 1;
  };
  for (auto [vertex, wanted] : moves) {
    int group = wanted;
    if (wanted < 0) {
      group = newGroup();
    } else if (wanted >= count) {
      const int* at = named.Find(wanted);
      group = at ? *at : *named.TryEmplace(wanted, newGroup()).first;
    }
    int& current = m_sharedLookup[vertex];
    if (current == group) continue;
    // Lists stay ascending; groups are a few coincident corners, so moving within them is cheap.
    std::vector<int>& from = m_sharedVertices[current];
    from.erase(std::lower_bound(from.begin(), from.end(), vertex));
    if (from.empty()) emptied.push_back(current);
    std::vector<int>& to = m_sharedVertices[group];
    to.insert(std::lower_bound(to.begin(), to.end(), vertex), vertex);
    current = group;
  }
  DropEmptyGroups(emptied);
}

void PolyMesh::DropEmptyGroups(const std::vector<int>& candidates) {
  for (int group : candidates) {
    // Trailing empty groups go first, so the group moved into a hole is never empty; numbers at or past the end
    // are gone already, and a hole filled by an earlier move is no longer empty.
    while (!m_sharedVertices.empty() && m_sharedVertices.back().empty()) m_sharedVertices.pop_back();
    if (group >= static_cast<int>(m_sharedVertices.size()) || !m_sharedVertices[group].empty()) continue;
    m_sharedVertices[group] = std::move(m_sharedVertices.back());
    m_sharedVertices.pop_back();
    for (int v : m_sharedVertices[group]) m_sharedLookup[v] = group;
  }
}

void PolyMesh::SetSharedTextures(std::vector<int> lookup) {
  RestructuredKeepingUses();
  m_sharedTextureLookup = std::move(lookup);
  m_sharedTextureLookup.resize(m_positions.size(), -1);
  m_noTextureShares = false;
}

void PolyMesh::ClearSharedTextures() {
  RestructuredKeepingUses();
  if (m_noTextureShares) return;
  std::fill(m_sharedTextureLookup.begin(), m_sharedTextureLookup.end(), -1);
  m_noTextureShares = true;
}

// ---- Building blocks ----

int PolyMesh::AppendVertices(const std::vector<Vertex>& vertices, const std::vector<int>& groups) {
  const bool uses = UsesInStep();
  Restructured();
  int first = VertexCount();
  int groupCount = static_cast<int>(m_sharedVertices.size());
  std::unordered_map<int, int> newGroups;
  for (size_t k = 0; k < vertices.size(); ++k) {
    int index = first + static_cast<int>(k);
    int wanted = k < groups.size() ? groups[k] : -1;
    int group;
    if (wanted >= 0 && wanted < groupCount) {
      group = wanted;
    } else if (wanted >= groupCount) {
      auto [it, added] = newGroups.try_emplace(wanted, static_cast<int>(m_sharedVertices.size()));
      if (added) m_sharedVertices.emplace_back();
      group = it->second;
    } else {
      group = static_cast<int>(m_sharedVertices.size());
      m_sharedVertices.emplace_back();
    }
    m_sharedVertices[group].push_back(index);
    m_sharedLookup.push_back(group);
    const Vertex& v = vertices[k];
    m_positions.push_back(v.position);
    m_colors.push_back(v.color);
    m_normals.push_back(v.normal);
    m_tangents.push_back(v.tangent);
    m_textures.push_back(v.uv0);
    const Vector4* extra[3] = {&v.uv1, &v.uv2, &v.uv3};
    for (int c = 0; c < 3; ++c) {
      // As in SetVertex: a record using an absent channel makes it present, zero for the vertices before.
      if (!m_hasUVs[c] && *extra[c] != Vector4::zero) {
        m_hasUVs[c] = true;
        m_uvs[c].resize(index);
      }
      if (m_hasUVs[c]) m_uvs[c].push_back(*extra[c]);
    }
    m_sharedTextureLookup.push_back(-1);
  }
  if (uses) {
    m_uses.resize(m_positions.size(), 0);
    StampUses();
  }
  return first;
}

void PolyMesh::AppendFace(std::shared_ptr<Face> face) {
  bool uses = UsesInStep();
  Restructured();
  if (uses) {
    face->Take();
    for (int index : face->DistinctIndexes())
      if (index >= 0 && index < VertexCount())
        ++m_uses[static_cast<size_t>(index)];
      else
        uses = false;  // counted again from the faces once the index is mended
    if (uses) StampUses();
  }
  m_faces.push_back(std::move(face));
}

void PolyMesh::CountUses() {
  m_uses.assign(m_positions.size(), 0);
  for (const auto& face : m_faces) {
    face->Take();
    for (int index : face->DistinctIndexes())
      if (index >= 0 && index < VertexCount()) ++m_uses[static_cast<size_t>(index)];
  }
  StampUses();
}

std::vector<int> PolyMesh::PlacesOf(const std::vector<const Face*>& faces, std::vector<int>* found) const {
  // By the face index, sorted: a mark per face of the mesh, or a set probed for every face, cost more than the rest
  // of a removal.
  std::vector<int> places;
  if (faces.empty()) return places;
  IndexFaces(m_faces.size());  // whole, so that its size tells whether a face is listed twice
  if (found) {
    places = std::move(*found);
  } else {
    places.reserve(faces.size());
    for (const Face* face : faces)
      if (int at = IndexOf(*face); at >= 0) places.push_back(at);
  }
  // The index holds each face once, at its last place: fewer entries than faces means the mesh lists a face twice,
  // and every place of a removed face goes.
  if (m_faceIndex.Size() < m_faces.size()) {
    std::unordered_set<const Face*> removed(faces.begin(), faces.end());
    for (size_t i = 0; i < m_faces.size(); ++i)
      if (removed.contains(m_faces[i].get())) places.push_back(static_cast<int>(i));
  }
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

std::vector<int> PolyMesh::TakeOutFaces(const std::vector<const Face*>& faces, std::vector<int>* found) {
  std::vector<int> places = PlacesOf(faces, found);
  if (places.empty()) return places;
  const bool uses = UsesInStep();
  Restructured();
  std::erase_if(m_selectedFaces, [&](const auto& face) {
    const int at = IndexOf(*face);
    return at >= 0 && std::binary_search(places.begin(), places.end(), at);
  });
  if (uses) {
    for (int at : places)
      for (int index : m_faces[static_cast<size_t>(at)]->DistinctIndexes())
        if (index >= 0 && index < VertexCount()) --m_uses[static_cast<size_t>(index)];
    StampUses();
  }
  return places;
}

void PolyMesh::RemoveFaces(const std::vector<const Face*>& faces) {
  const std::vector<int> places = TakeOutFaces(faces);
  if (places.empty()) return;
  CloseUp(m_faces, places, static_cast<int>(m_faces.size() - places.size()));
  ForgetFaceIndex();
}

std::vector<int> PolyMesh::FillFaceHoles(const std::vector<int>& places) {
  const size_t count = m_faces.size();
  const size_t newCount = count - places.size();
  // A mesh listing a face twice has it indexed at its last place, which the moves can change: its index is made
  // again (the removal read every face to find the places anyway). So is the index of a mesh losing more faces than
  // it keeps: indexing the faces left at the next look-up costs less than taking out every removed one. Otherwise
  // PlacesOf left the index whole, and it is kept in step.
  const bool reindex = m_faceIndex.Size() < count || newCount < places.size();
  // The entries of a large mesh's index miss the cache: the next ones are loaded while one is written.
  constexpr size_t ahead = 16;
  if (!reindex)
    for (size_t k = 0; k < places.size(); ++k) {
      if (k + ahead < places.size()) m_faceIndex.Prefetch(m_faces[static_cast<size_t>(places[k + ahead])].get());
      m_faceIndex.Erase(m_faces[static_cast<size_t>(places[k])].get());
    }
  std::vector<int> holes;
  size_t removedAt = static_cast<size_t>(
      std::lower_bound(places.begin(), places.end(), static_cast<int>(newCount)) - places.begin());
  size_t hole = 0;
  for (size_t f = newCount; f < count; ++f) {
    if (!reindex && f + ahead < count) m_faceIndex.Prefetch(m_faces[f + ahead].get());
    if (removedAt < places.size() && places[removedAt] == static_cast<int>(f)) {
      ++removedAt;
      continue;
    }
    const int to = places[hole++];
    m_faces[static_cast<size_t>(to)] = std::move(m_faces[f]);
    if (!reindex) *m_faceIndex.TryEmplace(m_faces[static_cast<size_t>(to)].get(), to).first = to;
    holes.push_back(to);
  }
  m_faces.resize(newCount);
  if (reindex)
    ForgetFaceIndex();
  else
    m_indexedFaces = newCount;
  return holes;
}

std::vector<int> PolyMesh::RemoveUnusedVertices() {
  UnusedVertexRemover remover(*this);
  remover.Mark(m_faces.size());
  return remover.Remove();
}

void PolyMesh::RemoveVertices(const std::vector<int>& ascending) {
  if (ascending.empty()) return;
  const bool uses = UsesInStep();
  Restructured();
  int newCount = 0;
  const std::vector<int> oldToNew = RenumberingWithout(ascending, m_positions.size(), newCount);
  CloseUpVertices(ascending, oldToNew, newCount);
  Face::RemapAll(m_faces, oldToNew);
  if (uses) {
    CloseUp(m_uses, ascending, newCount);
    StampUses();
  }
}

std::vector<int> PolyMesh::RemoveFacesAndUnusedVertices(const std::vector<const Face*>& faces,
                                                        std::vector<int> candidates, VertexMoves* moves) {
  return RemoveFacesAndUnusedVertices(faces, nullptr, std::move(candidates), moves);
}

std::vector<int> PolyMesh::RemoveFacesAndUnusedVertices(const std::vector<const Face*>& faces, std::vector<int> places,
                                                        std::vector<int> candidates, VertexMoves* moves) {
  return RemoveFacesAndUnusedVertices(faces, &places, std::move(candidates), moves);
}

std::vector<int> PolyMesh::RemoveFacesAndUnusedVertices(const std::vector<const Face*>& faces, std::vector<int>* found,
                                                        std::vector<int> candidates, VertexMoves* moves) {
  if (!UsesInStep()) CountUses();
  const std::vector<int> places = TakeOutFaces(faces, found);
  const std::vector<int> movedFaces = places.empty() ? std::vector<int>{} : FillFaceHoles(places);
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  std::erase_if(candidates, [&](int v) { return v < 0 || v >= VertexCount() || m_uses[static_cast<size_t>(v)] != 0; });
  VertexMoves filled = FillHoles(candidates, movedFaces);
  if (moves) *moves = std::move(filled);
  return candidates;
}

VertexMoves PolyMesh::FillHoles(const std::vector<int>& ascending, const std::vector<int>& readFirst) {
  const int count = VertexCount();
  const int newCount = count - static_cast<int>(ascending.size());
  VertexMoves result{newCount, std::vector<int>(ascending.size(), -1)};
  if (ascending.empty()) return result;
  Restructured();
  // The kept vertices past the new count, ascending, go into the holes below it, ascending: the order of the last
  // vertices among themselves is kept.
  std::vector<std::pair<int, int>> moves;
  size_t removedAt = static_cast<size_t>(std::lower_bound(ascending.begin(), ascending.end(), newCount) - ascending.begin());
  size_t hole = 0;
  for (int v = newCount; v < count; ++v) {
    if (removedAt < ascending.size() && ascending[removedAt] == v) {
      ++removedAt;
      continue;
    }
    moves.emplace_back(v, ascending[hole]);
    result.moved[static_cast<size_t>(v - newCount)] = ascending[hole++];
  }
  const auto removed = [&](int v) { return std::binary_search(ascending.begin(), ascending.end(), v); };

  // The groups by the old numbers: the removed members erased, the moved ones renumbered, every list ascending.
  const std::vector<int> losing = LosingGroups(ascending);
  for (int v : ascending) {
    std::vector<int>& group = m_sharedVertices[static_cast<size_t>(m_sharedLookup[static_cast<size_t>(v)])];
    group.erase(std::lower_bound(group.begin(), group.end(), v));
  }
  for (auto [from, to] : moves) {
    std::vector<int>& group = m_sharedVertices[static_cast<size_t>(m_sharedLookup[static_cast<size_t>(from)])];
    group.erase(std::lower_bound(group.begin(), group.end(), from));
    group.insert(std::lower_bound(group.begin(), group.end(), to), to);
  }

  const std::vector<MovedRun> runs = MovedRuns(moves);
  MoveInto(m_positions, runs, newCount);
  MoveInto(m_textures, runs, newCount);
  for (auto& uvs : m_uvs) MoveInto(uvs, runs, newCount);
  MoveInto(m_colors, runs, newCount);
  MoveInto(m_normals, runs, newCount);
  MoveInto(m_tangents, runs, newCount);
  MoveInto(m_sharedLookup, runs, newCount);
  MoveInto(m_sharedTextureLookup, runs, newCount);
  MoveInto(m_uses, runs, newCount);
  DropEmptyGroups(losing);

  std::vector<int> vertices;
  for (int v : m_selectedVertices)
    if (int to = result(v); to >= 0 && (v >= newCount || !removed(v))) vertices.push_back(to);
  m_selectedVertices = std::move(vertices);
  std::vector<Edge> edges;
  for (const Edge& e : m_selectedEdges) {
    const int a = result(e.a), b = result(e.b);
    if (a >= 0 && b >= 0 && (e.a >= newCount || !removed(e.a)) && (e.b >= newCount || !removed(e.b)))
      edges.push_back({a, b});
  }
  m_selectedEdges = std::move(edges);

  // The faces holding a moved vertex, found from the end, where an edit appends its faces with their vertices
  // (the last faces, which a delete moves into its holes, first: `readFirst`): the count of each moved vertex's
  // faces says when the last one is renumbered. A face read twice holds no moved vertex the second time.
  std::int64_t left = 0;
  for (auto [from, to] : moves) left += m_uses[static_cast<size_t>(to)];
  const auto renumber = [&](Face& face) {
    int held = 0;
    for (int index : face.DistinctIndexes()) held += index >= newCount && index < count;
    if (held == 0) return;
    face.RemapFrom(newCount, result.moved);
    left -= held;
  };
  for (auto at = readFirst.rbegin(); at != readFirst.rend() && left > 0; ++at)
    renumber(*m_faces[static_cast<size_t>(*at)]);
  for (size_t f = m_faces.size(); f-- > 0 && left > 0;) renumber(*m_faces[f]);
  StampUses();
  return result;
}

void PolyMesh::CloseUpVertices(const std::vector<int>& ascending, const std::vector<int>& oldToNew, int newCount) {
  CloseUp(m_positions, ascending, newCount);
  CloseUp(m_textures, ascending, newCount);
  for (int k = 0; k < 3; ++k) CloseUp(m_uvs[k], ascending, newCount);
  CloseUp(m_colors, ascending, newCount);
  CloseUp(m_normals, ascending, newCount);
  CloseUp(m_tangents, ascending, newCount);
  RenumberRemoved(ascending, oldToNew, newCount);
}

void PolyMesh::RenumberRemoved(const std::vector<int>& ascending, const std::vector<int>& oldToNew, int newCount) {
  const std::vector<int> losing = LosingGroups(ascending);
  EraseRemovedMembers(losing, oldToNew, 0, losing.size());
  RenumberMembers(oldToNew, 0, m_sharedVertices.size());
  FinishRenumbering(ascending, oldToNew, newCount, losing);
}

std::vector<int> PolyMesh::LosingGroups(const std::vector<int>& ascending) const {
  std::vector<int> losing;
  losing.reserve(ascending.size());
  for (int v : ascending) losing.push_back(m_sharedLookup[v]);
  return losing;
}

void PolyMesh::EraseRemovedMembers(const std::vector<int>& losing, const std::vector<int>& oldToNew, size_t begin,
                                   size_t end) {
  for (size_t k = begin; k < end; ++k) std::erase_if(m_sharedVertices[losing[k]], [&](int v) { return oldToNew[v] < 0; });
}

// The groups are renumbered in place: the new numbers keep every list ascending, and only the groups of removed
// vertices lose members.
void PolyMesh::RenumberMembers(const std::vector<int>& oldToNew, size_t begin, size_t end) {
  for (size_t g = begin; g < end; ++g)
    for (int& v : m_sharedVertices[g]) v = oldToNew[v];
}

void PolyMesh::FinishRenumbering(const std::vector<int>& ascending, const std::vector<int>& oldToNew, int newCount,
                                 const std::vector<int>& losing) {
  CloseUp(m_sharedLookup, ascending, newCount);
  CloseUp(m_sharedTextureLookup, ascending, newCount);
  DropEmptyGroups(losing);
  std::vector<int> vertices;
  for (int v : m_selectedVertices)
    if (oldToNew[v] >= 0) vertices.push_back(oldToNew[v]);
  m_selectedVertices = std::move(vertices);
  std::vector<Edge> edges;
  for (const Edge& e : m_selectedEdges)
    if (oldToNew[e.a] >= 0 && oldToNew[e.b] >= 0) edges.push_back({oldToNew[e.a], oldToNew[e.b]});
  m_selectedEdges = std::move(edges);
}

// ---- Rebuild, refresh and compile ----

void PolyMesh::Rebuild(std::vector<Vector3> positions, FaceList faces, const std::optional<std::vector<Vector2>>& uvs,
                       const std::optional<std::vector<std::vector<int>>>& groups) {
  Replace(std::move(positions), std::move(faces), uvs, groups, nullptr);
}

void PolyMesh::RebuildWithLookup(std::vector<Vector3> positions, FaceList faces, std::vector<int> sharedLookup) {
  if (sharedLookup.size() != positions.size())
    throw VornEngine::ArgumentException("Expected " + std::to_string(positions.size()) + " group numbers, got " +
                                            std::to_string(sharedLookup.size()),
                                        "sharedLookup");
  Replace(std::move(positions), std::move(faces), std::nullopt, std::nullopt, &sharedLookup);
}

void PolyMesh::Replace(std::vector<Vector3> positions, FaceList faces, const std::optional<std::vector<Vector2>>& uvs,
                       const std::optional<std::vector<std::vector<int>>>& groups, std::vector<int>* lookup) {
  int count = static_cast<int>(positions.size());
  for (size_t f = 0; f < faces.size(); ++f) {
    if (!faces[f]) throw VornEngine::ArgumentNullException("Face " + std::to_string(f) + " is null", "faces");
    const auto& indexes = faces[f]->Indexes();
    if (indexes.size() % 3 != 0)
      throw VornEngine::ArgumentException("Face " + std::to_string(f) + " has " + std::to_string(indexes.size()) +
                                              " indexes, not a multiple of 3",
                                          "faces");
    for (size_t k = 0; k < indexes.size(); ++k)
      if (indexes[k] < 0 || indexes[k] >= count)
        throw VornEngine::ArgumentException("Face " + std::to_string(f) + " index " + std::to_string(k) + " (" +
                                                std::to_string(indexes[k]) + ") is out of range for " +
                                                std::to_string(count) + " positions",
                                            "faces");
  }
  if (uvs && static_cast<int>(uvs->size()) != count)
    throw VornEngine::ArgumentException("Expected " + std::to_string(count) + " UVs, got " +
                                            std::to_string(uvs->size()),
                                        "uvs");
  if (groups)
    for (size_t g = 0; g < groups->size(); ++g)
      for (int v : (*groups)[g])
        if (v < 0 || v >= count)
          throw VornEngine::ArgumentException("Shared group " + std::to_string(g) + " holds vertex " +
                                                  std::to_string(v) + ", out of range",
                                              "groups");
  // The group lists outlive the clear: refilled in place, a rebuild of about as many groups allocates none.
  std::vector<std::vector<int>> groupLists = std::move(m_sharedVertices);
  Clear();
  m_sharedVertices = std::move(groupLists);
  // Sized first, so that sizing the channels does not give every vertex a group of its own only to drop them.
  m_sharedLookup.resize(positions.size());
  SetPositions(std::move(positions));
  SetFaces(std::move(faces));
  SetTextures(uvs ? *uvs : std::vector<Vector2>(count));
  if (groups)
    SetSharedVertices(*groups);
  else
    SetSharedLookup(lookup ? std::move(*lookup) : GroupNumbersByPosition(m_positions));
  // A rebuild reads every face anyway; counted now, the first delete after it costs with its block too.
  CountUses();
  // Every face index was found in range above, against the count the mesh now has.
  m_indexesChecked = true;
  m_checkedStructure = m_structure;
  m_checkedFaceEdits = Face::EditCount();
}

void PolyMesh::CheckIndexesForCompile() const {
  // Faces and counts change only with the structure or a face edit, so indexes found in range stay so until one.
  if (m_indexesChecked && m_checkedStructure == m_structure && m_checkedFaceEdits == Face::EditCount()) return;
  int count = VertexCount();
  for (size_t f = 0; f < m_faces.size(); ++f)
    for (int index : m_faces[f]->Indexes())
      if (index < 0 || index >= count)
        throw VornEngine::InvalidOperationException("Face " + std::to_string(f) + " uses vertex " +
                                                    std::to_string(index) + ", out of range for " +
                                                    std::to_string(count) + " vertices");
  m_indexesChecked = true;
  m_checkedStructure = m_structure;
  m_checkedFaceEdits = Face::EditCount();
}

bool PolyMesh::ShadingInStep() const {
  return m_shadingValid && m_shadingStructure == m_structure && m_shadingFaceEdits == Face::EditCount();
}

void PolyMesh::Refresh(int mask) {
  MeshRefresher refresher(*this, mask);
  while (!refresher.Step()) {
  }
}

void PolyMesh::RefreshMoved() {
  if (m_moved.Empty()) return;
  const FaceList& faces = m_faces;
  const FaceLayout& layout = m_faceLayout;
  VertexSet& affected = m_touchedFaces;  // kept: its marks are not allocated and zeroed for every face each frame
  affected.Clear();
  for (int v : m_moved.Items())
    for (int f : m_vertexFaces.Of(v)) affected.Add(f);
  auto same = [](const Vector2& a, const Vector2& b) { return std::memcmp(&a, &b, sizeof(Vector2)) == 0; };

  // UVs: the touched automatic faces projected again, in face order. A vertex keeps the value of the last
  // automatic face holding it, as the whole projection writes face after face; a texture group is projected as one
  // piece, so one in reach makes the projection whole (its changes found by comparing).
  std::vector<int> retextured;
  std::vector<int> automatic;
  bool wholeUV = false;
  for (int f : affected.Items()) {
    if (layout.ManualUV(f)) continue;
    wholeUV |= layout.InTextureGroup(f);
    automatic.push_back(f);
  }
  std::sort(automatic.begin(), automatic.end());
  std::vector<const Face*> pieces;
  pieces.reserve(automatic.size());
  for (int f : automatic) pieces.push_back(faces[f].get());
  auto lastAutomatic = [&](int v) {
    const auto around = m_vertexFaces.Of(v);
    for (auto it = around.rbegin(); it != around.rend(); ++it)
      if (!layout.ManualUV(*it)) return *it;
    return -1;
  };
  std::vector<std::pair<int, Vector2>> projected;
  if (!wholeUV && !pieces.empty()) {
    projected = ProjectAutomaticFaces(*this, pieces);
    for (const auto& [vertex, uv] : projected) {
      const int last = lastAutomatic(vertex);
      if (last >= 0 && layout.InTextureGroup(last)) wholeUV = true;
    }
  }
  if (wholeUV) projected = ProjectAutomaticFaces(*this, RawFaces(faces));
  for (const auto& [vertex, uv] : projected) {
    if (!wholeUV && !affected.Contains(lastAutomatic(vertex))) continue;
    if (same(m_textures[vertex], uv)) continue;
    m_textures[vertex] = uv;
    retextured.push_back(vertex);
  }

  std::vector<int> renormalled;
  UpdateNormals(*this, m_vertexFaces, layout, affected, m_faceNormals, m_normals, renormalled, m_tangentVertices,
                m_touchedGroups);

  // Tangents: every vertex of a triangle whose corners moved or took new UVs, and every vertex with a new normal,
  // each once (marked, not sorted: a vertex's tangent does not depend on the order they are computed in).
  VertexSet& tangentVertices = m_tangentVertices;
  tangentVertices.Clear();
  for (int v : renormalled) tangentVertices.Add(v);
  auto addFace = [&](int f) {
    for (int v : layout.CornersOf(f)) tangentVertices.Add(v);
  };
  for (int f : affected.Items()) addFace(f);
  for (int v : retextured)
    for (int f : m_vertexFaces.Of(v))
      if (!affected.Contains(f)) addFace(f);
  // Ascending, so that the reads of neighbouring vertices' channels and faces share cache lines.
  UpdateTangents(*this, m_vertexFaces, layout, tangentVertices.Ascending(), m_normals, m_tangents);

  if (!m_changesWhole)
    for (const std::vector<int>* written : std::initializer_list<const std::vector<int>*>{&retextured, &tangentVertices.Items()})
      for (int v : *written) m_changed.Add(v);
  tangentVertices.Clear();
  m_touchedGroups.Clear();
  affected.Clear();
  m_moved.Clear();
}

bool PolyMesh::MovedSince(std::uint64_t count, std::span<const int>& vertices) const {
  if (count < m_moveLogStart || count > MoveCount()) return false;
  vertices = std::span<const int>(m_moveLog).subspan(static_cast<std::size_t>(count - m_moveLogStart));
  return true;
}

bool PolyMesh::TakeVertexChanges(std::vector<int>& vertices) {
  const bool partial =
      !m_changesWhole && m_changesStructure == m_structure && m_changesFaceEdits == Face::EditCount();
  vertices.clear();
  if (partial) vertices = m_changed.Items();
  m_changed.Clear();
  m_changesWhole = false;
  m_changesStructure = m_structure;
  m_changesFaceEdits = Face::EditCount();
  return partial;
}

CompiledMesh PolyMesh::Compile(Topology topology, int minSubmeshCount) const {
  MeshCompiler compiler(*this, topology, minSubmeshCount);
  compiler.Step(std::numeric_limits<std::size_t>::max());
  return compiler.Take();
}

VornEngine::Bounds PolyMesh::PositionBounds() const {
  VornEngine::Bounds bounds;
  if (m_positions.empty()) return bounds;
  if (!m_boxValid || m_boxStructure != m_structure) {
    Vector3 min = m_positions.front();
    Vector3 max = min;
    for (const Vector3& p : m_positions) {
      min = Vector3::Min(min, p);
      max = Vector3::Max(max, p);
    }
    m_boxMin = min;
    m_boxMax = max;
    m_boxValid = true;
    m_boxStructure = m_structure;
  }
  bounds.SetMinMax(m_boxMin, m_boxMax);
  return bounds;
}

void PolyMesh::BoxMoved(const Vector3& from, const Vector3& to) {
  if (!m_boxValid) return;
  auto finite = [](const Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
  // A measure that met a non-finite point is not a plain minimum and maximum, so it is not kept up either.
  bool keep = finite(from) && finite(to) && finite(m_boxMin) && finite(m_boxMax);
  for (int axis = 0; keep && axis < 3; ++axis)
    keep = !(from[axis] == m_boxMin[axis] && to[axis] > from[axis]) &&
           !(from[axis] == m_boxMax[axis] && to[axis] < from[axis]);
  if (!keep) {
    m_boxValid = false;
    return;
  }
  m_boxMin = Vector3::Min(m_boxMin, to);
  m_boxMax = Vector3::Max(m_boxMax, to);
}

void PolyMesh::RefreshUV(const FaceList& faces) {
  CheckIndexesForCompile();
  Restructured();
  ProjectAutomatic(faces);
}

void PolyMesh::ProjectAutomatic(const FaceList& faces, const std::vector<Vector3>* faceNormals) {
  ProjectAutomaticFacesInto(*this, RawFaces(faces), faceNormals, m_textures);
}

void PolyMesh::ResetUV(const FaceList& faces) {
  for (const auto& face : faces) {
    face->SetManualUV(false);
    face->SetUv(AutoUnwrapRecord::Tile());
  }
  RefreshUV(faces);
}

void PolyMesh::Clear() {
  bool keepSelectable = selectable;
  VornEngine::Matrix4x4 localToWorld = m_localToWorld;
  *this = PolyMesh();
  selectable = keepSelectable;
  m_localToWorld = localToWorld;
}

bool PolyMesh::ReleaseGroups(size_t count) {
  Restructured();
  m_sharedVertices.erase(m_sharedVertices.end() - static_cast<std::ptrdiff_t>(std::min(count, m_sharedVertices.size())),
                         m_sharedVertices.end());
  return m_sharedVertices.empty();
}

// ---- Selection ----

void PolyMesh::SetSelectedFaces(FaceList faces) {
  m_selectedFaces = std::move(faces);
  m_selectedEdges.clear();
  for (const auto& face : m_selectedFaces)
    m_selectedEdges.insert(m_selectedEdges.end(), face->Edges().begin(), face->Edges().end());
  std::vector<int> vertices;
  std::unordered_set<int> seen;
  for (const auto& face : m_selectedFaces)
    for (int index : face->DistinctIndexes())
      if (seen.insert(index).second) vertices.push_back(index);
  m_selectedVertices = std::move(vertices);
}

void PolyMesh::SetSelectedEdges(std::vector<Edge> edges) {
  m_selectedEdges = std::move(edges);
  std::vector<int> vertices;
  std::unordered_set<int> seen;
  for (const Edge& e : m_selectedEdges)
    for (int index : {e.a, e.b})
      if (seen.insert(index).second) vertices.push_back(index);
  m_selectedVertices = std::move(vertices);
  m_selectedFaces.clear();
}

void PolyMesh::SetSelectedVertices(std::vector<int> vertices) {
  m_selectedVertices = std::move(vertices);
  m_selectedEdges.clear();
  m_selectedFaces.clear();
}

void PolyMesh::ClearSelection() {
  m_selectedFaces.clear();
  m_selectedEdges.clear();
  m_selectedVertices.clear();
}

// ---- Submeshes ----

std::vector<Submesh> GetSubmeshes(const FaceList& faces, int submeshCount, Topology topology) {
  SubmeshLister lister(faces, submeshCount, topology);
  lister.Step(std::numeric_limits<std::size_t>::max());
  return lister.Take();
}

}  // namespace Plykit
