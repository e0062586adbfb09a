/*
 * Moves a model's working vertices once for one brush snapshot. CX_ProcessVertices locks the
 * model, then either hands the whole vertex array to a smoothing or heightmap routine, whose
 * result Replace takes or drops, or runs Kernel on the vertices within the radius. Kernel places a
 * vertex in world space with the model's matrix, moves it according to the brush state and brings
 * it back through the inverse. Seams are copied once the vertices have moved, and the normals come
 * last because they are worked out from the final positions.
 */
#include "tools/sculpting/BrushPass.h"

#include <cmath>
#include <limits>

#include "platform/engine/Mathf.h"
#include "tools/sculpting/AlternativeNormals.h"
#include "tools/sculpting/GeometryModification.h"
#include "tools/sculpting/HCFilterSmoothing.h"
#include "tools/sculpting/LaplacianFilterSmoothing.h"
#include "tools/sculpting/Math3D.h"
#include "tools/sculpting/Transformations.h"

namespace Carvix::BrushPass {

using VornEngine::Mathf;
using VornEngine::Matrix4x4;
using VornEngine::Vector3;

namespace {

bool Finite(const Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool AllFinite(const std::vector<Vector3>& vertices) {
  for (const Vector3& p : vertices) {
    if (!Finite(p)) return false;
  }
  return true;
}

// A routine's result replaces the working vertices only when it fits and is finite throughout.
void Replace(std::vector<Vector3>& working, std::vector<Vector3> result) {
  // Triangles, seam pairs and normals all refer to vertices by index, so the array must keep its
  // size.
  if (result.size() == working.size() && AllFinite(result)) working = std::move(result);
}

SculptingAttributes BrushRegion(const BrushSnapshot& s) {
  SculptingAttributes atr;
  atr.worldPoint = s.worldPoint;
  atr.radius = s.radius;
  atr.transPos = s.modelTransformData.pos;
  atr.transRot = s.modelTransformData.rot;
  atr.transScale = s.modelTransformData.sca;
  atr.includeWholeMesh = false;
  return atr;
}

// The nearest other working vertex in model space, at a squared distance of at least 1e-10; strictly nearer
// replaces. None qualifying gives v itself.
Vector3 Nearest(const Vector3& v, const std::vector<Vector3>& working) {
  // The lower bound passes over v itself and its duplicates at a seam; at distance 0 they would
  // win and Stylize would have nothing to pull towards. The scan covers the whole array for each
  // vertex it is asked about.
  float best = std::numeric_limits<float>::infinity();
  Vector3 nearest = v;
  for (const Vector3& other : working) {
    const float squared = (other - v).SqrMagnitude();
    if (squared >= 1e-10f && squared < best) {
      best = squared;
      nearest = other;
    }
  }
  return nearest;
}

Vector3 Noise(const BrushSnapshot& s, const Vector3& w, const Vector3& n, float g) {
  const float a = static_cast<float>(Math3D::GetRandomNumber(-0.01, 0.01));
  const float b = static_cast<float>(Math3D::GetRandomNumber(-0.01, 0.01));
  const float c = static_cast<float>(Math3D::GetRandomNumber(-0.01, 0.01));
  switch (s.noiseDirections) {
    case NoiseDirections::XYZ: return w + Vector3(a, b, c) * g;
    case NoiseDirections::XZ: return {w.x + g * a, w.y, w.z + g * c};
    case NoiseDirections::XY: return {w.x + g * a, w.y + g * b, w.z};
    case NoiseDirections::YZ: return {w.x, w.y + g * b, w.z + g * c};
    case NoiseDirections::Z: return {w.x, w.y, w.z + g * c};
    case NoiseDirections::Y: return {w.x, w.y + g * b, w.z};
    case NoiseDirections::X: return {w.x + g * a, w.y, w.z};
    // One draw scales the whole line to the model's position, so the vertex slides along that line
    // either way, and further the farther out it lies.
    case NoiseDirections::Centrical: return w + (s.modelTransformData.pos - w) * (g * a);
    case NoiseDirections::VertexNormal: return w + n * (g * a);
  }
  // Reached only with a value outside the enumeration; the vertex then stays where it is.
  return w;
}

}  // namespace

Vector3 CX_ProcessSculptingType(const BrushSnapshot& s, const Vector3& v, const Vector3& n) {
  switch (s.sculptType) {
    case SculptType::VertexNormal: return n;
    // The line from the model's origin through the vertex, turned into world space because the
    // kernel adds the result to a world position.
    case SculptType::VertexDirection: return Transformations::TransformDirection(s.modelTransformData, v.Normalized());
    case SculptType::SurfaceNormal: return s.normalVector;
    case SculptType::CustomDirection: return s.customDir;
    case SculptType::CustomObjectForwardDirection: return s.customDirObjVec;
  }
  return v;
}

namespace {

// The model's matrix and its inverse, worked out once a pass.
struct Placement {
  explicit Placement(const TransformModelData& data) : m(Transformations::Matrix(data)), inverse(m.Inverse()) {}
  // Must stay declared before inverse: members are initialised in declaration order, and inverse
  // is computed from m.
  Matrix4x4 m;
  Matrix4x4 inverse;
};

Vector3 Kernel(const BrushSnapshot& s, const Placement& placement, const Vector3& v, const Vector3& o,
               const Vector3& n, const std::vector<Vector3>& working) {
  const Matrix4x4& m = placement.m;
  const Vector3 w = m.MultiplyPoint3x4(v);
  const Vector3 origin = m.MultiplyPoint3x4(o);
  const float d = Vector3::Distance(w, s.worldPoint);
  const float g = s.intensity * s.pressure;
  // With radius 2 a vertex at distance 0.5 gets 1.5 * 0.05 = 0.075, and one on the rim gets 0.
  // Beyond the radius the factor turns negative and would reverse the move, so a caller has to
  // test the distance first, as the pass does.
  const float f = s.radiusType == RadiusType::Expontential ? (s.radius - d) * 0.05f : 0.05f;
  Vector3 r = w;
  switch (s.brushState) {
    case BrushState::Raise: r = w + CX_ProcessSculptingType(s, v, n) * (g * f); break;
    case BrushState::Lower: r = w - CX_ProcessSculptingType(s, v, n) * (g * f); break;
    // Covers the fraction g of what is left, so repeated passes close in: with g = 0.25 a gap of 8
    // becomes 6, then 4.5. The clamp keeps a g above 1 from overshooting the stored position.
    case BrushState::Revert: r = w + (origin - w) * Mathf::Clamp01(g); break;
    case BrushState::Grab: r = w + s.grabDirection * (g * f / 64.42f); break;
    case BrushState::Noise: r = Noise(s, w, n, g); break;
    case BrushState::Stylize: {
      const float t = Mathf::Clamp01(g);
      // Blended in model space, where Nearest compares the working vertices, and only then placed
      // in the world.
      r = m.MultiplyPoint3x4(v * (1 - t) + Nearest(v, working) * t);
      break;
    }
    case BrushState::SetHeight:
      // Only the world height changes. With the model at y = 2, a target of 1 and g = 0.5, a
      // vertex at y = 5 goes to 5 + (3 - 5) * 0.5 = 4.
      r = {w.x, w.y + (s.modelTransformData.pos.y + s.targetHeight - w.y) * Mathf::Clamp01(g), w.z};
      break;
    default: break;
  }
  // The limit counts from the stored position, not from this step's start, and a step that breaks
  // it is dropped whole, not shortened: with a limit of 1, a vertex 0.9 out that would move 0.2
  // further stays at 0.9.
  if (s.distanceLimit && (r - origin).Magnitude() > std::fabs(s.distanceLimitUnits)) r = w;
  const Vector3 local = placement.inverse.MultiplyPoint3x4(r);
  return Finite(local) ? local : v;
}

}  // namespace

Vector3 CX_ProcessVertex(const BrushSnapshot& s, const Vector3& v, const Vector3& o, const Vector3& n,
                         const std::vector<Vector3>& working) {
  // Builds and inverts the matrix on each call; the loop in CX_ProcessVertices calls Kernel with
  // one shared Placement instead.
  return Kernel(s, Placement(s.modelTransformData), v, o, n, working);
}

void CloseSeams(const BrushSnapshot& s, ModelData& working) {
  if (!s.autoCloseSeams || !working.m_seams) return;
  std::vector<Vector3>& v = working.m_vertices;
  for (const SeamPair& pair : *working.m_seams) {
    if (pair.x < 0 || pair.y < 0 || static_cast<std::size_t>(pair.x) >= v.size() ||
        static_cast<std::size_t>(pair.y) >= v.size()) {
      continue;
    }
    // Any movement of y on its own is overwritten. Order matters for chains: (0, 1) then (1, 2)
    // carries vertex 0's position to both others, while the reverse order would give vertex 2 the
    // old position of vertex 1.
    v[pair.y] = v[pair.x];
  }
}

void CX_ProcessVertices(const BrushSnapshot& s, bool whileStroke) {
  if (!s.model) return;
  std::lock_guard lock(s.model->mutex);
  if (!s.model->live || !s.model->working || !s.model->stored) return;
  // Tested after the lock is obtained, so a pass that was still waiting when the stroke ended
  // changes nothing. A missing flag counts as ended.
  if (whileStroke && !(s.keepRefreshing && s.keepRefreshing->load())) return;
  ModelData& working = *s.model->working;
  std::vector<Vector3>& vertices = working.m_vertices;
  const float g = s.intensity * s.pressure;
  if (s.brushState == BrushState::Smooth) {
    if (s.smoothingType == SmoothingType::LaplacianFilter) {
      Replace(vertices, LaplacianFilterSmoothing::LaplacianFilter(
                            LaplacianFilterSmoothing::ReturnConnections(s.model->stored->m_triangles), vertices, g,
                            BrushRegion(s)));
    } else if (s.smoothingType == SmoothingType::HCFilter) {
      Replace(vertices, HCFilterSmoothing::HCFilter(vertices, working.m_triangles, BrushRegion(s), g));
    }
  } else if (s.brushState == BrushState::Heightmap) {
    // Leaves the whole pass, seams and normals included, whereas a routine result that Replace
    // drops still goes on to both.
    if (!s.hasHeightmapBrush || !s.heightmapSamples || s.heightmapSamples->empty()) return;
    HeightmapAttributes ha;
    ha.vertices = vertices;
    ha.triangles = working.m_triangles;
    ha.transPos = s.modelTransformData.pos;
    ha.transRot = s.modelTransformData.rot;
    ha.transSca = s.modelTransformData.sca;
    ha.brushPos = s.worldPoint;
    ha.brushDir = s.normalVector;
    ha.brushSize = s.radius;
    ha.brushIntens = -g;
    ha.brushWorldEulerAngles = s.brushWorldEuler;
    if (auto stamped = GeometryModification::StampHeightmap(&ha, s.heightmapSamples.get())) {
      Replace(vertices, std::move(*stamped));
    }
  } else {
    const Placement placement(s.modelTransformData);
    const std::vector<Vector3>& stored = s.model->stored->m_vertices;
    // The three arrays may differ in length; vertices past the shortest are left alone.
    const std::size_t count = std::min({vertices.size(), stored.size(), working.m_normals.size()});
    for (std::size_t i = 0; i < count; ++i) {
      if (Vector3::Distance(placement.m.MultiplyPoint3x4(vertices[i]), s.worldPoint) > s.radius) continue;
      // Written back at once: later vertices of this pass see the new positions of earlier ones.
      vertices[i] = Kernel(s, placement, vertices[i], stored[i], working.m_normals[i], vertices);
    }
  }
  CloseSeams(s, working);
  // When this is skipped the working normals stay as they were, and the next pass moves vertices
  // along those.
  if (s.recalculateNormals && s.alternativeNormalsRecalculation && working.m_normals.size() <= 9999) {
    working.m_normals =
        AlternativeNormals::RecalculateNormals({vertices, working.m_triangles, working.m_normals}, s.normalsAngle);
  }
}

}  // namespace Carvix::BrushPass
