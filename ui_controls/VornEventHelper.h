#pragma once
// Listeners attached to a control's UI events only while the control exists: a control destroyed before its
// owner lets go is passed over instead of touched.
//   VornEventHelper::AddListener(m_focusButton, [](Button& b) -> auto& { return b.OnClick(); }, listener);
// The selector returns one of the control's events by reference; the listener is that event's listener type, so
// one form serves events with no argument and with a bool, int, float or object argument.

#include <functional>
#include <type_traits>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace Arbelt::UIControls {

class VornEventHelper {
 public:
  template <class Control, class Selector>
  using EventOf = std::remove_reference_t<std::invoke_result_t<Selector&, Control&>>;
  template <class Control, class Selector>
  using ListenerOf = typename EventOf<Control, Selector>::Listener;

  // ---- Adding ----
  // Null is tested inline as well, so that the compiler sees every dereference guarded.
  template <class Control, class Selector>
  static void AddListener(Control* control, Selector select, const ListenerOf<Control, Selector>& listener) {
    if (control && Exists(control)) std::invoke(select, *control).AddListener(listener);
  }
  template <class Control, class Selector>
  static void AddListener(const VornEngine::Ref<Control>& control, Selector select,
                          const ListenerOf<Control, Selector>& listener) {
    AddListener(control.Get(), std::move(select), listener);
  }

  // ---- Removing ----
  template <class Control, class Selector>
  static void RemoveListener(Control* control, Selector select, const ListenerOf<Control, Selector>& listener) {
    if (control && Exists(control)) std::invoke(select, *control).RemoveListener(listener);
  }
  template <class Control, class Selector>
  static void RemoveListener(const VornEngine::Ref<Control>& control, Selector select,
                             const ListenerOf<Control, Selector>& listener) {
    RemoveListener(control.Get(), std::move(select), listener);
  }

  // ---- Clearing ----
  template <class Control, class Selector>
  static void RemoveAllListeners(Control* control, Selector select) {
    if (control && Exists(control)) std::invoke(select, *control).RemoveAllListeners();
  }
  template <class Control, class Selector>
  static void RemoveAllListeners(const VornEngine::Ref<Control>& control, Selector select) {
    RemoveAllListeners(control.Get(), std::move(select));
  }

  // A control that was never set or has been destroyed is missing.
  static bool Exists(const VornEngine::Object* control);
};

}  // namespace Arbelt::UIControls
