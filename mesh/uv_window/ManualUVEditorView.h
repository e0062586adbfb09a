#pragma once
// The UV window: a camera window drawing into a render texture, with a preview plane behind the texture-space
// drawing and a drop-down of the textures the selected meshes use. It sets its scene up as a flat, orthographic,
// non-rotating view over texture space 0..1 whose handles act on the manual UV editor's pivot point, and becomes
// visible one frame after it is enabled.

#include <vector>

#include "core/InterfaceRef.h"
#include "core/RuntimeCameraWindow.h"
#include "mesh/IManualUVEditor.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/Dropdown.h"

namespace Arbelt::PlykitIntegration {

class ManualUVEditorView : public QvCommon::RuntimeCameraWindow {
 public:
  ManualUVEditorView() = default;
  // Its subscriptions are its own: a copy would share them.
  ManualUVEditorView& operator=(const ManualUVEditorView&) = delete;

  // ---- Scene data (set by the builder before the window wakes) ----
  VornEngine::Renderer* TexturePreview() const { return m_texturePreview.Get(); }
  void SetTexturePreview(VornEngine::Renderer* preview) { m_texturePreview = preview; }
  VornEngine::UI::Dropdown* TexturesDropDown() const { return m_texturesDropDown.Get(); }
  void SetTexturesDropDown(VornEngine::UI::Dropdown* dropDown) { m_texturesDropDown = dropDown; }

  // The window's children that are no interface elements, kept under the window manager's components root.
  const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& ExtraComponents() const { return m_extraComponents; }


 protected:
  void OnPointerEnterOverride(VornEngine::UI::PointerEventData& eventData) override;
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroyOverride() override;

 private:
  void UpdateTexturesList();
  void OnTextureSelected(int index);
  void ShowInPreview(VornEngine::Texture* texture);
  VornEngine::Delegate<void(int)> TextureSelectedHandler();
  VornEngine::Routine ShowAtEndOfFrame();

  VornEngine::Ref<VornEngine::Renderer> m_texturePreview;
  VornEngine::Ref<VornEngine::UI::Dropdown> m_texturesDropDown;
  VornEngine::Ref<VornEngine::Texture> m_lastSelectedTexture;
  std::vector<VornEngine::Ref<VornEngine::Texture>> m_textures;
  QvCommon::InterfaceRef<DeDudaziv::IPlykitTool> m_tool;
  QvCommon::InterfaceRef<IManualUVEditor> m_uvEditor;
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> m_extraComponents;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::PlykitIntegration
