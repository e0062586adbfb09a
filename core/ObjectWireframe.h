#pragma once
// Overlays the edges of an object's mesh as lines: a hidden child that is never saved draws a line mesh (three
// lines a triangle) with the shared line material, coloured through a property block.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"

namespace Arbelt::QvCommon {

class ObjectWireframe : public VornEngine::ScriptBehaviour {
 public:
  // ---- Appearance ----
  int WireframeLayer() const { return m_wireframeLayer; }
  // Also moves the overlay to the layer.
  void SetWireframeLayer(int layer);
  VornEngine::Color Color() const { return m_color; }
  void SetColor(const VornEngine::Color& color);
  VornEngine::Color SelectionColor() const { return m_selectionColor; }
  void SetSelectionColor(const VornEngine::Color& color);
  bool IsSelected() const { return m_isSelected; }
  void SetIsSelected(bool selected);
  // With m_showWireframeOnly the object's own renderer draws exactly while the overlay is off.
  bool IsOn() const { return m_isOn; }
  void SetIsOn(bool on);

  // Copies the mesh's vertex positions into the line mesh (after the source was edited).
  void Refresh(const VornEngine::Mesh& mesh);

  // ---- Scene settings (read at creation) ----
  bool m_showWireframeOnly = false;

  // The overlay object; null when the object has no mesh.
  VornEngine::SceneObject* Wireframe() const { return m_wireframe.Get(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyColor();
  void ApplyOwnRenderer();

  // Loaded once from the resources under "ObjectWireframe".
  static inline VornEngine::Ref<VornEngine::Material> m_wMaterial;

  VornEngine::Ref<VornEngine::MeshFilter> m_filter;
  VornEngine::Ref<VornEngine::SceneObject> m_wireframe;
  VornEngine::Ref<VornEngine::MeshRenderer> m_wireframeRenderer;
  VornEngine::Ref<VornEngine::Mesh> m_lines;
  VornEngine::MaterialPropertyBlock m_props;
  int m_colorPropID = 0;
  int m_wireframeLayer = 0;
  VornEngine::Color m_color{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  VornEngine::Color m_selectionColor{1.0f, 0.35f, 0.0f, 1.0f};
  bool m_isOn = true;
  bool m_isSelected = false;
};

}  // namespace Arbelt::QvCommon
