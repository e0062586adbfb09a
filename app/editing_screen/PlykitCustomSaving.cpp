// Saving, the autosave switch, leaving, import and export.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/editing_screen/INativeFileHandler.h"
#include "app/editing_screen/ImportPlacement.h"
#include "app/editing_screen/ObjModelLoader.h"
#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/ScreenTexts.h"
#include "core/ActionOptionsModal.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/SaveIndicator.h"
#include "core/Toast.h"
#include "mesh/model/PKMesh.h"
#include "platform/device/AppFolders.h"
#include "platform/device/Services.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/engine/Time.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/formats/MtlSource.h"
#include "platform/formats/ObjReader.h"
#include "scene_view/FocusMode.h"

namespace Tavrin {

using Arbelt::QvCommon::Toast;

namespace {

bool SaveInProgress() {
  IStateSaver* saver = Arbelt::QvCommon::IOC::Resolve<IStateSaver>();
  return saver != nullptr && saver->GetFileProcessInProgress();
}

}  // namespace

// ---- Saving ----

bool PlykitCustom::Save(bool autoSave, bool waitOtherSave, bool separateThread, bool backToStartScreen) {
  Arbelt::QvCommon::InterfaceRef<IStateSaver> saver = StateSaver();
  if (backToStartScreen) {
    Toast::ShowToast("Saving and closing...");
  } else if (!autoSave || (saver && saver->GetDoNotAutoSave() && saver->GetForceAutoSave())) {
    Toast::ShowToast("Saving...");
  }
  if (autoSave && !separateThread) return saver && saver->SaveState(true, waitOtherSave, false);
  StartRoutine(DeferredSave(autoSave, waitOtherSave, separateThread, backToStartScreen));
  return true;
}

bool PlykitCustom::AutoSaveSwitchedOff() {
  Arbelt::QvCommon::InterfaceRef<IStateSaver> saver = StateSaver();
  return saver && (saver->GetDoNotSave() || saver->GetDoNotAutoSave());
}

VornEngine::Routine PlykitCustom::DeferredSave(bool autoSave, bool waitOtherSave, bool separateThread,
                                               bool backToStartScreen) {
  co_yield nullptr;
  if (waitOtherSave && SaveInProgress()) {
    // Waits for a running save across frames, so the screen never freezes; after the service's own limit the
    // service decides (it skips the save and says so).
    const float deadline = VornEngine::Time::RealSinceStart() + SAVE_WAIT_LIMIT;
    co_yield VornEngine::WaitWhile(
        [deadline] { return SaveInProgress() && VornEngine::Time::RealSinceStart() < deadline; });
  }
  if (separateThread) Arbelt::QvCommon::SaveIndicator::Show(true);
  bool failed = false;
  bool written = false;
  try {
    if (Arbelt::QvCommon::InterfaceRef<IStateSaver> saver = StateSaver()) {
      written = saver->SaveState(autoSave, waitOtherSave, separateThread);
      failed = saver->TakeFailedSave();
    }
  } catch (const std::exception& exception) {
    VornEngine::Debug::Log(std::string("Save failed: ") + exception.what());
    failed = true;
  }
  // The countdown or the save button disarmed the autosave for this save; one skipped (another save writing, a long
  // task) or failed leaves the edits unwritten, so the next countdown, focus loss or leave still owes them. A save
  // handed to its thread that fails there is owed from the frame step.
  if ((!written || failed) && !AutoSaveSwitchedOff()) triggerAutoSave = true;
  if (!backToStartScreen) co_return;
  if (!failed) {
    VornEngine::SceneManager::LoadScene("Start");
    co_return;
  }
  // Leaving after a failed save would lose every change since the last one: the user decides.
  Arbelt::QvCommon::ConfirmDialog::ShowDialog("Save Failed", "The document could not be saved. Leave without saving?",
                                              true, [] { VornEngine::SceneManager::LoadScene("Start"); });
}

VornEngine::Routine PlykitCustom::ToastAfterSave(std::string text) {
  // The deferred save runs in the next frame and posts its toast for the strip's step after that.
  for (int frame = 0; frame < 3; ++frame) co_yield nullptr;
  const float deadline = VornEngine::Time::RealSinceStart() + SAVE_WAIT_LIMIT;
  co_yield VornEngine::WaitWhile([deadline] {
    return (SaveInProgress() || Toast::ToastShown()) && VornEngine::Time::RealSinceStart() < deadline;
  });
  Toast::ShowToast(text);
}

void PlykitCustom::SaveButton() {
  Save(false, true, true, false);
  // The manual save replaces a pending autosave.
  nextAutoSaveTimer = AUTO_SAVE_WAIT_TIME;
  triggerAutoSave = false;
}

void PlykitCustom::ToggleAutoSave() {
  Arbelt::QvCommon::InterfaceRef<IStateSaver> saver = StateSaver();
  if (!saver) return;
  saver->SetDoNotAutoSave(!saver->GetDoNotAutoSave());
  if (saver->GetDoNotAutoSave()) {
    Toast::ShowToast("Autosave disabled");
    saver->SetForceAutoSave(false);
  } else {
    Toast::ShowToast("Autosave enabled");
    // The service's size rule that turns autosave off for large documents no longer applies.
    saver->SetForceAutoSave(true);
  }
}

void PlykitCustom::BackToStart() { Save(false, true, false, true); }

// ---- Import ----

void PlykitCustom::Import() {
  INativeFileHandler* handler = Arbelt::QvCommon::IOC::Resolve<INativeFileHandler>();
  if (handler == nullptr) return;
  // Where nothing can ask for a file, the answer would be a silent dismissal: say what is missing instead.
  if (const std::optional<std::string> reason = Device::Services::FilePicker().Unavailable()) {
    Toast::ShowToast(ScreenTexts::kNoFileChooser + *reason);
    return;
  }
  VornEngine::Ref<PlykitCustom> self(this);
  handler->OpenFile(
      [self](const Device::PickedFile& file) {
        // The MTL and its textures are read from beside the picked file.
        PlykitCustom* controller = self.Get();
        if (controller == nullptr) return;
        controller->ImportObj(file, file.Folder.empty() ? Formats::MtlSource::None()
                                                        : Formats::MtlSource::Folder(file.Folder));
      },
      [self](const Device::PickedFile& file) {
        if (PlykitCustom* controller = self.Get()) controller->ImportTavm(file);
      });
}

void PlykitCustom::ImportObj(const Device::PickedFile& file, Formats::MtlSource companions) {
  StartRoutine(ImportObjSteps(file, std::move(companions)));
}

VornEngine::Routine PlykitCustom::ImportObjSteps(Device::PickedFile file, Formats::MtlSource companions) {
  Toast::StartLongRunningTask();
  VornEngine::Debug::Log("IMPORT OBJ ACTION");
  Toast::ShowLongRunningTask("Importing OBJ", "Reading file stream", 0);
  co_yield nullptr;
  Toast::ShowLongRunningTask("Importing OBJ", "Loading model", 0);
  co_yield nullptr;
  // A file the reader or the conversion cannot handle leaves nothing behind and never keeps presses blocked.
  VornEngine::Ref<VornEngine::SceneObject> root;
  bool failed = false;
  // What the toast tells of a failure: the reader's own words name the line or the limit; a conversion failure says
  // nothing a user could act on.
  std::string reason = "the file is not a model this app can read";
  std::size_t materials = 0;
  std::size_t objects = 0;
  try {
    const Formats::ObjModel model = Formats::ObjReader::Read(file.Bytes, companions);
    // The text is read: a large file's bytes would otherwise be held through the whole conversion.
    std::vector<std::uint8_t>().swap(file.Bytes);
    materials = model.Materials.size();
    root = ObjModelLoader::Load(model, file.Name);
  } catch (const std::exception& exception) {
    VornEngine::Debug::LogError(std::string("Unable to import OBJ: ") + exception.what());
    reason = exception.what();
    failed = true;
  }
  if (!failed) {
    Toast::ShowLongRunningTask("Importing OBJ", "Making editable", 0);
    co_yield nullptr;
    Arbelt::QvCommon::IRuntimeUndo* undo = qve != nullptr ? qve->Undo() : nullptr;
    // The new objects, their place and their selection are one step: one undo takes the import away.
    if (undo != nullptr) undo->BeginRecord();
    try {
      if (tool && root) {
        const std::vector<VornEngine::SceneObject*> before = ImportPlacement::DocumentObjects();
        objects = static_cast<std::size_t>(root->Transform()->ChildCount());
        // The editable meshes draw through meshes of their own, so the loaded ones are emptied as each is read and
        // destroyed once converted (held through a conversion, they were about a seventh of its peak).
        const std::vector<ObjModelLoader::LoadedMesh> loaded = ObjModelLoader::MeshesOf(*root);
        const VornEngine::ScopedFlag release(Arbelt::PlykitIntegration::PKMesh::m_releaseImportSources, true);
        tool->ConvertObjectWithChildrenToPlykit(root.Get(), false, false);
        ObjModelLoader::DestroyReplaced(loaded);
        PlaceImported(before);
      }
    } catch (const std::exception& exception) {
      VornEngine::Debug::LogError(std::string("Unable to import OBJ: ") + exception.what());
      failed = true;
    }
    if (undo != nullptr) undo->EndRecord();
  }
  Toast::EndLongRunningTask();
  if (failed) {
    if (root) VornEngine::Object::DestroyImmediate(root.Get());
    Toast::ShowToast("Unable to import " + file.Name + ": " + reason);
  } else {
    Toast::ShowToast(ImportPlacement::Announcement(file.Name, objects, materials));
  }
}

std::size_t PlykitCustom::PlaceImported(const std::vector<VornEngine::SceneObject*>& before) {
  const std::vector<VornEngine::SceneObject*> added = ImportPlacement::AddedSince(before);
  ImportPlacement::PlaceBeside(added, before);
  if (!added.empty() && qve != nullptr) {
    const Arbelt::QvCommon::ObjectArray selected(added.begin(), added.end());
    qve->Selection()->Select(added.front(), selected);
    if (SceneComponent) SceneComponent->Focus(Arbelt::QvHandles::FocusMode::Selected);
  }
  return added.size();
}

void PlykitCustom::ImportTavm(const Device::PickedFile& file) {
  VornEngine::Debug::Log("IMPORT TAVM ACTION");
  Arbelt::QvCommon::InterfaceRef<IStateSaver> saver = StateSaver();
  if (!saver) return;
  try {
    const std::vector<VornEngine::SceneObject*> before = ImportPlacement::DocumentObjects();
    saver->AppendState(file.Name, file.Text);
    Toast::ShowToast(ImportPlacement::Announcement(file.Name, PlaceImported(before), 0));
  } catch (const std::exception& exception) {
    VornEngine::Debug::Log(std::string("Unable to import document: ") + exception.what());
    Toast::ShowToast("Unable to import document");
  }
}

// ---- Export ----

void PlykitCustom::Export() {
  using Arbelt::PlykitIntegration::ExportType;
  VornEngine::Ref<PlykitCustom> self(this);
  auto choice = [self](ExportType type) {
    return [self, type] {
      PlykitCustom* controller = self.Get();
      if (controller == nullptr) return;
      // The save starts a frame later, so the export runs on the scene as it is now.
      controller->Save(false, true, false, false);
      const std::optional<std::string> written =
          controller->tool ? controller->tool->Export(false, type, true) : std::nullopt;
      // Where the files went, whether or not the desktop opens their folder; after the save's own toast. The path
      // from the data folder: the machine's whole path would run out of the toast's box.
      if (written) controller->StartRoutine(controller->ToastAfterSave(ScreenTexts::kExportSavedAs + Device::AppFolders::InDataFolder(*written)));
      Arbelt::QvCommon::ActionOptionsModal::Hide();
    };
  };
  auto always = [] { return true; };
  Arbelt::QvCommon::ActionOptionsModal::Show({
      Arbelt::QvCommon::UIButtonInfo::CreateButton(ButtonPrefab.Get(), Icon("s_obj"), "Obj Only", nullptr, always,
                                                   always, choice(ExportType::ObjOnly), ""),
      Arbelt::QvCommon::UIButtonInfo::CreateButton(ButtonPrefab.Get(), Icon("s_zip"), "Obj/Mtl", nullptr, always,
                                                   always, choice(ExportType::Zip), ""),
  });
}

}  // namespace Tavrin
