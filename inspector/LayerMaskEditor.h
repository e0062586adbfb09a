#pragma once
// A layer mask as a multi-select list of the project's named layers (non-empty names, each under its own layer
// number, in the list's order; none before the layers editor has loaded a list).

#include "inspector/FlagsEditor.h"
#include "platform/engine/LayerMask.h"

namespace Arbelt::DaRevadi {

class LayerMaskEditor : public FlagsEditor<VornEngine::LayerMask> {
 protected:
  void InitOverride(const ObjectValues& targets, const ObjectValues& accessors, const Reflection::MemberInfo* memberInfo,
                    const QvCommon::TargetErasedCallback& eraseTargetCallback,
                    const std::optional<std::string>& label) override;
  using FlagsEditor<VornEngine::LayerMask>::InitOverride;
  void ResetCurrentValue() override { SetCurrentValue(VornEngine::LayerMask{-1}); }
  VornEngine::LayerMask ToValue() const override { return VornEngine::LayerMask{ToValueImpl()}; }
  std::vector<int> FromValue(const VornEngine::LayerMask& value) const override { return FromValueImpl(value.value); }
};

}  // namespace Arbelt::DaRevadi
