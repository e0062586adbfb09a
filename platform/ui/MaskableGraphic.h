#pragma once
// A graphic that masks above it may clip: RectMask2D and Mask cut it to their rectangles (nested ones
// intersect). Clipped parts are neither drawn nor hit; a graphic wholly outside is culled and says so through
// onCullStateChanged (true: culled).

#include <optional>

#include "platform/engine/Rect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/VornEvent.h"

namespace VornEngine::UI {

class MaskableGraphic : public Graphic {
 public:
  // Raised with the new cull state when it changes.
  class CullStateChangedEvent : public VornEvent<bool> {};

  // ---- Masking ----
  bool Maskable() const { return m_maskable; }
  void SetMaskable(bool value);
  CullStateChangedEvent& OnCullStateChanged() { return m_onCullStateChanged; }
  const CullStateChangedEvent& OnCullStateChanged() const { return m_onCullStateChanged; }
  void SetOnCullStateChanged(const CullStateChangedEvent& event) { m_onCullStateChanged = event; }
  // The intersection of every clipping rectangle above, in the root canvas's space; none when nothing clips.
  std::optional<VornEngine::Rect> ClipRect() const;
  bool IsCulled() const { return m_culled; }

  bool IsClippedAt(Vector2 screenPoint, const Camera* eventCamera = nullptr) const override;

 protected:
  MaskableGraphic() = default;
  explicit MaskableGraphic(const VornEngine::Color& color) : Graphic(color) {}

 private:
  friend class GraphicRegistry;
  void SetCulled(bool culled);
  // The draw root's rectangle that clips are worked out in; null when nothing may clip this graphic.
  const UI::RectTransform* ClipSpace() const;
  std::optional<VornEngine::Rect> ClipRectIn(const UI::RectTransform& space) const;

  bool m_maskable = true;
  bool m_culled = false;
  CullStateChangedEvent m_onCullStateChanged;
};

}  // namespace VornEngine::UI
