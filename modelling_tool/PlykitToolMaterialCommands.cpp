// Materials on faces and objects, palette materials, the albedo texture of a material and texture-paint strokes,
// each one undo step.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Toast.h"
#include "mesh/PKUtility.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "modelling_tool/PlykitTool.h"
#include "modelling_tool/ui/RaycastHelper.h"
#include "platform/engine/Exceptions.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Texture2D.h"
#include "scene_view/base/MaterialExt.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::ApplyMaterialResult;
using QvCommon::Record;
using QvCommon::Toast;
using VornEngine::Material;
using VornEngine::Texture;

namespace {

// An empty callback is allowed and simply skipped, so callers can pass {} where nothing has to
// refresh.
void Run(const IPlykitTool::Callback& callback) {
  if (callback) callback();
}

// Sets the material's main texture when both still exist (a destroyed texture clears it).
void SetMainTexture(const VornEngine::Ref<Material>& material, const VornEngine::Ref<Texture>& texture) {
  // The references are resolved when this runs, not when a record is made. A replay that comes
  // after the material was destroyed therefore does nothing here.
  if (Material* live = material.Get()) QvCommon::MaterialExt::MainTexture(live, texture.Get());
}

// A replaced object (the undo service swapping a reference) is renamed in both recorded states; the record stays.
QvCommon::EraseReferenceCallback EraseFrom(const std::shared_ptr<ApplyMaterialResult>& result) {
  // The result is shared with the replay functions of the same record, so a renamed reference is
  // what the next undo or redo applies.
  return [result](Record&, VornEngine::Object* oldReference, VornEngine::Object* newReference) {
    if (result) {
      result->OldState.Erase(oldReference, newReference);
      result->NewState.Erase(oldReference, newReference);
    }
    return false;
  };
}

}  // namespace

// ---- Material records ----

void PlykitTool::RecordApplyMaterialResult(const std::string& actionName, std::shared_ptr<ApplyMaterialResult> result,
                                           const Callback& callback) {
  // The caller has already applied the material; this method shows the toast and stores the way
  // back and forth. The result holds the states before and after, and a null result leaves a
  // record that just shows its toast and runs the callback.
  Toast::ShowToast(actionName);
  const auto replay = [this, actionName, result, callback](const std::string& prefix, bool redo) {
    Toast::ShowToast(prefix + actionName);
    // The material editor is tested at replay time, since the record may outlive the situation in
    // which it was made.
    if (result && m_materialEditor) m_materialEditor->ApplyMaterials(redo ? result->NewState : result->OldState);
    Run(callback);
    return true;
  };
  // The first function is the redo, the second the undo. The empty third one is the purge hook,
  // which the texture records below use to release what they hold; this record holds no textures.
  m_rte->Undo()->CreateRecord([replay](Record&) { return replay("Redo ", true); },
                              [replay](Record&) { return replay("Undo ", false); }, {}, EraseFrom(result));
}

// Expects a palette that has already been changed. Both lists are full copies, so a replay does
// not depend on what happened to the palette in between.
void PlykitTool::RecordMaterialPalette(const std::string& actionName, MaterialPalette& palette,
                                       std::vector<VornEngine::Ref<Material>> oldMaterials,
                                       std::vector<VornEngine::Ref<Material>> newMaterials,
                                       std::shared_ptr<ApplyMaterialResult> result, const Callback& refreshCallback) {
  // An empty name hides the toast strip, so a silent addition shows nothing.
  Toast::ShowToast(actionName);
  // Held as a reference that can go empty: if the palette is gone at replay time, its list is
  // skipped but the materials on the meshes are still restored.
  const VornEngine::Ref<MaterialPalette> target(&palette);
  const auto replay = [this, actionName, target, result, refreshCallback](
                          const std::string& prefix, const std::vector<VornEngine::Ref<Material>>& materials,
                          bool redo) {
    if (!actionName.empty()) Toast::ShowToast(prefix + actionName);
    if (MaterialPalette* live = target.Get()) {
      // The whole list is replaced, which also restores the order: after B was deleted from A, B,
      // C, an undo puts B back in the middle and not at the end.
      live->Materials = materials;
      live->RefreshMaterials();
      live->SwitchBasedOnMode();
    }
    if (result && m_materialEditor) m_materialEditor->ApplyMaterials(redo ? result->NewState : result->OldState);
    Run(refreshCallback);
    return true;
  };
  // Each list is moved into the one function that needs it, while both functions get their own
  // copy of the shared replay.
  m_rte->Undo()->CreateRecord(
      [replay, newMaterials = std::move(newMaterials)](Record&) { return replay("Redo ", newMaterials, true); },
      [replay, oldMaterials = std::move(oldMaterials)](Record&) { return replay("Undo ", oldMaterials, false); }, {},
      EraseFrom(result));
}

// One group: a record per selected object, then the callback once.
void PlykitTool::ApplyMaterialToSelectedObjects(Material* material, int submeshIndex, const Callback& callback) {
  // Callers have checked m_rte and m_materialEditor; this method relies on that. The group turns
  // the records for several objects into a single undo step.
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  for (const auto& object : m_rte->Selection()->GameObjects()) {
    if (!object) continue;
    // The callback also goes into each record, so it runs once now but once per record on a
    // replay: three times for three objects.
    RecordApplyMaterialResult("Apply Material", m_materialEditor->ApplyMaterial(material, object.Get(), submeshIndex),
                              callback);
  }
  Run(callback);
  undo->EndRecord();
}

// ---- Applying materials ----

void PlykitTool::ApplyMaterial(Material* material, const VornEngine::Camera& camera, VornEngine::Vector3 pointer,
                               Callback callback) {
  if (!m_rte || !m_materialEditor) return;
  // With an editor active the material goes to its elements, with the camera and pointer passed
  // on; without one the object under the pointer is the target.
  if (IMeshEditor* editor = GetEditor()) {
    RecordApplyMaterialResult("Apply Material",
                              m_materialEditor->ApplyMaterial(material, editor->GetSelection(), camera, pointer), {});
    return;
  }
  VornEngine::SceneObject* picked = PlykitIntegration::PKUtility::PickObject(camera, {pointer.x, pointer.y});
  // An object without a mesh renderer has nowhere to take a material, so nothing is applied or
  // recorded.
  if (!picked || !picked->GetComponent<VornEngine::MeshRenderer>()) return;
  VornEngine::Ref<VornEngine::MeshRenderer> renderer;
  // The index belongs to the spot under the pointer. When the picked object is part of the
  // selection, the same index is then used for the other selected objects too. The renderer is
  // just an output the call requires.
  const int submeshIndex = RaycastHelper::GetMaterialIndex(camera.ScreenPointToRay(pointer), renderer);
  if (!material) return;
  // Dropping on a selected object covers the whole selection; dropping on an unselected one
  // changes that object alone and leaves the selection as it is.
  if (m_rte->Selection()->IsSelected(picked)) {
    ApplyMaterialToSelectedObjects(material, submeshIndex, callback);
    return;
  }
  RecordApplyMaterialResult("Apply Material", m_materialEditor->ApplyMaterial(material, picked, submeshIndex), {});
}

void PlykitTool::ApplyMaterial(Material* material, Callback callback) { ApplyMaterial(material, -1, callback); }

// In an element mode the record is a step of its own: no group is opened around it.
void PlykitTool::ApplyMaterial(Material* material, int submeshIndex, Callback callback) {
  // The submesh index matters for whole objects only; in an element mode the editor's selection
  // decides which parts change.
  if (!m_rte || !m_materialEditor) return;
  if (IMeshEditor* editor = GetEditor()) {
    RecordApplyMaterialResult("Apply Material", m_materialEditor->ApplyMaterial(material, editor->GetSelection()),
                              callback);
    Run(callback);
    return;
  }
  ApplyMaterialToSelectedObjects(material, submeshIndex, callback);
}

// The painting panel refreshes itself after this call; only the replays need the callback.
void PlykitTool::AssignPaintableMaterial(VornEngine::SceneObject* go, Material* material, Callback callback) {
  // The target is the object passed in: neither the current mode nor the selection plays a part
  // here.
  if (!m_rte || !m_materialEditor) return;
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  RecordApplyMaterialResult("Apply Material", m_materialEditor->ApplyMaterial(material, go, -1), callback);
  undo->EndRecord();
}

// ---- Palette materials ----

Material* PlykitTool::AddMaterial(MaterialPalette* palette, Callback refreshCallback) {
  // The new material is returned even if the overload below turns it away, which it does without a
  // face editor, so a result is no proof that an undo record was made.
  Material* newMat = palette->AddNewMaterial();
  AddMaterial(newMat, palette, std::move(refreshCallback), true);
  return newMat;
}

void PlykitTool::AddMaterial(Material* newMat, MaterialPalette* palette, Callback refreshCallback, bool showToast) {
  // This asks whether the face editor exists, not whether Face is the current mode.
  if (!EditorAt(PlykitToolMode::Face) || !palette || !m_rte) return;
  // Copied before the new entry goes in, because this copy is the list an undo puts back.
  std::vector<VornEngine::Ref<Material>> oldMaterials = palette->Materials;
  palette->Materials.emplace_back(newMat);
  palette->RefreshMaterials();
  palette->SwitchBasedOnMode();
  // The result is null because adding to the palette changes no mesh; a replay then restores just
  // the list. An empty name keeps the replays silent as well.
  RecordMaterialPalette(showToast ? "Add Material" : "", *palette, std::move(oldMaterials), palette->Materials,
                        nullptr, refreshCallback);
  Run(refreshCallback);
}

// The material is first replaced on the objects, then taken out of the palette, and both go into
// one record, so an undo brings back the palette entry and the faces that used it.
void PlykitTool::RemoveMaterial(MaterialPalette* palette, Material* material, Material* replace,
                                Callback refreshCallback) {
  if (!EditorAt(PlykitToolMode::Face) || !palette || !m_rte || !m_materialEditor) return;
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  std::vector<VornEngine::SceneObject*> objects;
  // The objects come from the object registry and not from the selection, so unselected ones that
  // use the material are covered too.
  for (QvCommon::ExposeToEditor* exposed : m_rte->Object()->Get(false, false))
    if (exposed) objects.push_back(exposed->SceneObject());
  std::vector<VornEngine::Ref<Material>> oldMaterials = palette->Materials;
  std::shared_ptr<ApplyMaterialResult> result = m_materialEditor->RemoveMaterial(material, replace, objects);
  // Removes the first match alone, so a second entry for the same material would stay. If the
  // material is not in the palette, the list is unchanged but the replacement on the objects is
  // still recorded.
  const auto entry =
      std::find(palette->Materials.begin(), palette->Materials.end(), VornEngine::Ref<Material>(material));
  if (entry != palette->Materials.end()) palette->Materials.erase(entry);
  RecordMaterialPalette("Delete Material", *palette, std::move(oldMaterials), palette->Materials, std::move(result),
                        refreshCallback);
  Run(refreshCallback);
  undo->EndRecord();
}

// ---- Albedo textures ----

void PlykitTool::AddAlbedoTexture(Material* material, int sizeX, int sizeY, Callback callback) {
  // Checked before the pixel count is formed: a negative size cast to size_t would become a huge
  // number. If both sizes are bad, sizeX is the one named.
  if (sizeX < 1 || sizeY < 1)
    throw VornEngine::ArgumentException("An albedo texture needs at least one pixel each way.",
                                        sizeX < 1 ? "sizeX" : "sizeY");
  auto* texture = VornEngine::Texture2D::Create(sizeX, sizeY, VornEngine::TextureFormat::RGBA32, false, true);
  // Fills the texture with opaque white. The cast makes the multiplication run in size_t: 50000 by
  // 50000 is 2,500,000,000, more than a 32-bit int can hold.
  texture->SetPixels32(std::vector<VornEngine::Color32>(static_cast<std::size_t>(sizeX) * sizeY, {255, 255, 255, 255}));
  texture->Apply();
  AddAlbedoTexture(material, texture, std::move(callback));
}

// The texture is set at once and the record stores references to it and the material, so replays
// have to cope with either being gone; SetMainTexture does that.
void PlykitTool::AddAlbedoTexture(Material* material, Texture* texture, Callback callback) {
  if (!m_rte) return;
  const VornEngine::Ref<Material> target(material);
  const VornEngine::Ref<Texture> added(texture);
  SetMainTexture(target, added);
  Toast::ShowToast("Add Albedo Texture");
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  // Held before the record goes in: pushing it may purge records that held the same texture.
  m_recordedTextures->Hold(texture, material);
  // The last function runs when the record is dropped and gives back the hold taken just above. It
  // captures its own copy of m_recordedTextures instead of this. Each Hold needs one such Release,
  // or the texture would stay held.
  undo->CreateRecord(
      [target, added, callback](Record&) {
        Toast::ShowToast("Redo Add Albedo Texture");
        SetMainTexture(target, added);
        Run(callback);
        return true;
      },
      [target, callback](Record&) {
        Toast::ShowToast("Undo Add Albedo Texture");
        SetMainTexture(target, {});
        Run(callback);
        return true;
      },
      [textures = m_recordedTextures, added](Record&) { textures->Release(added); });
  undo->EndRecord();
  Run(callback);
}

void PlykitTool::RemoveAlbedoTexture(Material* material, Callback callback) {
  if (!m_rte || !material) return;
  const VornEngine::Ref<Material> target(material);
  // Read before the next line clears it, since this reference is all the undo has to put the
  // texture back.
  const VornEngine::Ref<Texture> removed(QvCommon::MaterialExt::MainTexture(material));
  SetMainTexture(target, {});
  Toast::ShowToast("Remove Albedo Texture");
  // No longer used by the material, the texture is held for as long as the record may need it for
  // an undo. As with adding, the hold comes before the record goes in.
  m_recordedTextures->Hold(removed.Get(), material);
  m_rte->Undo()->CreateRecord(
      [target, callback](Record&) {
        Toast::ShowToast("Redo Remove Albedo Texture");
        SetMainTexture(target, {});
        Run(callback);
        return true;
      },
      [target, removed, callback](Record&) {
        Toast::ShowToast("Undo Remove Albedo Texture");
        SetMainTexture(target, removed);
        Run(callback);
        return true;
      },
      [textures = m_recordedTextures, removed](Record&) { textures->Release(removed); });
  Run(callback);
}

// ---- Texture painting ----

void PlykitTool::LogUndoTexturePaint(Material* material, Texture* oldTexture, Texture* newTexture,
                                     Callback removePaintable, Callback makePaintable) {
  // Without a new texture there is no stroke to record. The old one may be null: undo then leaves
  // the material without a main texture.
  if (!newTexture || !m_rte) return;
  const VornEngine::Ref<Material> target(material);
  SetMainTexture(target, VornEngine::Ref<Texture>(newTexture));
  // The order matters: removePaintable runs while the current texture is still set, and
  // makePaintable runs after the swap, so it finds the replayed texture on the material. Neither
  // callback runs for the stroke itself.
  const auto replay = [target, removePaintable, makePaintable](const std::string& toast,
                                                               const VornEngine::Ref<Texture>& texture) {
    Toast::ShowToast(toast);
    Run(removePaintable);
    SetMainTexture(target, texture);
    Run(makePaintable);
    return true;
  };
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  Toast::ShowToast("Texture Paint");
  const VornEngine::Ref<Texture> painted(newTexture);
  const VornEngine::Ref<Texture> before(oldTexture);
  // Both textures are held because redo needs the painted one and undo the earlier one; the purge
  // function releases the same two.
  m_recordedTextures->Hold(newTexture, material);
  m_recordedTextures->Hold(oldTexture, material);
  undo->CreateRecord([replay, painted](Record&) { return replay("Redo Texture Paint", painted); },
                     [replay, before](Record&) { return replay("Undo Texture Paint", before); },
                     [textures = m_recordedTextures, painted, before](Record&) {
                       textures->Release(painted);
                       textures->Release(before);
                     });
  undo->EndRecord();
}

}  // namespace Arbelt::DeDudaziv
