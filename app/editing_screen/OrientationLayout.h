#pragma once
// The places of the editing screen that differ between portrait and landscape beyond the device layout's: the modal
// panels' heights, the dialogs' widths, and the slot of the mode bar (between the top bar's two groups in landscape,
// the whole width under the bar in portrait). Applied in the first frame and again whenever the screen turns; the
// rectangles may be inactive.

#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

class OrientationLayout : public VornEngine::ScriptBehaviour {
 public:
  struct Place {
    VornEngine::Vector2 position;
    VornEngine::Vector2 size;
    // When given, the point of the parent the rectangle is anchored to in this orientation.
    std::optional<VornEngine::Vector2> anchor;
  };
  struct Entry {
    VornEngine::Ref<VornEngine::UI::RectTransform> rect;
    Place landscape;
    Place portrait;
  };

  // ---- Scene settings ----
  std::vector<Entry> entries;

  // The place (anchored position, size delta and perhaps anchor) of a rectangle in each orientation.
  void Add(VornEngine::UI::RectTransform& rect, Place landscape, Place portrait);
  // A centred dialog, whose width alone changes; its height stays as built.
  void AddWidths(VornEngine::UI::RectTransform& rect, float landscape, float portrait);
  // Portrait when the screen is narrower than it is high, as the device layout decides.
  void Apply(bool portrait);

 protected:
  void OnUpdate() override;

 private:
  // The orientation last applied: none yet, landscape or portrait.
  enum class Applied { None, Landscape, Portrait };
  Applied m_applied = Applied::None;
};

}  // namespace Tavrin
