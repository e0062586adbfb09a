#include "platform/plykit/Shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <unordered_map>
#include <utility>

#include "platform/plykit/FaceLayout.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/NormalsComputation.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/TangentsComputation.h"
#include "platform/plykit/VertexFaces.h"
#include "platform/plykit/VertexSet.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;

namespace {

long long GroupKey(int sharedGroup, int smoothingGroup) {
  return (static_cast<long long>(sharedGroup) << 32) ^ static_cast<unsigned int>(smoothingGroup);
}

// One triangle's share of its corners' tangent and bitangent sums; false for degenerate UVs, which add nothing.
// The whole and the partial refresh both go through here, so their sums agree bit for bit.
// Whether the triangle's UVs give it a direction at all, with their differences and determinant.
bool UvSpan(const std::vector<Vector2>& uv, int i0, int i1, int i2, Vector2& d1, Vector2& d2, float& det) {
  d1 = uv[i1] - uv[i0];
  d2 = uv[i2] - uv[i0];
  det = d1.x * d2.y - d2.x * d1.y;
  return !(std::fabs(det) < 1e-12f || !std::isfinite(det));
}

bool TriangleDirections(const std::vector<Vector3>& p, const std::vector<Vector2>& uv, int i0, int i1, int i2,
                        Vector3& sdir, Vector3& tdir) {
  // The UVs first: where they are degenerate (every corner of a bare face's zero-scale projection on one point)
  // the positions are never read.
  Vector2 d1, d2;
  float det;
  if (!UvSpan(uv, i0, i1, i2, d1, d2, det)) return false;
  Vector3 e1 = p[i1] - p[i0];
  Vector3 e2 = p[i2] - p[i0];
  float r = 1.0f / det;
  sdir = (e1 * d2.y - e2 * d1.y) * r;
  tdir = (e2 * d1.x - e1 * d2.x) * r;
  return true;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// What TangentOf gives a vertex that no triangle gave a direction: with a finite normal and a zero sum, the sum
// less its part along the normal is zero, which normalises to zero and so takes the perpendicular.
bool TakesPerpendicular(const Vector3& n, const Vector3& tan) {
  return tan.x == 0 && tan.y == 0 && tan.z == 0 && Finite(n);
}

Vector4 Perpendicular(const Vector3& n) {
  const Vector3 any = Vector3::Orthogonal(n);
  return {any.x, any.y, any.z, 1.0f};
}

Vector4 TangentOf(const Vector3& n, const Vector3& tan, const Vector3& bitan) {
  if (TakesPerpendicular(n, tan)) return Perpendicular(n);
  Vector3 t = (tan - n * Vector3::Dot(n, tan)).Normalized();
  if (t == Vector3::zero) return Perpendicular(n);
  // The engine's rule, which its tangent recalculation and the Standard shader share: cross(n, t) * w runs along
  // the direction in which v grows.
  float w = Vector3::Dot(Vector3::Cross(n, t), bitan) < 0.0f ? -1.0f : 1.0f;
  return {t.x, t.y, t.z, w};
}

// A face counts once per shared group even when two of its corners sit in it.
void DistinctGroups(const Face& face, const std::vector<int>& lookup, std::vector<int>& groups) {
  groups.clear();
  // In no particular order: each group's sum is its own, so only its faces' order counts. A face has a few
  // corners, among which a look back costs less than sorting; a long one is sorted.
  const auto& corners = face.DistinctIndexes();
  if (corners.size() > 16) {
    for (int index : corners) groups.push_back(lookup[index]);
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return;
  }
  for (int index : corners) {
    const int group = lookup[index];
    if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
  }
}

}  // namespace

void ComputeFaceNormals(const PolyMesh& mesh, std::vector<Vector3>& faceNormals) {
  faceNormals.clear();
  faceNormals.reserve(mesh.Faces().size());
  for (const auto& face : mesh.Faces()) faceNormals.push_back(FaceNormal(mesh, *face));
}

std::vector<Vector3> ComputeNormals(const PolyMesh& mesh, const std::vector<Vector3>& faceNormals) {
  NormalsComputation normals(mesh, faceNormals);
  while (!normals.Step(std::numeric_limits<std::size_t>::max())) {
  }
  return normals.Take();
}

bool NormalsComputation::Step(std::size_t count) {
  const FaceList& faces = m_mesh.Faces();
  const auto& lookup = m_mesh.SharedLookup();
  const std::size_t end = faces.size() - std::min(m_next, faces.size()) < count ? faces.size() : m_next + count;
  switch (m_phase) {
    case Phase::Scan:
      // A smooth mesh nearly always uses one smoothing group: its sums then sit in a table by shared group, each
      // summed in the same face order as the map by shared and smoothing group that several groups need.
      for (; m_next < end; ++m_next) {
        const int smoothing = faces[m_next]->SmoothingGroup();
        if (smoothing <= 0 || smoothing == m_onlySmoothing) continue;
        if (m_onlySmoothing != 0) {
          m_onlySmoothing = -1;
          break;
        }
        m_onlySmoothing = smoothing;
      }
      if (m_onlySmoothing >= 0 && m_next < faces.size()) return false;
      StartSums();
      return false;
    case Phase::Sum:
      for (; m_next < end; ++m_next) {
        const Face& face = *faces[m_next];
        if (face.SmoothingGroup() <= 0) continue;
        const Vector3& normal = m_faceNormals[m_next];
        DistinctGroups(face, lookup, m_groupsOfFace);
        for (int group : m_groupsOfFace) {
          if (m_onlySmoothing > 0) {
            m_tableSums[group] += normal;
          } else {
            m_smoothSums[GroupKey(group, face.SmoothingGroup())] += normal;
          }
        }
      }
      if (m_next < faces.size()) return false;
      m_next = 0;
      m_nextSum = m_smoothSums.begin();
      m_phase = Phase::Normalise;
      return false;
    case Phase::Normalise: {
      std::size_t done = 0;
      for (; m_nextSum != m_smoothSums.end() && done < count; ++m_nextSum, ++done)
        m_nextSum->second = m_nextSum->second.Normalized();
      const std::size_t tableEnd =
          m_tableSums.size() - m_next < count - done ? m_tableSums.size() : m_next + (count - done);
      for (; m_next < tableEnd; ++m_next) m_tableSums[m_next] = m_tableSums[m_next].Normalized();
      if (m_nextSum != m_smoothSums.end() || m_next < m_tableSums.size()) return false;
      m_normals.assign(static_cast<std::size_t>(m_mesh.VertexCount()), Vector3());
      m_next = 0;
      m_phase = Phase::Write;
      return false;
    }
    case Phase::Write:
      for (; m_next < end; ++m_next) {
        const Face& face = *faces[m_next];
        const int smoothing = face.SmoothingGroup();
        for (int index : face.DistinctIndexes()) {
          if (smoothing <= 0) {
            m_normals[index] = m_faceNormals[m_next];
          } else if (m_onlySmoothing > 0) {
            m_normals[index] = m_tableSums[lookup[index]];
          } else {
            m_normals[index] = m_smoothSums.find(GroupKey(lookup[index], smoothing))->second;
          }
        }
      }
      if (m_next < faces.size()) return false;
      m_tableSums = {};
      m_smoothSums = {};
      m_phase = Phase::Done;
      return true;
    case Phase::Done:
      break;
  }
  return true;
}

void NormalsComputation::StartSums() {
  m_tableSums.assign(m_onlySmoothing > 0 ? m_mesh.SharedVertices().size() : 0, Vector3());
  if (m_onlySmoothing < 0) m_smoothSums.reserve(m_mesh.SharedVertices().size());
  m_next = 0;
  m_phase = Phase::Sum;
}

void UpdateNormals(const PolyMesh& mesh, const VertexFaces& table, const FaceLayout& layout, const VertexSet& moved,
                   std::vector<Vector3>& faceNormals, std::vector<Vector3>& normals, std::vector<int>& written,
                   VertexSet& seen, VertexSet& groups) {
  const auto& lookup = mesh.SharedLookup();
  const auto& shared = mesh.SharedVertices();
  const std::vector<int>& faces = moved.Items();
  groups.Clear();
  for (int f : faces) {
    faceNormals[f] = FaceNormal(mesh.Positions(), layout.CornersOf(f));
    if (layout.SmoothingOf(f) > 0)
      for (int v : layout.CornersOf(f)) groups.Add(lookup[v]);
  }
  // Each candidate once, marked rather than sorted: a vertex's normal does not depend on the order of the others.
  // A vertex takes the value of its last face, as the whole computation writes face after face.
  seen.Clear();
  auto write = [&](int v, const Vector3& normal) {
    normals[v] = normal;
    seen.Add(v);
    written.push_back(v);
  };
  // Every smooth sum of a shared group the moved faces feed, summed again over its faces in face order as the
  // whole computation adds them, then handed to the group's vertices whose last face is smooth.
  std::vector<std::pair<int, Vector3>> sums;  // by smoothing group, for the shared group at hand
  auto sumOf = [&](int smoothing) {
    return std::find_if(sums.begin(), sums.end(), [&](const auto& sum) { return sum.first == smoothing; });
  };
  for (int group : groups.Items()) {
    const std::span<const int> smooth = layout.SmoothFacesOf(group);
    sums.clear();
    for (int f : smooth) {
      auto sum = sumOf(layout.SmoothingOf(f));
      if (sum == sums.end()) sum = sums.insert(sums.end(), {layout.SmoothingOf(f), Vector3()});
      sum->second += faceNormals[f];
    }
    for (auto& sum : sums) sum.second = sum.second.Normalized();
    // The group's own vertices, not every corner of its faces looked up for its group: most corners are another
    // group's, and each look-up missed the cache. A smooth last face holds a corner in the group, so it is summed.
    for (int v : shared[static_cast<std::size_t>(group)]) {
      const std::span<const int> around = table.Of(v);
      if (around.empty()) continue;
      const int smoothing = layout.SmoothingOf(around.back());
      if (smoothing > 0) write(v, sumOf(smoothing)->second);
    }
  }
  for (int f : faces) {
    if (layout.SmoothingOf(f) > 0) continue;
    for (int v : layout.CornersOf(f))
      if (!seen.Contains(v) && table.Of(v).back() == f) write(v, faceNormals[f]);
  }
}

std::vector<Vector4> ComputeTangents(const PolyMesh& mesh, const std::vector<Vector3>& normals) {
  TangentsComputation tangents(mesh, normals);
  while (!tangents.Step(std::numeric_limits<std::size_t>::max())) {
  }
  return tangents.Take();
}

// Perpendiculars of the normals met last, by the normal's bits: the corners of a smooth surface that coincide
// share their normal bit for bit and meet again a ring or a row later, so most are worked out once.
class TangentsComputation::Perpendiculars {
 public:
  Vector4 Of(const Vector3& n) {
    std::uint32_t bits[3];
    std::memcpy(bits, &n, sizeof bits);
    const std::uint32_t h = (bits[0] * 0x9E3779B1u) ^ (bits[1] * 0x85EBCA77u) ^ (bits[2] * 0xC2B2AE3Du);
    Entry& entry = m_entries[h >> (32 - kBits)];
    if (!entry.used || std::memcmp(entry.bits, bits, sizeof bits) != 0) {
      std::memcpy(entry.bits, bits, sizeof bits);
      entry.tangent = Perpendicular(n);
      entry.used = true;
    }
    return entry.tangent;
  }

 private:
  static constexpr int kBits = 7;
  struct Entry {
    std::uint32_t bits[3] = {0, 0, 0};
    bool used = false;
    Vector4 tangent;
  };
  std::array<Entry, 1 << kBits> m_entries{};
};

TangentsComputation::TangentsComputation(const PolyMesh& mesh, const std::vector<Vector3>& normals)
    : m_mesh(mesh), m_normals(normals), m_perpendiculars(std::make_unique<Perpendiculars>()) {}

TangentsComputation::~TangentsComputation() = default;

bool TangentsComputation::Step(std::size_t count) {
  const FaceList& faces = m_mesh.Faces();
  const auto& p = m_mesh.Positions();
  const auto& uv = m_mesh.Textures();
  const std::size_t end = faces.size() - std::min(m_next, faces.size()) < count ? faces.size() : m_next + count;
  switch (m_phase) {
    case Phase::Scan: {
      // The UVs alone tell whether any triangle gives a direction; where none does (bare faces' zero-scale
      // projections) every sum stays zero, so none is kept.
      Vector2 d1, d2;
      float det;
      for (; m_next < end && !m_directed; ++m_next) {
        const auto& indexes = faces[m_next]->Indexes();
        for (size_t t = 0; t + 2 < indexes.size() && !m_directed; t += 3)
          m_directed = UvSpan(uv, indexes[t], indexes[t + 1], indexes[t + 2], d1, d2, det);
      }
      if (!m_directed && m_next < faces.size()) return false;
      const std::size_t sums = m_directed ? static_cast<std::size_t>(m_mesh.VertexCount()) : 0;
      m_tan.assign(sums, Vector3());
      m_bitan.assign(sums, Vector3());
      m_next = 0;
      m_phase = m_directed ? Phase::Sum : Phase::Tangents;
      if (!m_directed) m_tangents.reserve(static_cast<std::size_t>(m_mesh.VertexCount()));
      return false;
    }
    case Phase::Sum: {
      Vector3 sdir, tdir;
      for (; m_next < end; ++m_next) {
        const auto& indexes = faces[m_next]->Indexes();
        for (size_t t = 0; t + 2 < indexes.size(); t += 3) {
          int i0 = indexes[t], i1 = indexes[t + 1], i2 = indexes[t + 2];
          if (!TriangleDirections(p, uv, i0, i1, i2, sdir, tdir)) continue;
          for (int i : {i0, i1, i2}) {
            m_tan[i] += sdir;
            m_bitan[i] += tdir;
          }
        }
      }
      if (m_next < faces.size()) return false;
      m_next = 0;
      m_phase = Phase::Tangents;
      m_tangents.reserve(static_cast<std::size_t>(m_mesh.VertexCount()));
      return false;
    }
    case Phase::Tangents: {
      const std::size_t vertices = static_cast<std::size_t>(m_mesh.VertexCount());
      const std::size_t last = vertices - m_next < count ? vertices : m_next + count;
      const Vector3 none;
      for (; m_next < last; ++m_next) {
        const Vector3& n = m_normals[m_next];
        const Vector3& sum = m_directed ? m_tan[m_next] : none;
        m_tangents.push_back(TakesPerpendicular(n, sum) ? m_perpendiculars->Of(n)
                                                        : TangentOf(n, sum, m_directed ? m_bitan[m_next] : none));
      }
      if (m_next < vertices) return false;
      m_tan = {};
      m_bitan = {};
      m_phase = Phase::Done;
      return true;
    }
    case Phase::Done:
      break;
  }
  return true;
}

void UpdateTangents(const PolyMesh& mesh, const VertexFaces& table, const FaceLayout& layout,
                    const std::vector<int>& vertices, const std::vector<Vector3>& normals,
                    std::vector<Vector4>& tangents) {
  const auto& p = mesh.Positions();
  const auto& uv = mesh.Textures();
  Vector3 sdir, tdir;
  for (int v : vertices) {
    // The vertex's share of every triangle holding it, in face and triangle order, once per corner it holds.
    Vector3 tan, bitan;
    for (int f : table.Of(v)) {
      const std::span<const int> indexes = layout.CornersOf(f);
      for (size_t t = 0; t + 2 < indexes.size(); t += 3) {
        int i0 = indexes[t], i1 = indexes[t + 1], i2 = indexes[t + 2];
        if (i0 != v && i1 != v && i2 != v) continue;
        if (!TriangleDirections(p, uv, i0, i1, i2, sdir, tdir)) continue;
        for (int i : {i0, i1, i2})
          if (i == v) {
            tan += sdir;
            bitan += tdir;
          }
      }
    }
    tangents[v] = TangentOf(normals[v], tan, bitan);
  }
}

}  // namespace Plykit
