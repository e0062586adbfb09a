#pragma once
// The phone views' shared state: whether the inspector's region and the main-menu popup are open, and the main
// menu's tree.

#include <vector>

#include "core/QvEEvent.h"
#include "core/ValueChangedArgs.h"
#include "phone_layout/MobileMenuItemModel.h"

namespace Arbelt::DaRevadi {

class IMobileEditorModel {
 public:
  using FlagChanged = QvCommon::QvEEvent<IMobileEditorModel*, const QvCommon::ValueChangedArgs<bool>&>;

  virtual ~IMobileEditorModel() = default;
  virtual FlagChanged& IsInspectorOpenedChanged() = 0;
  virtual bool IsInspectorOpened() const = 0;
  virtual void SetIsInspectorOpened(bool value) = 0;
  virtual FlagChanged& IsMainMenuOpenedChanged() = 0;
  virtual bool IsMainMenuOpened() const = 0;
  virtual void SetIsMainMenuOpened(bool value) = 0;
  virtual const std::vector<MobileMenuItemModel::Ptr>& MainMenuItems() const = 0;
};

}  // namespace Arbelt::DaRevadi
