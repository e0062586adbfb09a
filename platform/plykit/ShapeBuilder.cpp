/*
 * Gathers faces one at a time and hands them to a PolyMesh in a single step. AddPolygon appends
 * one position and one UV per corner, so the two lists stay equally long and a new face's indexes
 * start at the old list size; AddRect only orders four corners and passes them on to it. Build and
 * BuildInto both end in Commit, which places the pivot, gives the lists away and leaves the
 * builder empty. The free functions at the end are argument rules, meant to run before any face is
 * added.
 */
#include "platform/plykit/ShapeBuilder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/Log.h"
#include "platform/plykit/Triangulation.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

std::string FloatText(float value) {
  char buffer[32];
  // to_chars adds no terminator, so the string has to end at result.ptr.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The cross product (b - a) x (c - a) summed over the fan, which points like the face normal of any triangulation.
Vector3 OutlineNormal(std::span<const Vector3> outline) {
  Vector3 sum;
  // Comparing k + 1 with size() avoids size() - 1, which would wrap round for an empty outline.
  // With fewer than three points the loop doesn't run.
  for (size_t k = 1; k + 1 < outline.size(); ++k)
    sum += Vector3::Cross(outline[k] - outline[0], outline[k + 1] - outline[0]);
  return sum;
}

}  // namespace

// ---- Faces ----

Face& ShapeBuilder::AddPolygon(std::span<const Vector3> outline, const Vector3& outward, int smoothingGroup,
                               std::span<const Vector2> uvs) {
  int n = static_cast<int>(outline.size());
  int base = static_cast<int>(m_positions.size());
  // Only the sign counts, so the hint needn't have unit length. A zero hint gives 0 and keeps the
  // given order, which leaves the winding to the caller.
  bool turn = Vector3::Dot(OutlineNormal(outline), outward) < 0;
  // Reversing corners 1..n-1 keeps the first corner first.
  auto corner = [&](int k) { return turn && k > 0 ? n - k : k; };
  // With n = 4 and a turn, the corners are read as 0, 3, 2, 1. The UVs use the same mapping, so
  // they stay with their corners.
  for (int k = 0; k < n; ++k) {
    m_positions.push_back(outline[corner(k)]);
    m_uvs.push_back(uvs.empty() ? Vector2{} : uvs[corner(k)]);
  }
  std::vector<int> indexes;
  // Taken after the pushes, because those may reallocate the storage.
  const Vector3* c = m_positions.data() + base;
  Vector3 normal = n == 4 ? OutlineNormal({c, 4}) : Vector3::zero;
  // The diagonal 0-2 is inside the quad unless one of its halves winds against the whole (a dart).
  bool fanQuad = n == 4 && Vector3::Dot(Vector3::Cross(c[1] - c[0], c[2] - c[0]), normal) >= 0 &&
                 Vector3::Dot(Vector3::Cross(c[2] - c[0], c[3] - c[0]), normal) >= 0;
  if (n == 3) {
    indexes = {base, base + 1, base + 2};
  } else if (fanQuad) {
    indexes = {base, base + 1, base + 2, base, base + 2, base + 3};
  } else {
    std::vector<Vector3> loop(m_positions.begin() + base, m_positions.end());
    // The loop is already turned, so its normal is computed afresh. The indexes returned count
    // from 0 within the loop, hence the added base.
    std::optional<std::vector<int>> local = TriangulateLoop(loop, OutlineNormal(loop));
    if (local) {
      for (int index : *local) indexes.push_back(base + index);
    } else {
      // Generators only pass simple outlines; a fan keeps the face whole should clipping ever refuse one.
      for (int k = 1; k + 1 < n; ++k) indexes.insert(indexes.end(), {base, base + k, base + k + 1});
    }
  }
  auto face = Face::CreateDefault(std::move(indexes));
  face->SetSmoothingGroup(smoothingGroup);
  face->SetManualUV(!uvs.empty());
  m_faces.push_back(face);
  return *face;
}

Face& ShapeBuilder::AddRect(Axis facing, const Vector3& min, const Vector3& max, int smoothingGroup) {
  // The right and up directions seen from outside, chosen so that up x right is the facing direction.
  int right = 0, up = 1;
  bool rightPositive = true, upPositive = true;
  switch (facing) {
    case Axis::Backward: break;
    case Axis::Forward: rightPositive = false; break;
    case Axis::Up: up = 2; break;
    case Axis::Down: up = 2, upPositive = false; break;
    case Axis::Left: right = 2, rightPositive = false; break;
    case Axis::Right: right = 2; break;
  }
  auto corner = [&](bool highRight, bool highUp) {
    Vector3 p = min;
    // Facing Forward with min (0, 0, 1) and max (2, 3, 1), right runs along -X and the outline is
    // (2, 0, 1), (2, 3, 1), (0, 3, 1), (0, 0, 1). The coordinate on the facing axis comes from min
    // alone.
    p[right] = (highRight == rightPositive) ? max[right] : min[right];
    p[up] = (highUp == upPositive) ? max[up] : min[up];
    return p;
  };
  Vector3 outline[4] = {corner(false, false), corner(false, true), corner(true, true), corner(true, false)};
  // With a zero hint nothing corrects the winding, so min must not exceed max on the right or up
  // axis.
  return AddPolygon(outline, Vector3::zero, smoothingGroup);
}

void ShapeBuilder::Reserve(int faces, int vertices) {
  m_faces.reserve(faces);
  m_positions.reserve(vertices);
  m_uvs.reserve(vertices);
}

// ---- Result ----

PolyMesh ShapeBuilder::Build(PivotLocation pivot, bool weld) {
  PolyMesh mesh;
  Commit(mesh, pivot, weld);
  return mesh;
}

void ShapeBuilder::BuildInto(PolyMesh& mesh) { Commit(mesh, std::nullopt, true); }

void ShapeBuilder::Commit(PolyMesh& mesh, std::optional<PivotLocation> pivot, bool weld) {
  if (pivot && !m_positions.empty()) {
    Vector3 min = m_positions.front(), max = min;
    for (const Vector3& p : m_positions) {
      min = Vector3::Min(min, p);
      max = Vector3::Max(max, p);
    }
    // FirstCorner means the low corner of the bounding box, not the first vertex added. Otherwise
    // the origin is the centre of the box, not the mean of the vertices.
    Vector3 origin = *pivot == PivotLocation::FirstCorner ? min : (min + max) * 0.5f;
    for (Vector3& p : m_positions) p -= origin;
  }
  std::optional<std::vector<std::vector<int>>> groups;
  // Sized here because the positions are moved away below.
  if (!weld) {
    groups.emplace(m_positions.size());
    for (size_t v = 0; v < m_positions.size(); ++v) (*groups)[v] = {static_cast<int>(v)};
  }
  mesh.Rebuild(std::move(m_positions), std::move(m_faces), std::move(m_uvs), groups);
  mesh.Refresh(RefreshMask::All);
  // Moved-from vectors have unspecified contents; clearing them lets the next face start again at
  // index 0.
  m_positions.clear();
  m_uvs.clear();
  m_faces.clear();
}

// ---- Argument rules ----

void CheckSize(float value, const char* parameter) {
  // Written as a negation so that NaN fails too, since NaN > 0 is false.
  if (!(value > 0) || !std::isfinite(value))
    throw VornEngine::ArgumentOutOfRangeException(
        std::string(parameter) + " must be positive and finite, was " + FloatText(value), parameter);
}

void CheckFinite(float value, const char* parameter) {
  if (!std::isfinite(value))
    throw VornEngine::ArgumentOutOfRangeException(std::string(parameter) + " must be finite, was " + FloatText(value),
                                                  parameter);
}

int RaiseCount(int value, int minimum, const char* parameter) {
  if (value >= minimum) return value;
  Log::Info(std::string(parameter) + " raised from " + std::to_string(value) + " to " + std::to_string(minimum));
  return minimum;
}

float ClampValue(float value, float minimum, float maximum, const char* parameter) {
  // std::clamp returns NaN unchanged, so a caller should run CheckFinite first.
  float clamped = std::clamp(value, minimum, maximum);
  if (clamped != value)
    Log::Info(std::string(parameter) + " moved from " + FloatText(value) + " to " + FloatText(clamped));
  return clamped;
}

}  // namespace Plykit
