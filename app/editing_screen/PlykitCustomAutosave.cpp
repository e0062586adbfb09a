// Start-up, the frame step with the autosave countdown, focus and pause.

#include "app/editing_screen/DynamicTargetFrames.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "app/editing_screen/PlykitCustom.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"
#include "scene_view/RuntimeSceneComponent.h"

namespace Tavrin {

using Arbelt::QvCommon::InterfaceRef;
using Arbelt::QvCommon::IOC;

InterfaceRef<IStateSaver> PlykitCustom::StateSaver() { return InterfaceRef<IStateSaver>(IOC::Resolve<IStateSaver>()); }

void PlykitCustom::DebugLog(std::string_view text) const {
  if (LOGGING_ENABLED) VornEngine::Debug::Log(std::string(text));
}

// ---- Start-up ----

void PlykitCustom::OnCreate() {
  qve = IOC::Resolve<Arbelt::QvCommon::IQvE>();
  if (qve != nullptr && qve->Undo() != nullptr) {
    m_connections.emplace_back(qve->Undo()->RefreshSelection().Subscribe([this] { RefreshMeshEditorSelection(); }));
  }
}

void PlykitCustom::OnFirstFrame() {
  tool = InterfaceRef<Arbelt::DeDudaziv::IPlykitTool>(IOC::Resolve<Arbelt::DeDudaziv::IPlykitTool>());
  AddButtons();
  if (tool) {
    m_connections.emplace_back(tool->SelectionChanged().Subscribe([this] { SelectionChanged(); }));
    m_connections.emplace_back(
        tool->ModeChanged().Subscribe([this](Arbelt::DeDudaziv::PlykitToolMode old) { ModeChanged(old); }));
    m_connections.emplace_back(tool->ObjectSelectionChanged().Subscribe([this] { ObjectSelectionChanged(); }));
  }
  if (qve != nullptr && qve->Tools() != nullptr) {
    m_connections.emplace_back(qve->Tools()->ToolChanged().Subscribe([this] { ToolChanged(); }));
  }
  if (Arbelt::QvCommon::Tapwell* tapwell = Arbelt::QvCommon::Tapwell::Instance.Get()) {
    m_connections.emplace_back(tapwell->OnDoubleClick.Subscribe([this] { DoubleClick(); }));
    m_connections.emplace_back(tapwell->OnTripleClick.Subscribe([this] { TripleClick(); }));
    m_connections.emplace_back(tapwell->OnQuadrupleClick.Subscribe([this] { QuadrupleClick(); }));
  }
  UpdateButtons();
  VornEngine::Physics::SetQueriesHitBackfaces(true);
}

void PlykitCustom::RefreshMeshEditorSelection() {
  if (tool) tool->RefreshMeshEditorSelection();
}

// ---- The frame step ----

void PlykitCustom::OnUpdate() {
  if (!didLoad) {
    Load();
    // Also after a failed load: the document service has then switched to "Start" and the load is never repeated.
    didLoad = true;
  }
  // A save that failed on its thread wrote none of its edits: they stay owed.
  if (InterfaceRef<IStateSaver> saver = StateSaver(); saver && saver->TakeFailedSave() && !AutoSaveSwitchedOff()) {
    triggerAutoSave = true;
  }
  if (!triggerAutoSave) return;
  nextAutoSaveTimer -= VornEngine::Time::FrameDuration();
  if (nextAutoSaveTimer < 0) {
    nextAutoSaveTimer = AUTO_SAVE_WAIT_TIME;
    triggerAutoSave = false;
    Save(true, false, true, false);
    DebugLog("Autosave");
  }
}

void PlykitCustom::Load() {
  InterfaceRef<IStateSaver> saver = StateSaver();
  const bool isNew = saver ? saver->IsNewFile() : true;
  if (qve != nullptr && qve->Selection() != nullptr) qve->Selection()->Select(nullptr, {});
  if (qve != nullptr && qve->Undo() != nullptr) qve->Undo()->Purge();
  if (saver) saver->LoadState();
  if (tool) tool->UpdateVertexCount();
  // Subscribed only now, so that the load itself never arms the autosave.
  if (qve != nullptr && qve->Undo() != nullptr) {
    Arbelt::QvCommon::IRuntimeUndo* undo = qve->Undo();
    m_connections.emplace_back(undo->StateChanged().Subscribe([this] { DovikSaveStateChanged(); }));
    m_connections.emplace_back(undo->RedoCompleted().Subscribe([this] { DovikSaveStateChanged(); }));
    m_connections.emplace_back(undo->UndoCompleted().Subscribe([this] { DovikSaveStateChanged(); }));
  }
  if (IRenderSettings* render = IOC::Resolve<IRenderSettings>()) {
    m_connections.emplace_back(render->StateChanged().Subscribe([this] { DovikRenderSettingsStateChanged(); }));
  }
  if (IMaterialSettings* material = IOC::Resolve<IMaterialSettings>()) {
    m_connections.emplace_back(material->StateChanged().Subscribe([this] { DovikRenderSettingsStateChanged(); }));
  }
  if (!isNew) {
    if (SceneComponent) SceneComponent->FocusNoAnimation(Arbelt::QvHandles::FocusMode::AllActive);
    triggerAutoSave = false;
  }
}

// Arming never restarts a running countdown: the save comes 20 s after the first change since the last save.
void PlykitCustom::DovikSaveStateChanged() {
  triggerAutoSave = true;
  PKMeshModifier::StateChanged = true;
}

void PlykitCustom::DovikRenderSettingsStateChanged() { triggerAutoSave = true; }

// ---- Focus and pause ----

void PlykitCustom::OnFocusChanged(bool hasFocus) {
  DynamicTargetFrames::OverrideThisFrame = true;
  if (hasFocus) {
    DebugLog("Focused");
    return;
  }
  DebugLog("Not Focused");
  // A save still writing on its thread when the window closes may yet fail, and no later frame would hear of it:
  // the close saves after it.
  const bool closingDuringSave = VornEngine::Application::IsQuitting() && StateSaver() &&
                                 StateSaver()->GetFileProcessInProgress();
  if (!didLoad || !(triggerAutoSave || closingDuringSave)) return;
  DebugLog("Not Focused - Saving");
  // The engine raises this before a window closes, so closing the window saves here, before the handler returns.
  // Unless the user switched saving off, the autosave stays armed until the document is written: a save skipped
  // because another was still writing or a long task ran leaves the latest edits for the next save.
  const FocusSave saved = SaveNow();
  if (saved == FocusSave::Written || AutoSaveSwitchedOff()) {
    triggerAutoSave = false;
    nextAutoSaveTimer = AUTO_SAVE_WAIT_TIME;
    return;
  }
  // A window closing now would take the owed edits with it and leave a failure as the last word.
  if (saved == FocusSave::Failed && VornEngine::Application::IsQuitting()) KeepWindowAfterFailedSave();
}

PlykitCustom::FocusSave PlykitCustom::SaveNow() {
  try {
    // Waits, bounded, for a save already writing: it collected the scene before the latest edits, and after a
    // close no later frame would write them.
    if (Save(true, true, false, false)) return FocusSave::Written;
  } catch (const std::exception& exception) {
    VornEngine::Debug::LogException(exception);
    Arbelt::QvCommon::Toast::ShowToast("Autosave failed");
    return FocusSave::Failed;
  }
  InterfaceRef<IStateSaver> saver = StateSaver();
  return saver && saver->TakeFailedSave() ? FocusSave::Failed : FocusSave::Skipped;
}

void PlykitCustom::KeepWindowAfterFailedSave() {
  // Without a dialog to ask, a window kept open could never be closed while the disk stays full: the close goes on.
  if (!Arbelt::QvCommon::ConfirmDialog::Instance) return;
  VornEngine::Application::CancelQuit();
  VornEngine::Ref<PlykitCustom> self(this);
  Arbelt::QvCommon::ConfirmDialog::ShowDialog(
      "Save Failed", "The document could not be saved. Quit without saving?", true, [self] {
        // The edits are given up, so the quit's own focus loss tries no save and asks nothing again.
        if (PlykitCustom* screen = self.Get()) screen->triggerAutoSave = false;
        VornEngine::Application::Quit();
      });
}

void PlykitCustom::OnPauseChanged(bool paused) {
  DynamicTargetFrames::OverrideThisFrame = true;
  DebugLog(paused ? "Paused" : "Not Paused");
}

void PlykitCustom::OnDestroy() {
  for (const auto& button : m_buttons) button->RemoveListener();
  m_connections.clear();
}

}  // namespace Tavrin
