#pragma once
// One editor tree in its two forms: the flat list (shared with whoever passed it in) and the linked elements.
// Every edit through the model relinks the elements, rebuilds the list from the root and raises modelChanged.

#include <algorithm>
#include <memory>
#include <vector>

#include "core/TreeElementUtility.h"
#include "platform/engine/Event.h"
#include "platform/engine/Exceptions.h"

namespace Arbelt::QvCommon {

template <class T>
class TreeModel {
 public:
  using List = std::vector<std::shared_ptr<T>>;

  // ---- Data ----
  // A missing list throws ArgumentNullException.
  explicit TreeModel(std::shared_ptr<List> data) { Init(std::move(data)); }
  void SetData(std::shared_ptr<List> data) { Init(std::move(data)); }
  const std::shared_ptr<T>& Root() const { return m_Root; }
  void SetRoot(std::shared_ptr<T> root) { m_Root = std::move(root); }
  int NumberOfDataElements() const { return static_cast<int>(m_Data->size()); }
  std::shared_ptr<T> Find(int id) const {
    auto it = std::find_if(m_Data->begin(), m_Data->end(), [id](const auto& e) { return e->Id() == id; });
    return it == m_Data->end() ? nullptr : *it;
  }
  int GenerateUniqueID() { return ++m_MaxID; }

  // ---- Queries ----
  // The parent's id, the grandparent's and so on up to the root; empty for an unknown id.
  std::vector<int> GetAncestors(int id) const {
    std::vector<int> parents;
    if (std::shared_ptr<T> element = Find(id))
      for (std::shared_ptr<TreeElement> p = element->Parent(); p; p = p->Parent()) parents.push_back(p->Id());
    return parents;
  }
  // The element (when it has children) and each descendant that has children.
  std::vector<int> GetDescendantsThatHaveChildren(int id) const {
    std::vector<int> parents;
    std::shared_ptr<T> from = Find(id);
    if (!from) return parents;
    std::vector<std::shared_ptr<TreeElement>> stack{from};
    while (!stack.empty()) {
      std::shared_ptr<TreeElement> current = std::move(stack.back());
      stack.pop_back();
      if (!current->HasChildren()) continue;
      parents.push_back(current->Id());
      for (const auto& child : *current->Children()) stack.push_back(child);
    }
    return parents;
  }

  // ---- Edits ----
  void RemoveElements(const std::vector<int>& ids) {
    List elements;
    for (const auto& e : *m_Data)
      if (std::find(ids.begin(), ids.end(), e->Id()) != ids.end()) elements.push_back(e);
    RemoveElements(elements);
  }
  // Removing an element takes its subtree with it; an element whose ancestor is removed too is removed once.
  void RemoveElements(const List& elements) {
    for (const auto& e : elements)
      if (e == m_Root) throw VornEngine::ArgumentException("It is not allowed to remove the root element");
    for (const auto& e : TreeElementUtility::FindCommonAncestorsWithinList(elements)) {
      if (std::shared_ptr<TreeElement> parent = e->Parent()) {
        if (auto* siblings = parent->Children()) std::erase(*siblings, e);
      }
      e->SetParent(nullptr);
    }
    UpdateDataFromTree();
  }
  // The elements at the position among the parent's children. A position past the end throws
  // ArgumentOutOfRangeException and changes nothing.
  void AddElements(const List& elements, const std::shared_ptr<TreeElement>& parent, int insertPosition) {
    if (elements.empty()) throw VornEngine::ArgumentNullException("elements Count is 0: nothing to add", "elements");
    if (!parent) throw VornEngine::ArgumentNullException("parent is null", "parent");
    TreeElement::ChildList& children = ChildListOf(parent, insertPosition);
    children.insert(children.begin() + insertPosition, elements.begin(), elements.end());
    for (const auto& e : elements) e->SetParent(parent);
    TreeElementUtility::UpdateDepthValues(parent);
    UpdateDataFromTree();
  }
  void AddRoot(const std::shared_ptr<T>& root) {
    if (!root) throw VornEngine::ArgumentNullException("root is null", "root");
    if (!m_Data) throw VornEngine::InvalidOperationException("Internal Error: data list is null");
    if (!m_Data->empty()) throw VornEngine::InvalidOperationException("AddRoot is only allowed on empty data list");
    root->SetId(GenerateUniqueID());
    root->SetDepth(-1);
    m_Data->push_back(root);
    // Later edits rebuild the list from the root, so the model must know it.
    m_Root = root;
  }
  void AddElement(const std::shared_ptr<T>& element, const std::shared_ptr<TreeElement>& parent, int insertPosition) {
    if (!element) throw VornEngine::ArgumentNullException("element is null", "element");
    if (!parent) throw VornEngine::ArgumentNullException("parent is null", "parent");
    TreeElement::ChildList& children = ChildListOf(parent, insertPosition);
    children.insert(children.begin() + insertPosition, element);
    element->SetParent(parent);
    TreeElementUtility::UpdateDepthValues(parent);
    UpdateDataFromTree();
  }
  // Reparents the elements at the index of the new parent's children, the index counted before they are taken
  // out. A new parent inside a moved subtree, or an index past the end, throws and changes nothing.
  void MoveElements(const std::shared_ptr<TreeElement>& parentElement, int insertionIndex, const List& elements) {
    if (insertionIndex < 0)
      throw VornEngine::ArgumentException(
          "Invalid input: insertionIndex is -1, client needs to decide what index elements should be reparented at");
    if (!parentElement) return;
    const TreeElement::ChildList* current = parentElement->Children();
    int childCount = current ? static_cast<int>(current->size()) : 0;
    if (insertionIndex > childCount)
      throw VornEngine::ArgumentOutOfRangeException("The insertion index is past the last child.", "insertionIndex");
    for (std::shared_ptr<TreeElement> p = parentElement; p; p = p->Parent())
      if (std::find(elements.begin(), elements.end(), p) != elements.end())
        throw VornEngine::ArgumentException("An element cannot be moved below itself.", "parentElement");
    if (insertionIndex > 0) {
      insertionIndex -= static_cast<int>(std::count_if(current->begin(), current->begin() + insertionIndex,
                                                       [&](const auto& child) {
                                                         return std::find(elements.begin(), elements.end(), child) !=
                                                                elements.end();
                                                       }));
    }
    for (const auto& e : elements) {
      if (std::shared_ptr<TreeElement> old = e->Parent())
        if (auto* siblings = old->Children()) std::erase(*siblings, e);
      e->SetParent(parentElement);
    }
    TreeElement::ChildList& children = ChildListOf(parentElement, 0);
    children.insert(children.begin() + insertionIndex, elements.begin(), elements.end());
    TreeElementUtility::UpdateDepthValues(m_Root);
    UpdateDataFromTree();
  }

  // ---- Change ----
  void Changed() {
    if (modelChanged.HasSubscribers()) modelChanged.Raise();
  }
  VornEngine::Event<> modelChanged;

 private:
  void Init(std::shared_ptr<List> data) {
    if (!data) throw VornEngine::ArgumentNullException("Input data is null. Ensure input is a non-null list.", "data");
    m_Data = std::move(data);
    if (!m_Data->empty()) {
      m_Root = TreeElementUtility::ListToTree(*m_Data);
      for (const auto& e : *m_Data) m_MaxID = std::max(m_MaxID, e->Id());
    }
  }
  // The parent's child list, made when missing, after checking the position fits it.
  static TreeElement::ChildList& ChildListOf(const std::shared_ptr<TreeElement>& parent, int position) {
    int count = parent->Children() ? static_cast<int>(parent->Children()->size()) : 0;
    if (position < 0 || position > count)
      throw VornEngine::ArgumentOutOfRangeException("The position is outside the parent's children.", "insertPosition");
    if (!parent->Children()) parent->SetChildren(TreeElement::ChildList{});
    return *parent->Children();
  }
  void UpdateDataFromTree() {
    TreeElementUtility::TreeToList(m_Root, *m_Data);
    Changed();
  }

  std::shared_ptr<List> m_Data;
  std::shared_ptr<T> m_Root;
  int m_MaxID = 0;
};

}  // namespace Arbelt::QvCommon
