#pragma once
// The running engine's one hidden instance of a settings asset, made on first use. The engine owns it, so the Ref
// falls empty when that engine is torn down and the next engine starts from the defaults.

#include "platform/engine/DataAsset.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/Ref.h"

namespace VornEngine {

template <class T>
T& PerEngineAsset() {
  static Ref<T> current;
  if (!current) {
    T* made = DataAsset::Create<T>();
    made->SetHideFlags(HideFlags::HiddenAndNotSaved);
    current = made;
  }
  return *current.Get();
}

}  // namespace VornEngine
