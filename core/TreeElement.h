#pragma once
// A node of an editor tree: an id, a name, a depth (-1 for the hidden root) and its links. Elements are shared:
// the flat list and the linked tree hold the same elements.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Arbelt::QvCommon {

class TreeElement {
 public:
  using ChildList = std::vector<std::shared_ptr<TreeElement>>;

  // ---- Construction ----
  TreeElement() = default;
  TreeElement(std::string name, int depth, int id) : m_Name(std::move(name)), m_ID(id), m_Depth(depth) {}
  virtual ~TreeElement() = default;

  // ---- Properties ----
  int Id() const { return m_ID; }
  void SetId(int id) { m_ID = id; }
  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  int Depth() const { return m_Depth; }
  void SetDepth(int depth) { m_Depth = depth; }
  // None for the root, and for an element taken out of a tree.
  std::shared_ptr<TreeElement> Parent() const { return m_Parent.lock(); }
  void SetParent(const std::shared_ptr<TreeElement>& parent) { m_Parent = parent; }
  // None when the element has never had children.
  ChildList* Children() { return m_Children ? &*m_Children : nullptr; }
  const ChildList* Children() const { return m_Children ? &*m_Children : nullptr; }
  void SetChildren(std::optional<ChildList> children) { m_Children = std::move(children); }
  bool HasChildren() const { return m_Children && !m_Children->empty(); }

 private:
  std::string m_Name;
  int m_ID = 0;
  int m_Depth = 0;
  // Weak: a child never keeps its parent alive, so a removed subtree does not leak through a cycle.
  std::weak_ptr<TreeElement> m_Parent;
  std::optional<ChildList> m_Children;
};

}  // namespace Arbelt::QvCommon
