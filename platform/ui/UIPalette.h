#pragma once
// The toolkit's one look: light labels, marks and icons on dark controls over darker panels. The factory builds every
// control in it, and screens colour their own templates from it, so every bar and panel looks alike. A label keeps a
// contrast of at least 4.5:1 against a control or a panel, a mark or an icon at least 3:1.

#include "platform/engine/Color.h"

namespace VornEngine::UI::UIPalette {

// A control's face: buttons, toggles' boxes, drop-downs, input fields and list rows.
inline constexpr Color kControl{56 / 255.0f, 56 / 255.0f, 56 / 255.0f, 1};
// A chosen control: the mode, tool or option that is on (light labels and icons keep 4.5:1 on it).
inline constexpr Color kChosen{0.18f, 0.36f, 0.6f, 1};
// A panel or a list behind controls, a little see-through over the scene.
inline constexpr Color kPanel{0.12f, 0.12f, 0.12f, 0.95f};
// Text on a control or a panel, and a field's hint while it is empty.
inline constexpr Color kLabel{0.96f, 0.96f, 0.96f, 1};
inline constexpr Color kHint{0.96f, 0.96f, 0.96f, 0.55f};
// Check marks, arrows, handles and a slider's fill, and the boxes and tracks they sit on (which stand out of a panel).
inline constexpr Color kMark{0.9f, 0.9f, 0.9f, 1};
inline constexpr Color kTrack{0.4f, 0.4f, 0.4f, 1};

}  // namespace VornEngine::UI::UIPalette
