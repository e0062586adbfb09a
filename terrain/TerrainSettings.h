#pragma once
// The terrain settings service: the fallback ITerrainSettings from the editor's start to its close. It mirrors the
// selected terrain's size and resolution, applies edited values with one undo step (the grid tool's when it lays its
// grid out again), and keeps the default texture in the project's key-value storage. Saving sets the editor busy;
// the editor is let go when the storage answers, fails or throws, or after kSaveTimeout seconds without an answer,
// so a storage that never answers cannot lock editor input. A failed save is logged and toasted. Main thread only.

#include <cstdint>

#include "core/InterfaceRef.h"
#include "editor_shell/EditorExtension.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/Terrain.h"
#include "terrain/ITerrainSettings.h"

namespace Arbelt::QvSL {
class IPlayerPrefsStorage;
}

namespace Arbelt::QvTerrain {

class TerrainSettings : public QvCommon::EditorExtension, public ITerrainSettings {
 public:
  static constexpr const char* kTextureKey = "Arbelt.QvTerrain.TerrainSettings.Texture";
  static constexpr float kSaveTimeout = 5.0f;

  VornEngine::Vector3 Position() const override;
  void SetPosition(const VornEngine::Vector3& value) override;
  float Width() const override { return m_width; }
  void SetWidth(float value) override { m_width = value; }
  float Length() const override { return m_length; }
  void SetLength(float value) override { m_length = value; }
  float Resolution() const override { return m_resolution; }
  void SetResolution(float value) override { m_resolution = value; }
  VornEngine::Texture2D* DefaultTexture() const override { return m_defaultTexture.Get(); }
  void SetDefaultTexture(VornEngine::Texture2D* texture) override;
  void ApplyDefaultTexture() override;
  void Refresh() override;

  // The terrain whose values are edited: the active object's, none without one (the values are then kept).
  VornEngine::Terrain* Terrain() const { return m_terrain.Get(); }
  // Whether a save of the default texture holds the editor busy.
  bool IsSaving() const { return m_savingTicket != 0; }

 protected:
  void OnEditorExist() override;
  void OnCleanup() override;

 private:
  void FollowSelection();
  void ReadValues();
  void LoadDefaultTexture();
  void EndSave(std::uint64_t ticket);
  VornEngine::Routine SaveTimeout(std::uint64_t ticket);

  VornEngine::Ref<VornEngine::Terrain> m_terrain;
  float m_width = 0;
  float m_length = 0;
  float m_resolution = 0;
  VornEngine::Ref<VornEngine::Texture2D> m_defaultTexture;
  QvCommon::InterfaceRef<QvSL::IPlayerPrefsStorage> m_playerPrefs;
  VornEngine::ScopedConnection m_selectionChanged;
  // The save holding the editor busy (0 for none); a later answer or timeout of an earlier save finds it changed.
  std::uint64_t m_savingTicket = 0;
  std::uint64_t m_lastTicket = 0;
};

}  // namespace Arbelt::QvTerrain
