#pragma once
// The places of the editing screen that differ between portrait and landscape beyond the device layout's: the modal
// panels' heights, places under the top bar (which grows where its labels must); and the places that follow the mode bar, which lies between the top bar's
// two groups where it fits and under the bar elsewhere (in portrait, and on a landscape screen too narrow for it, as
// a 4:3 phone): its slot. Applied in the first frame and again whenever
// the screen turns or the mode bar moves; the rectangles may be inactive.

#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

class OrientationLayout : public VornEngine::ScriptBehaviour {
 public:
  struct Place {
    VornEngine::Vector2 position;
    VornEngine::Vector2 size;
    // When given, the point of the parent the rectangle is anchored to in this orientation.
    std::optional<VornEngine::Vector2> anchor;
    // A place hung under the top bar, which goes as much lower as the bar reaches lower (`UIDeviceResize::topBarDrop`).
    bool underTopBar = false;
    // A place standing on the scene window's bar, which goes as much higher as the bar stands taller
    // (`UIDeviceResize::sceneBarRise`).
    bool onSceneBar = false;
    // A place beside the left column, which goes as much further right as the column grows wider
    // (`UIDeviceResize::leftColumnGrowth`).
    bool besideLeftColumn = false;
  };
  struct Entry {
    VornEngine::Ref<VornEngine::UI::RectTransform> rect;
    Place landscape;  // or beside the top bar's groups, for a place that follows the mode bar
    Place portrait;   // or under the top bar
    bool followsModeBar = false;
  };

  // ---- Scene settings ----
  std::vector<Entry> entries;
  // The canvas's scaler, whose reference resolution tells whether the mode bar fits beside the top bar's groups;
  // without it the mode bar goes by the orientation alone.
  VornEngine::Ref<VornEngine::UI::CanvasScaler> scaler;

  // The place (anchored position, size delta and perhaps anchor) of a rectangle in each orientation.
  void Add(VornEngine::UI::RectTransform& rect, Place landscape, Place portrait);
  // The place of a rectangle with the mode bar beside the top bar's groups and under the top bar.
  void AddByModeBar(VornEngine::UI::RectTransform& rect, Place beside, Place under);
  // Gives a rectangle this size in both orientations (where the device layout grows it for larger labels), and now.
  void SetSize(VornEngine::UI::RectTransform& rect, VornEngine::Vector2 size);
  // Gives a rectangle this anchored position in both orientations, or held sideways only (before a place under the top
  // bar is lowered with it), and now where that is the orientation applied.
  void SetPosition(VornEngine::UI::RectTransform& rect, VornEngine::Vector2 position, bool sidewaysOnly = false);
  // Portrait when the screen is narrower than it is high, as the device layout decides; the mode bar under the top
  // bar or beside its groups.
  void Apply(bool portrait, bool modeBarUnder, float topBarDrop = 0, float sceneBarRise = 0, float leftColumnGrowth = 0);
  // The orientation last applied (landscape before the first).
  bool Portrait() const { return m_portrait; }

 protected:
  void OnUpdate() override;

 private:
  // What was last applied: nothing yet, or the orientation and the mode bar's place.
  bool m_applied = false;
  bool m_portrait = false;
  bool m_modeBarUnder = false;
  float m_topBarDrop = 0;
  float m_sceneBarRise = 0;
  float m_leftColumnGrowth = 0;
};

}  // namespace Tavrin
