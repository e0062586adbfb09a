#pragma once
// A driver's buttons wired to its own member functions. The listeners are bound to the owner, so removing them finds
// exactly the ones added; buttons that are missing or already destroyed are passed over.

#include <array>
#include <cstddef>

#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "ui_controls/VornEventHelper.h"

namespace Arbelt::QvHandles {

template <class Owner>
struct ClickBinding {
  VornEngine::Ref<VornEngine::UI::Button> Owner::*button;
  void (Owner::*action)();
};

// Adds (add true) or removes the click listeners.
template <class Owner, std::size_t N>
void BindClicks(Owner& owner, const std::array<ClickBinding<Owner>, N>& bindings, bool add) {
  constexpr auto click = [](VornEngine::UI::Button& button) -> auto& { return button.OnClick(); };
  for (const ClickBinding<Owner>& binding : bindings) {
    const auto listener = VornEngine::Delegate<void()>::Bind(&owner, binding.action);
    if (add) {
      UIControls::VornEventHelper::AddListener(owner.*binding.button, click, listener);
    } else {
      UIControls::VornEventHelper::RemoveListener(owner.*binding.button, click, listener);
    }
  }
}

}  // namespace Arbelt::QvHandles
