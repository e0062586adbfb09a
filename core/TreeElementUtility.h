#pragma once
// Conversion between the two forms of an editor tree (a flat depth-first list with depths, and linked elements),
// and the checks of the flat form.

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "core/TreeElement.h"
#include "platform/engine/Exceptions.h"

namespace Arbelt::QvCommon {

class TreeElementUtility {
 public:
  // ---- Tree to list ----
  // Clears the result and fills it depth first, parents before their children, children in order.
  template <class T>
  static void TreeToList(const std::shared_ptr<T>& root, std::vector<std::shared_ptr<T>>& result) {
    static_assert(std::is_base_of_v<TreeElement, T>);
    if (!root) throw VornEngine::ArgumentNullException("root is null", "root");
    result.clear();
    std::vector<std::shared_ptr<TreeElement>> stack{root};
    while (!stack.empty()) {
      std::shared_ptr<TreeElement> current = std::move(stack.back());
      stack.pop_back();
      if (auto typed = std::dynamic_pointer_cast<T>(current)) result.push_back(std::move(typed));
      if (const TreeElement::ChildList* children = current->Children())
        for (auto it = children->rbegin(); it != children->rend(); ++it) stack.push_back(*it);
    }
  }

  // ---- List to tree ----
  // Validates the list, relinks every element from the depths and returns element 0 (the root).
  template <class T>
  static std::shared_ptr<T> ListToTree(const std::vector<std::shared_ptr<T>>& list) {
    ValidateDepthValues(list);
    for (const std::shared_ptr<T>& element : list) {
      element->SetParent(nullptr);
      element->SetChildren(std::nullopt);
    }
    for (std::size_t parentIndex = 0; parentIndex < list.size(); ++parentIndex) {
      const std::shared_ptr<T>& parent = list[parentIndex];
      if (parent->Children()) continue;
      int parentDepth = parent->Depth();
      TreeElement::ChildList children;
      for (std::size_t i = parentIndex + 1; i < list.size() && list[i]->Depth() > parentDepth; ++i) {
        if (list[i]->Depth() == parentDepth + 1) {
          list[i]->SetParent(parent);
          children.push_back(list[i]);
        }
      }
      if (!children.empty()) parent->SetChildren(std::move(children));
    }
    return list[0];
  }

  // ---- Checks ----
  // Throws ArgumentException unless: the list has items, item 0 has depth -1, depth grows by at most 1 a row, only
  // item 0 is below 0, and item 1 (when there is one) has depth 0.
  template <class T>
  static void ValidateDepthValues(const std::vector<std::shared_ptr<T>>& list) {
    if (list.empty())
      throw VornEngine::ArgumentException("list should have items, count is 0, check before calling ValidateDepthValues",
                                          "list");
    if (list[0]->Depth() != -1)
      throw VornEngine::ArgumentException(
          "list item at index 0 should have a depth of -1 (since this should be the hidden root of the tree). Depth "
          "is: " + std::to_string(list[0]->Depth()),
          "list");
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
      int depth = list[i]->Depth();
      int nextDepth = list[i + 1]->Depth();
      if (nextDepth > depth + 1)
        throw VornEngine::ArgumentException(fmt::format(
            "Invalid depth info in input list. Depth cannot increase more than 1 per row. Index {0} has depth {1} "
            "while index {2} has depth {3}",
            i, depth, i + 1, nextDepth));
    }
    for (std::size_t i = 1; i < list.size(); ++i)
      if (list[i]->Depth() < 0)
        throw VornEngine::ArgumentException("Invalid depth value for item at index " + std::to_string(i) +
                                            ". Only the first item (the root) should have depth below 0.");
    if (list.size() > 1 && list[1]->Depth() != 0)
      throw VornEngine::ArgumentException("Input list item at index 1 is assumed to have a depth of 0", "list");
  }

  // Each descendant's depth becomes its parent's plus 1.
  static void UpdateDepthValues(const std::shared_ptr<TreeElement>& root) {
    if (!root) throw VornEngine::ArgumentNullException("The root is null", "root");
    if (!root->HasChildren()) return;
    std::vector<std::shared_ptr<TreeElement>> stack{root};
    while (!stack.empty()) {
      std::shared_ptr<TreeElement> current = std::move(stack.back());
      stack.pop_back();
      if (const TreeElement::ChildList* children = current->Children()) {
        for (const std::shared_ptr<TreeElement>& child : *children) {
          child->SetDepth(current->Depth() + 1);
          stack.push_back(child);
        }
      }
    }
  }

  // ---- Ancestry ----
  // Some ancestor of the element (not the element itself) is in the list.
  template <class T>
  static bool IsChildOf(const std::shared_ptr<T>& element, const std::vector<std::shared_ptr<T>>& list) {
    for (std::shared_ptr<TreeElement> parent = element->Parent(); parent; parent = parent->Parent())
      if (std::any_of(list.begin(), list.end(), [&](const std::shared_ptr<T>& e) { return e == parent; }))
        return true;
    return false;
  }
  // The elements of the list that have no ancestor in it.
  template <class T>
  static std::vector<std::shared_ptr<T>> FindCommonAncestorsWithinList(const std::vector<std::shared_ptr<T>>& list) {
    if (list.size() == 1) return list;
    std::vector<std::shared_ptr<T>> result;
    for (const std::shared_ptr<T>& element : list)
      if (!IsChildOf(element, list)) result.push_back(element);
    return result;
  }
};

}  // namespace Arbelt::QvCommon
