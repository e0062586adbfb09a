/*
 * Fills the empty scene references in OnCreate, then runs the ShowPreviews routine from the first
 * frame. The routine suspends twice, first until the project is open and then until the preview
 * request is done, and SpriteFor turns each answer into a sprite for a new copy of the template
 * image.
 */
#include "samples/editor_examples/ShowPreviewsExample.h"

#include <cstddef>
#include <span>

#include "core/IOC.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/graphics/Texture2D.h"
#include "project_store/IProject.h"
#include "project_store/ProjectItem.h"

namespace Tavrin::Samples {

namespace QvSL = Arbelt::QvSL;

// Three cases fail: no preview object, no byte list and an empty byte list. SpriteFor relies on
// this before it dereferences PreviewData.
bool ShowPreviewsExample::IsValidPreview(const QvSL::Preview<>* preview) {
  return preview != nullptr && preview->PreviewData && !preview->PreviewData->empty();
}

void ShowPreviewsExample::OnCreate() {
  if (!m_previewUIPrefab) m_previewUIPrefab = VornEngine::Resources::Load<VornEngine::UI::Image>("ExampleScripts/PreviewUI");
  if (!m_panel) m_panel = Transform();
  if (!m_defaultPreview) m_defaultPreview = VornEngine::Resources::Load<VornEngine::Sprite>("QvE_Object");
}

VornEngine::Routine ShowPreviewsExample::ShowPreviews() {
  QvSL::IProject* project = Arbelt::QvCommon::IOC::Resolve<QvSL::IProject>();
  if (project == nullptr) co_return;
  co_yield VornEngine::WaitUntil{[project] { return project->IsOpened(); }};

  QvSL::ProjectItems assets;
  // A project without a root leaves the list empty, and the request is then made for no assets.
  if (QvSL::IProject::ItemPtr root = project->Root()) assets = root->Flatten(true, false);
  auto request = project->GetPreviews(assets, nullptr);
  co_yield request;

  for (const auto& preview : request->Result()) {
    VornEngine::UI::Image* prefab = m_previewUIPrefab.Get();
    // Without a template image the routine ends here, and no further images are made.
    if (prefab == nullptr) co_return;
    VornEngine::UI::Image* image = VornEngine::Object::Instantiate(prefab, m_panel.Get());
    image->SetSprite(SpriteFor(preview.get()));
  }
}

VornEngine::Sprite* ShowPreviewsExample::SpriteFor(const QvSL::Preview<>* preview) const {
  if (!IsValidPreview(preview)) return m_defaultPreview.Get();
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(1, 1, VornEngine::TextureFormat::ARGB32, true);
  const std::vector<std::uint8_t>& bytes = *preview->PreviewData;
  texture->LoadImage(std::as_bytes(std::span(bytes)));
  // The size is read after LoadImage, so the sprite covers the decoded picture and not the 1 by 1
  // start texture: a 64 by 32 picture gives a rectangle of 64 by 32. The 0.5 pair puts the pivot
  // at its centre.
  return VornEngine::Sprite::Create(
      texture, VornEngine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      {0.5f, 0.5f});
}

}  // namespace Tavrin::Samples
