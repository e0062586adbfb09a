/*
 * Maps an import status to one of four sprites and draws it on the Image found on the same object
 * at creation. A status set earlier is only stored, and OnCreate then draws it.
 */
#include "editor_shell/AssetLibraryImportStatus.h"

#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

void AssetLibraryImportStatus::OnCreate() {
  m_image = SceneObject()->GetComponent<VornEngine::UI::Image>();
  if (VornEngine::UI::Image* image = m_image.Get()) image->SetSprite(m_statusNone.Get());
  Show();
}

void AssetLibraryImportStatus::SetCurrent(QvSL::ImportStatus value) {
  // Setting the same status again redraws nothing, so a sprite field replaced later is seen only
  // after the status changes.
  if (m_current == value) return;
  m_current = value;
  Show();
}

void AssetLibraryImportStatus::Show() {
  VornEngine::UI::Image* image = m_image.Get();
  if (!image) return;
  switch (m_current) {
    case QvSL::ImportStatus::None: image->SetSprite(m_statusNone.Get()); break;
    case QvSL::ImportStatus::New: image->SetSprite(m_statusNew.Get()); break;
    case QvSL::ImportStatus::Conflict: image->SetSprite(m_statusWarning.Get()); break;
    case QvSL::ImportStatus::Overwrite: image->SetSprite(m_statusOverwrite.Get()); break;
  }
  // A status without a sprite shows nothing: an image without one draws a plain square.
  image->SetEnabled(image->Sprite() != nullptr);
}

}  // namespace Arbelt::DaRevadi
