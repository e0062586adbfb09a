/*
 * Writes one menu row's text and icon into the scene parts the tree hands over when it binds an
 * item.
 */
#include "phone_layout/MobileMenuView.h"

#include "phone_layout/MobileMenuViewModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

namespace Arbelt::DaRevadi {

void MobileMenuView::BindRow(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  const auto row = args.Item.SharedAs<MobileMenuRow>();
  VornEngine::SceneObject* presenter = args.ItemPresenter.Get();
  if (!row || !presenter) return;
  SetRowText(args, row->Text);
  // The icon is the row's part beside the presenter.
  VornEngine::Transform* container = presenter->Transform()->Parent();
  // A template without a parent, an Icon part or an Image on it still shows the row's text; just
  // the icon step is skipped.
  VornEngine::Transform* icon = container ? container->Find("Icon") : nullptr;
  if (auto* image = icon ? icon->SceneObject()->GetComponent<VornEngine::UI::Image>() : nullptr)
    image->SetSprite(row->Icon.Get());
}

}  // namespace Arbelt::DaRevadi
