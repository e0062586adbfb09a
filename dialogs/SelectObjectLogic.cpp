/*
 * Fills the rows of both tabs in one coroutine and turns a picked row into an object in another.
 * Load starts LoadAsync, which fills the two caches, rebinds the form and hands the preview work
 * to the form's routine. That routine's callback sets m_previewsCreated and runs ReadyAsync, which
 * handles the selection already present; later selections and double clicks go to ChooseAsync.
 * Each coroutine holds the logic by shared pointer and tests m_form again after a wait, since
 * Detach may have cleared it meanwhile.
 */
#include "dialogs/SelectObjectLogic.h"

#include <exception>
#include <optional>
#include <utility>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/InterfaceRef.h"
#include "dialogs/SaveToFolder.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/FailureText.h"
#include "editor_shell/IResourcePreviewUtilityExtensions.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/CultureText.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/IProjectAsync.h"
#include "scene_view/IResourcePreviewUtility.h"

namespace Arbelt::DaRevadi {

using ItemPtr = SelectObjectLogic::ItemPtr;
using QvCommon::IOC;

namespace {

QvSL::IProjectAsync* Project() { return IOC::Resolve<QvSL::IProjectAsync>(); }

// The object of the exposed scene object that a row of the requested type stands for: the scene object itself, or
// its first component of that type; none for other types.
VornEngine::Object* ObjectOfType(VornEngine::SceneObject* sceneObject, const Reflection::TypeInfo& type) {
  // Matched exactly and before the component test, because the scene object type is not itself a
  // component type.
  if (&type == &Reflection::TypeOf<VornEngine::SceneObject>()) return sceneObject;
  if (!Reflection::TypeOf<VornEngine::Component>().IsAssignableFrom(type)) return nullptr;
  for (VornEngine::Component* component : sceneObject->GetComponents())
    if (component && type.IsAssignableFrom(Reflection::Registry::TypeOfObject(*component))) return component;
  return nullptr;
}

}  // namespace

SelectObjectLogic::SelectObjectLogic(Form& form) : m_form(&form) {}

// Defined here because the header only forward-declares BusyScope, and destroying the unique_ptr
// needs the complete type.
SelectObjectLogic::~SelectObjectLogic() = default;

void SelectObjectLogic::Detach() {
  m_form = nullptr;
  // Released now rather than with the logic, which a running load can keep alive after the form.
  m_busy.reset();
}

std::string SelectObjectLogic::Text(const char* id, const char* fallback) const { return LocalizedText(id, fallback); }

std::vector<ItemPtr> SelectObjectLogic::OfferedRows() const {
  const std::vector<ItemPtr>& source = m_isAssetsTabSelected ? m_assetsCache : m_sceneCache;
  // The "None" row gets no exemption from the filter: with the fallback text, "no" keeps it and
  // "cube" drops it.
  if (m_filterText.empty()) return source;
  std::vector<ItemPtr> rows;
  for (const ItemPtr& row : source)
    if (Formats::CultureText::ContainsIgnoreCase(row->Name().value_or(""), m_filterText)) rows.push_back(row);
  return rows;
}

// ---- Listing ----

void SelectObjectLogic::Load() {
  // The exchange lets only the first call through, so a type set after that is not listed, and a
  // failed listing is not tried again.
  if (std::exchange(m_loadStarted, true)) return;
  LoadAsync().Forget();
}

std::vector<ItemPtr> SelectObjectLogic::AssetRows() const {
  QvSL::IProjectAsync* project = Project();
  const ItemPtr root = project ? project->State().RootFolder() : nullptr;
  std::vector<ItemPtr> rows;
  // Without a root folder or a requested type the list is empty, and the assets tab then shows
  // just the "None" row.
  if (!root || !m_objectType) return rows;
  for (const ItemPtr& item : root->Flatten(true, false)) {
    const Reflection::TypeInfo* type = item ? project->Utils().ToType(item) : nullptr;
    if (type && m_objectType->IsAssignableFrom(*type)) rows.push_back(item);
  }
  return rows;
}

std::vector<ItemPtr> SelectObjectLogic::SceneRows(const ItemPtr& none) {
  // The "None" row goes in first, so the early return below still offers it.
  std::vector<ItemPtr> rows{none};
  m_sceneObjects.clear();
  auto* editor = IOC::Resolve<QvCommon::IQvE>();
  QvCommon::IRuntimeObjects* registry = editor ? editor->Object() : nullptr;
  QvSL::IProjectAsync* project = Project();
  if (!registry || !project || !m_objectType) return rows;
  QvSL::IProjectUtils& utils = project->Utils();
  for (QvCommon::ExposeToEditor* exposed : registry->Get(false)) {
    if (!exposed || exposed->MarkAsDestroyed()) continue;
    VornEngine::Object* object = ObjectOfType(exposed->SceneObject(), *m_objectType);
    // A stored asset is offered on the assets tab.
    if (!object || utils.ToProjectItem(object)) continue;
    const Reflection::TypeInfo& type = Reflection::Registry::TypeOfObject(*object);
    ItemPtr row = utils.CreateAssetItem(utils.ToGuid(&type), object->Name(), utils.GetExt(&type), nullptr);
    utils.SetPersistentID(row, utils.InstanceIDToPersistentID(object));
    rows.push_back(row);
    // The row is moved only after the list has its copy. The map is keyed by the shared pointer,
    // so ChooseAsync must be given this same row instance to find the object.
    m_sceneObjects.emplace(std::move(row), object);
  }
  return rows;
}

VornEngine::Task<> SelectObjectLogic::LoadAsync() {
  const std::shared_ptr<SelectObjectLogic> self = shared_from_this();
  QvCommon::InterfaceRef<QvSL::IProjectAsync> project(Project());
  if (!m_form || !project) co_return;
  std::vector<ItemPtr> rows = AssetRows();
  m_form->SetOkInteractable(false);
  m_busy = std::make_unique<BusyScope>(IOC::Resolve<QvCommon::IQvE>());
  std::vector<QvSL::PreviewBytes> previews;
  std::exception_ptr failure;
  try {
    previews = co_await project->Safe().GetPreviewsAsync(rows, VornEngine::CancellationToken());
  } catch (...) {
    // Kept for later because a coroutine cannot co_await inside a handler, and so that the
    // reporting sits in one place after the try block.
    failure = std::current_exception();
  }
  if (failure) {
    m_busy.reset();
    const std::string text = FailureText(failure);
    VornEngine::Debug::LogError(text);
    if (m_form) TellUser(Text("ID_DaRevadi_SelectObjectDialog_CantGetAssets", "Can't GetAssets"), text);
    co_return;
  }
  if (!m_form || !project) co_return;
  // Previews pair with rows by index, and the shorter list sets the end: three rows and two
  // previews leave the third row untouched.
  for (std::size_t i = 0; i < rows.size() && i < previews.size(); ++i) rows[i]->SetPreview(std::move(previews[i]));
  const ItemPtr none = project->Utils().CreateAssetItem(
      m_noneGuid, Text("ID_DaRevadi_SelectObjectDialog_None", "None"), std::string(), nullptr);
  m_assetsCache.assign(1, none);
  for (const ItemPtr& row : rows)
    if (row != none) m_assetsCache.push_back(row);
  m_sceneCache = SceneRows(none);
  // Both caches must be filled before this, since the form reads OfferedRows again. Selections it
  // causes are ignored until the previews exist.
  m_form->Rebind();
  m_previewsCreated = false;
  // The callback holds a weak pointer, so a routine that is still pending does not keep the logic
  // alive.
  const std::weak_ptr<SelectObjectLogic> weak = self;
  m_form->RunRoutine(ViewModels::IResourcePreviewUtilityExtensions::CoCreatePreviews(
      IOC::Resolve<QvCommon::IResourcePreviewUtility>(), std::move(rows),
      [weak] {
        if (const std::shared_ptr<SelectObjectLogic> logic = weak.lock()) logic->OnPreviewsCreated();
      },
      true, 10));
}

void SelectObjectLogic::OnPreviewsCreated() {
  if (!m_form) return;
  m_previewsCreated = true;
  ReadyAsync().Forget();
}

VornEngine::Task<> SelectObjectLogic::ReadyAsync() {
  const std::shared_ptr<SelectObjectLogic> self = shared_from_this();
  // Selections made before the previews existed were ignored, so the current one is handled here.
  // The busy mark is dropped only afterwards, and thus covers loading that object too.
  co_await ChooseAsync(m_form->SelectedRow(), false);
  m_busy.reset();
  if (m_form) m_form->OnRowsReady();
}

// ---- The choice ----

void SelectObjectLogic::OnSelectionChanged(const ItemPtr& row) {
  if (m_previewsCreated) ChooseAsync(row, false).Forget();
}

void SelectObjectLogic::OnDoubleClick(const ItemPtr& row) {
  if (m_previewsCreated) ChooseAsync(row, true).Forget();
}

// Clears the old choice at once, then settles the new one: a null row leaves nothing chosen, the
// "None" row sets only its flag, a scene row is looked up, and any other row is loaded from the
// project.
VornEngine::Task<> SelectObjectLogic::ChooseAsync(ItemPtr row, bool closeAfter) {
  const std::shared_ptr<SelectObjectLogic> self = shared_from_this();
  // Each call takes a number. If call 1 is still loading when call 2 starts, m_choices is 2, so
  // call 1 finds 1 != 2 on resuming and stops.
  const int choice = ++m_choices;
  m_selected = nullptr;
  m_isNoneSelected = IsNoneRow(row);
  if (row && !m_isNoneSelected) {
    if (const auto scene = m_sceneObjects.find(row); scene != m_sceneObjects.end()) {
      m_selected = scene->second;
    } else if (QvCommon::InterfaceRef<QvSL::IProjectAsync> project(Project()); project) {
      if (m_form) m_form->SetOkInteractable(false);
      QvSL::VornObjects loaded;
      std::exception_ptr failure;
      {
        // A double click's load is the user's wait; a selection's runs quietly behind the list.
        std::optional<BusyScope> busy;
        if (closeAfter) busy.emplace(IOC::Resolve<QvCommon::IQvE>());
        try {
          loaded = co_await project->Safe().LoadAsync(QvSL::ProjectItems(1, row), VornEngine::CancellationToken());
        } catch (...) {
          failure = std::current_exception();
        }
      }
      // Tested before the failure, so an outdated load neither shows an error nor changes the OK
      // button or the choice.
      if (choice != m_choices || !m_form) co_return;
      if (failure) {
        const std::string text = FailureText(failure);
        VornEngine::Debug::LogError(text);
        TellUser(Text("ID_DaRevadi_SelectObjectDialog_UnableToLoadAsset", "Unable to load asset"), text);
      } else if (!loaded.empty()) {
        m_selected = loaded.front();
      }
    }
  }
  if (!m_form) co_return;
  // Follows the form's present selection, not the load's result: after a failed load OK is on
  // again, and CanClose is what holds the frame open.
  m_form->SetOkInteractable(m_form->SelectedRow() != nullptr);
  if (closeAfter) m_form->CloseWithOk();
}

}  // namespace Arbelt::DaRevadi
