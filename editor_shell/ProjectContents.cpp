/*
 * Orders a folder's items for display and prepares the arguments for the project store's folder
 * creation and asset saving. The two store steps run their preparation synchronously and return
 * the store's task directly, so they are plain functions and not coroutines. Nothing is kept
 * between calls; the project, selection and undo services come from the caller, and the preview
 * service is resolved on use.
 */
#include "editor_shell/ProjectContents.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "platform/formats/CultureText.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/graphics/Material.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "scene_view/IResourcePreviewUtility.h"

namespace Arbelt::DaRevadi::ProjectContents {

namespace {

constexpr const char* kAnimationClipType = "Arbelt.QvCommon.RuntimeAnimationClip";

QvSL::PreviewBytes PreviewOf(const std::vector<std::byte>& data) {
  std::vector<std::uint8_t> bytes(data.size());
  std::transform(data.begin(), data.end(), bytes.begin(), [](std::byte b) { return static_cast<std::uint8_t>(b); });
  return bytes;
}

}  // namespace

// Serves as a strict ordering for sorting and binary search: two items of one kind with equal
// names give false both ways. Neither pointer may be null; a missing name compares as empty text.
bool DisplaysBefore(const ItemPtr& a, const ItemPtr& b) {
  if (a->IsFolder() != b->IsFolder()) return a->IsFolder();
  return Formats::CultureText::CompareCulture(a->Name().value_or(""), b->Name().value_or("")) < 0;
}

Items Ordered(const Items& items) {
  Items ordered;
  ordered.reserve(items.size());
  std::unordered_set<const QvSL::ProjectItem*> seen;
  // The null test comes first because the comparison dereferences both items. Duplicates are found
  // by pointer, so two items with the same name both stay.
  for (const ItemPtr& item : items)
    if (item && seen.insert(item.get()).second) ordered.push_back(item);
  std::stable_sort(ordered.begin(), ordered.end(), DisplaysBefore);
  return ordered;
}

std::vector<CreatableAsset> CreatableAssets(QvSL::IProjectAsync& project) {
  const CreatableAsset kinds[] = {
      {Reflection::FindTypeOf<VornEngine::Material>(), "Material", "Material", false},
      {Reflection::Registry::FindTypeByFullName(kAnimationClipType), "AnimationClip", "Animation Clip", true},
  };
  std::vector<CreatableAsset> known;
  // A type that reflection doesn't find is dropped before the store is asked for its id; an empty
  // id drops the kind too.
  for (const CreatableAsset& kind : kinds)
    if (kind.Type && !project.Utils().ToGuid(kind.Type).IsEmpty()) known.push_back(kind);
  return known;
}

std::string DefaultAssetName(const CreatableAsset& kind, std::string text) {
  if (kind.NameWithoutBlanks) std::erase(text, ' ');
  return text;
}

VornEngine::Task<Items> CreateUniqueFolderAsync(QvSL::IProjectAsync& project, ItemPtr parent, std::string baseName) {
  // Only folder names count as taken, so an asset called "New" doesn't stop a folder from being
  // called "New". The parent's children are read here, before parent is moved from below.
  std::vector<std::string> names;
  if (parent->Children)
    for (const ItemPtr& child : *parent->Children)
      if (child && child->IsFolder()) names.push_back(child->Name().value_or(""));
  std::vector<std::string> newNames{project.Utils().GetUniqueName(std::move(baseName), std::move(names))};
  Items parents{std::move(parent)};
  return project.Safe().CreateFoldersAsync(std::move(parents), std::move(newNames), VornEngine::CancellationToken());
}

VornEngine::Task<Items> SaveNewAssetAsync(QvSL::IProjectAsync& project, VornEngine::Object* asset, ItemPtr folder) {
  auto* previews = QvCommon::IOC::Resolve<QvCommon::IResourcePreviewUtility>();
  // The store gets one preview per object, so without a preview service an empty one fills the
  // slot.
  std::vector<QvSL::PreviewBytes> preview{previews ? PreviewOf(previews->CreatePreviewData(asset, true))
                                                   : QvSL::PreviewBytes()};
  Items folders{std::move(folder)};
  QvSL::VornObjects objects{VornEngine::Ref<VornEngine::Object>(asset)};
  return project.Safe().SaveAsync(std::move(folders), std::move(preview), std::move(objects), std::nullopt, true,
                                  VornEngine::CancellationToken());
}

void ClearSelectionWithoutUndo(QvCommon::IRuntimeSelection& selection, QvCommon::IRuntimeUndo* undo) {
  // The old state is read before recording is switched off, so the guard leaves recording off if
  // it was off already, and restores it on an exception too.
  const bool recording = undo && undo->Enabled();
  if (undo) undo->SetEnabled(false);
  VornEngine::ScopeGuard restore([undo, recording] {
    if (undo) undo->SetEnabled(recording);
  });
  selection.SetObjects({});
}

}  // namespace Arbelt::DaRevadi::ProjectContents
