#include "phone_layout/MobileCreatorView.h"

#include "phone_layout/CreatorItemViewModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TyxoVui.h"

namespace Arbelt::DaRevadi {

void MobileCreatorView::OnFirstFrame() {
  MobileTreeView::OnFirstFrame();
  if (!m_inputField) m_inputField = SceneObject()->GetComponentInChildren<VornEngine::UI::InputField>(true);
}

void MobileCreatorView::BindRow(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  const auto item = args.Item.SharedAs<CreatorItemViewModel>();
  VornEngine::SceneObject* presenter = args.ItemPresenter.Get();
  auto* label = presenter ? presenter->GetComponentInChildren<VornEngine::UI::TyxoVui>(true) : nullptr;
  if (item && label) label->SetText(item->DisplayName());
}

bool MobileCreatorView::HandleKeys(QvCommon::IInput& input, UIControls::VirtualizingTreeView& tree) {
  if (!input.GetKeyUp(VornEngine::KeyCode::UpArrow)) return false;
  if (tree.SelectedIndex() <= 0) {
    if (auto* events = VornEngine::UI::EventSystem::Current()) events->SetSelectedObject(nullptr);
    if (VornEngine::UI::InputField* field = m_inputField.Get()) field->Select();
  }
  return true;
}

}  // namespace Arbelt::DaRevadi
