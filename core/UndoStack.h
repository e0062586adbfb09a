#pragma once
// The bounded history: a ring of size + 1 nodes built once, holding up to `size` items. Items below the top are
// undo steps, items above it redo steps. Pushing onto a full ring pushes out the oldest item; pushing with redo
// steps above the top cuts them off. Either way the items that leave go to the caller's purge list. Pushing,
// popping and restoring move pointers only. T is a nullable handle (a smart pointer): an empty T marks a free
// node, and items compare by ==.

#include <memory>
#include <vector>

#include "platform/engine/Exceptions.h"

namespace Arbelt::QvCommon {

template <class T>
class UndoStack {
 public:
  class Node {
   public:
    Node* Next() const { return m_next; }
    Node* Prev() const { return m_prev; }
    // Empty when the node is free.
    const T& Data() const { return m_data; }
    const UndoStack* Stack() const { return m_stack; }

   private:
    friend class UndoStack;
    Node* m_next = nullptr;
    Node* m_prev = nullptr;
    T m_data{};
    const UndoStack* m_stack = nullptr;
  };

  // Walks the Count() nodes from the oldest, undo and redo steps alike.
  class Iterator {
   public:
    Iterator(Node* node, int remaining) : m_node(node), m_remaining(remaining) {}
    Node& operator*() const { return *m_node; }
    Iterator& operator++() {
      m_node = m_node->m_next;
      --m_remaining;
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_remaining == b.m_remaining; }

   private:
    Node* m_node;
    int m_remaining;
  };

  // ---- Construction ----
  // A size below 1 throws ArgumentOutOfRangeException "size < 1" (parameter "size").
  explicit UndoStack(int size) {
    if (size < 1) throw VornEngine::ArgumentOutOfRangeException("size < 1", "size");
    const int nodeCount = size + 1;
    m_nodes = std::make_unique<Node[]>(nodeCount);
    for (int i = 0; i < nodeCount; ++i) {
      m_nodes[i].m_next = &m_nodes[(i + 1) % nodeCount];
      m_nodes[i].m_prev = &m_nodes[(i + nodeCount - 1) % nodeCount];
      m_nodes[i].m_stack = this;
    }
    m_first = m_tos = &m_nodes[0];
    m_last = &m_nodes[nodeCount - 1];
  }
  // Nodes point at their stack.
  UndoStack(const UndoStack&) = delete;
  UndoStack& operator=(const UndoStack&) = delete;

  // ---- State ----
  bool CanPop() const { return m_tosIndex > 0; }
  bool CanRestore() const { return m_tosIndex < m_count; }
  int Count() const { return m_count; }

  // ---- Changes ----
  // An empty item throws ArgumentNullException ("item"). Items leaving go to `purge` when given: the oldest one
  // when the ring is full, else the redo steps from the one just above the top upward.
  void Push(T item, std::vector<T>* purge = nullptr) {
    if (!item) throw VornEngine::ArgumentNullException("Value cannot be null.", "item");
    if (m_tos == m_last) {
      m_last = m_last->m_next;
      m_first = m_first->m_next;
      if (purge) purge->push_back(m_last->m_data);
    } else {
      Node* above = m_tos;
      for (int i = m_tosIndex; i < m_count; ++i, above = above->m_next) {
        if (purge) purge->push_back(above->m_data);
        above->m_data = T{};
      }
      m_count = m_tosIndex = m_tosIndex + 1;
    }
    m_tos->m_data = std::move(item);
    m_tos = m_tos->m_next;
    m_tos->m_data = T{};
  }
  // The item stays stored above the top, for Restore. Throws InvalidOperationException "Stack is empty".
  T Pop() {
    if (!CanPop()) throw VornEngine::InvalidOperationException("Stack is empty");
    m_tos = m_tos->m_prev;
    --m_tosIndex;
    return m_tos->m_data;
  }
  const T& Peek() const {
    if (!CanPop()) throw VornEngine::InvalidOperationException("Stack is empty");
    return m_tos->m_prev->m_data;
  }
  // Throws InvalidOperationException "Nothing to restore".
  T Restore() {
    if (!CanRestore()) throw VornEngine::InvalidOperationException("Nothing to restore");
    T item = m_tos->m_data;
    m_tos = m_tos->m_next;
    ++m_tosIndex;
    return item;
  }
  void Clear() {
    Node* node = m_first;
    do {
      node->m_data = T{};
      node = node->m_next;
    } while (node != m_first);
    m_tos = m_first;
    m_tosIndex = m_count = 0;
  }
  Node* Find(const T& item) {
    for (Node& node : *this)
      if (node.m_data == item) return &node;
    return nullptr;
  }
  // Takes one item out of the history wherever it is; the top stays on the same item. A node of another stack
  // throws ArgumentException, an empty stack InvalidOperationException "stack is empty"; a free node gives empty.
  T Purge(Node* node) {
    if (!node || node->m_stack != this)
      throw VornEngine::ArgumentException("node does not belong to this stack", "node");
    if (m_count == 0) throw VornEngine::InvalidOperationException("stack is empty");
    if (!node->m_data) return T{};
    int position = 0;
    for (Node* at = m_first; at != node; at = at->m_next) ++position;

    if (node == m_first) m_first = m_first->m_next;
    if (node == m_tos) m_tos = m_tos->m_next;
    node->m_prev->m_next = node->m_next;
    node->m_next->m_prev = node->m_prev;
    node->m_prev = m_first->m_prev;
    node->m_next = m_first;
    m_first->m_prev->m_next = node;
    m_first->m_prev = node;
    m_last = node;

    --m_count;
    if (position < m_tosIndex) --m_tosIndex;
    if (m_tosIndex > m_count) m_tosIndex = m_count;
    T item = std::move(node->m_data);
    node->m_data = T{};
    return item;
  }

  // ---- Enumeration ----
  Iterator begin() { return Iterator(m_first, m_count); }
  Iterator end() { return Iterator(nullptr, 0); }

 private:
  std::unique_ptr<Node[]> m_nodes;
  Node* m_first = nullptr;  // the oldest item
  Node* m_last = nullptr;   // the node just before the first
  Node* m_tos = nullptr;    // where the next pushed item goes
  int m_tosIndex = 0;       // items below the top
  int m_count = 0;          // items below and above the top
};

}  // namespace Arbelt::QvCommon
