#pragma once
// The terrain window: it follows the editor's selection and shows a fresh terrain editor from its template only
// while exactly one object is selected and the active object has a terrain. The old editor is told to let go of
// its terrain (which ends a brush stroke in progress, keeping its undo step) before it is destroyed.

#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {
class IQvE;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvTerrain {

class TerrainEditor;

class TerrainView : public QvCommon::RuntimeWindow {
 public:
  TerrainView() = default;
  // A copy of a template takes the template fields only.
  TerrainView& operator=(const TerrainView& other);

  // ---- Template field ----
  // The window's content, holding a TerrainEditor.
  VornEngine::Ref<VornEngine::SceneObject> m_terrainEditorTemplate;

  // The shown editor, or none.
  TerrainEditor* Editor() const { return m_terrainEditor.Get(); }

 protected:
  void AwakeOverride() override;
  // A disabled window builds nothing (a window being destroyed is disabled first, and a content made under it then
  // would outlive it); enabled again, it catches up with the selection.
  void OnEnable() override;
  void OnDisable() override { m_isEnabled = false; }
  void OnDestroyOverride() override;

 private:
  void Refresh();

  VornEngine::Ref<TerrainEditor> m_terrainEditor;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  VornEngine::ScopedConnection m_selectionChanged;
  bool m_isEnabled = false;
};

}  // namespace Arbelt::QvTerrain
