#pragma once
// A component that changes the mesh of the graphic on its object after the graphic filled it (shadows,
// outlines). Changing an effect redraws the graphic.

#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class Graphic;
class VertexHelper;

class BaseMeshEffect : public UIBehaviour {
 public:
  virtual void ModifyMesh(VertexHelper& helper) = 0;

 protected:
  BaseMeshEffect() = default;
  // The graphic on the same object, or null.
  Graphic* TargetGraphic() const;
  // Asks the graphic to rebuild its vertices.
  void Redraw() const;

  void OnEnable() override { Redraw(); }
  void OnDisable() override { Redraw(); }
};

}  // namespace VornEngine::UI
