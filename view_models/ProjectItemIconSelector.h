#pragma once
// A project list row's icon: the folder icon for a folder, the asset icon for anything else. An icon left empty in
// the row's template is taken once from the selected theme and kept for the items that follow.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::DaRevadi::Views {

class ProjectItemIconSelector : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Sprite* FolderIcon() const { return m_folderIcon.Get(); }
  void SetFolderIcon(VornEngine::Sprite* value) { m_folderIcon = value; }
  VornEngine::Sprite* AssetIcon() const { return m_assetIcon.Get(); }
  void SetAssetIcon(VornEngine::Sprite* value) { m_assetIcon = value; }
  const std::shared_ptr<QvSL::ProjectItem>& ProjectItem() const { return m_projectItem; }
  // The same item changes nothing; null is kept and leaves the image as it is.
  void SetProjectItem(std::shared_ptr<QvSL::ProjectItem> value);

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::Image> m_image;
  VornEngine::Ref<VornEngine::Sprite> m_folderIcon;
  VornEngine::Ref<VornEngine::Sprite> m_assetIcon;

 private:
  std::shared_ptr<QvSL::ProjectItem> m_projectItem;
};

}  // namespace Arbelt::DaRevadi::Views
