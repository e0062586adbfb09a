/*
 * Runs the editing screen's menus, dialogs, scene list and workspace switches. Static entry points
 * go through `Instance` and do nothing until the first frame has set it; the menu ones start from
 * `CloseMenus`, so opening one thing closes the others. A change of the mode control reaches
 * `ShowHideModeControls`, which resets the shared state, turns the option's text into a workspace
 * and hands that to `ApplyWorkspace`. `OnUpdate` closes what is open by watching presses, in two
 * ways: modals go on the next completed press, menus on a press that hits no control. The static
 * flags of the touch library, the gestures and the palette are written here too, so the order of
 * these steps matters.
 */
#include "app/editing_screen/UIModalManager.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include "app/editing_screen/DynamicTargetFrames.h"
#include "app/editing_screen/IStateSaver.h"
#include "app/editing_screen/MobileSceneInputCustom.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "app/editing_screen/SceneViewEntry.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/ScreenTexts.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "core/ConfirmDialog.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "mesh/UVResizeHandle.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/PKCenterFaceShower.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/formats/CultureText.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/QualitySettings.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/reflection/UnsetReferences.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace Tavrin {

using Arbelt::DeDudaziv::MaterialPalette;
using Arbelt::QvCommon::RuntimeTool;
using Arbelt::QvCommon::Tapwell;
using Arbelt::QvHandles::Demo::SimpleEditor;
using VornEngine::Vector2;

namespace {

constexpr VornEngine::Color32 kPostEffectOn{37, 164, 0, 255};
constexpr VornEngine::Color32 kPostEffectOff{56, 56, 56, 255};
constexpr VornEngine::Color32 kBrushStateSelected{152, 152, 152, 255};
constexpr VornEngine::Color32 kBrushStateOther{56, 56, 56, 255};
// Upper bound on the effect items coloured in the list: children past the tenth keep the colour
// they have.
constexpr int kPostEffectCount = 10;

void SetActive(const UIModalManager::ObjectRef& object, bool active) {
  if (object) object->SetActive(active);
}

bool IsActive(const UIModalManager::ObjectRef& object) { return object && object->ActiveSelf(); }

// Passes over a null object, and one whose transform is not a rectangle, since only rectangles
// have an anchored position.
void Place(VornEngine::SceneObject* object, Vector2 position) {
  if (!object) return;
  if (auto* rect = dynamic_cast<VornEngine::UI::RectTransform*>(object->Transform())) rect->SetAnchoredPosition(position);
}

// The item's label follows its colour, so it stays readable either way.
void Colour(VornEngine::Transform* item, VornEngine::Color32 colour) { ScreenLayout::ColourWithLabels(*item, colour); }

// Looked up afresh on each call and possibly null, unlike the render and material settings, which
// are kept once found.
IStateSaver* StateSaver() { return Arbelt::QvCommon::IOC::Resolve<IStateSaver>(); }

// A square screen counts as landscape, which agrees with the rule `UIDeviceResize` uses for the
// hold button.
bool IsPortrait() { return VornEngine::Screen::Width() < VornEngine::Screen::Height(); }

}  // namespace

// ---- Class-wide ----

int UIModalManager::GetMode() {
  // Gives the selected option's index, or Modeling without an instance or mode control. It does
  // not look at the option's text, which is what `ShowHideModeControls` chooses the workspace by,
  // so the order of the options matters to callers of this method.
  const UIModalManager* manager = Instance.Get();
  return manager && manager->Mode ? manager->Mode->Value() : Modeling;
}

// A quiet no-op before the first frame, like the other static entry points below, so callers need
// no check of their own.
void UIModalManager::HideModals() {
  if (UIModalManager* manager = Instance.Get()) manager->CloseMenus();
}

void UIModalManager::ShowShapeModal() {
  if (UIModalManager* manager = Instance.Get()) manager->ShowModal(manager->ShapeModal);
}

void UIModalManager::ShowSelectModal() {
  if (UIModalManager* manager = Instance.Get()) manager->ShowModal(manager->SelectModal);
}

void UIModalManager::ShowEditModal() {
  if (UIModalManager* manager = Instance.Get()) manager->ShowModal(manager->EditModal);
}

void UIModalManager::ShowUvEditModal() {
  if (UIModalManager* manager = Instance.Get()) manager->ShowModal(manager->UvEditModal);
}

void UIModalManager::ToggleSettingsMenu() {
  if (UIModalManager* manager = Instance.Get()) manager->ToggleMenu(manager->SettingsMenu);
}

void UIModalManager::ToggleCameraMenu() {
  if (UIModalManager* manager = Instance.Get()) manager->ToggleMenu(manager->CameraMenu);
}

void UIModalManager::ToggleRenderMenu() {
  if (UIModalManager* manager = Instance.Get()) manager->ToggleMenu(manager->RenderMenu);
}

void UIModalManager::ToggleMiniMenu() {
  UIModalManager* manager = Instance.Get();
  if (!manager) return;
  // Read before `CloseMenus`, which turns the menu off: read after it, the answer would always be
  // false and a second tap would open the menu again instead of closing it.
  const bool wasActive = IsActive(manager->MiniMenu);
  manager->CloseMenus();
  if (wasActive) return;
  SetActive(manager->MiniMenu, true);
  IStateSaver* saver = StateSaver();
  const std::string age = saver ? saver->GetTimeSinceLastModified() : std::string();
  // An age of "5 min" shows as "(5 min ago)". An empty age, or no saver at all, clears the text
  // rather than leaving a bare "( ago)".
  if (manager->LastSaveText) manager->LastSaveText->SetText(age.empty() ? std::string() : "(" + age + " ago)");
  if (manager->AutoSaveText) {
    // Without a saver the line reads as autosave on, because only a saver that reports otherwise
    // selects the other text.
    manager->AutoSaveText->SetText(saver && saver->GetDoNotAutoSave() ? ScreenTexts::kAutosaveOff : ScreenTexts::kAutosaveOn);
  }
  manager->SetModalShown(true);
}

// The materials panel is not among the menus `CloseMenus` turns off, so it is hidden here
// explicitly. Its settings listen only while it is open: the listeners come off before it hides
// and go on after it shows.
void UIModalManager::ToggleMaterialMenu() {
  UIModalManager* manager = Instance.Get();
  if (!manager) return;
  const bool wasActive = IsActive(manager->MaterialsModal);
  manager->CloseMenus();
  IMaterialSettings* settings = manager->MaterialSettings();
  if (wasActive) {
    if (settings) settings->RemoveListeners();
    SetActive(manager->MaterialsModal, false);
  } else {
    SetActive(manager->MaterialsModal, true);
    if (settings) settings->AddListeners();
  }
  UpdateMaterialDisplay();
}

// The button names what the next tap does, not the present state: with the panel shown it offers
// to hide it. It reads the panel's active flag, so it has to run after that flag has changed.
void UIModalManager::UpdateMaterialDisplay() {
  UIModalManager* manager = Instance.Get();
  if (!manager) return;
  const bool shown = IsActive(manager->MaterialsModal);
  if (manager->MaterialButtonText) manager->MaterialButtonText->SetText(shown ? ScreenTexts::kHideMaterials : ScreenTexts::kShowMaterials);
  if (manager->MaterialButtonImage) {
    manager->MaterialButtonImage->SetSprite(shown ? manager->invisible.Get() : manager->visible.Get());
  }
}

// Does not mark a modal as shown, so the release of a press inside the option's panel does not
// close it. `ResetPostEffects` also comes through here to show the option again after its values
// are reset.
void UIModalManager::ShowPostEffectsModal(int option) {
  UIModalManager* manager = Instance.Get();
  if (!manager) return;
  manager->CloseMenus();
  if (IRenderSettings* settings = manager->RenderSettings()) settings->ShowOption(option);
}

void UIModalManager::ShowPostEffectsListModal() {
  UIModalManager* manager = Instance.Get();
  if (!manager) return;
  manager->CloseMenus();
  SetActive(manager->PostEffectsList, true);
  // The items are the children of the list's first child, not of the list itself. A list without
  // children is still shown, only uncoloured.
  if (manager->PostEffectsList && manager->PostEffectsList->Transform()->ChildCount() > 0) {
    VornEngine::Transform* items = manager->PostEffectsList->Transform()->GetChild(0);
    IRenderSettings* settings = manager->RenderSettings();
    const int count = std::min(items->ChildCount(), kPostEffectCount);
    for (int i = 0; i < count; ++i) {
      // An item's place among its siblings is the option number asked about, so reordering the
      // items in the scene would colour the wrong ones. Without render settings they all take the
      // off colour.
      Colour(items->GetChild(i), settings && settings->IsOptionEnabled(i) ? kPostEffectOn : kPostEffectOff);
    }
  }
  manager->SetModalShown(true);
}

void UIModalManager::ResetPostEffects(int option) {
  // The callback runs when the dialog is answered, by which time the manager may be gone. It
  // therefore captures the option alone and looks the instance up again.
  Arbelt::QvCommon::ConfirmDialog::ShowDialog(
      ScreenTexts::kResetTitle, ScreenTexts::kResetText, true,
      [option] {
        UIModalManager* manager = Instance.Get();
        if (!manager) return;
        if (IRenderSettings* settings = manager->RenderSettings()) settings->ResetOptions(option);
        ShowPostEffectsModal(option);
      });
}

// The static form of `RefreshSceneList`, which lets the scene list's event handlers refresh it
// without holding a pointer to the manager.
void UIModalManager::LoadExposeToEditor() {
  if (UIModalManager* manager = Instance.Get()) manager->RefreshSceneList();
}

// ---- Steps ----

void UIModalManager::ReportMissingReferences() const {
  // Only logs, and start-up goes on: the methods below test their references before use, so a
  // missing one costs its own feature and not the whole screen.
  for (const std::string& name : Reflection::UnsetReferenceFields(*this)) {
    VornEngine::Debug::LogError(fmt::format("UIModalManager: the reference {0} is missing", name));
  }
}

void UIModalManager::OnFirstFrame() {
  m_Tool = Arbelt::QvCommon::InterfaceRef<Arbelt::DeDudaziv::IPlykitTool>(
      Arbelt::QvCommon::IOC::Resolve<Arbelt::DeDudaziv::IPlykitTool>());
  // Has to come before the opening `ShowHideModeControls(GetMode())`: without an instance
  // `GetMode` answers Modeling, whatever option the mode control has selected.
  Instance = this;
  ReportMissingReferences();
  if (Mode) {
    Mode->OnValueChanged().AddListener(
        VornEngine::Delegate<void(int)>::Bind(this, &UIModalManager::ShowHideModeControls));
  }
  VornEngine::QualitySettings::SetQualityLevel("Low");
  // The screen opens as its workspace shows it, the same as after a switch to it.
  ShowHideModeControls(GetMode());
}

// A disabled manager should not go on rebuilding rows. `OnDestroy` detaches as well, which is
// harmless when repeated because resetting an already empty connection changes nothing.
void UIModalManager::OnDisable() { DetachSceneListHandlers(); }

void UIModalManager::OnDestroy() {
  if (Mode) {
    // Bound to the same object and method as in `OnFirstFrame`. The two must stay alike for the
    // listener to be found and removed; one left behind would call into a destroyed manager.
    Mode->OnValueChanged().RemoveListener(
        VornEngine::Delegate<void(int)>::Bind(this, &UIModalManager::ShowHideModeControls));
  }
  DetachSceneListHandlers();
}

void UIModalManager::OnUpdate() {
  const bool held = Tapwell::GetMouseButton(0);
  const bool pressed = Tapwell::GetMouseButtonDown(0);
  if (m_modalShown) {
    // Only a press seen while the modal is up counts. A modal opened by the release of a button's
    // tap therefore survives that release, and closes when the next press is let go, on one of its
    // items or elsewhere.
    if (pressed) wasDown = true;
    // Tested before `wasDown` is cleared on the next line. A tap that starts and ends within one
    // frame sets the flag above and closes the modal here at once.
    if (!held && wasDown) HideModals();
    if (!held) wasDown = false;
  } else {
    wasDown = false;
  }
  // These menus stay open through presses on their own controls and close at the press, not the
  // release. The press is tested first among the costly parts, so the raycast runs only in a frame
  // where one begins.
  if (MenuOpen() && pressed && PressHitsNoControl()) HideModals();
}

bool UIModalManager::MenuOpen() const {
  // Menus that stay open while they are used. The scene list and the materials panel are left out
  // on purpose of this test: a press on empty space does not close them.
  return IsActive(SettingsMenu) || IsActive(CameraMenu) || IsActive(RenderMenu) || IsActive(PostEffectMenu);
}

bool UIModalManager::PressHitsNoControl() const {
  // Without a raycaster there is no telling what was hit, so the press counts as having hit a
  // control and the menu stays open.
  if (!m_Raycaster) return false;
  VornEngine::UI::PointerEventData pointer(VornEngine::UI::EventSystem::Current());
  pointer.SetPosition({Tapwell::mousePosition.x, Tapwell::mousePosition.y});
  std::vector<VornEngine::UI::RaycastResult> hits;
  return !m_Raycaster->HitsWithNested(pointer, hits);
}

// ---- Menus and panels ----

void UIModalManager::SetModalShown(bool value) {
  // The UV resize handle reads its own static copy of this flag. Setting `m_modalShown` directly
  // would let the two drift apart.
  m_modalShown = value;
  Arbelt::PlykitIntegration::UVResizeHandle::ModalShown = value;
}

void UIModalManager::CloseMenus() {
  // Undoes what `ToggleSceneview` sets while the scene list is open, so the override ends however
  // the list gets closed.
  DynamicTargetFrames::OverrideSticky = false;
  for (const ObjectRef* menu : {&ShapeModal, &SelectModal, &EditModal, &UvEditModal, &SettingsMenu, &SceneViewMenu,
                                &PostEffectMenu, &CameraMenu, &RenderMenu, &MiniMenu, &PostEffectsList}) {
    SetActive(*menu, false);
  }
  // The list refreshes only while it is open, so its handlers never pile up across openings.
  DetachSceneListHandlers();
  SetModalShown(false);
}

void UIModalManager::ShowModal(const ObjectRef& modal) {
  // Must come first, since it clears the shown flag as well as the menus. Unlike `ToggleMenu`,
  // asking for a modal that is already open leaves it open.
  CloseMenus();
  SetActive(modal, true);
  SetModalShown(true);
}

void UIModalManager::ToggleMenu(const ObjectRef& menu) {
  const bool wasActive = IsActive(menu);
  CloseMenus();
  // The shown flag stays false here, so `OnUpdate` treats this as a menu that takes several
  // presses and not as a modal that closes after one.
  if (!wasActive) SetActive(menu, true);
}

// ---- X-ray and brush states ----

void UIModalManager::ToggleXray(bool /*value*/) {
  // The state comes from the toggle itself and the argument is ignored. A missing toggle means
  // off.
  const bool on = ToggleXrayOn && ToggleXrayOn->IsOn();
  // Stored before `RefreshXray` runs, which reads it to choose the palette's mode.
  MaterialPalette::Xray = on;
  Arbelt::QvHandles::MobileSceneInputCustom::ToggleXray(on);
  RefreshXray();
}

void UIModalManager::RefreshXray() {
  for (auto* shower : VornEngine::FindAll<Arbelt::PlykitIntegration::PKCenterFaceShower>()) shower->Synchronize();
  if (MaterialPalette* palette = MaterialPalette::Instance.Get()) {
    // While X-ray is on the palette is held at mode 0 whatever the workspace; turning it off
    // returns the palette to the selected option's index.
    palette->CurrentMode = MaterialPalette::Xray ? 0 : GetMode();
    palette->SwitchBasedOnMode();
  }
  PKMeshModifier::StateChanged = true;
}

void UIModalManager::EditButtonSelected(int selectedIndex) {
  if (!BrushStatesSculptingObjects) return;
  VornEngine::Transform* row = BrushStatesSculptingObjects->Transform();
  for (int i = 0; i < row->ChildCount(); ++i) {
    // An index that matches no child, such as -1, leaves the whole row in the unselected colour.
    Colour(row->GetChild(i), i == selectedIndex ? kBrushStateSelected : kBrushStateOther);
  }
}

// ---- Rename and modifier dialogs ----

void UIModalManager::SetTouchDialogOpen(bool open) {
  // Touch input and scene gestures stop while a dialog is open, so typing or tapping in it does
  // not also move the scene. Each opening needs its closing call, or both stay off until the next
  // workspace switch.
  Tapwell::Enabled = !open;
  SimpleEditor::GesturesEnabled = !open;
}

void UIModalManager::ShowRename(bool show, VornEngine::SceneObject* target) {
  // The target is stored on hiding too, which is why the callers that close the dialog pass the
  // current one back instead of null.
  renameTarget = target;
  SetTouchDialogOpen(show);
  SetActive(RenameMenu, show);
  if (show && RenameMenuInput) RenameMenuInput->SetText(target ? target->Name() : std::string());
}

void UIModalManager::HideRename() {
  // Closes without renaming: the typed text is dropped, and the next opening fills the field from
  // the object's name again.
  ShowRename(false, renameTarget.Get());
  LoadExposeToEditor();
}

void UIModalManager::ShowModifiers(bool show, PKMeshModifier* target) {
  modifierTarget = target;
  SetTouchDialogOpen(show);
  SetActive(ModifiersMenu, show);
  // The dialog is already open at this point, so without a target it shows the toggles as they
  // were last left.
  if (!show || !target) return;
  const std::pair<VornEngine::Ref<VornEngine::UI::Toggle>*, bool> toggles[] = {
      {&ModifiersMenuCastShadows, target->castShadows},
      {&ModifiersMenuReceiveShadows, target->receiveShadows},
      {&ModifiersMenuMirrorX, target->MirrorX},
      {&ModifiersMenuMirrorY, target->MirrorY},
      {&ModifiersMenuMirrorZ, target->MirrorZ},
  };
  // Pairs each toggle with the value the target has now, so that confirming at once changes
  // nothing. A toggle missing from the scene is passed over.
  for (const auto& [toggle, on] : toggles) {
    if (*toggle) (*toggle)->SetIsOn(on);
  }
}

void UIModalManager::HideModifiers() { ShowModifiers(false, modifierTarget.Get()); }

void UIModalManager::DoRename() {
  // Needs the shell, the target and the input field. If one is missing the name stays, but the
  // dialog still closes and touch input comes back.
  if (SimpleEditor* shell = simpleEditor.Get(); shell != nullptr && renameTarget && RenameMenuInput) {
    shell->Rename(renameTarget.Get(), RenameMenuInput->Text());
  }
  ShowRename(false, renameTarget.Get());
  LoadExposeToEditor();
}

void UIModalManager::DoModifiers() {
  // A toggle missing from the scene hands back the target's current value, so that one setting is
  // kept instead of being switched off.
  const auto on = [](const VornEngine::Ref<VornEngine::UI::Toggle>& toggle, bool current) {
    return toggle ? toggle->IsOn() : current;
  };
  PKMeshModifier* target = modifierTarget.Get();
  if (SimpleEditor* shell = simpleEditor.Get(); shell != nullptr && target != nullptr) {
    shell->SetModifiers(target, on(ModifiersMenuCastShadows, target->castShadows),
                        on(ModifiersMenuReceiveShadows, target->receiveShadows), on(ModifiersMenuMirrorX, target->MirrorX),
                        on(ModifiersMenuMirrorY, target->MirrorY), on(ModifiersMenuMirrorZ, target->MirrorZ));
  }
  ShowModifiers(false, target);
}

// ---- Scene-object list ----

void UIModalManager::ToggleSceneview() {
  const bool wasActive = IsActive(SceneViewMenu);
  CloseMenus();
  if (wasActive) return;
  // Filled before it is shown, so the list never appears with rows from its last opening.
  RefreshSceneList();
  SetActive(SceneViewMenu, true);
  // Set after `CloseMenus`, which clears it; the other way round the override would be lost at
  // once.
  DynamicTargetFrames::OverrideSticky = true;
  AttachSceneListHandlers();
}

void UIModalManager::AttachSceneListHandlers() {
  // Keeps a second call from subscribing again. The flag drops only in `DetachSceneListHandlers`,
  // together with the connections.
  if (m_sceneListAttached) return;
  m_sceneListAttached = true;
  const auto refresh = [] { LoadExposeToEditor(); };
  // Slot 0 is filled even without a tool; slots 1 to 3 need one. Without it the list refreshes on
  // toasts alone.
  m_sceneListHandlers[0] = Arbelt::QvCommon::Toast::ToastEvent.Subscribe(refresh);
  if (Arbelt::DeDudaziv::IPlykitTool* tool = m_Tool.Get()) {
    m_sceneListHandlers[1] = tool->SelectionChanged().Subscribe(refresh);
    m_sceneListHandlers[2] =
        tool->ModeChanged().Subscribe([](Arbelt::DeDudaziv::PlykitToolMode) { LoadExposeToEditor(); });
    m_sceneListHandlers[3] = tool->ObjectSelectionChanged().Subscribe(refresh);
  }
}

void UIModalManager::DetachSceneListHandlers() {
  for (VornEngine::ScopedConnection& handler : m_sceneListHandlers) handler.Reset();
  m_sceneListAttached = false;
}

void UIModalManager::RefreshSceneList() {
  if (!SceneViewScrollView) return;
  Arbelt::QvCommon::IQvE* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  Arbelt::QvCommon::IRuntimeObjects* registry = editor ? editor->Object() : nullptr;
  std::vector<Arbelt::QvCommon::ExposeToEditor*> listed;
  if (registry) {
    for (Arbelt::QvCommon::ExposeToEditor* exposed : registry->Get(false, false)) {
      auto* mesh = exposed->SceneObject()->GetComponent<Arbelt::PlykitIntegration::PKMesh>();
      // Lists only objects with a mesh that has at least one edge, so empty meshes and objects of
      // other kinds get no row.
      if (mesh && mesh->PlykitMesh() && mesh->PlykitMesh()->Mesh().EdgeCount() > 0) listed.push_back(exposed);
    }
  }
  std::stable_sort(listed.begin(), listed.end(), [](const auto* a, const auto* b) {
    const int byName = Formats::CultureText::CompareCulture(a->SceneObject()->Name(), b->SceneObject()->Name());
    // Equal names fall back to the instance id, so the order is the same at each refresh: two
    // objects named "Cube" with ids 12 and 40 stay in that order and do not swap rows.
    return byName != 0 ? byName < 0 : a->SceneObject()->InstanceId() < b->SceneObject()->InstanceId();
  });

  // Rows of objects still listed are kept; the others leave the list at once, so the places below count only rows
  // that stay.
  VornEngine::Transform* content = SceneViewScrollView.Get();
  std::unordered_map<const VornEngine::SceneObject*, SceneViewEntry*> rows;
  // Runs from the end because a dropped row leaves its parent inside the loop: removing row 2 of 3
  // leaves rows 0 and 1 at their indices, where a forward walk would skip the row after each
  // removal.
  for (int i = content->ChildCount() - 1; i >= 0; --i) {
    VornEngine::SceneObject* child = content->GetChild(i)->SceneObject();
    auto* entry = child->GetComponent<SceneViewEntry>();
    const VornEngine::SceneObject* object = entry && entry->Script ? entry->Script->SceneObject() : nullptr;
    // A row stays only if its object is still listed and has no row yet. Of two rows for one
    // object the lower in the list is kept, since the walk meets it first.
    const bool keep = object && std::find_if(listed.begin(), listed.end(), [&](const auto* exposed) {
                                  return exposed->SceneObject() == object;
                                }) != listed.end() && !rows.contains(object);
    if (keep) {
      rows[object] = entry;
      continue;
    }
    child->Transform()->SetParent(nullptr, false);
    VornEngine::Object::Destroy(child);
  }

  // Counts only rows actually placed. If the second of three objects is skipped, the first and
  // third take places 0 and 1, with no gap.
  int place = 0;
  for (Arbelt::QvCommon::ExposeToEditor* exposed : listed) {
    // Guards each object on its own: a failure is logged and the remaining rows are still built.
    try {
      VornEngine::SceneObject* object = exposed->SceneObject();
      if (!object->ActiveInHierarchy() || !object->GetComponent<Arbelt::PlykitIntegration::PKMesh>()) continue;
      SceneViewEntry* entry = rows.contains(object) ? rows[object] : nullptr;
      // A new row is made only for an object without one; kept rows are reused and merely updated.
      // With no prefab, such an object is passed over.
      if (!entry && SceneViewPrefab) {
        VornEngine::SceneObject* row = VornEngine::Object::Instantiate(SceneViewPrefab.Get(), content, false);
        row->SetActive(true);
        entry = row->GetComponent<SceneViewEntry>();
      }
      if (!entry) continue;
      entry->Script = exposed;
      entry->UpdateView(GetMode());
      entry->Transform()->SetSiblingIndex(place++);
    } catch (...) {
      VornEngine::Debug::LogException(std::current_exception());
    }
  }
}

// ---- Workspaces ----

IRenderSettings* UIModalManager::RenderSettings() {
  // Looked up on first use and kept. While nothing is found the reference stays empty and the next
  // call tries again, so callers must still test for null.
  if (!uiRenderSettings) uiRenderSettings = Arbelt::QvCommon::InterfaceRef<IRenderSettings>(
                             Arbelt::QvCommon::IOC::Resolve<IRenderSettings>());
  return uiRenderSettings.Get();
}

IMaterialSettings* UIModalManager::MaterialSettings() {
  if (!uiMaterialSettings) uiMaterialSettings = Arbelt::QvCommon::InterfaceRef<IMaterialSettings>(
                               Arbelt::QvCommon::IOC::Resolve<IMaterialSettings>());
  return uiMaterialSettings.Get();
}

void UIModalManager::RefreshRenderSettings(bool updateTextBoxes) {
  if (IRenderSettings* settings = RenderSettings()) {
    settings->UpdateSettings(updateTextBoxes);
    settings->UpdateSkyboxReflections();
  }
}

VornEngine::Routine UIModalManager::RefreshRenderSettingsLater() {
  // Gives the scene three frames to settle before the settings are applied once more. The settings
  // are fetched after the wait, not before, so no pointer is held across it.
  co_yield VornEngine::WaitForFrames{3};
  if (IRenderSettings* settings = RenderSettings()) settings->UpdateSettings(false);
}

void UIModalManager::ShowHideModeControls(int selectedIndex) {
  // 1-2. Everything closes; the Move, Rotate or Scale tool in use is kept for the modelling workspaces.
  CloseMenus();
  SimpleEditor* shell = simpleEditor.Get();
  if (shell) {
    const RuntimeTool tool = shell->GetTool();
    // Other tools leave `lastTool` alone. It has to be read here, before `ApplyWorkspace` changes
    // the shell's mode: Rotate in Modeling, then a visit to Sculpting, comes back as Rotate.
    if (tool == RuntimeTool::Move || tool == RuntimeTool::Rotate || tool == RuntimeTool::Scale) lastTool = tool;
  }
  // 3. The settings panels stop listening and post-processing goes off until a workspace asks for it.
  IRenderSettings* render = RenderSettings();
  IMaterialSettings* material = MaterialSettings();
  if (render) {
    render->RemoveListeners();
    render->SetPostProcessingEnabled(false);
  }
  if (material) material->RemoveListeners();
  // 4. What every workspace starts from.
  SetActive(UndoButton, true);
  SetActive(RedoButton, true);
  if (shell) shell->EnableMultiSelect(false);
  // Touch input is off while the workspace is being changed; `ApplyWorkspace` turns it on again
  // except for rendering.
  Tapwell::Enabled = false;
  Tapwell::AllowOtherPresses = true;
  SetActive(ShowUvEditorButton, false);
  if (StatsControl) StatsControl->SetAnchoredPosition({0, 0});
  SimpleEditor::GesturesEnabled = true;
  if (autoAdjustCameraPlanes) autoAdjustCameraPlanes->SetEnabled(false);
  PKMeshModifier::StateChanged = true;

  // 5. The workspace is the option's text; an unknown text is Modeling.
  const std::string text =
      Mode && selectedIndex >= 0 && selectedIndex < static_cast<int>(Mode->Options().size())
          ? Mode->Options()[static_cast<std::size_t>(selectedIndex)].Text()
          : std::string();
  // An index outside the options gives an empty text, which matches none of the names below and so
  // stays Modeling. Renaming an option in the scene has the same effect unless its name here
  // changes with it.
  int workspace = Modeling;
  if (text == "Rendering") workspace = Rendering;
  else if (text == "Materials") workspace = Materials;
  else if (text == "Sculpting") workspace = Sculpting;
  else if (text == "UV Mapping") workspace = UVMapping;
  else if (text == "Texture Painting") workspace = TexturePainting;
  ApplyWorkspace(workspace);

  // 6. The palette shows the workspace's materials.
  if (MaterialPalette* palette = MaterialPalette::Instance.Get()) {
    palette->RefreshMaterials();
    // Takes the option's index, not the workspace found from its text, in keeping with `GetMode`.
    palette->CurrentMode = selectedIndex;
    palette->SwitchBasedOnMode();
  }
  VornEngine::QualitySettings::SetQualityLevel(workspace == Rendering ? "High" : "Low");

  // 7. The hold button and the toast depend on the workspace.
  if (UIDeviceResize* layout = UIDeviceResize::Instance.Get()) {
    layout->SetTapwellButtonPosition();
    layout->SetToastPosition();
  }
}

void UIModalManager::ApplyWorkspace(int workspace) {
  const bool modeling = workspace == Modeling, materials = workspace == Materials, uv = workspace == UVMapping,
             sculpting = workspace == Sculpting, painting = workspace == TexturePainting,
             rendering = workspace == Rendering;
  // The three workspaces that share the modelling tools, the bottom toolbar and the scene list's
  // button.
  const bool editing = modeling || materials || uv;

  SetActive(CreateButton, modeling);
  SetActive(ModifyButton, modeling);
  SetActive(MaterialButton, materials);
  // The panel opens with its workspace. As `CloseMenus` leaves it alone, this line is also what
  // closes it when another workspace is chosen.
  SetActive(MaterialsModal, materials);
  SetActive(SceneGrid, !rendering);
  SetActive(BottomToolbar, editing);
  SetActive(UvEditButton, uv);
  SetActive(ShowUvEditorButton, uv);
  SetActive(SculptToolbar, sculpting);
  SetActive(PaintToolbar, painting);
  SetActive(PostProcessingToolbar, rendering);
  SetActive(RenderPreview, rendering);
  if (postProcessLayer) postProcessLayer->SetEnabled(rendering);
  for (const ObjectRef* object : {&MoveRotateScale, &SettingsButton, &SceneViewButton, &SelectTools, &PlykitView}) {
    SetActive(*object, editing);
  }
  SetActive(UndoButton, !rendering);
  SetActive(RedoButton, !rendering);
  if (Arbelt::PlykitIntegration::CustomUVEditor* editor = customUVEditor.Get()) {
    if (uv) {
      editor->ShowEditor();
    } else {
      editor->HideEditor();
    }
  }
  // The menu starts 112 units further right in the editing workspaces, where the move, rotate and
  // scale tools are shown, and near the edge elsewhere.
  Place(MiniMenu.Get(), editing ? Vector2{132, -140} : Vector2{20, -140});
  if (StatsControl) {
    Vector2 stats{0, 0};
    // Sculpting lifts the line only in portrait, painting in both orientations; the other
    // workspaces leave it at its base position.
    if (sculpting && IsPortrait()) stats = {0, 95};
    if (painting) stats = {0, 220};
    StatsControl->SetAnchoredPosition(stats);
  }

  SimpleEditor* shell = simpleEditor.Get();
  if (shell) {
    if (sculpting) {
      shell->ChangeToSculpt();
    } else if (painting) {
      shell->ChangeToPaint();
    } else {
      // Rendering passes through the modelling mode first and then changes to render, so it does
      // not start directly from sculpting or painting.
      shell->ChangeToModel();
      if (rendering) shell->ChangeToRender();
    }
    // Comes after the mode change above, so the kept tool is the last one set. Sculpting, painting
    // and rendering do not get it.
    if (editing) shell->SetTool(lastTool);
  }
  Tapwell::Enabled = !rendering;
  Tapwell::AllowOtherPresses = !(sculpting || painting);
  SimpleEditor::GesturesEnabled = !rendering;

  IRenderSettings* render = RenderSettings();
  IMaterialSettings* material = MaterialSettings();
  if (materials) {
    UpdateMaterialDisplay();
    if (material) material->AddListeners();
    RefreshRenderSettings(false);
    if (material) {
      // The listeners are off while the panel is refilled, so values written into its controls are
      // not taken for edits by the user, and go back on once the preview is up to date.
      material->RemoveListeners();
      material->Refresh();
      material->UpdatePreview();
      material->AddListeners();
    }
  } else if (uv) {
    RefreshRenderSettings(false);
    if (Arbelt::PlykitIntegration::CustomUVEditor* editor = customUVEditor.Get()) {
      editor->SetUVEditorTexturePreview(true);
      editor->RepaintNextFrame();
    }
  } else if (painting) {
    RefreshRenderSettings(false);
    MaterialPalette* palette = MaterialPalette::Instance.Get();
    // Selects index 1 only when the palette holds exactly two materials; with another number the
    // selection stays as it was.
    if (material && palette && palette->Materials.size() == 2) material->SetSelectedIndex(1);
  } else if (rendering) {
    if (autoAdjustCameraPlanes) autoAdjustCameraPlanes->SetEnabled(true);
    SimpleEditor::GesturesEnabled = false;
    if (render) {
      // Turns back on what `ShowHideModeControls` switched off for all workspaces, before the
      // settings are applied.
      render->SetPostProcessingEnabled(true);
      RefreshRenderSettings(true);
      // Added after the text boxes have been filled, so filling them does not reach the listeners.
      render->AddListeners();
      render->UpdateSettings(false);
      StartRoutine(RefreshRenderSettingsLater());
    }
    // Fits the camera's planes to the scene's bounds straight away, on entering the workspace;
    // without a main camera this is passed over.
    if (VornEngine::Camera* camera = VornEngine::Camera::Main()) {
      AutoAdjustCameraPlanes::AdjustPlanes(*camera, AutoAdjustCameraPlanes::CalculateSceneBounds());
    }
  } else {
    RefreshRenderSettings(false);
  }
}

}  // namespace Tavrin
