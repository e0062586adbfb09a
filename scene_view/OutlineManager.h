#pragma once
// Follows a selection (the editor's, or an override the scene selection component sets) and hands the renderers of
// the selected objects to an OutlineEffect on the scene camera. It works only on the standard pipeline: elsewhere
// it removes itself on its first frame.

#include <vector>

#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/graphics/Camera.h"
#include "scene_view/IOutlineManager.h"
#include "scene_view/OutlineEffect.h"

namespace Arbelt::QvCommon {

class IQvE;
class RuntimeWindow;

class OutlineManager : public VornEngine::ScriptBehaviour, public IOutlineManager {
 public:
  OutlineManager() = default;
  OutlineManager& operator=(const OutlineManager&) = delete;

  // ---- Settings ----
  // The camera to outline on; without one the camera on this object, else the editor's main camera.
  VornEngine::Camera* Camera() const { return m_cameraRef.Get(); }
  void SetCamera(VornEngine::Camera* camera) { m_cameraRef = camera; }
  OutlineEffect* Effect() const { return m_outlineEffect.Get(); }

  // ---- IOutlineManager ----
  // The override when set, else the editor's selection.
  IRuntimeSelection* Selection() const override;
  // Outlines are not rebuilt at once; the editor's own selection counts as no override.
  void SetSelection(IRuntimeSelection* selection) override;
  bool ContainsRenderer(const VornEngine::Renderer* renderer) const override;
  void AddRenderers(const std::vector<VornEngine::Renderer*>& renderers) override;
  void RemoveRenderers(const std::vector<VornEngine::Renderer*>& renderers) override;
  void RecreateCommandBuffer() override;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // ---- Following the selection ----
  void TryToAddRenderers(const IRuntimeSelection& selection);
  void TryToRemoveRenderers(const ObjectArray& unselected);
  void OnSelectionChanged(const ObjectArray& unselected, const IRuntimeSelection& selection);
  // Registry changes settle within the frame: the outlines are rebuilt one frame later, once.
  void ScheduleUpdate();
  VornEngine::Routine CoUpdate();

  InterfaceRef<IQvE> m_editor;
  VornEngine::Ref<RuntimeWindow> m_sceneWindow;
  VornEngine::Ref<OutlineEffect> m_outlineEffect;
  VornEngine::RoutineHandle m_coUpdate;
  VornEngine::Ref<VornEngine::Camera> m_cameraRef;
  IRuntimeSelection* m_selectionOverride = nullptr;
  VornEngine::ScopedConnection m_editorSelectionChanged;
  VornEngine::ScopedConnection m_overrideSelectionChanged;
  VornEngine::ScopedConnection m_objectEnabled;
  VornEngine::ScopedConnection m_objectDisabled;
};

}  // namespace Arbelt::QvCommon
