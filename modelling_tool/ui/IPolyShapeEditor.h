#pragma once
// The layer mask that clicks of the poly shape tool test colliders against.

namespace Arbelt::DeDudaziv {

class IPolyShapeEditor {
 public:
  virtual ~IPolyShapeEditor() = default;

  virtual int LayerMask() const = 0;
  virtual void SetLayerMask(int value) = 0;
};

}  // namespace Arbelt::DeDudaziv
