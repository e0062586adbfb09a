/*
 * Builds and feeds the three meshes that draw the curve found on the same object. OnCreate makes
 * the child objects and OnFirstFrame looks the curve up, so a Refresh before that returns without
 * doing anything. A Refresh samples the curve in local space and passes the points to
 * LineMeshBuilder; m_segCount, m_perSegCount and m_indexes keep the shape of the last build and
 * decide between rewriting and rebuilding. The materials are shared between renderers, while each
 * renderer's meshes are its own and go with it in OnDestroy.
 */
#include "tools/deformer/SplineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "tools/deformer/BaseSpline.h"
#include "tools/measurement/LineMeshBuilder.h"

namespace Arbelt::Spline3 {

using DaRevadi::LineMeshBuilder;
using VornEngine::Color;
using VornEngine::Vector3;

namespace {

// Depth test "always": the curve shows through the model it bends.
constexpr float kAlwaysPass = 8;

struct SharedMaterials {
  VornEngine::Ref<VornEngine::Material> line;
  VornEngine::Ref<VornEngine::Material> normals;
  VornEngine::Ref<VornEngine::Material> points;
};

VornEngine::Material* MakeMaterial(const char* shader, float scale, const Color& color) {
  VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find(shader));
  material->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
  material->SetFloat("_Scale", scale);
  material->SetColor("_Color", color);
  material->SetFloat("_HandleZTest", kAlwaysPass);
  return material;
}

// Made once for every renderer; the dots take the colour of the renderer that needed them first.
SharedMaterials& Materials(const Color& controlPointColor) {
  static SharedMaterials materials;
  constexpr Color kWhite{1, 1, 1, 1};
  // The Refs are tested on every call, so a material that has been destroyed in the meantime is
  // made again. The line colour differs per renderer and is therefore passed to the mesh builder
  // by RefreshLine.
  if (!materials.line) materials.line = MakeMaterial("Arbelt/QvCommon/LineBillboard", 0.9f, kWhite);
  if (!materials.normals) materials.normals = MakeMaterial("Arbelt/QvCommon/LineBillboard", 0.9f, kWhite);
  if (!materials.points) {
    materials.points = MakeMaterial("Hidden/QvHandles/PointBillboard", 4.5f, controlPointColor);
  }
  return materials;
}

// Samples per segment: 1 / step to the nearest integer, halves to the even neighbour. At least one, so a step
// longer than a segment still draws it (and a NaN step samples as finely as the smallest).
int SamplesPerSegment(float step) {
  // The constant has to be the first argument: std::max returns its first argument when the
  // comparison is false, which turns a NaN step into 0.0001 and so into 10000 samples. A step of 0
  // or less ends at the same number.
  const double exact = 1.0 / std::max(0.0001, static_cast<double>(step));
  double rounded = std::floor(exact + 0.5);
  // Adding 0.5 and flooring rounds halves up, so an odd result of an exact half goes back by one:
  // step 2 gives 0.5, then 1, then 0, which the last line lifts to 1. The default step 0.05 gives
  // 20.
  if (rounded - exact == 0.5 && std::fmod(rounded, 2.0) != 0) rounded -= 1;
  return std::max(1, static_cast<int>(rounded));
}

Vector3 TangentNormalisedOrZero(const Vector3& v) {
  const float length = v.Magnitude();
  // A shorter tangent has no usable direction. With zero the cross product in RefreshLine is zero
  // too, and the marker shrinks to a point on the curve.
  return length > 1e-5f ? v / length : Vector3::zero;
}

}  // namespace

void SplineRenderer::OnCreate() {
  const SharedMaterials& materials = Materials(m_controlPointColor);
  const auto makeChild = [this](const char* name, VornEngine::Material* material,
                                VornEngine::Ref<VornEngine::MeshFilter>& filter,
                                VornEngine::Ref<VornEngine::MeshRenderer>& renderer) {
    // A copied curve arrives with copies of the original's parts, which share its meshes: they go, and the copy
    // draws with parts of its own.
    if (VornEngine::MeshFilter* copied = filter.Get()) VornEngine::Object::Destroy(copied->SceneObject());
    VornEngine::SceneObject* child = VornEngine::SceneObject::Create(name);
    child->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
    // The vertices are in the curve's local space, so the child hangs under this object and
    // follows it without a new sampling.
    child->Transform()->SetParent(Transform(), false);
    VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
    mesh->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
    mesh->MarkDynamic();
    filter = child->AddComponent<VornEngine::MeshFilter>();
    filter->SetSharedMesh(mesh);
    renderer = child->AddComponent<VornEngine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    renderer->SetEnabled(Enabled());
  };
  makeChild("Line", materials.line.Get(), m_lineMeshFilter, m_lineRenderer);
  makeChild("Normals", materials.normals.Get(), m_normalMeshFilter, m_normalRenderer);
  makeChild("Points", materials.points.Get(), m_pointMeshFilter, m_pointRenderer);
}

void SplineRenderer::OnFirstFrame() {
  m_spline = SceneObject()->GetComponent<BaseSpline>();
  Refresh(false);
  // SetLayer returns early for an unchanged value, so the stored layer is pushed to the new
  // children here.
  OnLayerChanged();
}

void SplineRenderer::OnDestroy() {
  for (const VornEngine::Ref<VornEngine::MeshFilter>& filter : {m_lineMeshFilter, m_normalMeshFilter, m_pointMeshFilter}) {
    if (!filter) continue;
    // The mesh is reached through the filter, so it is fetched before the child goes.
    if (VornEngine::Mesh* mesh = filter->SharedMesh()) VornEngine::Object::Destroy(mesh);
    VornEngine::Object::Destroy(filter->SceneObject());
  }
}

void SplineRenderer::SetRenderersEnabled(bool enabled) {
  for (const VornEngine::Ref<VornEngine::MeshRenderer>& renderer : {m_lineRenderer, m_normalRenderer, m_pointRenderer}) {
    if (renderer) renderer->SetEnabled(enabled);
  }
}

void SplineRenderer::SetLayer(int layer) {
  if (layer == m_layer) return;
  m_layer = layer;
  OnLayerChanged();
}

void SplineRenderer::OnLayerChanged() {
  for (const VornEngine::Ref<VornEngine::MeshFilter>& filter : {m_lineMeshFilter, m_normalMeshFilter, m_pointMeshFilter}) {
    if (filter) filter->SceneObject()->SetLayer(m_layer);
  }
}

BaseSpline* SplineRenderer::Spline() const { return m_spline.Get(); }

void SplineRenderer::Refresh(bool positionsOnly) {
  const BaseSpline* spline = m_spline.Get();
  if (!spline || !m_lineMeshFilter || !m_normalMeshFilter || !m_pointMeshFilter) return;
  RefreshLine(*spline, positionsOnly);
  // An empty list makes RefreshPoints rebuild even when the number of points is the same. A change
  // of ShowTerminalPoints needs this, because the transparent ends are written on a rebuild.
  if (!positionsOnly) m_indexes.clear();
  RefreshPoints(*spline);
}

void SplineRenderer::RefreshLine(const BaseSpline& spline, bool positionsOnly) {
  const int segCount = spline.SegmentsCount();
  const int perSeg = SamplesPerSegment(m_step);
  // Has to be worked out before the two counts below are overwritten: old vertices can be reused
  // only while the number of samples is unchanged.
  const bool inPlace = positionsOnly && segCount == m_segCount && perSeg == m_perSegCount;
  m_segCount = segCount;
  m_perSegCount = perSeg;
  const bool withNormals = m_normalLength > 0;

  std::vector<Vector3> line;
  std::vector<Vector3> normals;
  // Neighbouring segments both sample the point they share, so 4 segments of 20 steps give 84
  // points, not 81.
  line.reserve(static_cast<std::size_t>(perSeg + 1) * static_cast<std::size_t>(segCount));
  if (withNormals) normals.reserve(line.capacity() * 2);
  const auto sample = [&](int s, float u) {
    const Vector3 p = spline.GetLocalPosition(s, u);
    line.push_back(p);
    if (withNormals) {
      normals.push_back(p);
      normals.push_back(p + m_normalLength * Vector3::Cross(TangentNormalisedOrZero(spline.GetLocalTangent(s, u)), Vector3::up));
    }
  };
  for (int s = 0; s < segCount; ++s) {
    for (int j = 0; j <= perSeg; ++j) {
      // The last sample of the curve lands exactly on its end, past the rounding of j / perSeg.
      if (s == segCount - 1 && j == perSeg) {
        sample(s, 1);
      } else {
        sample(s, static_cast<float>(j) / static_cast<float>(perSeg));
      }
    }
  }
  LineMeshBuilder::BuildLines(*m_lineMeshFilter->SharedMesh(), line, spline.IsLooping(), m_lineColor, inPlace);

  VornEngine::SceneObject* normalObject = m_normalMeshFilter->SceneObject();
  normalObject->SetActive(withNormals);
  if (withNormals) {
    // A marker is stored as its point on the curve followed by its tip, so the plain sequence 0,
    // 1, 2, 3 already pairs them as (0, 1) and (2, 3).
    std::vector<int> pairs(normals.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = static_cast<int>(i);
    LineMeshBuilder::BuildLines(*m_normalMeshFilter->SharedMesh(), normals, std::move(pairs), m_lineColor, inPlace);
  }
}

void SplineRenderer::RefreshPoints(const BaseSpline& spline) {
  std::vector<Vector3> points = spline.LocalControlPoints();
  const bool hideTerminals = !spline.IsLooping() && !spline.ShowTerminalPoints() && points.size() >= 2;
  if (hideTerminals) {
    // The hidden ends are laid over their neighbours instead of being removed, so the list keeps
    // one entry per control point: of five points, 0 moves onto 1 and 4 onto 3. The size check
    // above keeps points[1] valid.
    points.front() = points[1];
    points.back() = points[points.size() - 2];
  }
  const bool rebuild = m_indexes.size() != points.size();
  VornEngine::Mesh& mesh = *m_pointMeshFilter->SharedMesh();
  LineMeshBuilder::BuildPoints(mesh, m_indexes, points, m_controlPointColor);
  if (rebuild && hideTerminals) {
    std::vector<Color> colors = mesh.Colors();
    colors.front() = Color{0, 0, 0, 0};
    colors.back() = Color{0, 0, 0, 0};
    mesh.SetColors(std::move(colors));
  }
}

}  // namespace Arbelt::Spline3
