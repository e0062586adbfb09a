#pragma once
// Switches one Scene window between a 3D and a 2D camera set-up, remembering the camera of each: registered as a
// fallback in that window's container while alive.

#include <memory>

#include "core/QvEComponent.h"
#include "editor_shell/ISceneSettingsComponent.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::QvHandles {
class IRuntimeSceneComponent;
}

namespace Arbelt::DaRevadi {

class SceneSettingsComponent : public QvCommon::QvEComponent, public ISceneSettingsComponent {
 public:
  // One snapshot of a scene camera set-up.
  class RuntimeSceneComponentSettings {
   public:
    bool IsSceneGizmoEnabled = true;
    bool IsOrthographic = false;
    bool ChangeOrthographicSizeOnly = false;
    bool CanRotate = true;
    bool CanFreeMove = true;
    float OrthographicSize = 5.0f;
    VornEngine::Vector3 Pivot{0, 0, 0};
    VornEngine::Vector3 CameraPosition{10, 10, 10};

    RuntimeSceneComponentSettings() = default;
    explicit RuntimeSceneComponentSettings(QvHandles::IRuntimeSceneComponent& component) { ReadFrom(component); }

    void ReadFrom(QvHandles::IRuntimeSceneComponent& component);
    void WriteTo(QvHandles::IRuntimeSceneComponent& component) const;
  };

  SceneSettingsComponent() = default;
  // A copy of a template takes the scene data only; the snapshots are made on its own first frame.
  SceneSettingsComponent& operator=(const SceneSettingsComponent& other) {
    QvEComponent::operator=(other);
    m_isUserDefined = other.m_isUserDefined;
    return *this;
  }

  QvCommon::QvEEvent<ISceneSettingsComponent*, bool, bool>& IsUserDefinedChanged() override {
    return m_isUserDefinedChanged;
  }
  QvCommon::QvEEvent<ISceneSettingsComponent*, bool, bool>& Is2DModeChanged() override { return m_is2DModeChanged; }
  bool IsUserDefined() const override { return m_isUserDefined; }
  void SetIsUserDefined(bool value) override;
  bool Is2DMode() const override { return m_is2DMode; }
  // On a change the camera of the set-up being left is saved and the other one's written.
  void SetIs2DMode(bool value) override;

  // ---- Scene data ----
  bool m_isUserDefined = false;

 protected:
  // The window on the same object (or above it) when there is one.
  QvCommon::RuntimeWindow* GetDefaultWindow() override;
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;

 private:
  QvHandles::IRuntimeSceneComponent* SceneComponent() const;

  QvCommon::QvEEvent<ISceneSettingsComponent*, bool, bool> m_isUserDefinedChanged;
  QvCommon::QvEEvent<ISceneSettingsComponent*, bool, bool> m_is2DModeChanged;
  std::unique_ptr<RuntimeSceneComponentSettings> m_3DSettings;
  std::unique_ptr<RuntimeSceneComponentSettings> m_2DSettings;
  bool m_is2DMode = false;
};

}  // namespace Arbelt::DaRevadi
