#pragma once
// Clips every maskable graphic below it to its rectangle: parts outside are neither drawn nor hit, and graphics
// wholly outside are culled. Its own graphic, if any, is not clipped by it.

#include "platform/ui/IClipper.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class RectMask2D : public UIBehaviour, public IClipper {
 public:
  RectMask2D() = default;

  bool IsClipping() const override { return IsActive(); }
  VornEngine::Rect ClippingRectIn(const RectTransform& space) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace VornEngine::UI
