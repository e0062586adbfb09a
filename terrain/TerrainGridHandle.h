#pragma once
// One handle of the grid tool: a small shape that moves only up and down, coloured by whether the pointer is over
// it and whether it is selected (selected wins). Its local position is kept as the base height under it (the
// terrain's own height there) plus its offset, so the tool reads and writes the offset alone.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Renderer;
}  // namespace VornEngine

namespace Arbelt::QvTerrain {

class TerrainGridHandle : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Color m_normalColor{1, 1, 1, 1};
  VornEngine::Color m_pointerOverColor{1, 0.92156863f, 0.015686275f, 1};
  VornEngine::Color m_selectedColor{1, 0.92156863f, 0.015686275f, 1};

  bool IsPointerOver() const { return m_isPointerOver; }
  void SetIsPointerOver(bool value);
  bool IsSelected() const { return m_isSelected; }
  void SetIsSelected(bool value);
  // On, the handle hides behind the terrain ("_ZTest" 2, less); off, it shows through (0).
  bool ZTest() const { return m_zTest; }
  void SetZTest(bool value);

  float TerrainHeight() const { return m_terrainHeight; }
  // The base in world units; the local Y becomes it, local X and Z stay.
  void SetTerrainHeight(float height);
  // p is (x, offset above the base, z).
  void SetLocalPostion(const VornEngine::Vector3& p);
  VornEngine::Vector3 GetLocalPosition() const;

 protected:
  void OnCreate() override;

 private:
  void UpdateVisualState();
  void UpdateZTest();

  bool m_isPointerOver = false;
  bool m_isSelected = false;
  bool m_zTest = false;
  float m_terrainHeight = 0;
  VornEngine::Ref<VornEngine::Renderer> m_renderer;
};

}  // namespace Arbelt::QvTerrain
