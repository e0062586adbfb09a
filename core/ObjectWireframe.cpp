#include "core/ObjectWireframe.h"

#include <vector>

#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshTopology.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Shader.h"

namespace Arbelt::QvCommon {

namespace {

// The edges a-b, b-c and c-a of every triangle; an edge two triangles share is drawn twice.
std::vector<int> TriangleEdges(const std::vector<int>& triangles) {
  std::vector<int> lines;
  lines.reserve(triangles.size() * 2);
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const int a = triangles[i];
    const int b = triangles[i + 1];
    const int c = triangles[i + 2];
    lines.insert(lines.end(), {a, b, b, c, c, a});
  }
  return lines;
}

}  // namespace

void ObjectWireframe::OnCreate() {
  if (!m_wMaterial) m_wMaterial = VornEngine::Resources::Load<VornEngine::Material>("ObjectWireframe");
  m_colorPropID = VornEngine::Shader::PropertyToID("_Color");
  // A copy of an overlaid object brings a copy of the overlay along; it gets one of its own instead.
  VornEngine::Object::DestroyImmediate(m_wireframe.Get());
  m_wireframe = nullptr;
  m_wireframeRenderer = nullptr;
  m_filter = SceneObject()->GetComponent<VornEngine::MeshFilter>();
  const VornEngine::Mesh* source = m_filter ? m_filter->SharedMesh() : nullptr;
  if (!source) return;

  VornEngine::Mesh* lines = VornEngine::Mesh::Create();
  lines->SetName(source->Name() + " Wireframe");
  lines->SetIndexFormat(source->IndexFormat());
  lines->SetVertices(source->Vertices());
  lines->SetIndices(TriangleEdges(source->Triangles()), VornEngine::MeshTopology::Lines, 0);
  m_lines = lines;

  VornEngine::SceneObject* wireframe = VornEngine::SceneObject::Create("Wireframe");
  wireframe->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
  wireframe->Transform()->SetParent(Transform(), false);
  wireframe->SetLayer(m_wireframeLayer);
  wireframe->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(lines);
  m_wireframeRenderer = wireframe->AddComponent<VornEngine::MeshRenderer>();
  m_wireframeRenderer->SetSharedMaterial(m_wMaterial.Get());
  m_wireframe = wireframe;
  ApplyColor();
  wireframe->SetActive(m_isOn);
  ApplyOwnRenderer();
}

// Back on follows IsOn: an overlay switched off stays off.
void ObjectWireframe::OnEnable() {
  if (m_wireframe) m_wireframe->SetActive(m_isOn);
}

void ObjectWireframe::OnDisable() {
  if (m_wireframe) m_wireframe->SetActive(false);
}

void ObjectWireframe::OnDestroy() {
  VornEngine::Object::Destroy(m_wireframe.Get());
  VornEngine::Object::Destroy(m_lines.Get());
}

// ---- Appearance ----

void ObjectWireframe::SetWireframeLayer(int layer) {
  if (m_wireframe) m_wireframe->SetLayer(layer);
  m_wireframeLayer = layer;
}

void ObjectWireframe::SetColor(const VornEngine::Color& color) {
  m_color = color;
  ApplyColor();
}

void ObjectWireframe::SetSelectionColor(const VornEngine::Color& color) {
  m_selectionColor = color;
  ApplyColor();
}

void ObjectWireframe::SetIsSelected(bool selected) {
  if (m_isSelected == selected) return;
  m_isSelected = selected;
  ApplyColor();
}

void ObjectWireframe::SetIsOn(bool on) {
  if (m_isOn == on) return;
  m_isOn = on;
  ApplyOwnRenderer();
  if (m_wireframe) m_wireframe->SetActive(on);
}

void ObjectWireframe::Refresh(const VornEngine::Mesh& mesh) {
  if (!m_lines) return;
  // The source may have outgrown 16-bit indices since the lines were made from it.
  if (mesh.IndexFormat() == VornEngine::IndexFormat::UInt32) m_lines->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  m_lines->SetVertices(mesh.Vertices());
}

void ObjectWireframe::ApplyColor() {
  if (!m_wireframeRenderer) return;
  m_props.SetColor(m_colorPropID, m_isSelected ? m_selectionColor : m_color);
  m_wireframeRenderer->SetPropertyBlock(&m_props);
}

void ObjectWireframe::ApplyOwnRenderer() {
  if (!m_showWireframeOnly || !m_wireframe) return;
  if (auto* own = SceneObject()->GetComponent<VornEngine::Renderer>()) own->SetEnabled(!m_isOn);
}

}  // namespace Arbelt::QvCommon
