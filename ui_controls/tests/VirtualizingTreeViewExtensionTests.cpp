/*
 * Runs the tree view's extension helpers against a hierarchy that the test owns, with the
 * callbacks an application would supply. The fixture keeps nodes in plain lists, answers the
 * tree's expanding and data binding events from them, and logs each expansion. The drop tests go
 * through Drop and read the owner's lists back, giving the tree no items; the expansion tests load
 * one root and compare the log and the row count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "ui_controls/VirtualizingTreeViewExtension.h"
#include "ui_controls/tests/TreeFixture.h"

namespace Arbelt::UIControls::Testing {
namespace {

using Reflection::Value;

// The owner's hierarchy: nodes with a parent link and ordered children; roots have no parent.
struct ExtensionNode {
  std::string name;
  // Weak, because the parent's children list already owns this node; a shared link back would form
  // a cycle that is never freed.
  std::weak_ptr<ExtensionNode> parent;
  std::vector<std::shared_ptr<ExtensionNode>> children;
};
using NodeRef = std::shared_ptr<ExtensionNode>;
using Ext = VirtualizingTreeViewExtension<NodeRef>;

class ExtensionTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    Reflection::Registry::Module("Tests.Tree").Class<ExtensionNode>("Tests.Tree", "Node");
    ItemControlTemplates::Options options;
    options.size.y = 200.0f;
    tree = ItemControlTemplates::CreateVirtualizingTreeView(canvas, options);
    tree->ItemExpanding.Subscribe([this](VornEngine::Object*, VirtualizingItemExpandingArgs& args) {
      // Children left unset means the node has none, while an emplaced empty list means it can be
      // expanded but is empty. A childless node therefore gets a list only when its name is in
      // containers.
      const NodeRef node = args.Item.SharedAs<ExtensionNode>();
      log.push_back("expanding " + node->name);
      if (node->children.empty() && !containers.contains(node->name)) return;
      args.Children.emplace();
      for (const NodeRef& child : node->children) args.Children->emplace_back(child);
    });
    tree->ItemDataBinding.Subscribe([this](VornEngine::Object*, VirtualizingTreeViewItemDataBindingArgs& args) {
      const NodeRef node = args.Item.SharedAs<ExtensionNode>();
      // Must agree with the expanding handler above: the same nodes that get a list there report
      // children here.
      args.HasChildren = !node->children.empty() || containers.contains(node->name);
    });
  }

  NodeRef Make(const std::string& name, const NodeRef& parent = nullptr) {
    auto node = std::make_shared<ExtensionNode>(ExtensionNode{name, parent, {}});
    // A null parent puts the node among the roots, so creation order is sibling order.
    ChildrenOf(parent).push_back(node);
    return node;
  }
  std::vector<NodeRef>& ChildrenOf(const NodeRef& parent) { return parent ? parent->children : roots; }
  static std::string Names(const std::vector<NodeRef>& nodes) {
    std::string names;
    for (const NodeRef& node : nodes) names += node->name;
    return names;
  }
  // Carries out one drop through the standard handler, with callbacks that edit roots and the
  // children lists. The index callback returns the list's size for a node that is not in it, and
  // the insert callback needs an index from 0 to that size. Without withAdd the last callback is
  // empty, which makes the handler place children by inserting.
  void Drop(ItemDropAction action, std::vector<NodeRef> dragged, const NodeRef& target, bool withAdd = false) {
    ItemList items(dragged.begin(), dragged.end());
    const ItemDropArgs args(items, Value(target), action, false, nullptr);
    Ext::ItemDropStdHandler(
        *tree, &args, [](const NodeRef& n) { return n->parent.lock(); }, [](const NodeRef& n, const NodeRef& p) { n->parent = p; },
        [this](const NodeRef& n, const NodeRef& p) {
          auto& list = ChildrenOf(p);
          return static_cast<int>(std::find(list.begin(), list.end(), n) - list.begin());
        },
        [this](const NodeRef& n, const NodeRef& p) { std::erase(ChildrenOf(p), n); },
        [this](const NodeRef& n, const NodeRef& p, int index) {
          auto& list = ChildrenOf(p);
          list.insert(list.begin() + index, n);
        },
        withAdd ? Ext::AddChild([this](const NodeRef& n, const NodeRef& p) { ChildrenOf(p).push_back(n); }) : Ext::AddChild());
  }

  std::vector<NodeRef> roots;
  // Names of the nodes that count as expandable while their children list is empty.
  std::set<std::string> containers;
};

// Roots a b c d e (indices 0 .. 4).
TEST_F(ExtensionTest, SiblingDropsInBothDirectionsEndNextToTheTarget) {
  // Moving b after d shows why the direction matters: with b taken out, d is at index 2 and b
  // belongs at 3, giving acdbe. Counting from d's old index 3 would put b at 4, behind e.
  struct Case {
    ItemDropAction action;
    int from;
    int onto;
    const char* order;
  };
  for (const Case& c : {Case{ItemDropAction::SetNextSibling, 1, 3, "acdbe"}, Case{ItemDropAction::SetNextSibling, 4, 1, "abecd"},
                        Case{ItemDropAction::SetPrevSibling, 1, 3, "acbde"}, Case{ItemDropAction::SetPrevSibling, 4, 1, "aebcd"}}) {
    roots.clear();
    for (const char* name : {"a", "b", "c", "d", "e"}) Make(name);
    // A copy, since Drop reorders roots while from and onto refer to the starting order.
    const std::vector<NodeRef> was = roots;
    Drop(c.action, {was[static_cast<std::size_t>(c.from)]}, was[static_cast<std::size_t>(c.onto)]);
    EXPECT_EQ(Names(roots), c.order) << static_cast<int>(c.action) << " " << c.from << " onto " << c.onto;
  }
}

TEST_F(ExtensionTest, DropsAcrossParentsAndIntoItems) {
  const NodeRef a = Make("a");
  const NodeRef b = Make("b");
  const NodeRef a1 = Make("1", a);
  const NodeRef a2 = Make("2", a);
  const NodeRef b1 = Make("x", b);
  const NodeRef b2 = Make("y", b);
  Drop(ItemDropAction::SetPrevSibling, {a1}, b2);
  EXPECT_EQ(Names(b->children), "x1y");
  EXPECT_EQ(a1->parent.lock(), b);
  // Two items dragged together keep their order behind the target: x, then y.
  Drop(ItemDropAction::SetNextSibling, {b1, b2}, a2);
  EXPECT_EQ(Names(a->children), "2xy");
  Drop(ItemDropAction::SetLastChild, {a2}, b);
  // b held only 1 before this drop, so without an add callback the new child lands in front of it.
  // The next drop passes one, and x is appended instead.
  EXPECT_EQ(Names(b->children), "21");
  Drop(ItemDropAction::SetLastChild, {b1}, b, true);
  EXPECT_EQ(Names(b->children), "21x");
  Drop(ItemDropAction::None, {b1}, a);
  EXPECT_EQ(Names(b->children), "21x");
}

TEST_F(ExtensionTest, BadDropsThrowBeforeAnythingChanges) {
  const NodeRef a = Make("a");
  const NodeRef b = Make("b");
  // The null arguments are reported even though every callback is empty too.
  EXPECT_THROW(Ext::ItemDropStdHandler(*tree, nullptr, {}, {}, {}, {}, {}), VornEngine::ArgumentNullException);
  const ItemDropArgs args(ItemList{Value(a)}, Value(b), ItemDropAction::SetLastChild, false, nullptr);
  try {
    Ext::ItemDropStdHandler(*tree, &args, [](const NodeRef& n) { return n->parent.lock(); }, {}, {}, {}, {});
    FAIL() << "no exception";
  } catch (const VornEngine::ArgumentNullException& e) {
    // The parent getter was supplied, so the first missing callback is the one named.
    EXPECT_EQ(e.ParamName(), "setParent");
  }
  // The dragged value is an int, not a node. The cast has to fail before any callback that changes
  // the hierarchy runs, which the counter proves.
  const ItemDropArgs notNodes(ItemList{Value(3)}, Value(b), ItemDropAction::SetLastChild, false, nullptr);
  int calls = 0;
  const auto count = [&](const NodeRef&, const NodeRef&) { ++calls; };
  EXPECT_THROW(Ext::ItemDropStdHandler(
                   *tree, &notNodes, [](const NodeRef& n) { return n->parent.lock(); }, count, {}, count,
                   [&](const NodeRef&, const NodeRef&, int) { ++calls; }),
               VornEngine::InvalidCastException);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Names(roots), "ab");
}

TEST_F(ExtensionTest, ExpandToExpandsTheUnloadedAncestorsFromTheTop) {
  const NodeRef a = Make("a");
  const NodeRef b = Make("b", a);
  const NodeRef c = Make("c", b);
  const NodeRef d = Make("d", c);
  Make("e", d);
  // Only the root is loaded, so each ancestor must be expanded before the next one exists in the
  // tree.
  tree->SetItems(ItemList{Value(a)});
  Tick();
  log.clear();
  Ext::ExpandTo(*tree, d, [](const NodeRef& n) { return n->parent.lock(); });
  EXPECT_EQ(log, (std::vector<std::string>{"expanding a", "expanding b", "expanding c", "expanding d"}));
  // d itself is expanded as well, which brings in e as the fifth row.
  EXPECT_EQ(tree->ItemsCount(), 5);
  CheckInvariants();
}

TEST_F(ExtensionTest, ExpandChildrenStopsBelowItemsWithoutChildren) {
  const NodeRef a = Make("a");
  const NodeRef b = Make("b", a);
  Make("c", b);
  const NodeRef d = Make("d", a);
  containers = {"d"};  // an empty list: expandable
  tree->SetItems(ItemList{Value(a)});
  Tick();
  log.clear();
  const auto children = [this](const NodeRef& n) -> std::optional<std::vector<NodeRef>> {
    // Mirrors the expanding handler: no value for a leaf such as c, an empty list for d. That is
    // why d is in the log below and c is not.
    if (n->children.empty() && !containers.contains(n->name)) return std::nullopt;
    return n->children;
  };
  Ext::ExpandAll(*tree, a, [](const NodeRef& n) { return n->parent.lock(); }, children);
  EXPECT_EQ(log, (std::vector<std::string>{"expanding a", "expanding b", "expanding d"}));
  EXPECT_EQ(tree->ItemsCount(), 4);
  CheckInvariants();
}

}  // namespace
}  // namespace Arbelt::UIControls::Testing
