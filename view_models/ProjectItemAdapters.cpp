/*
 * Converts bound values for the rows of the project lists. The adapters keep no state: a
 * conversion depends on the value, the options and, for the sprite, the store resolved at that
 * moment.
 */
#include "view_models/ProjectItemAdapters.h"

#include <memory>
#include <utility>

#include "core/IOC.h"
#include "platform/binding/Sequence.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ImportAssetItem.h"
#include "project_store/ProjectItem.h"
#include "view_models/ProjectItemAdapterOptions.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

using QvSL::ProjectItem;

bool ProjectItemCheck::Accepts(const Reflection::Value& item) { return item.SharedAs<ProjectItem>() != nullptr; }

Reflection::Value IEnumerableToIEnumerableOfProjectItemAdapter::Convert(const Reflection::Value& value,
                                                                        const ::Binding::AdapterOptions*) const {
  std::shared_ptr<const ::Binding::Sequence> source = ::Binding::Sequence::FromValue(value);
  if (!source) return {};
  return Reflection::Value(std::shared_ptr<const ::Binding::Sequence>(std::make_shared<ProjectItemSequence>(std::move(source))));
}

Reflection::Value ProjectItemToImportStatusAdapter::Convert(const Reflection::Value& value,
                                                            const ::Binding::AdapterOptions*) const {
  // A dynamic cast of a null pointer gives null again, so a value that holds no project item and
  // an item that is no import item take the same way to None.
  const auto item = std::dynamic_pointer_cast<QvSL::ImportAssetItem>(value.SharedAs<ProjectItem>());
  return Reflection::Value(item ? item->Status : QvSL::ImportStatus::None);
}

Reflection::Value ProjectItemToSpriteAdapter::Convert(const Reflection::Value& value,
                                                      const ::Binding::AdapterOptions* options) const {
  const auto* icons = dynamic_cast<const ProjectItemAdapterOptions*>(options);
  if (!icons) return {};
  const std::shared_ptr<ProjectItem> item = value.SharedAs<ProjectItem>();
  auto* project = QvCommon::IOC::Resolve<QvSL::IProjectAsync>();
  // With no item or no store the scene test is skipped, which leaves the folder icon.
  const bool scene = item && project && project->Utils().IsScene(item);
  VornEngine::Sprite* icon = scene ? icons->SceneIncon() : icons->FolderIcon();
  // An icon not set in the options gives an empty value, not a value holding a null sprite.
  return icon ? Reflection::Value(icon) : Reflection::Value();
}

}  // namespace Arbelt::DaRevadi::Binding::Adapters
