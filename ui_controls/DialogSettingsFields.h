#pragma once
// The six button settings that the dialog binding and the dialog view model both carry, registered by the same
// names in the same order so that views and adapters see one shape.

#include "platform/reflection/ClassBuilder.h"

namespace Arbelt::UIControls {

template <class S>
void RegisterDialogSettingsFields(Reflection::ClassBuilder<S> settings) {
  settings.Field("OkText", &S::OkText)
      .Field("CancelText", &S::CancelText)
      .Field("IsOkVisible", &S::IsOkVisible)
      .Field("IsCancelVisible", &S::IsCancelVisible)
      .Field("IsOkInteractable", &S::IsOkInteractable)
      .Field("IsCancelInteractable", &S::IsCancelInteractable);
}

}  // namespace Arbelt::UIControls
