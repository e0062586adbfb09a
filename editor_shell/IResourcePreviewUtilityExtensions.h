#pragma once
// Fills in the previews a list of project items lacks, a batch of items per pause so that rendering them does not
// stall a frame. The project lists, the object and asset-library dialogs and the project window's item rows share
// it; each caller chooses its batch size and its pause.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Routine.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::QvCommon {
class IResourcePreviewUtility;
class IRuntimeSelection;
}  // namespace Arbelt::QvCommon

namespace Arbelt::DaRevadi::ViewModels {

class IResourcePreviewUtilityExtensions {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;
  // The wait after a batch: a number of seconds, or none for the end of the current frame.
  using Pause = std::optional<float>;

  IResourcePreviewUtilityExtensions() = delete;

  // Clears the stored preview of the item that stands for the selection's active object (the first asset item, not
  // an import item, of the same persistent id), so that it is made again. Nothing without an active object or a
  // store.
  static void ResetPreview(QvCommon::IRuntimeSelection* selection, const std::vector<ItemPtr>& items);

  // Import items with a loaded object always get a new preview; folders are skipped; other items without a preview
  // get one from the object the store has loaded for them. Pauses after every item whose index is a multiple of
  // batchSize (below 1 counts as 1), then runs done. Without a preview utility or a store only done runs.
  static VornEngine::Routine CoCreatePreviews(QvCommon::IResourcePreviewUtility* previews, std::vector<ItemPtr> items,
                                              std::function<void()> done, bool resetSelected, int batchSize,
                                              Pause pause = std::nullopt);
};

}  // namespace Arbelt::DaRevadi::ViewModels
