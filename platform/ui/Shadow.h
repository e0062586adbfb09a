#pragma once
// Draws a copy of its graphic's mesh under it, moved by effectDistance, in effectColor (times the graphic's
// own alpha when useGraphicAlpha). Setting any of them redraws the graphic.

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/BaseMeshEffect.h"

namespace VornEngine::UI {

class Shadow : public BaseMeshEffect {
 public:
  Shadow() = default;

  const VornEngine::Color& EffectColor() const { return m_effectColor; }
  void SetEffectColor(const VornEngine::Color& color);
  const Vector2& EffectDistance() const { return m_effectDistance; }
  void SetEffectDistance(const Vector2& distance);
  bool UseGraphicAlpha() const { return m_useGraphicAlpha; }
  void SetUseGraphicAlpha(bool value);

  void ModifyMesh(VertexHelper& helper) override;

 protected:
  // Copies of the mesh at these offsets, drawn in this order under the original.
  virtual std::vector<Vector2> Offsets() const { return {m_effectDistance}; }

 private:
  VornEngine::Color m_effectColor{0, 0, 0, 0.5f};
  Vector2 m_effectDistance{1, -1};
  bool m_useGraphicAlpha = true;
};

}  // namespace VornEngine::UI
