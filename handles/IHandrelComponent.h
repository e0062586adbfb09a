#pragma once
// The handle appearance settings other parts may change. Setters only store: a new handle scale or Z direction
// takes effect at the next rebuild, the rest at the next draw or hit test.

#include <memory>

#include "handles/QvHColors.h"

namespace Arbelt::QvHandles {

class IHandrelComponent {
 public:
  virtual ~IHandrelComponent() = default;

  // ---- Settings ----
  virtual const std::shared_ptr<QvHColors>& Colors() const = 0;
  virtual void SetColors(std::shared_ptr<QvHColors> colors) = 0;
  virtual float HandleScale() const = 0;
  virtual void SetHandleScale(float value) = 0;
  // Reads the stored factor times HandleScale; the setter stores the factor unchanged.
  virtual float SelectionMargin() const = 0;
  virtual void SetSelectionMargin(float value) = 0;
  virtual float SelectionMarginPixels() const = 0;
  virtual void SetSelectionMarginPixels(float value) = 0;
  virtual bool InvertZAxis() const = 0;
  virtual void SetInvertZAxis(bool value) = 0;
  virtual bool PositionHandleArrowOnly() const = 0;
  virtual void SetPositionHandleArrowOnly(bool value) = 0;
  virtual float SceneGizmoScale() const = 0;
  virtual void SetSceneGizmoScale(float value) = 0;

  // ---- Rebuilding ----
  // Rebuilds every mesh and material at once.
  virtual void ApplySettings() = 0;
};

}  // namespace Arbelt::QvHandles
