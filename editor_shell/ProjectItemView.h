#pragma once
// The thumbnail of one project item in a list row: its stored preview image when it has one, else the current
// theme's icon for its kind (folder, scene, typed asset, none yet). It follows the item's preview changes and owns
// the texture and sprite it decodes. CoCreatePreviews makes the missing previews of a list of items a few at a time.

#include <functional>
#include <memory>
#include <vector>

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Image.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::QvCommon {
class IResourcePreviewUtility;
}

namespace Arbelt::DaRevadi {

class ProjectItemView : public VornEngine::ScriptBehaviour {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;

  ProjectItemView() = default;
  // A copy of a row template takes the scene data only.
  ProjectItemView& operator=(const ProjectItemView& other) {
    ScriptBehaviour::operator=(other);
    m_imgPreview = other.m_imgPreview;
    return *this;
  }

  const ItemPtr& ProjectItem() const { return m_projectItem; }
  void SetProjectItem(ItemPtr item);
  VornEngine::Texture2D* Texture() const { return m_texture.Get(); }
  VornEngine::Sprite* OwnSprite() const { return m_sprite.Get(); }

  // Makes the previews the items lack (import items from their loaded object, others from the object the store
  // has loaded for them; the editor's active selected object's item is made again), waiting 5 ms after the first
  // item and after every tenth, then runs the completion. Without a preview service only the completion runs.
  // The store form only forwards: the store is resolved again on the way.
  static VornEngine::Routine CoCreatePreviews(std::vector<ItemPtr> items, QvSL::IProjectAsync* project,
                                              QvCommon::IResourcePreviewUtility* previews, std::function<void()> done);
  static VornEngine::Routine CoCreatePreviews(std::vector<ItemPtr> items, QvCommon::IResourcePreviewUtility* previews,
                                              std::function<void()> done);

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::Image> m_imgPreview;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void Follow();
  void OnPreviewDataChanged();
  void DestroyOwned();

  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  VornEngine::Ref<VornEngine::Texture2D> m_texture;
  VornEngine::Ref<VornEngine::Sprite> m_sprite;
  ItemPtr m_projectItem;
  bool m_created = false;
  VornEngine::ScopedConnection m_previewChanged;
};

}  // namespace Arbelt::DaRevadi
