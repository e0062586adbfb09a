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

}  // namespace Tavrin
