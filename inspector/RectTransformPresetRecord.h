#pragma once
// What undoing an anchor preset on one rectangle needs: the rectangle, held weakly so that a later selection can
// never redirect the record to another one (a destroyed rectangle is passed over), and its placement values before
// and after the preset.

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DaRevadi {

struct RectTransformPresetRecord {
  struct Values {
    VornEngine::Vector2 AnchorMin;
    VornEngine::Vector2 AnchorMax;
    VornEngine::Vector2 AnchoredPosition;
    VornEngine::Vector2 Pivot;
    VornEngine::Vector2 SizeDelta;
    VornEngine::Vector2 OffsetMin;
    VornEngine::Vector2 OffsetMax;

    static Values Of(const VornEngine::UI::RectTransform& rect) {
      return {rect.AnchorMin(), rect.AnchorMax(), rect.AnchoredPosition(), rect.Pivot(),
              rect.SizeDelta(), rect.OffsetMin(), rect.OffsetMax()};
    }
    // In this order: each setter keeps what the earlier ones set, so the last two settle the edges exactly.
    void ApplyTo(VornEngine::UI::RectTransform& rect) const {
      rect.SetAnchorMin(AnchorMin);
      rect.SetAnchorMax(AnchorMax);
      rect.SetAnchoredPosition(AnchoredPosition);
      rect.SetPivot(Pivot);
      rect.SetSizeDelta(SizeDelta);
      rect.SetOffsetMin(OffsetMin);
      rect.SetOffsetMax(OffsetMax);
    }
    bool operator==(const Values&) const = default;
  };

  VornEngine::Ref<VornEngine::UI::RectTransform> Rect;
  Values Before;
  Values After;

  // False when the rectangle is gone.
  bool Redo() const { return Apply(After); }
  bool Undo() const { return Apply(Before); }

 private:
  bool Apply(const Values& values) const {
    VornEngine::UI::RectTransform* rect = Rect.Get();
    if (!rect) return false;
    values.ApplyTo(*rect);
    return true;
  }
};

}  // namespace Arbelt::DaRevadi
