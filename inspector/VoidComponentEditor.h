#pragma once
// A component editor without a screen of its own: it only keeps the components whose rows the editors map builds
// when no component editor is given. It never builds anything and never removes itself.

#include "inspector/ComponentEditor.h"

namespace Arbelt::DaRevadi {

class VoidComponentEditor : public ComponentEditor {
 public:
  void SetComponents(Models::ObjectValues components) override { StoreComponents(std::move(components)); }

 protected:
  void OnUpdate() override {}
};

}  // namespace Arbelt::DaRevadi
