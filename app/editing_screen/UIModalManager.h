#pragma once
// The editing screen's workspace and modal manager. So far it answers which workspace is open; the menus, panels
// and the workspace switch are not built yet.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Dropdown.h"

namespace Tavrin {

class UIModalManager : public VornEngine::ScriptBehaviour {
 public:
  // The workspaces, numbered as the drop-down's options are laid out.
  static constexpr int Modeling = 0;
  static constexpr int Sculpting = 1;
  static constexpr int Materials = 2;
  static constexpr int UVMapping = 3;
  static constexpr int TexturePainting = 4;
  static constexpr int Rendering = 5;

  // ---- Class-wide ----
  // The screen's manager, set in its first-frame step.
  static inline VornEngine::Ref<UIModalManager> Instance;
  // The open workspace: the drop-down's current index; Modeling without a manager or a drop-down.
  static int GetMode();

  // ---- Operations ----
  // The palette's materials follow the x-ray switch and the modifiers refresh their copies.
  void RefreshXray();

  // ---- Scene settings ----
  // The workspace drop-down.
  VornEngine::Ref<VornEngine::UI::Dropdown> Mode;

 protected:
  void OnFirstFrame() override;
};

}  // namespace Tavrin
