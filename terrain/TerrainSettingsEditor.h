#pragma once
// The Settings page of the terrain window: width, length and heightmap resolution (applied by the settings service
// at the end of each edit, the editors then showing the values the terrain took), the position (applied while it is
// edited) and the default texture. A newly picked default texture asks whether to apply it to the scene's terrains.
// The editors are bound whenever the page is shown or the window's terrain changes, and only while the window has a
// terrain. Each part may be missing.

#include "core/ILocalization.h"
#include "core/InterfaceRef.h"
#include "inspector/FloatEditor.h"
#include "inspector/TexturePicker.h"
#include "inspector/Vector3Editor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "terrain/ITerrainSettings.h"

namespace Arbelt::QvTerrain {

class TerrainEditor;

class TerrainSettingsEditor : public VornEngine::ScriptBehaviour {
 public:
  // A copy takes the template fields only.
  TerrainSettingsEditor& operator=(const TerrainSettingsEditor& other);

  // ---- Template fields ----
  VornEngine::Ref<DaRevadi::FloatEditor> m_widthEditor;
  VornEngine::Ref<DaRevadi::FloatEditor> m_lengthEditor;
  VornEngine::Ref<DaRevadi::FloatEditor> m_heightmapResolutionEditor;
  VornEngine::Ref<DaRevadi::Vector3Editor> m_positionEditor;
  VornEngine::Ref<DaRevadi::TexturePicker> m_texturePicker;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void InitTexturePicker();
  void InitEditors();
  void OnTextureChanged();
  VornEngine::Routine ReloadEditors();

  VornEngine::Ref<TerrainEditor> m_terrainEditor;
  QvCommon::InterfaceRef<ITerrainSettings> m_terrainSettings;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  VornEngine::ScopedConnection m_terrainChanged;
  VornEngine::ScopedConnection m_sizeChanged;
  VornEngine::ScopedConnection m_textureChanged;
};

}  // namespace Arbelt::QvTerrain
