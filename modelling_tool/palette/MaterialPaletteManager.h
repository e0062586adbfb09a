/*
 * Declares the component that owns the link between the scene's palette and its users: they change
 * the list through the IMaterialPaletteManager methods and follow it through the events, which are
 * raised after the change. The palette can be exchanged on a scene load, so a pointer from
 * Palette() holds only until PaletteChanged brings the next one.
 */
#pragma once
// The palette service on the modelling tool's object: the fallback IMaterialPaletteManager while it lives. It finds
// or creates the scene's palette at creation and after every scene load, and applies, selects or unselects by entry
// 1–10 with Alt and a number-row key.

#include <vector>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "editor_shell/IQvStudio.h"
#include "modelling_tool/base/IMaterialPaletteManager.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DeDudaziv {

// Registers its own address as the service in OnCreate, so OnDestroy has to withdraw it.
class MaterialPaletteManager : public VornEngine::ScriptBehaviour, public IMaterialPaletteManager {
 public:
  VornEngine::Event<VornEngine::Material*>& MaterialCreated() override { return m_materialCreated; }
  VornEngine::Event<VornEngine::Material*>& MaterialAdded() override { return m_materialAdded; }
  VornEngine::Event<VornEngine::Material*>& MaterialRemoved() override { return m_materialRemoved; }
  VornEngine::Event<MaterialPalette*>& PaletteChanged() override { return m_paletteChanged; }
  VornEngine::Event<VornEngine::Material*, VornEngine::Material*>& MaterialReplaced() override {
    return m_materialReplaced;
  }

  bool IsReady() const override { return m_isReady; }
  MaterialPalette* Palette() const override { return m_palette.Get(); }

  // Returns null, without raising an event, when there is no palette.
  VornEngine::Material* CreateMaterial() override;
  void AddMaterial(VornEngine::Material* material, bool setUniqueName) override;
  // Throws ArgumentException when the old material is null or not listed.
  void ReplaceMaterial(VornEngine::Material* oldMaterial, VornEngine::Material* newMaterial) override;
  void RemoveMaterial(VornEngine::Material* material) override;
  // Does nothing when the material already has this texture, so showing a texture makes no undo
  // step.
  void ApplyTexture(VornEngine::Material* material, VornEngine::Texture* texture) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  void InitPalette();
  void OnSceneLoaded();
  std::string UniqueMaterialName() const;
  void HandleShortcuts();

  VornEngine::Event<VornEngine::Material*> m_materialCreated;
  VornEngine::Event<VornEngine::Material*> m_materialAdded;
  VornEngine::Event<VornEngine::Material*> m_materialRemoved;
  VornEngine::Event<MaterialPalette*> m_paletteChanged;
  VornEngine::Event<VornEngine::Material*, VornEngine::Material*> m_materialReplaced;
  bool m_isReady = false;
  // Null when no live palette is held; the methods that use it check first.
  VornEngine::Ref<MaterialPalette> m_palette;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::InterfaceRef<QvCommon::IQvStudio> m_studio;
  QvCommon::InterfaceRef<IPlykitTool> m_plykitTool;
  // Ends the scene-load subscription when it is reset or destroyed.
  VornEngine::ScopedConnection m_sceneLoaded;
};

}  // namespace Arbelt::DeDudaziv
