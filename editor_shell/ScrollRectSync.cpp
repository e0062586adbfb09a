/*
 * Passes each scroll view's position changes on to the other through a pair of listeners, which
 * live from creation to destruction and exist only if both views were set.
 */
#include "editor_shell/ScrollRectSync.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Delegate.h"

namespace Arbelt::DaRevadi {

using Listener = VornEngine::Delegate<void(VornEngine::Vector2)>;

void ScrollRectSync::OnCreate() {
  if (!m_scroll1 || !m_scroll2) {
    // With both views missing, only m_scroll1 is named.
    VornEngine::Debug::LogError(std::string("ScrollRectSync: ") + (!m_scroll1 ? "m_scroll1" : "m_scroll2") +
                                " is not set");
    return;
  }
  m_scroll1->OnValueChanged().AddListener(Listener::Bind(this, &ScrollRectSync::OnScroll1ValueChanged));
  m_scroll2->OnValueChanged().AddListener(Listener::Bind(this, &ScrollRectSync::OnScroll2ValueChanged));
  m_listening = true;
}

void ScrollRectSync::OnDestroy() {
  // Set only once both listeners are added, so a component that failed its setup removes nothing.
  if (!m_listening) return;
  // An equal delegate is bound again to find the listener. Each view is checked separately, since
  // either may be gone first.
  if (m_scroll1) m_scroll1->OnValueChanged().RemoveListener(Listener::Bind(this, &ScrollRectSync::OnScroll1ValueChanged));
  if (m_scroll2) m_scroll2->OnValueChanged().RemoveListener(Listener::Bind(this, &ScrollRectSync::OnScroll2ValueChanged));
}

void ScrollRectSync::OnScroll1ValueChanged(VornEngine::Vector2 position) {
  if (m_scroll2) Copy(position, *m_scroll2);
}

void ScrollRectSync::OnScroll2ValueChanged(VornEngine::Vector2 position) {
  if (m_scroll1) Copy(position, *m_scroll1);
}

// With the default axes, (0.2, 0.75) copies only 0.75.
void ScrollRectSync::Copy(VornEngine::Vector2 position, VornEngine::UI::ScrollRect& to) const {
  if (m_vertical) to.SetVerticalNormalizedPosition(position.y);
  if (m_horizontal) to.SetHorizontalNormalizedPosition(position.x);
}

}  // namespace Arbelt::DaRevadi
