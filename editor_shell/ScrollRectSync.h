#pragma once
// Keeps two scroll views at the same normalised position, vertically, horizontally or both (a header and a body
// that scroll together). Setting the value a view already has raises nothing, so the two settle. Both views are
// required: without one the component logs an error naming it and does nothing.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/ScrollRect.h"

namespace Arbelt::DaRevadi {

class ScrollRectSync : public VornEngine::ScriptBehaviour {
 public:
  // ---- Configuration (set before the creation step) ----
  VornEngine::Ref<VornEngine::UI::ScrollRect> m_scroll1;
  VornEngine::Ref<VornEngine::UI::ScrollRect> m_scroll2;
  bool m_vertical = true;
  bool m_horizontal = false;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnScroll1ValueChanged(VornEngine::Vector2 position);
  void OnScroll2ValueChanged(VornEngine::Vector2 position);
  void Copy(VornEngine::Vector2 position, VornEngine::UI::ScrollRect& to) const;

  bool m_listening = false;
};

}  // namespace Arbelt::DaRevadi
