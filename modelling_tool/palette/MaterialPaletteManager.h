#pragma once
// The palette service on the modelling tool's object: the fallback IMaterialPaletteManager while it lives. Its
// palette edits come with the palette's own work; its events are there for the windows that follow the palette.

#include "modelling_tool/base/IMaterialPaletteManager.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Arbelt::DeDudaziv {

class MaterialPaletteManager : public VornEngine::ScriptBehaviour, public IMaterialPaletteManager {
 public:
  VornEngine::Event<>& PaletteChanged() override { return m_paletteChanged; }
  VornEngine::Event<>& MaterialAdded() override { return m_materialAdded; }
  VornEngine::Event<>& MaterialRemoved() override { return m_materialRemoved; }
  VornEngine::Event<>& MaterialCreated() override { return m_materialCreated; }
  VornEngine::Event<>& MaterialReplaced() override { return m_materialReplaced; }
  // The palette that started last; finding or creating one on a scene load comes with the palette's own work.
  MaterialPalette* Palette() const override { return MaterialPalette::Instance.Get(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  VornEngine::Event<> m_paletteChanged;
  VornEngine::Event<> m_materialAdded;
  VornEngine::Event<> m_materialRemoved;
  VornEngine::Event<> m_materialCreated;
  VornEngine::Event<> m_materialReplaced;
};

}  // namespace Arbelt::DeDudaziv
