#pragma once
// One node of a project's tree: a plain ProjectItem is a folder, every asset is an instance of a subclass. The
// identifier lives in m_itemID or m_ItemGUID, whichever scheme the store uses; Parent is a back reference, the root
// owns the tree through Children (absent until the first AddChild: absent and empty differ).
//
// Items are held by std::shared_ptr. The tree is used on the main thread; only subscribing to and unsubscribing from
// the two events is safe from other threads.
//
// The name rules (IsValidName, IsValidExt) are the store's one place for them: whatever turns a name, an extension
// or an item into a file path checks both, then joins with Device::Files::ChildPath.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/formats/Guid.h"

namespace Arbelt::QvSL {

class ProjectItem : public std::enable_shared_from_this<ProjectItem> {
 public:
  // Items of every class are handed to the record model under this type.
  using DispatchRoot = ProjectItem;
  using Ptr = std::shared_ptr<ProjectItem>;
  using Bytes = std::optional<std::vector<std::uint8_t>>;

  ProjectItem() = default;
  explicit ProjectItem(std::optional<std::string> name) { SetName(std::move(name)); }
  // Defined out of line so every item class shares one virtual table and one type identity across libraries.
  virtual ~ProjectItem();

  // ---- Notifications ----
  // Raised when the thumbnail bytes change.
  VornEngine::Event<ProjectItem*> PreviewDataChanged;
  // Raised with "Name" when the name changes.
  VornEngine::Event<ProjectItem*, const std::string&> PropertyChanged;
  void RaisePreviewDataChanged() { PreviewDataChanged.Raise(this); }
  void RaisePropertyChanged(const std::string& propertyName) { PropertyChanged.Raise(this, propertyName); }

  // ---- Saved fields ----
  std::int64_t m_itemID = 0;
  Formats::Guid m_ItemGUID;
  std::optional<std::string> m_name;
  // The extension with its dot (".txt"); null or empty for folders.
  std::optional<std::string> Ext;
  std::weak_ptr<ProjectItem> Parent;
  std::optional<std::vector<Ptr>> Children;

  // ---- What each kind of item answers (a folder's answers here) ----
  // The full path: "/Assets/Docs/Readme.txt".
  virtual std::string ToString() const;
  virtual std::int64_t ItemID() const { return m_itemID; }
  virtual void SetItemID(std::int64_t id) { m_itemID = id; }
  virtual Formats::Guid ItemGUID() const { return m_ItemGUID; }
  virtual void SetItemGUID(Formats::Guid id) { m_ItemGUID = id; }
  virtual bool IsFolder() const { return true; }
  virtual const Bytes& GetPreview() const;
  virtual void SetPreview(Bytes) {}
  virtual Formats::Guid GetTypeGuid() const { return {}; }
  virtual void SetTypeGuid(Formats::Guid) {}
  virtual std::int64_t GetCustomDataOffset() const { return -1; }
  virtual void SetCustomDataOffset(std::int64_t) {}
  virtual std::optional<std::vector<std::int32_t>> GetAssetLibraryIDs() const { return std::nullopt; }
  virtual void SetAssetLibraryIDs(std::optional<std::vector<std::int32_t>>) {}

  // ---- Name ----
  const std::optional<std::string>& Name() const { return m_name; }
  // An equal name (null equal to null) changes nothing and raises nothing. A name failing IsValidName throws
  // ArgumentException, the name unchanged.
  void SetName(std::optional<std::string> name);
  // Name followed by Ext (a null extension read as empty).
  std::string NameExt() const;
  ProjectItem* Self() { return this; }
  // A name with no NUL, "/", "\" or control character that is not "." or ".."; the empty name passes.
  static bool IsValidName(std::string_view name);
  // Why a name a user typed is refused, or none: stricter than IsValidName, since a typed name must also survive
  // the project being copied to another system (no blank or padded name, no reserved device name, at most 255
  // bytes).
  static std::optional<std::string> CheckUserName(std::string_view name);
  // Empty, or "." followed by at least one character, none of them ".", NUL, "/", "\" or a control character.
  static bool IsValidExt(std::string_view ext);
  // True for an item whose IsFolder is false.
  static bool IsAssetItem(const ProjectItem* item) { return item && !item->IsFolder(); }

  // ---- Tree ----
  // Moves the item here, at the end. Null throws ArgumentNullException; this item or one of its parents throws
  // InvalidOperationException (it would make a cycle), the tree unchanged.
  Ptr AddChild(Ptr item);
  // Removes the item and clears its Parent; with no Children list, nothing happens (Parent left as it is).
  void RemoveChild(const Ptr& item);
  // The index among the parent's children; SetSiblingIndex counts in the list without this item. Without a parent:
  // InvalidOperationException. An index out of that range: ArgumentOutOfRangeException, the tree unchanged.
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // The item, then each child in list order the same way; the child count is read again on every step.
  static void Foreach(const Ptr& item, const std::function<void(const Ptr&)>& callback);
  std::vector<Ptr> Flatten(bool excludeFolders, bool excludeAssets);
  // True when the ancestor is this item or one of its parents.
  bool IsDescendantOf(const ProjectItem* ancestor) const;
  // The path below the root, without a leading "/": "Docs/Readme.txt"; the root gives "". A part failing the name
  // rules (or, with includeExt, an extension failing them) throws InvalidOperationException: no path is built from it.
  std::string RelativePath(bool includeExt) const;

  // ---- Lookup (parts compared with Name and Ext, case-sensitively) ----
  // "/Assets/Docs/Readme.txt" (the first part must be this item's name, or empty) or "Docs/Readme.txt" (from the
  // children); null when any part is missing.
  Ptr Get(std::string_view path);
  // The same walk, creating missing folders. A part that is blank, has an extension or fails the name rule ends
  // the walk with null; folders made before it stay.
  Ptr GetOrCreateFolder(std::string_view path);
  // Skips the first part (it stands for this item) and walks the rest; with forceCreate every missing part is made:
  // a folder, or an AssetItem<std::int64_t> for a part with an extension. A part that cannot be made ends with null.
  Ptr Get(std::string_view path, bool forceCreate);

 private:
  enum class Missing { Fail, CreateFolder, CreateAny };
  Ptr FindChild(std::string_view part) const;
  std::vector<Ptr>& Siblings() const;
  Ptr WalkPath(std::string_view path, Missing missing);
  Ptr Walk(const std::vector<std::string_view>& parts, std::size_t first, Missing missing);
};

}  // namespace Arbelt::QvSL
