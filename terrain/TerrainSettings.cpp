/*
 * Keeps the edited terrain values, the default texture and their undo steps together. Selection
 * changes fill the width, length and resolution fields from the terrain; setters change only those
 * fields until Refresh clamps them and writes them to the terrain data. The default texture takes
 * another path: it is stored asynchronously under a numbered ticket, and whichever of answer,
 * exception, timeout, newer save or cleanup comes first releases the busy editor. Callbacks and
 * undo steps hold Ref handles and look their objects up again, because they can run after those
 * objects are gone.
 */
#include "terrain/TerrainSettings.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Toast.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainLayer.h"
#include "project_store/IPlayerPrefsStorage.h"
#include "terrain/TerrainDataExt.h"
#include "terrain/TerrainLayerEditor.h"
#include "terrain/TerrainToolServices.h"

namespace Arbelt::QvTerrain {

using VornEngine::Ref;
using VornEngine::TerrainData;
using VornEngine::TerrainLayer;
using VornEngine::Texture2D;

namespace {

// One side of a resize step. The heights are filled only when the resolution changes, since a
// change of size alone leaves the samples as they are.
struct TerrainShape {
  VornEngine::Vector3 size;
  int resolution = 0;
  std::optional<std::vector<float>> heights;
};

std::string ErrorText(const QvSL::Error& error) {
  return std::to_string(error.ErrorCode) + (error.ErrorText.empty() ? "" : ": " + error.ErrorText);
}

void ReportFailedSave(const std::string& reason) {
  VornEngine::Debug::LogError("The default terrain texture was not saved (" + reason + ")");
  QvCommon::Toast::ShowToast(
      QvCommon::ILocalizationExt::GetString(QvCommon::IOC::Resolve<QvCommon::ILocalization>(),
                                            "ID_QvTerrain_Settings_TextureNotSaved",
                                            "Default terrain texture was not saved"));
}

}  // namespace

// ---- Start and end ----

void TerrainSettings::OnEditorExist() {
  QvCommon::EditorExtension::OnEditorExist();
  QvCommon::IQvE* editor = Editor();
  if (!editor) return;
  m_playerPrefs = QvCommon::InterfaceRef(QvCommon::IOC::Resolve<QvSL::IPlayerPrefsStorage>());
  // Called once by hand because the subscription below reports only later changes; an object
  // selected already would otherwise be missed.
  FollowSelection();
  if (QvCommon::IRuntimeSelection* selection = editor->Selection())
    m_selectionChanged = selection->SelectionChanged().Subscribe([this](const QvCommon::ObjectArray&) {
      FollowSelection();
    });
  QvCommon::IOC::RegisterFallback<ITerrainSettings>(this);
  LoadDefaultTexture();
}

void TerrainSettings::OnCleanup() {
  m_selectionChanged = {};
  QvCommon::IOC::UnregisterFallback<ITerrainSettings>(this);
  // A save still waiting would leave the editor busy. Its late answer or timeout then finds
  // another ticket and does nothing.
  if (IsSaving()) EndSave(m_savingTicket);
  QvCommon::EditorExtension::OnCleanup();
}

void TerrainSettings::LoadDefaultTexture() {
  // The built-in texture serves until the storage answers, so a terrain made meanwhile still gets grass.
  m_defaultTexture = VornEngine::Resources::Load<Texture2D>(kBuiltInTerrainTexture);
  QvSL::IPlayerPrefsStorage* storage = m_playerPrefs.Get();
  if (!storage) return;
  const Ref<TerrainSettings> self(this);
  try {
    storage->GetValue(kTextureKey, Reflection::TypeOf<Texture2D>(),
                      [self](const QvSL::Error& error, const Reflection::Value& value) {
                        TerrainSettings* settings = self.Get();
                        if (!settings) return;
                        Texture2D* stored = error.HasError() ? nullptr : value.ReferenceAs<Texture2D>();
                        // An error or an empty answer keeps the built-in texture.
                        if (!stored) return;
                        // Listed and saved like any other object from now on.
                        stored->SetHideFlags(VornEngine::HideFlags::None);
                        // Assigned directly and not through SetDefaultTexture, which would save
                        // the value just read and set the editor busy.
                        settings->m_defaultTexture = stored;
                      });
  } catch (const std::exception& e) {
    VornEngine::Debug::LogWarning(std::string("The stored default terrain texture could not be read: ") + e.what());
  }
}

// ---- Selection ----

void TerrainSettings::FollowSelection() {
  QvCommon::IRuntimeSelection* selection = Editor() ? Editor()->Selection() : nullptr;
  VornEngine::SceneObject* active = selection ? selection->ActiveGameObject() : nullptr;
  m_terrain = active ? active->GetComponent<VornEngine::Terrain>() : nullptr;
  ReadValues();
}

void TerrainSettings::ReadValues() {
  VornEngine::Terrain* terrain = m_terrain.Get();
  if (!terrain) return;
  const TerrainData* data = terrain->TerrainData();
  // A terrain without data shows zeros, while no terrain at all leaves the earlier values
  // standing.
  m_width = data ? data->Size().x : 0;
  m_length = data ? data->Size().z : 0;
  m_resolution = data ? static_cast<float>(data->HeightmapResolution()) : 0;
}

VornEngine::Vector3 TerrainSettings::Position() const {
  const VornEngine::Terrain* terrain = m_terrain.Get();
  if (!terrain || !terrain->TerrainData()) return {};
  return terrain->Transform()->LocalPosition();
}

void TerrainSettings::SetPosition(const VornEngine::Vector3& value) {
  VornEngine::Terrain* terrain = m_terrain.Get();
  if (terrain && terrain->TerrainData()) terrain->Transform()->SetLocalPosition(value);
}

// ---- Size and resolution ----

void TerrainSettings::Refresh() {
  VornEngine::Terrain* terrain = m_terrain.Get();
  TerrainData* data = terrain ? terrain->TerrainData() : nullptr;
  if (!data) return;
  const VornEngine::Vector3 size = data->Size();
  // The two shapes are shared with the closures below, so the height arrays are not copied when
  // redo and undo are.
  auto before = std::make_shared<TerrainShape>(TerrainShape{size, data->HeightmapResolution(), std::nullopt});
  auto after = std::make_shared<TerrainShape>(
      TerrainShape{{std::clamp(m_width, 10.0f, 500.0f), size.y, std::clamp(m_length, 10.0f, 500.0f)},
                   static_cast<int>(std::clamp(std::nearbyint(m_resolution), 17.0f, 2049.0f)), std::nullopt});
  if (before->resolution != after->resolution) {
    // Read before the resolution changes, because going back to the old resolution alone would not
    // bring the old samples back. The second read takes what the data holds after the change, for
    // redo.
    before->heights = TerrainDataExt::GetHeights(*terrain, 0, 0, before->resolution, before->resolution);
    data->SetHeightmapResolution(after->resolution);
    after->heights = TerrainDataExt::GetHeights(*terrain, 0, 0, after->resolution, after->resolution);
  }
  const Ref<TerrainSettings> self(this);
  const auto apply = [self, target = Ref<VornEngine::Terrain>(terrain), dataRef = Ref<TerrainData>(data)](
                         std::shared_ptr<const TerrainShape> shape) {
    return [self, target, dataRef, shape] {
      VornEngine::Terrain* live = target.Get();
      TerrainData* liveData = live ? live->TerrainData() : nullptr;
      // A terrain given other data since then must not be resized with heights and sizes taken
      // from the old data.
      if (!liveData || liveData != dataRef.Get()) {
        VornEngine::Debug::LogWarning("The terrain lost the data it was resized with; it is left as it is");
        return;
      }
      if (liveData->HeightmapResolution() != shape->resolution) {
        // The resolution comes first so that the array fits the map: undoing 513 to 257 restores
        // 513, then writes 513 x 513 heights.
        liveData->SetHeightmapResolution(shape->resolution);
        if (shape->heights) TerrainDataExt::SetHeights(*live, 0, 0, shape->resolution, *shape->heights);
      }
      TerrainDataExt::SetSize(*live, shape->size);
      // Brings the clamped values back into the fields, but only while this terrain is still the
      // selected one; an undo on another terrain must not overwrite them.
      if (TerrainSettings* settings = self.Get(); settings && settings->m_terrain.Get() == live) settings->ReadValues();
    };
  };
  std::function<void()> redo = apply(after);
  std::function<void()> undo = apply(before);
  redo();
  // When the grid tool returns true it has taken both functions into its own step; a record here
  // as well would make the user undo one resize twice.
  if (auto* grid = QvCommon::IOC::Resolve<ITerrainGridTool>(); grid && grid->Refresh(redo, undo)) return;
  if (QvCommon::IRuntimeUndo* history = Editor() ? Editor()->Undo() : nullptr)
    history->CreateRecord([redo](QvCommon::Record&) { return redo(), true; },
                          [undo](QvCommon::Record&) { return undo(), true; });
}

// ---- Default texture ----

void TerrainSettings::SetDefaultTexture(Texture2D* texture) {
  // Choosing the current texture again starts no save.
  if (texture == m_defaultTexture.Get()) return;
  m_defaultTexture = texture;
  QvSL::IPlayerPrefsStorage* storage = m_playerPrefs.Get();
  // Without storage or an editor the choice still holds for this session.
  if (!storage || !Editor()) return;
  // Releases the busy state of the earlier save, so that each SetIsBusy(true) here is matched by
  // one release.
  if (IsSaving()) EndSave(m_savingTicket);
  // Tickets are not reused. If save 1 is still open when save 2 starts, the late answer to 1 no
  // longer matches and cannot release the editor while 2 is waiting. The ticket is set before
  // SetValue, so even an immediate answer finds it.
  const std::uint64_t ticket = ++m_lastTicket;
  m_savingTicket = ticket;
  Editor()->SetIsBusy(true);
  StartRoutine(SaveTimeout(ticket));
  const Ref<TerrainSettings> self(this);
  try {
    storage->SetValue(kTextureKey, Reflection::Value(static_cast<VornEngine::Object*>(texture)),
                      [self, ticket](const QvSL::Error& error) {
                        // Reported before the ticket is looked at, so a failure that arrives after
                        // the timeout is still shown.
                        if (error.HasError()) ReportFailedSave(ErrorText(error));
                        if (TerrainSettings* settings = self.Get()) settings->EndSave(ticket);
                      });
  } catch (const std::exception& e) {
    ReportFailedSave(e.what());
    EndSave(ticket);
  }
}

void TerrainSettings::EndSave(std::uint64_t ticket) {
  if (ticket != m_savingTicket) return;
  // Cleared at the first release, which turns a second call with the same ticket into a no-op.
  m_savingTicket = 0;
  if (QvCommon::IQvE* editor = Editor()) editor->SetIsBusy(false);
}

VornEngine::Routine TerrainSettings::SaveTimeout(std::uint64_t ticket) {
  co_yield VornEngine::WaitForSeconds{kSaveTimeout};
  // The save was answered or replaced during the wait, so there is nothing to warn about.
  if (ticket != m_savingTicket) co_return;
  VornEngine::Debug::LogWarning("The storage has not answered the save of the default terrain texture; the editor "
                                "goes on without waiting");
  EndSave(ticket);
}

void TerrainSettings::ApplyDefaultTexture() {
  QvCommon::IQvE* editor = Editor();
  if (!editor) return;
  QvCommon::IRuntimeUndo* history = editor->Undo();
  std::vector<VornEngine::Terrain*> terrains;
  if (QvCommon::IRuntimeObjects* objects = editor->Object())
    for (QvCommon::ExposeToEditor* exposed : objects->Get(false))
      if (exposed)
        if (auto* terrain = exposed->SceneObject()->GetComponent<VornEngine::Terrain>()) terrains.push_back(terrain);
  // Brackets the records of all terrains, so that one undo takes the texture off every one of
  // them.
  if (history) history->BeginRecord();
  for (VornEngine::Terrain* terrain : terrains) {
    TerrainData* data = terrain->TerrainData();
    // There is no first layer to carry the texture, so this terrain is left out.
    if (!data || data->TerrainLayers().empty() || !data->TerrainLayers()[0]) continue;
    const std::vector<TerrainLayer*> before = data->TerrainLayers();
    std::vector<TerrainLayer*> after = before;
    // Works on a copy because the layer may be shared with other terrains, and the undo step needs
    // the original unchanged: layers A and B become a copy of A with the new texture, and B.
    after[0] = VornEngine::Object::Instantiate(before[0]);
    after[0]->SetDiffuseTexture(m_defaultTexture.Get());
    data->SetTerrainLayers(after);
    TerrainLayerEditor::UpdateLayersList(terrain);
    if (!history) continue;
    const auto step = [target = Ref<VornEngine::Terrain>(terrain), dataRef = Ref<TerrainData>(data)](
                          std::vector<Ref<TerrainLayer>> layers) {
      return [=](QvCommon::Record&) {
        VornEngine::Terrain* live = target.Get();
        TerrainData* liveData = live ? live->TerrainData() : nullptr;
        if (!liveData || liveData != dataRef.Get()) {
          VornEngine::Debug::LogWarning("The terrain lost the data its texture was applied to; it is left as it is");
          return true;
        }
        std::vector<TerrainLayer*> raw;
        // A layer destroyed meanwhile yields null in its place and is not skipped, so the layers
        // after it keep their indexes.
        for (const Ref<TerrainLayer>& layer : layers) raw.push_back(layer.Get());
        liveData->SetTerrainLayers(raw);
        TerrainLayerEditor::UpdateLayersList(live);
        return true;
      };
    };
    // Redo comes first, undo second. The lists are turned into Ref handles here, as raw pointers
    // could dangle by the time a step runs.
    history->CreateRecord(step({after.begin(), after.end()}), step({before.begin(), before.end()}));
  }
  if (history) history->EndRecord();
}

}  // namespace Arbelt::QvTerrain
