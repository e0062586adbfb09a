// The File, Edit, Window and Help menus' commands; each resolves its services when it runs.

#include "core/ExposeToEditor.h"
#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/MenuEdit.h"
#include "editor_shell/MenuFile.h"
#include "editor_shell/MenuHelp.h"
#include "editor_shell/MenuWindow.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;

namespace {

// Looks the service up on each call and dereferences the result untested, so a command may run
// only once the service is registered. The same holds for Editor.
QvCommon::IQvStudio& Studio() { return *IOC::Resolve<QvCommon::IQvStudio>(); }
QvCommon::IQvE& Editor() { return *IOC::Resolve<QvCommon::IQvE>(); }

void Open(const std::string& windowTypeName) { Studio().CreateOrActivateWindow(windowTypeName); }

// Builds a separate list without the null references, so a command that changes the selection
// while it works does not alter the list it was given.
QvCommon::GameObjectArray SelectedObjects() {
  QvCommon::GameObjectArray objects;
  for (const auto& object : Editor().Selection()->GameObjects())
    if (object) objects.push_back(object.Get());
  return objects;
}

// The selection's active scene object allows the command when it has no ExposeToEditor or its flag is set.
bool ActiveObjectAllows(bool QvCommon::ExposeToEditor::*flag) {
  // Only the active object is asked, while Duplicate and Delete act on the whole selection: with
  // three objects selected, the active one's flag decides for all three. With no active object, or
  // one inactive in the hierarchy, the command is refused.
  VornEngine::SceneObject* active = Editor().Selection()->ActiveGameObject();
  if (!active || !active->ActiveInHierarchy()) return false;
  const auto* exposed = active->GetComponent<QvCommon::ExposeToEditor>();
  // The flag is a pointer to member, so one test serves both CanDuplicate and CanDelete.
  return !exposed || exposed->*flag;
}

}  // namespace

// ---- File ----

void MenuFile::NewScene() { Studio().NewScene(true); }
void MenuFile::SaveScene() { Studio().SaveScene(); }
// Opens the save window, whereas SaveScene above hands the work to the studio.
void MenuFile::SaveSceneAs() { Open(BuiltInWindowNames::SaveScene); }
// The import starts with the choice of a library, so this opens SelectAssetLibrary and not the
// window keyed ImportAssets.
void MenuFile::ImportAssets() { Open(BuiltInWindowNames::SelectAssetLibrary); }
void MenuFile::ImportFromFile() { Open(BuiltInWindowNames::ImportFile); }
void MenuFile::ManageProjects() { Open(BuiltInWindowNames::OpenProject); }
void MenuFile::Close() { Editor().Close(); }

// ---- Edit ----

bool MenuEdit::CanUndo() { return Editor().Undo()->CanUndo(); }
void MenuEdit::Undo() { Editor().Undo()->Undo(); }
bool MenuEdit::CanRedo() { return Editor().Undo()->CanRedo(); }
void MenuEdit::Redo() { Editor().Undo()->Redo(); }
// Passes which member to read, not its value; the value comes from the object active at the time
// of the call.
bool MenuEdit::CanDuplicate() { return ActiveObjectAllows(&QvCommon::ExposeToEditor::CanDuplicate); }
void MenuEdit::Duplicate() { Editor().Duplicate(SelectedObjects()); }
bool MenuEdit::CanDelete() { return ActiveObjectAllows(&QvCommon::ExposeToEditor::CanDelete); }
void MenuEdit::Delete() { Editor().Delete(SelectedObjects()); }
// The exact opposite of CanStop, so at a given play state one of Play and Stop is allowed and the
// other is not.
bool MenuEdit::CanPlay() { return !Editor().IsPlaying(); }
void MenuEdit::Play() { Editor().SetIsPlaying(true); }
bool MenuEdit::CanStop() { return Editor().IsPlaying(); }
void MenuEdit::Stop() { Editor().SetIsPlaying(false); }

void MenuEdit::Settings() {
  // The dialog applies what it edits itself: its OK and Cancel do nothing. Its header is the string table's text for
  // the id (the frame shows what it is given: the id itself read "ID_DaRevadi_WM_Header_Settings").
  const std::string header = QvCommon::ILocalizationExt::GetString(IOC::Resolve<QvCommon::ILocalization>(),
                                                                    "ID_DaRevadi_WM_Header_Settings", "Settings");
  // The empty callbacks capture nothing, so they hold no reference that could go stale while the
  // dialog is open.
  IOC::Resolve<QvCommon::IWindowManager>()->CreateDialogWindow(
      BuiltInWindowNames::Settings, header, [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {},
      [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {}, 250, 125, -1, -1, true);
}

// ---- Window ----

void MenuWindow::DefaultLayout() { Studio().ResetToDefaultLayout(); }
// The Standard pipeline is enough by itself; with another type the answer rests on
// UseForegroundLayerForUI, which is read on each call and so may change while the program runs.
bool MenuWindow::CanShowSceneOrGame() {
  return QvCommon::RenderPipelineInfo::Type() == QvCommon::RPType::Standard ||
         QvCommon::RenderPipelineInfo::UseForegroundLayerForUI;
}
void MenuWindow::Scene() { Open(BuiltInWindowNames::Scene); }
void MenuWindow::Game() { Open(BuiltInWindowNames::Game); }
void MenuWindow::Inspector() { Open(BuiltInWindowNames::Inspector); }
void MenuWindow::Hierarchy() { Open(BuiltInWindowNames::Hierarchy); }
void MenuWindow::Project() { Open(BuiltInWindowNames::Project); }
void MenuWindow::Console() { Open(BuiltInWindowNames::Console); }
void MenuWindow::Animation() { Open(BuiltInWindowNames::Animation); }

// ---- Help ----

void MenuHelp::About() { Open(BuiltInWindowNames::About); }

}  // namespace Arbelt::DaRevadi
