#pragma once
// A library's content: its folders in depth-first order (the first the root, depth -1), with the counters that
// number new entries, parts and folders, and the table of library ordinals. Content comes from files: no walk here
// recurses, however deep the folders nest.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/TreeElement.h"
#include "platform/engine/Object.h"
#include "project_store/AssetFolderInfo.h"

namespace Arbelt::QvSL {

class AssetLibraryInfo : public QvCommon::TreeElement {
 public:
  static constexpr int ORDINAL_OFFSET = 16;
  static constexpr int ORDINAL_MASK = 65535;
  static constexpr int MAX_ASSETS = 32768;
  static constexpr int MAX_FOLDERS = 32768;
  static constexpr int INITIAL_ID = 4;
  static constexpr int STATICLIB_FIRST = 0;
  static constexpr int STATICLIB_LAST = 20999;
  static constexpr int MAX_STATICLIBS = 21000;
  static constexpr int BUILTIN_FIRST = 21000;
  static constexpr int BUILTIN_LAST = 21034;
  static constexpr int MAX_BUILTINLIBS = 35;
  static constexpr int SCENELIB_FIRST = 21035;
  static constexpr int SCENELIB_LAST = 23534;
  static constexpr int MAX_SCENELIBS = 2500;
  static constexpr int BUNDLEDLIB_FIRST = 23535;
  static constexpr int BUNDLEDLIB_LAST = 44534;
  static constexpr int MAX_BUNDLEDLIBS = 21000;
  static constexpr int DYNAMICLIB_FIRST = 44535;
  static constexpr int DYNAMICLIB_LAST = 65534;
  static constexpr int MAX_DYNAMICLIBS = 21000;

  using TreeElement::TreeElement;

  // The persistent id of a local id inside the library of the ordinal: (ordinal << 16) + local id, wrapping.
  static std::int32_t ToPersistentID(int ordinal, int localID) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(ordinal) << ORDINAL_OFFSET) +
                                     static_cast<std::uint32_t>(localID));
  }

  // Gives every entry its folder; a loader calls it once the content is read.
  void OnAfterRead();
  // Links each folder to its children from the depths of the flat list. Throws InvalidOperationException when the
  // first folder is not the root (depth -1) or a folder lies more than two levels below the folder being filled,
  // or two levels below with no folder before it to hold it.
  void BuildTree();
  // The first entry of the object, in folder order.
  bool TryGetAssetInfo(VornEngine::Object* object, std::shared_ptr<AssetFolderInfo>& folder,
                       std::shared_ptr<AssetInfo>& assetInfo) const;
  bool Contains(VornEngine::Object* object) const;

  std::int32_t Identity = INITIAL_ID;
  std::int32_t FolderIdentity = INITIAL_ID;
  std::optional<std::vector<std::shared_ptr<AssetFolderInfo>>> Folders;
};

}  // namespace Arbelt::QvSL
