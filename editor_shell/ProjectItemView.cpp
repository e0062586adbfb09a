/*
 * Keeps one image control in step with one project item. SetProjectItem and OnCreate may come in
 * either order: the item is just stored until OnCreate has run, and whichever comes second draws
 * it through Refresh and subscribes through Follow. Later preview changes run Refresh again, which
 * starts from nothing each time: it destroys the texture and sprite it decoded before, then picks
 * a new picture. Theme icons are borrowed and never enter m_texture or m_sprite.
 */
#include "editor_shell/ProjectItemView.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/IOC.h"
#include "editor_shell/IResourcePreviewUtilityExtensions.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/ThemeAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/YieldInstructions.h"
#include "scene_view/IResourcePreviewUtility.h"

namespace Arbelt::DaRevadi {

namespace {

constexpr float kBatchWait = 0.005f;
constexpr int kBatch = 10;

}  // namespace

void ProjectItemView::SetProjectItem(ItemPtr item) {
  // The old subscription goes first, so the previous item can no longer redraw this row; Follow
  // makes none for a null item or a folder.
  m_previewChanged.Reset();
  m_projectItem = std::move(item);
  if (!m_created) return;
  Refresh();
  Follow();
}

void ProjectItemView::OnCreate() {
  m_created = true;
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  Refresh();
  Follow();
}

void ProjectItemView::OnDestroy() {
  DestroyOwned();
  m_previewChanged.Reset();
}

void ProjectItemView::Follow() {
  if (!m_projectItem || m_projectItem->IsFolder()) return;
  m_previewChanged = m_projectItem->PreviewDataChanged.Subscribe([this](QvSL::ProjectItem*) { OnPreviewDataChanged(); });
}

void ProjectItemView::OnPreviewDataChanged() {
  if (!m_imgPreview) {
    VornEngine::Debug::LogWarning("ImgPreview is null");
    return;
  }
  Refresh();
}

// Destroys just what Refresh decoded itself. Clearing both references afterwards makes a second
// call harmless, as when Refresh runs again with an icon showing.
void ProjectItemView::DestroyOwned() {
  if (VornEngine::Texture2D* texture = m_texture.Get()) VornEngine::Object::Destroy(texture);
  if (VornEngine::Sprite* sprite = m_sprite.Get()) VornEngine::Object::Destroy(sprite);
  m_texture = nullptr;
  m_sprite = nullptr;
}

void ProjectItemView::Refresh() {
  if (!m_project) m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  QvSL::IProjectAsync* project = m_project.Get();
  if (!project) VornEngine::Debug::LogError("Project is null");
  auto* settings = QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>();
  ThemeAsset* theme = settings ? settings->SelectedTheme() : nullptr;
  const auto icon = [theme](const std::string& name) { return theme ? theme->GetIcon(name) : nullptr; };
  // From here until SetSprite the image may still refer to the destroyed sprite, so each way out
  // below must give it a new sprite or null.
  DestroyOwned();
  VornEngine::UI::Image* image = m_imgPreview.Get();
  if (!m_projectItem) {
    if (image) image->SetSprite(nullptr);
    return;
  }
  VornEngine::Sprite* shown = nullptr;
  const QvSL::ProjectItem::Bytes& preview = m_projectItem->GetPreview();
  const Reflection::TypeInfo* type = nullptr;
  if (m_projectItem->IsFolder()) {
    shown = icon("QvEAsset_FolderLarge");
  } else if (project && project->Utils().IsScene(m_projectItem)) {
    shown = icon("QvEAsset_SceneLarge");
  } else if (preview && project && (type = project->Utils().ToType(m_projectItem)) != nullptr) {
    if (!preview->empty()) {
      VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(1, 1, VornEngine::TextureFormat::RGBA32, true);
      if (texture->LoadImage(std::as_bytes(std::span(*preview)))) {
        m_texture = texture;
        // The size is read after LoadImage, so the sprite covers the decoded picture and not the 1
        // by 1 start texture; {0.5, 0.5} puts the pivot at its centre.
        m_sprite = VornEngine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->Width()),
                                                        static_cast<float>(texture->Height())},
                                              {0.5f, 0.5f});
        if (image) image->SetSprite(m_sprite.Get());
        return;
      }
      // Stored bytes that do not decode show the type's icon, as if none could be made.
      VornEngine::Object::Destroy(texture);
    }
    shown = icon("QvEAsset_" + type->FullName());
    // A type without an icon of its own falls back to the general object icon. An item with no
    // preview set at all, or whose type is not found, gets the "None" icon below instead.
    if (!shown) shown = icon("QvEAsset_Object");
  } else {
    shown = icon("None");
  }
  if (image) image->SetSprite(shown);
}

// ---- Missing previews ----

VornEngine::Routine ProjectItemView::CoCreatePreviews(std::vector<ItemPtr> items, QvSL::IProjectAsync*,
                                                      QvCommon::IResourcePreviewUtility* previews,
                                                      std::function<void()> done) {
  return CoCreatePreviews(std::move(items), previews, std::move(done));
}

VornEngine::Routine ProjectItemView::CoCreatePreviews(std::vector<ItemPtr> items,
                                                      QvCommon::IResourcePreviewUtility* previews,
                                                      std::function<void()> done) {
  // The helper receives batches of 10 and a wait of 0.005 seconds, the 5 ms promised in the
  // header.
  return ViewModels::IResourcePreviewUtilityExtensions::CoCreatePreviews(previews, std::move(items), std::move(done),
                                                                         true, kBatch, kBatchWait);
}

}  // namespace Arbelt::DaRevadi
