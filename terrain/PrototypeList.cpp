/*
 * Helpers for lists of terrain prototypes: setting up and refilling the list, binding property
 * editors, drawing row previews, and reaching the undo history and the recorded terrain data. They
 * keep no state of their own. Services are resolved at each call and may be absent, in which case
 * the helpers fall back or return null.
 */
#include "terrain/PrototypeList.h"

#include <utility>

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "scene_view/IResourcePreviewUtility.h"

namespace Arbelt::QvTerrain::PrototypeList {

void SetUpList(UIControls::VirtualizingTreeView& list) {
  list.CanSelectAll = false;
  list.CanEdit = false;
  list.CanRemove = false;
  list.CanDrag = false;
  list.CanReorder = false;
  list.CanReparent = false;
}

void Refill(UIControls::VirtualizingTreeView& list, UIControls::ItemList rows) {
  // Taken before SetItems replaces the rows, then selected again if the new rows still hold it.
  const Reflection::Value kept = list.SelectedItem();
  list.SetItems(std::move(rows));
  if (!kept.IsEmpty() && list.IndexOf(kept) >= 0) list.SetSelectedItem(kept);
}

void SetInteractable(std::initializer_list<VornEngine::UI::Button*> buttons, VornEngine::SceneObject* group,
                     bool value) {
  for (VornEngine::UI::Button* button : buttons)
    if (button) button->SetInteractable(value);
  if (auto* canvas = group ? group->GetComponent<VornEngine::UI::CanvasGroup>() : nullptr)
    canvas->SetInteractable(value);
}

void BindRecorded(DaRevadi::PropertyEditor* editor, VornEngine::Object* owner, const Reflection::MemberInfo& member,
                  const char* id, const char* fallback, std::function<void()> beginRecord,
                  std::function<void()> endRecord) {
  // Without an editor nothing is bound and both hooks are dropped.
  if (!editor) return;
  const QvCommon::ILocalization* localization = QvCommon::IOC::Resolve<QvCommon::ILocalization>();
  const Reflection::Value self(owner);
  editor->Init(self, self, &member, {}, QvCommon::ILocalizationExt::GetString(localization, id, fallback), {}, {}, {},
               false, {}, std::move(beginRecord), std::move(endRecord));
}

void BindPreview(UIControls::VirtualizingTreeViewItemDataBindingArgs& args, VornEngine::SceneObject* prefab,
                 VornEngine::Texture* fallback) {
  VornEngine::SceneObject* presenter = args.ItemPresenter.Get();
  args.HasChildren = false;
  auto* image = presenter ? presenter->GetComponentInChildren<VornEngine::UI::RawImage>(true) : nullptr;
  if (!image) return;
  // The name marks textures made here. A fallback under another name is shared by rows and must
  // survive, so it is replaced but not destroyed.
  if (VornEngine::Texture* old = image->Texture(); old && old->Name() == kPreviewName) {
    // Detached first, so the image does not point at a texture being destroyed.
    image->SetTexture(nullptr);
    VornEngine::Object::Destroy(old);
  }
  auto* previews = QvCommon::IOC::Resolve<QvCommon::IResourcePreviewUtility>();
  VornEngine::Texture2D* preview = prefab && previews ? previews->CreatePreview(prefab, true) : nullptr;
  // Without this name the next bind of the row would not recognise the preview, and it would stay
  // in memory.
  if (preview) preview->SetName(kPreviewName);
  image->SetTexture(preview ? preview : fallback);
}

QvCommon::IRuntimeUndo* History() {
  QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  return editor ? editor->Undo() : nullptr;
}

VornEngine::TerrainData* LiveData(const VornEngine::Ref<VornEngine::Terrain>& terrain,
                                  const VornEngine::Ref<VornEngine::TerrainData>& data) {
  VornEngine::Terrain* target = terrain.Get();
  VornEngine::TerrainData* live = target ? target->TerrainData() : nullptr;
  // Comparing identity matters: a terrain given new data is alive, but a step recorded against the
  // old data must not touch it.
  return live && live == data.Get() ? live : nullptr;
}

}  // namespace Arbelt::QvTerrain::PrototypeList
