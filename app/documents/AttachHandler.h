#pragma once
// The panels attach their handlers once and detach the same delegates while code writes their controls: one call
// does either, so that both directions name each handler once.

namespace Tavrin {

template <class Event, class Handler>
void AttachHandler(Event& event, const Handler& handler, bool attach) {
  if (attach) {
    event.AddListener(handler);
  } else {
    event.RemoveListener(handler);
  }
}

// Attaches a panel's handlers (listen(true)) only while they are detached, and detaches them (listen(false)) only
// while they are attached, so that no handler is ever attached twice.
template <class Listen>
void SetListening(bool& attached, bool attach, Listen&& listen) {
  if (attached == attach) return;
  attached = attach;
  listen(attach);
}

}  // namespace Tavrin
