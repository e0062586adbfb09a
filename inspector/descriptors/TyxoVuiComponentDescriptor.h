#pragma once
// The text package's UI text block, its rows grouped under the headings Main Settings and Extra Settings (heading
// rows as the plain text's: no targets, the descriptor's own HeaderText as member).

#include "inspector/ComponentDescriptorBase.h"
#include "inspector/HeaderText.h"
#include "platform/ui/TyxoVui.h"

namespace Arbelt::DaRevadi {

class TyxoVuiComponentDescriptor : public ComponentDescriptorBase<VornEngine::UI::TyxoVui> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;

  DaRevadi::HeaderText HeaderText;
};

}  // namespace Arbelt::DaRevadi
