/*
 * Keeps the project's item tree in memory and turns paths into items and items into paths.
 * Children owns downwards and Parent points back up, so AddChild and RemoveChild change both sides
 * together. A lookup splits its path, then goes down one part at a time through FindChild, and the
 * Missing value decides whether an absent part ends the walk or is made and added. ToString,
 * RelativePath and IsDescendantOf climb the Parent links instead. The name rules are applied in
 * SetName, before a walk creates an item, and again when RelativePath builds a path.
 */
#include "project_store/ProjectItem.h"

#include <algorithm>

#include "platform/engine/Exceptions.h"
#include "project_store/AssetItem.h"

namespace Arbelt::QvSL {
namespace {

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there, fall
// below 0x20 and be refused.
bool IsRefusedChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
}

// An empty part counts as blank too, since nothing is found in it. CheckUserName relies on that
// before it calls front() and back().
bool IsBlankPart(std::string_view part) {
  return part.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

bool IsBlankChar(char c) { return IsBlankPart(std::string_view(&c, 1)); }

// Changes only a to z, whatever the locale, so the bytes of a multi-byte character pass through
// untouched.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Names some systems keep for devices, whatever the case and whatever extension follows ("con", "Com1.txt").
bool IsReservedDeviceName(std::string_view name) {
  // The stem ends at the first dot, not the last: "con.tar.gz" gives "con". Without a dot, the
  // count is npos and the whole name is taken.
  std::string stem(name.substr(0, name.find('.')));
  std::transform(stem.begin(), stem.end(), stem.begin(), AsciiUpper);
  if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return true;
  // The digit runs from 1 to 9 and the length must be exactly 4, so "COM1" is reserved while
  // "COM0" and "COM10" are not.
  return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' && stem[3] <= '9';
}

// A part names a folder when it has no "." or one only as its last character.
bool HasExtension(std::string_view part) {
  // ".txt" has an extension, its dot being at 0 with characters after it; "notes." and ".." have
  // none.
  const auto dot = part.rfind('.');
  return dot != std::string_view::npos && dot + 1 < part.size();
}

// Drops the slashes at both ends but keeps empty parts between them: "/Assets//Docs/" gives
// "Assets", "" and "Docs". There is at least one part even for "/", which gives a single empty
// one, so callers may read parts[0]. The parts are views into the caller's text and must not
// outlive it.
std::vector<std::string_view> SplitPath(std::string_view path) {
  const auto first = path.find_first_not_of('/');
  path = first == std::string_view::npos ? std::string_view() : path.substr(first, path.find_last_not_of('/') - first + 1);
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const auto slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) return parts;
    start = slash + 1;
  }
}

}  // namespace

// Releases the descendants this item holds the last reference to one by one instead of through nested
// destructors, so a tree of any depth (it comes from disks and files) cannot overflow the stack. A child still held
// elsewhere keeps its subtree.
ProjectItem::~ProjectItem() {
  if (!Children) return;
  // Emptying Children first means that the vector's own destructor has nothing left to recurse
  // into.
  std::vector<Ptr> pending = std::move(*Children);
  while (!pending.empty()) {
    Ptr child = std::move(pending.back());
    pending.pop_back();
    // A count of 1 means that pending held the last reference and this child dies at the end of
    // the turn. Its children move to the list first, so its own destructor finds nothing to do.
    if (child.use_count() == 1 && child->Children) {
      for (Ptr& grandchild : *child->Children) pending.push_back(std::move(grandchild));
      child->Children->clear();
    }
  }
}

// The shared static gives the returned reference something that outlives the call, as a plain item
// has no bytes of its own.
const ProjectItem::Bytes& ProjectItem::GetPreview() const {
  static const Bytes none;
  return none;
}

// Collects the items from this one up to the root, then writes them in reverse. The chain holds
// raw pointers, so the ancestors must stay owned during the call. Names are not checked here,
// which lets RelativePath use the result in its error message.
std::string ProjectItem::ToString() const {
  std::vector<const ProjectItem*> chain;
  for (const ProjectItem* item = this; item; item = item->Parent.lock().get()) chain.push_back(item);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += "/" + (*it)->m_name.value_or("");
  return path + Ext.value_or("");
}

std::string ProjectItem::RelativePath(bool includeExt) const {
  std::vector<const ProjectItem*> chain;
  // The loop stops at the item without a parent and leaves it out, so the root's name is never in
  // the result and the root itself gives an empty chain.
  for (const ProjectItem* item = this; item->Parent.lock(); item = item->Parent.lock().get()) chain.push_back(item);
  // Names can reach an item without SetName (records, the storage), so each part is checked again here: callers
  // join the result to a folder, and a part such as ".." would leave it.
  const auto refuse = [this] {
    throw VornEngine::InvalidOperationException("The item \"" + ToString() +
                                                "\" has a name that cannot be part of a path.");
  };
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // The conditional yields a temporary string in both cases; binding it to a const reference
    // keeps it alive until the end of the turn.
    const std::string& name = (*it)->m_name ? *(*it)->m_name : std::string();
    if (!IsValidName(name)) refuse();
    if (it != chain.rbegin()) path += "/";
    path += name;
  }
  // The empty-chain test keeps the root's result "" even if the root has an extension.
  if (includeExt && !chain.empty()) {
    if (!IsValidExt(Ext.value_or(""))) refuse();
    path += Ext.value_or("");
  }
  return path;
}

// The check comes before any change, so a refused name leaves the item as it was. The event is
// raised after the assignment, so a handler reading Name() sees the new value.
void ProjectItem::SetName(std::optional<std::string> name) {
  if (name && !IsValidName(*name)) {
    throw VornEngine::ArgumentException("The name \"" + *name + "\" is not a valid item name.", "name");
  }
  if (name == m_name) return;
  m_name = std::move(name);
  RaisePropertyChanged("Name");
}

std::string ProjectItem::NameExt() const { return m_name.value_or("") + Ext.value_or(""); }

bool ProjectItem::IsValidName(std::string_view name) {
  // Only the exact names "." and ".." are refused for their dots; "..." and ".hidden" pass.
  return name != "." && name != ".." && std::none_of(name.begin(), name.end(), IsRefusedChar);
}

std::optional<std::string> ProjectItem::CheckUserName(std::string_view name) {
  constexpr std::size_t kMaxBytes = 255;
  // Must stay first: it also catches the empty name, on which front() and back() below would be
  // undefined. The order also decides which reason is given when several apply.
  if (IsBlankPart(name)) return "The name is empty";
  if (IsBlankChar(name.front()) || IsBlankChar(name.back())) return "The name starts or ends with a blank";
  if (name == "." || name == "..") return "The name \".\" or \"..\" is reserved";
  if (std::any_of(name.begin(), name.end(), IsRefusedChar)) return "The name contains \"/\", \"\\\" or a control character";
  if (IsReservedDeviceName(name)) return "The name is reserved for a device";
  // Counts bytes, not characters: 255 pass and 256 do not, and a two-byte UTF-8 letter uses two of
  // them.
  if (name.size() > kMaxBytes) return "The name is longer than 255 bytes";
  return std::nullopt;
}

bool ProjectItem::IsValidExt(std::string_view ext) {
  if (ext.empty()) return true;
  // "." alone fails on its size and ".tar.gz" on its second dot. This agrees with Walk, which cuts
  // a part at its last dot and so makes extensions with a single one.
  return ext.size() > 1 && ext[0] == '.' &&
         std::none_of(ext.begin() + 1, ext.end(), [](char c) { return c == '.' || IsRefusedChar(c); });
}

// ---- Tree ----

ProjectItem::Ptr ProjectItem::AddChild(Ptr item) {
  if (!item) throw VornEngine::ArgumentNullException("Value cannot be null.", "item");
  // Only this item, or one with children, can be this item's ancestor: adding a leaf (every step of building a
  // tree) needs no walk to the root.
  const bool mayBeAncestor = item.get() == this || (item->Children && !item->Children->empty());
  // Checked before the first change, so a refused item stays where it was.
  if (mayBeAncestor && IsDescendantOf(item.get())) {
    throw VornEngine::InvalidOperationException("An item cannot be added to itself or to one of its descendants.");
  }
  if (!Children) Children.emplace();
  // Leaves the old parent before joining the new one, so the item is never in two lists. If the
  // old parent is this item, it moves to the end: adding a to {a, b, c} gives {b, c, a}. The
  // by-value parameter keeps it alive in between.
  if (Ptr parent = item->Parent.lock()) parent->RemoveChild(item);
  Children->push_back(item);
  // Has to follow RemoveChild, which clears Parent. weak_from_this gives a usable link only when
  // this item is itself held by a shared_ptr.
  item->Parent = weak_from_this();
  return item;
}

void ProjectItem::RemoveChild(const Ptr& item) {
  if (!item) throw VornEngine::ArgumentNullException("Value cannot be null.", "item");
  if (!Children) return;
  std::erase(*Children, item);
  item->Parent.reset();
}

// Gives the parent's own list, not a copy, so SetSiblingIndex reorders the tree through it.
std::vector<ProjectItem::Ptr>& ProjectItem::Siblings() const {
  const Ptr parent = Parent.lock();
  if (!parent || !parent->Children) throw VornEngine::InvalidOperationException("The item has no parent.");
  return *parent->Children;
}

int ProjectItem::GetSiblingIndex() const {
  const auto& siblings = Siblings();
  const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const Ptr& s) { return s.get() == this; });
  // Reached when Parent is set but the parent's list does not hold this item.
  if (it == siblings.end()) throw VornEngine::InvalidOperationException("The item has no parent.");
  return static_cast<int>(it - siblings.begin());
}

void ProjectItem::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  if (index < 0 || static_cast<std::size_t>(index) >= siblings.size()) {
    throw VornEngine::ArgumentOutOfRangeException("Index was out of range.", "index");
  }
  const auto from = siblings.begin() + GetSiblingIndex();
  // The list may hold the last reference, so this copy keeps the item alive through the erase. The
  // index then applies to the shortened list: moving a to 2 in {a, b, c, d} leaves {b, c, d} and
  // gives {b, c, a, d}. The highest index allowed, 3, puts it at the end.
  Ptr self = *from;
  siblings.erase(from);
  siblings.insert(siblings.begin() + index, std::move(self));
}

// Depth-first with an explicit stack of (item, next child index), so depth costs heap rather than stack. Each entry
// holds its item, so a callback that removes it from the tree cannot free it under the walk.
void ProjectItem::Foreach(const Ptr& item, const std::function<void(const Ptr&)>& callback) {
  if (!item) return;
  callback(item);
  std::vector<std::pair<Ptr, std::size_t>> stack;
  stack.emplace_back(item, 0);
  while (!stack.empty()) {
    // These are references into the stack's last entry, so next++ is remembered there. They must
    // not be used after emplace_back below, which may move the entries.
    auto& [node, next] = stack.back();
    if (!node->Children || next >= node->Children->size()) {
      stack.pop_back();
      continue;
    }
    // The child is copied and the index advanced before the callback runs, since the callback may
    // change this list. Pushing the child afterwards visits its subtree before its next sibling.
    Ptr child = (*node->Children)[next++];
    callback(child);
    stack.emplace_back(std::move(child), 0);
  }
}

// Starts with this item itself. Excluded items are still walked through, so the assets inside
// excluded folders are listed. The result is a separate list that holds its items, so a caller can
// change the tree while looping over it.
std::vector<ProjectItem::Ptr> ProjectItem::Flatten(bool excludeFolders, bool excludeAssets) {
  std::vector<Ptr> items;
  Foreach(shared_from_this(), [&](const Ptr& item) {
    if (item->IsFolder() ? !excludeFolders : !excludeAssets) items.push_back(item);
  });
  return items;
}

// A null ancestor gives false, as the loop ends before null is compared.
bool ProjectItem::IsDescendantOf(const ProjectItem* ancestor) const {
  for (const ProjectItem* item = this; item; item = item->Parent.lock().get())
    if (item == ancestor) return true;
  return false;
}

// ---- Lookup ----

ProjectItem::Ptr ProjectItem::FindChild(std::string_view part) const {
  if (!Children) return nullptr;
  for (const Ptr& child : *Children) {
    const std::string_view name = child->m_name ? std::string_view(*child->m_name) : std::string_view();
    const std::string_view ext = child->Ext ? std::string_view(*child->Ext) : std::string_view();
    // Compares without joining the strings: once the lengths add up, the prefix and suffix cover
    // the part exactly, as "Readme.txt" has 10 characters, 6 for "Readme" and 4 for ".txt". If
    // several children match, the first in the list wins.
    if (part.size() == name.size() + ext.size() && part.starts_with(name) && part.ends_with(ext)) return child;
  }
  return nullptr;
}

// Starts at parts[first]; with nothing left from there on, the result is this item. An existing
// child is followed whatever its kind, so a walk can pass through an asset and add a folder below
// it.
ProjectItem::Ptr ProjectItem::Walk(const std::vector<std::string_view>& parts, std::size_t first, Missing missing) {
  Ptr current = shared_from_this();
  for (std::size_t i = first; i < parts.size(); ++i) {
    const std::string_view part = parts[i];
    if (Ptr child = current->FindChild(part)) {
      current = std::move(child);
      continue;
    }
    if (missing == Missing::Fail || IsBlankPart(part)) return nullptr;
    if (!HasExtension(part)) {
      // ".." arrives here, since its last dot ends it and HasExtension is false; the name rule
      // then refuses it.
      if (!IsValidName(part)) return nullptr;
      current = current->AddChild(std::make_shared<ProjectItem>(std::string(part)));
      continue;
    }
    // The last dot divides the part: "a.b.txt" becomes the name "a.b" and the extension ".txt".
    const auto dot = part.rfind('.');
    const std::string_view name = part.substr(0, dot);
    const std::string_view ext = part.substr(dot);
    if (missing != Missing::CreateAny || !IsValidName(name) || !IsValidExt(ext)) return nullptr;
    auto asset = std::make_shared<AssetItem<std::int64_t>>();
    asset->SetName(std::string(name));
    asset->Ext = std::string(ext);
    current = current->AddChild(std::move(asset));
  }
  return current;
}

ProjectItem::Ptr ProjectItem::WalkPath(std::string_view path, Missing missing) {
  if (path.empty()) return nullptr;
  const std::vector<std::string_view> parts = SplitPath(path);
  if (!path.starts_with('/')) return Walk(parts, 0, missing);
  // With a leading slash the first part stands for this item and is checked, then skipped. The
  // part is empty only for a path of nothing but slashes, which gives this item.
  if (!parts[0].empty() && parts[0] != m_name.value_or("")) return nullptr;
  return Walk(parts, 1, missing);
}

ProjectItem::Ptr ProjectItem::Get(std::string_view path) { return WalkPath(path, Missing::Fail); }

ProjectItem::Ptr ProjectItem::GetOrCreateFolder(std::string_view path) { return WalkPath(path, Missing::CreateFolder); }

ProjectItem::Ptr ProjectItem::Get(std::string_view path, bool forceCreate) {
  if (path.empty()) return nullptr;
  // Unlike WalkPath, the first part is skipped unchecked and with or without a leading slash, so
  // "Assets/Docs" and "Other/Docs" reach the same child.
  return Walk(SplitPath(path), 1, forceCreate ? Missing::CreateAny : Missing::Fail);
}

}  // namespace Arbelt::QvSL
