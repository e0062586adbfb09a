#pragma once
// Clips every maskable graphic below it to the rectangle of the graphic on its object (the shape of its sprite
// is not followed). Without a graphic it clips nothing. With showMaskGraphic off that graphic is not drawn, but
// it keeps its place and its hits.

#include "platform/ui/IClipper.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class Graphic;

class Mask : public UIBehaviour, public IClipper {
 public:
  Mask() = default;

  bool ShowMaskGraphic() const { return m_showMaskGraphic; }
  void SetShowMaskGraphic(bool value);
  Graphic* GetGraphic() const;
  // Enabled on an active object with a graphic.
  bool MaskEnabled() const;

  bool IsClipping() const override { return MaskEnabled(); }
  VornEngine::Rect ClippingRectIn(const RectTransform& space) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool m_showMaskGraphic = true;
};

}  // namespace VornEngine::UI
