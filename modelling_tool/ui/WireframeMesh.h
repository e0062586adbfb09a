#pragma once
// The line mesh of one editable mesh, on a hidden child of the mesh's object: every face edge in the mesh's own
// colour, or in orange while selected. The duplicate handler finds and removes it so that a copy never shares its
// source's overlay.

#include <string>
#include <vector>

#include "mesh/model/PKMesh.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"

namespace Arbelt::DeDudaziv {

class WireframeMesh : public VornEngine::ScriptBehaviour {
 public:
  // A hidden, never saved child of the mesh's object carrying an overlay, keeping its local placement.
  static WireframeMesh* CreateChild(VornEngine::SceneObject* meshObject, const std::string& name, int layer,
                                    bool individual);

  // Made by WireframeIndividualObject rather than by Wireframe.
  bool IsIndividual() const { return m_isIndividual; }
  void SetIsIndividual(bool value) { m_isIndividual = value; }
  bool IsSelected() const { return m_isSelected; }
  // Recolours the lines from the matching cache.
  void SetIsSelected(bool value);

  // The colour of an object's lines: the same on every run for the same instance id.
  static VornEngine::Color ColorOf(int instanceId);
  static constexpr VornEngine::Color SelectionColor{1.0f, 0.35f, 0.0f, 1.0f};
  VornEngine::Color Color() const { return m_color; }
  const VornEngine::Mesh* LineMesh() const;
  // The line material every overlay draws with, made once from the mesh model's line material.
  static VornEngine::Material* Material();

 protected:
  void OnCreate() override;

 private:
  VornEngine::Color CurrentColor() const { return m_isSelected ? SelectionColor : m_color; }
  void Build(bool positionsOnly);
  void RefreshCaches();
  void OnSelected(bool clear);
  void OnChanged(bool positionsOnly, bool forceUpdate);
  void OnUnselected();

  VornEngine::Ref<PlykitIntegration::PKMesh> m_pkMesh;
  VornEngine::Ref<VornEngine::MeshFilter> m_filter;
  VornEngine::Color m_color;
  bool m_update = false;
  bool m_isIndividual = false;
  std::vector<VornEngine::Color> m_selectionColorsCache;
  std::vector<VornEngine::Color> m_normalColorsCache;
  bool m_isSelected = false;
  VornEngine::ScopedConnection m_selected;
  VornEngine::ScopedConnection m_changed;
  VornEngine::ScopedConnection m_unselected;
  static VornEngine::Ref<VornEngine::Material> s_material;
};

}  // namespace Arbelt::DeDudaziv
