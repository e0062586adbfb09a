#pragma once
// The status sprite of one entry of an asset-library import tree: none, new, conflicting or to be overwritten.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "project_store/ImportStatus.h"

namespace Arbelt::DaRevadi {

class AssetLibraryImportStatus : public VornEngine::ScriptBehaviour {
 public:
  QvSL::ImportStatus Current() const { return m_current; }
  void SetCurrent(QvSL::ImportStatus value);

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::Sprite> m_statusNone;
  VornEngine::Ref<VornEngine::Sprite> m_statusNew;
  VornEngine::Ref<VornEngine::Sprite> m_statusWarning;
  VornEngine::Ref<VornEngine::Sprite> m_statusOverwrite;

 protected:
  void OnCreate() override;

 private:
  void Show();

  VornEngine::Ref<VornEngine::UI::Image> m_image;
  QvSL::ImportStatus m_current = QvSL::ImportStatus::None;
};

}  // namespace Arbelt::DaRevadi
