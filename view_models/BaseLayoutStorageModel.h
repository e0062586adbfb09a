#pragma once
// The layout storage's conversions between a live dock layout (windows as live contents) and its stored twin
// (windows named by their window type). Storing asks the window manager for each content's type; restoring
// creates the windows it names, and a type that can no longer be created comes back as a tab reading "Empty".

#include <memory>

#include "editor_shell/WindowDescriptor.h"
#include "platform/engine/Behaviour.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/PersistentLayoutInfo.h"
#include "ui_controls/Tab.h"
#include "view_models/base/ILayoutStorageModel.h"

namespace Arbelt::DaRevadi::Models {

class BaseLayoutStorageModel : public VornEngine::ScriptBehaviour, public ILayoutStorageModel {
 public:
  // The descriptor's tab template, or none.
  static UIControls::Tab* GetTabPrefab(const QvCommon::WindowDescriptor* descriptor);

 protected:
  std::shared_ptr<UIControls::PersistentLayoutInfo> ToPersistentLayout(const UIControls::LayoutInfo& layout) const;
  // The tab template given wins over each window type's own.
  std::shared_ptr<UIControls::LayoutInfo> ToLayout(const UIControls::PersistentLayoutInfo& layout,
                                                   UIControls::Tab* tabPrefab = nullptr) const;

 private:
  std::shared_ptr<UIControls::LayoutInfo> ToWindowLayout(const UIControls::PersistentLayoutInfo& layout,
                                                         UIControls::Tab* tabPrefab) const;
};

}  // namespace Arbelt::DaRevadi::Models
