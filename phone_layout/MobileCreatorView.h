#pragma once
// The object creator's list: besides the phone tree's keys, Up released on the first row goes back to the filter
// field; choosing a row asks for its object (a folder opens or closes instead), and the window closes once an
// object was made. Rows show their item's display name.

#include "phone_layout/MobileTreeView.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"

namespace Arbelt::DaRevadi {

class MobileCreatorView : public MobileTreeView {
 public:
  // Bound to the view model's creation command.
  VornEngine::Event<> CreateGameObject;

  bool IsObjectCreated() const { return IsDone(); }
  // True destroys the window, once.
  void SetIsObjectCreated(bool value) { SetIsDone(value); }

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::InputField> m_inputField;

 protected:
  void OnFirstFrame() override;
  void RaiseChosen() override { CreateGameObject.Raise(); }
  void BindRow(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) override;
  bool HandleKeys(QvCommon::IInput& input, UIControls::VirtualizingTreeView& tree) override;
};

using MobileCreatorViewBinding = MobileViewBinding<MobileCreatorView>;

}  // namespace Arbelt::DaRevadi
