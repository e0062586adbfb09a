#pragma once
// Gives every Inspector window one selection of its own instead of the editor's: space makes a new sphere
// "TestGo <n>" (n from 0) its active object, escape empties it. The editor's selection is left alone, and the
// spheres are not made editable.

#include <map>
#include <memory>

#include "core/RuntimeSelection.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/RuntimeWindowExtension.h"

namespace Tavrin::Samples {

class CustomInspectorSelectionExample : public Arbelt::DaRevadi::RuntimeWindowExtension {
 public:
  std::string WindowTypeName() const override { return Arbelt::DaRevadi::BuiltInWindowNames::Inspector; }
  Arbelt::QvCommon::IRuntimeSelection& Selection() { return *m_selection; }

 protected:
  void Extend(Arbelt::QvCommon::RuntimeWindow& window) override;
  void Cleanup(Arbelt::QvCommon::RuntimeWindow& window) override;
  void OnUpdate() override;

 private:
  // Shared by all the windows it is registered in; a window may still hold it while this component goes.
  std::shared_ptr<Arbelt::QvCommon::RuntimeSelection> m_selection = std::make_shared<Arbelt::QvCommon::RuntimeSelection>();
  int m_index = 0;
};

}  // namespace Tavrin::Samples
