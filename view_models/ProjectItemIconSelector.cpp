/*
 * Shows the sprite for the kind of item it is given, asking the theme only while that kind's icon
 * is empty.
 */
#include "view_models/ProjectItemIconSelector.h"

#include <utility>

#include "core/IOC.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/ThemeAsset.h"

namespace Arbelt::DaRevadi::Views {

void ProjectItemIconSelector::SetProjectItem(std::shared_ptr<QvSL::ProjectItem> value) {
  if (m_projectItem == value) return;
  m_projectItem = std::move(value);
  if (!m_projectItem) return;
  const bool folder = m_projectItem->IsFolder();
  // A reference to the field, so that the theme's icon is stored in the component and serves later
  // items of that kind.
  VornEngine::Ref<VornEngine::Sprite>& icon = folder ? m_folderIcon : m_assetIcon;
  if (!icon) {
    auto* settings = QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>();
    if (ThemeAsset* theme = settings ? settings->SelectedTheme() : nullptr)
      icon = theme->GetIcon(folder ? "QvEAsset_FolderSmall" : "QvEAsset_Object");
  }
  if (VornEngine::UI::Image* image = m_image.Get()) image->SetSprite(icon.Get());
}

}  // namespace Arbelt::DaRevadi::Views
