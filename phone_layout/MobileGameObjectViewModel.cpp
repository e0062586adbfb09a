/*
 * Turns the selected objects into a name, a set of permissions and the prefab and grouping
 * commands. A new selection refreshes the name and announces the permissions, which are computed
 * on demand from the objects still alive. Services are resolved at each use instead of being
 * stored, so a command whose service is absent does nothing.
 */
#include "phone_layout/MobileGameObjectViewModel.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "core/ExposeToEditor.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IWindowManager.h"
#include "inspector/GameObjectEditorUtils.h"
#include "project_store/IProjectAsync.h"
#include "view_models/base/IGroupingModel.h"
#include "view_models/base/IProjectTreeModel.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;

namespace {

Models::IGroupingModel* Grouping() { return IOC::Resolve<Models::IGroupingModel>(); }

// Empty text counts as blank too, because all_of is true for an empty range.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// The selection holds references that can go null when an object is destroyed, so the raw pointers
// are collected afresh for each call and should not be kept.
std::vector<VornEngine::SceneObject*> MobileGameObjectViewModel::Live() const {
  std::vector<VornEngine::SceneObject*> live;
  for (const auto& object : m_selectedObjects)
    if (object) live.push_back(object.Get());
  return live;
}

void MobileGameObjectViewModel::SetSelectedGameObjects(GameObjects value) {
  if (m_selectedObjects == value) return;
  m_selectedObjects = std::move(value);
  const QvCommon::ObjectArray objects(m_selectedObjects.begin(), m_selectedObjects.end());
  // The name is written through SetProperty, not SetName, because SetName would apply it to the
  // newly selected objects. No common value from the helper becomes an empty string.
  SetProperty(m_name, GameObjectEditorUtils::GetObjectName(objects).value_or(std::string()), "Name");
  for (const char* name : {"CanCreatePrefab", "CanGroup", "CanGroupLocal", "CanUngroup"}) RaisePropertyChanged(name);
}

// The edit is applied to the whole selection, and only when the text differs from the current
// name.
void MobileGameObjectViewModel::SetName(std::string value) {
  if (!SetProperty(m_name, std::move(value), "Name")) return;
  GameObjectEditorUtils::EndEditName(m_name, m_selectedObjects);
}

void MobileGameObjectViewModel::SetLayers(LayersInfo* value) {
  if (m_layers.Get() == value) return;
  m_layers = value;
  RaisePropertyChanged("Layers");
}

// Counts live objects: two references with one destroyed still allow a prefab.
bool MobileGameObjectViewModel::CanCreatePrefab() const { return Live().size() == 1; }

bool MobileGameObjectViewModel::CanGroup() const {
  Models::IGroupingModel* grouping = Grouping();
  return grouping && grouping->CanGroup(Live());
}

bool MobileGameObjectViewModel::CanUngroup() const {
  Models::IGroupingModel* grouping = Grouping();
  return grouping && grouping->CanUngroup(Live());
}

// Does not repeat the CanCreatePrefab test: with several live objects the first one is used, and
// it must carry an ExposeToEditor component.
void MobileGameObjectViewModel::OnCreatePrefab() {
  const std::vector<VornEngine::SceneObject*> live = Live();
  auto* editor = IOC::Resolve<QvCommon::IQvStudio>();
  auto* marker = live.empty() ? nullptr : live.front()->GetComponent<QvCommon::ExposeToEditor>();
  if (!editor || !marker) return;
  std::shared_ptr<QvSL::ProjectItem> folder;
  if (auto* tree = IOC::Resolve<Models::IProjectTreeModel>(); tree && tree->HasSelectedItems())
    folder = tree->SelectedItem();
  // A selected project item takes precedence; the root folder is the fallback.
  if (!folder) {
    if (auto* project = IOC::Resolve<QvSL::IProjectAsync>()) folder = project->State().RootFolder();
  }
  // The store reports its own failures; the created items are not needed here.
  (void)editor->CreatePrefabAsync(folder, marker);
}

// The answer arrives later, so the callback captures copies and not this; it stays valid if the
// view model is gone by then.
void MobileGameObjectViewModel::PromptForGroup(bool local) {
  auto* wm = IOC::Resolve<QvCommon::IWindowManager>();
  if (!wm) return;
  const auto* localization = IOC::Resolve<QvCommon::ILocalization>();
  // The objects selected now, whatever the selection is when the prompt is answered.
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> grouped(m_selectedObjects);
  wm->Prompt(
      QvCommon::ILocalizationExt::GetString(localization, "ID_DaRevadi_Peek_EnterGroupName", "Enter Group Name"),
      QvCommon::ILocalizationExt::GetString(localization, "ID_DaRevadi_Peek_DefaultGroupName", "Group"),
      [grouped, local](UIControls::Dialog*, PromptDialogArgs& args) {
        // A name such as two spaces cancels the answer before any grouping is done.
        if (IsBlank(args.Text)) {
          args.SetCancel(true);
          return;
        }
        Models::IGroupingModel* grouping = Grouping();
        std::vector<VornEngine::SceneObject*> objects;
        // Objects may be destroyed while the prompt is open, so liveness is tested again here. If
        // three were selected and one is gone, the other two are grouped; if none is left, nothing
        // is recorded.
        for (const auto& object : grouped)
          if (object) objects.push_back(object.Get());
        if (grouping && !objects.empty()) grouping->GroupAndRecord(objects, args.Text, local);
      },
      [](UIControls::Dialog*, PromptDialogArgs&) {}, "OK", "Cancel");
}

void MobileGameObjectViewModel::OnUngroup() {
  if (Models::IGroupingModel* grouping = Grouping()) grouping->UngroupAndRecord(Live());
}

}  // namespace Arbelt::DaRevadi
