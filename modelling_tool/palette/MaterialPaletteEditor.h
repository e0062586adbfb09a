#pragma once
// The palette window's content: one row per palette material, a button that creates one, a texture picker for the
// selected entry's main texture (with undo), reordering by drag and Delete. Every change goes through the palette
// manager, whose events keep the list in step; removals go through the modelling tool, so the removed entry's faces
// take another entry in the same undo step.

#include <string>

#include "core/ILocalization.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "inspector/TexturePicker.h"
#include "modelling_tool/base/IMaterialPaletteManager.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/Button.h"
#include "ui_controls/ItemDropArgs.h"
#include "ui_controls/SelectionChangedArgs.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DeDudaziv {

class MaterialPaletteEditor : public VornEngine::ScriptBehaviour {
 public:
  MaterialPaletteEditor() = default;
  // A copy (a window made from its template) takes the scene data only: its subscriptions are its own.
  MaterialPaletteEditor& operator=(const MaterialPaletteEditor& other);

  // ---- Scene data (set by the window's builder) ----
  VornEngine::Ref<VornEngine::UI::Button> m_createMaterialButton;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  VornEngine::Ref<DaRevadi::TexturePicker> m_texturePicker;
  VornEngine::Ref<VornEngine::SceneObject> m_texturePickerPlaceholder;

  VornEngine::UI::Button* CreateMaterialButton() const { return m_createMaterialButton.Get(); }
  UIControls::VirtualizingTreeView* TreeView() const { return m_treeView.Get(); }
  VornEngine::Texture* Texture() const { return m_texture.Get(); }
  // Stored and shown; applied to the selected entry through the manager (which records it).
  void SetTexture(VornEngine::Texture* value);
  VornEngine::Material* SelectedMaterial() const;
  QvCommon::IQvE* Editor() const { return m_editor.Get(); }

  // ---- Row operations ----
  void ApplyMaterial(VornEngine::Material* material);
  void CreateMaterial();
  void ReplaceMaterial(VornEngine::Material* oldMaterial, VornEngine::Material* newMaterial);
  // Through the tool as one undo step, the entry's faces given the first other entry; the last entry stays.
  void RemoveMaterial(VornEngine::Material* material);
  void SelectMaterial(VornEngine::Material* material);
  void SelectFacesByMaterial(VornEngine::Material* material);
  void UnselectFacesByMaterial(VornEngine::Material* material);
  bool CanDrop() const { return false; }
  void CompleteDragDrop() {}

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  VornEngine::Routine Start();
  MaterialPalette* Palette() const;
  // The list shows the palette's entries again, keeping the selection, and every row is bound anew.
  void ShowMaterials();
  void BindRows();
  std::string LabelFor(int index) const;
  void OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args);
  void OnItemDrop(UIControls::ItemDropArgs& args);
  void OnSelectionChanged();
  void OnPaletteChanged();
  void OnMaterialCreated(VornEngine::Material* material);
  void OnMaterialReplaced(VornEngine::Material* oldMaterial, VornEngine::Material* newMaterial);
  void DeleteSelected();

  VornEngine::Ref<VornEngine::Texture> m_texture;
  QvCommon::InterfaceRef<IPlykitTool> m_plykitTool;
  QvCommon::InterfaceRef<IMaterialPaletteManager> m_paletteManager;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  VornEngine::Ref<QvCommon::RuntimeWindow> m_plykitWindow;
  bool m_isReady = false;
  VornEngine::ScopedConnection m_itemDataBinding;
  VornEngine::ScopedConnection m_itemDrop;
  VornEngine::ScopedConnection m_selectionChanged;
  VornEngine::ScopedConnection m_paletteChanged;
  VornEngine::ScopedConnection m_materialAdded;
  VornEngine::ScopedConnection m_materialCreated;
  VornEngine::ScopedConnection m_materialReplaced;
  VornEngine::ScopedConnection m_materialRemoved;
};

}  // namespace Arbelt::DeDudaziv
