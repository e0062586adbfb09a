#pragma once
// The icons the project item sprite adapter picks from, set in the stored asset.

#include "platform/binding/AdapterOptions.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

class ProjectItemAdapterOptions final : public ::Binding::AdapterOptions {
 public:
  ProjectItemAdapterOptions() = default;
  ProjectItemAdapterOptions& operator=(const ProjectItemAdapterOptions& other) {
    AdapterOptions::operator=(other);
    m_folderIcon = other.m_folderIcon;
    m_sceneIcon = other.m_sceneIcon;
    return *this;
  }

  VornEngine::Sprite* FolderIcon() const { return m_folderIcon.Get(); }
  // Spelled as the stored assets name it.
  VornEngine::Sprite* SceneIncon() const { return m_sceneIcon.Get(); }

  VornEngine::Ref<VornEngine::Sprite> m_folderIcon;
  VornEngine::Ref<VornEngine::Sprite> m_sceneIcon;
};

}  // namespace Arbelt::DaRevadi::Binding::Adapters
