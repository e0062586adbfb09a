#pragma once
// The overlay of a point-built shape: its points as billboards and the lines between them, on two hidden child
// objects, with the hovered and the selected point coloured.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/MeshFilter.h"

namespace Arbelt::PlykitIntegration {

class PKComplexShapeSelection : public VornEngine::ScriptBehaviour {
 public:
  const std::vector<VornEngine::Vector3>& Positions() const { return m_positions; }
  int SelectedIndex() const { return m_selectedIndex; }
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }
  // The space every point is given in: the point child object's.
  VornEngine::Transform* Transform() const;

  void Clear();
  void Add(VornEngine::Vector3 point);
  void Insert(int index, VornEngine::Vector3 point);
  void RemoveAt(int index);
  // Moves one point, leaving the meshes to the next Refersh.
  void SetPosition(int index, VornEngine::Vector3 point) { m_positions[static_cast<size_t>(index)] = point; }
  void Select(int index);
  void Unselect();
  void Hover(int index);
  void Leave();
  // Rebuilds both meshes and colours the selected point again.
  void Refersh();

 protected:
  void OnCreate() override;
  void OnEnable() override { SetChildrenActive(true); }
  void OnDisable() override { SetChildrenActive(false); }
  void OnDestroy() override;

 private:
  void SetChildrenActive(bool active);
  void RebuildMeshes();
  void Recolour();
  // Clears a hover or selection mark, leaving the point in the other mark's colour when it holds that one too.
  void Unmark(int& index, int otherIndex, VornEngine::Color otherColor);
  void ColourPoint(int index, VornEngine::Color color);

  VornEngine::Color m_edgesColor{1, 0.92156863f, 0.015686275f, 1};
  VornEngine::Color m_vertexColor{0.33f, 0.33f, 0.33f, 1};
  VornEngine::Color m_vertexSelectedColor{1, 0.92156863f, 0.015686275f, 1};
  VornEngine::Color m_vertexHoverColor{1, 1, 0, 0.75f};
  float m_vertexScale = 3.3f;
  float m_edgeScale = 1;
  std::vector<VornEngine::Vector3> m_positions;
  int m_hoveredIndex = -1;
  int m_selectedIndex = -1;
  VornEngine::Ref<VornEngine::MeshFilter> m_polyShapeVertices;
  VornEngine::Ref<VornEngine::MeshFilter> m_polyShapeEdges;
  bool m_loop = true;
};

// The overlay kinds of the two shapes, apart so that each shape finds its own.
class PKPolyShapeSelection : public PKComplexShapeSelection {};
class PKBezierShapeSelection : public PKComplexShapeSelection {};

}  // namespace Arbelt::PlykitIntegration
