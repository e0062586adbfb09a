/*
 * Fills the two library lists once, remembers a selection for both kinds and carries OK through to
 * the import dialog. Load starts a coroutine that queries the store, replaces the lists and has
 * the form rebind; the form reports later choices through Select, and OnOk hands the current one
 * to Import, which opens the window and listens for its frame's close. The form is reached through
 * m_form, which Detach sets to null, so code that resumes after a query or runs from the close
 * callback tests it first.
 */
#include "dialogs/AssetLibrarySelectLogic.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "dialogs/IAssetLibraryImportDialog.h"
#include "dialogs/SaveToFolder.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/FailureText.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "project_store/IProjectAsync.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/RegionSplitType.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;

namespace {

// Each name once, at its first place.
std::vector<std::string> Distinct(std::vector<std::string> names) {
  std::vector<std::string> result;
  // The search runs over the names kept so far, before the move, so {"a", "b", "a"} gives {"a",
  // "b"}.
  for (std::string& name : names)
    if (std::find(result.begin(), result.end(), name) == result.end()) result.push_back(std::move(name));
  return result;
}

std::optional<std::string> First(const std::vector<std::string>& names) {
  if (names.empty()) return std::nullopt;
  return names.front();
}

}  // namespace

AssetLibrarySelectLogic::AssetLibrarySelectLogic(Form& form) : m_form(&form) {}

AssetLibrarySelectLogic::~AssetLibrarySelectLogic() { m_importClosed.Disconnect(); }

void AssetLibrarySelectLogic::Detach() {
  // A running LoadAsync holds its own reference to this object and may resume after this point;
  // the null pointer is what makes it stop there.
  m_form = nullptr;
  m_importClosed.Disconnect();
}

std::string AssetLibrarySelectLogic::Text(const char* id, const char* fallback) const {
  return LocalizedText(id, fallback);
}

bool AssetLibrarySelectLogic::SetShowBuiltInLibraries(bool value) {
  if (m_showBuiltIn == value) return false;
  // Libraries() and Selection() read this flag, so it must change before the form is called.
  m_showBuiltIn = value;
  if (m_form) {
    m_form->SetOkInteractable(Selection().has_value());
    m_form->Rebind();
  }
  return true;
}

void AssetLibrarySelectLogic::Select(std::optional<std::string> library) {
  (m_showBuiltIn ? m_selectedBuiltIn : m_selectedExternal) = std::move(library);
  if (m_form) m_form->SetOkInteractable(Selection().has_value());
}

void AssetLibrarySelectLogic::Load() {
  // The flag is not reset after a failure, so a second call starts no new query.
  if (std::exchange(m_loadStarted, true)) return;
  LoadAsync().Forget();
}

VornEngine::Task<> AssetLibrarySelectLogic::LoadAsync() {
  // Forget leaves no one waiting for the task; this reference in the coroutine keeps the members
  // valid after each co_await.
  const std::shared_ptr<AssetLibrarySelectLogic> self = shared_from_this();
  QvCommon::InterfaceRef<QvSL::IProjectAsync> project(IOC::Resolve<QvSL::IProjectAsync>());
  if (!m_form || !project) co_return;
  std::vector<std::string> builtIn;
  std::vector<std::string> external;
  std::exception_ptr failure;
  {
    // The block ends the busy state before a failure is told or the form rebinds.
    BusyScope busy(IOC::Resolve<QvCommon::IQvE>());
    try {
      builtIn = Distinct(co_await project->Safe().GetStaticAssetLibrariesAsync(VornEngine::CancellationToken()));
      external = Distinct(co_await project->Safe().GetAssetBundlesAsync(VornEngine::CancellationToken()));
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (failure) {
    const std::string text = FailureText(failure);
    VornEngine::Debug::LogError(text);
    if (m_form)
      TellUser(Text("ID_DaRevadi_AssetLibSelectDialog_UnableToGetLibraries", "Unable to get asset libraries"), text);
    // When the first query succeeds and the second throws, builtIn already holds names; clearing
    // both keeps half a result from being shown.
    builtIn.clear();
    external.clear();
  }
  // Detach may have run while the queries were waiting.
  if (!m_form) co_return;
  m_builtIn = std::move(builtIn);
  m_external = std::move(external);
  // The first entry of each list becomes its selection, replacing whatever was selected before the
  // load ended; an empty list has none, which turns OK off below.
  m_selectedBuiltIn = First(m_builtIn);
  m_selectedExternal = First(m_external);
  m_form->Rebind();
  m_form->SetOkInteractable(Selection().has_value());
}

void AssetLibrarySelectLogic::OnOk() {
  // Import takes the name by reference, so a copy is passed that a later Select cannot change.
  if (const std::optional<std::string> library = Selection()) Import(*library, m_showBuiltIn);
}

void AssetLibrarySelectLogic::Import(const std::string& library, bool isBuiltIn) {
  auto* windows = IOC::Resolve<QvCommon::IWindowManager>();
  VornEngine::Transform* content = windows ? windows->CreateWindow(BuiltInWindowNames::ImportAssets, true,
                                                                   UIControls::RegionSplitType::None, 0.3f, nullptr)
                                           : nullptr;
  if (!content) return;
  if (auto* dialog = content->SceneObject()->GetComponentInChildren<IAssetLibraryImportDialog>(true)) {
    dialog->SetSelectedLibrary(library);
    dialog->SetIsBuiltIn(isBuiltIn);
  }
  auto* frame = content->SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  if (!frame) return;
  // A second OK replaces the listener, so only the import dialog opened last can close this one.
  m_importClosed.Disconnect();
  // A weak pointer keeps the subscription from holding the logic alive.
  const std::weak_ptr<AssetLibrarySelectLogic> weak = weak_from_this();
  m_importClosed = frame->Closed.Subscribe([weak](UIControls::Dialog*, std::optional<bool> result) {
    if (const std::shared_ptr<AssetLibrarySelectLogic> logic = weak.lock()) logic->OnImportClosed(result);
  });
}

void AssetLibrarySelectLogic::OnImportClosed(const std::optional<bool>& result) {
  // A close without a result leaves the listener, as the frame may still end with one.
  if (!result) return;
  // Disconnected before the form closes its frame, so no further close of the import dialog is
  // heard; a result of false ends here with this dialog still open.
  m_importClosed.Disconnect();
  if (*result && m_form) m_form->CloseWithoutResult();
}

}  // namespace Arbelt::DaRevadi
