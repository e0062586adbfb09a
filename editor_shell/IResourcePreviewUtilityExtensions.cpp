/*
 * Renders missing previews for a list of project items in a coroutine that yields between batches.
 * When asked, it first clears the preview of the selection's active object, so the loop below
 * finds that item empty and renders it again. The store and the preview utility are looked up or
 * checked once at the start and then used across every pause, so both must outlive the run.
 */
#include "editor_shell/IResourcePreviewUtilityExtensions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "platform/engine/Object.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ImportAssetItem.h"
#include "scene_view/IResourcePreviewUtility.h"

namespace Arbelt::DaRevadi::ViewModels {

namespace {

// The preview utility returns std::byte data while items store std::uint8_t, so the values are
// copied one by one.
std::vector<std::uint8_t> Bytes(const std::vector<std::byte>& data) {
  std::vector<std::uint8_t> bytes(data.size());
  std::transform(data.begin(), data.end(), bytes.begin(), [](std::byte b) { return static_cast<std::uint8_t>(b); });
  return bytes;
}

bool IsImportItem(const QvSL::ProjectItem* item) { return dynamic_cast<const QvSL::ImportAssetItem*>(item) != nullptr; }

}  // namespace

void IResourcePreviewUtilityExtensions::ResetPreview(QvCommon::IRuntimeSelection* selection,
                                                     const std::vector<ItemPtr>& items) {
  VornEngine::Object* active = selection ? selection->ActiveObject() : nullptr;
  auto* project = QvCommon::IOC::Resolve<QvSL::IProjectAsync>();
  if (!active || !project) return;
  const Reflection::Value activeID = project->Utils().ToPersistentID(active);
  for (const ItemPtr& item : items) {
    // Import items need no reset, since CoCreatePreviews renders them whether or not they have a
    // preview.
    if (!item || item->IsFolder() || IsImportItem(item.get())) continue;
    if (project->Utils().ToPersistentID(item) == activeID) {
      item->SetPreview(std::nullopt);
      return;
    }
  }
}

VornEngine::Routine IResourcePreviewUtilityExtensions::CoCreatePreviews(QvCommon::IResourcePreviewUtility* previews,
                                                                        std::vector<ItemPtr> items,
                                                                        std::function<void()> done, bool resetSelected,
                                                                        int batchSize, Pause pause) {
  auto* project = QvCommon::IOC::Resolve<QvSL::IProjectAsync>();
  if (!previews || !project) {
    if (done) done();
    co_return;
  }
  if (resetSelected) {
    auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    // Must run before the loop, which passes over a non-import item that still has a preview.
    ResetPreview(editor ? editor->Selection() : nullptr, items);
  }
  // A batch of none would divide by zero.
  const std::size_t batch = static_cast<std::size_t>(std::max(batchSize, 1));
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The reference stays valid across the yields because the list was taken by value and lives in
    // the coroutine.
    const ItemPtr& item = items[i];
    if (auto* import = dynamic_cast<QvSL::ImportAssetItem*>(item.get())) {
      if (VornEngine::Object* object = import->Object.Get()) item->SetPreview(Bytes(previews->CreatePreviewData(object, true)));
    } else if (item && !item->IsFolder() && !item->GetPreview()) {
      const Reflection::Value loaded = project->Utils().FromProjectItem(item, Reflection::TypeOf<VornEngine::Object>());
      if (auto* object = loaded.ReferenceAs<VornEngine::Object>()) item->SetPreview(Bytes(previews->CreatePreviewData(object, true)));
    }
    // Counts positions in the list, not previews made, so skipped items also lead to pauses. With
    // a batch of 4 and 9 items it pauses after indexes 0, 4 and 8: the first item stands alone.
    if (i % batch != 0) continue;
    if (pause) {
      co_yield VornEngine::WaitForSeconds{*pause};
    } else {
      co_yield VornEngine::WaitForEndOfFrame{};
    }
  }
  if (done) done();
}

}  // namespace Arbelt::DaRevadi::ViewModels
