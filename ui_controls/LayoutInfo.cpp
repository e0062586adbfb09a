/*
 * Builds the nodes of a dock layout tree and passes changes of a leaf's flags on to its tab. Each
 * constructor here fills the fields of one kind of node, and the static helpers wrap the nodes in
 * shared pointers so that they can be nested as children or group entries.
 */
#include "ui_controls/LayoutInfo.h"

#include <utility>

#include "platform/engine/Exceptions.h"
#include "ui_controls/Tab.h"

namespace Arbelt::UIControls {

namespace {

// Runs in the initializer list, so a null tab throws before the constructor body reads
// tab->IsOn().
UIControls::Tab& Required(UIControls::Tab* tab) {
  if (!tab) throw VornEngine::ArgumentNullException("Value cannot be null.", "tab");
  return *tab;
}

}  // namespace

LayoutInfo::LayoutInfo(VornEngine::Transform* content, std::string header, VornEngine::Sprite* icon, bool canDrag,
                       bool canClose)
    : Content(content), Header(std::move(header)), Icon(icon) {
  // Tab is still null here, so the flags are only stored in the node.
  SetCanDrag(canDrag);
  SetCanClose(canClose);
}

LayoutInfo::LayoutInfo(VornEngine::Transform* content, UIControls::Tab* tab, bool canDrag, bool canClose,
                       bool canMaximize)
    : LayoutInfo(content, tab, std::string(), canDrag, canClose, canMaximize) {}

LayoutInfo::LayoutInfo(VornEngine::Transform* content, UIControls::Tab* tab, std::string args, bool canDrag,
                       bool canClose, bool canMaximize)
    : Tab(&Required(tab)), Content(content), Args(std::move(args)) {
  // The flags start as true, so a true argument is no change and the tab is called only for a
  // false one.
  SetCanDrag(canDrag);
  SetCanClose(canClose);
  SetCanMaximize(canMaximize);
  SetIsOn(tab->IsOn());
}

LayoutInfo::LayoutInfo(bool isVertical, std::shared_ptr<LayoutInfo> child0, std::shared_ptr<LayoutInfo> child1,
                       float ratio)
    : IsVertical(isVertical), Child0(std::move(child0)), Child1(std::move(child1)), Ratio(ratio) {}

// An empty list gives a node that IsTabGroup() does not count as a group.
LayoutInfo::LayoutInfo(std::vector<std::shared_ptr<LayoutInfo>> tabGroup) : TabGroup(std::move(tabGroup)) {}

std::shared_ptr<LayoutInfo> LayoutInfo::Vertical(std::shared_ptr<LayoutInfo> top, std::shared_ptr<LayoutInfo> bottom,
                                                 float ratio) {
  return std::make_shared<LayoutInfo>(true, std::move(top), std::move(bottom), ratio);
}

std::shared_ptr<LayoutInfo> LayoutInfo::Horizontal(std::shared_ptr<LayoutInfo> left,
                                                   std::shared_ptr<LayoutInfo> right, float ratio) {
  return std::make_shared<LayoutInfo>(false, std::move(left), std::move(right), ratio);
}

std::shared_ptr<LayoutInfo> LayoutInfo::Group(std::vector<std::shared_ptr<LayoutInfo>> tabGroup) {
  return std::make_shared<LayoutInfo>(std::move(tabGroup));
}

void LayoutInfo::SetCanDrag(bool value) {
  if (m_canDrag == value) return;
  // The field is written before the tab is called, so a call back with the same value returns at
  // the check above.
  m_canDrag = value;
  if (Tab) Tab->SetCanDrag(value);
}

void LayoutInfo::SetCanClose(bool value) {
  if (m_canClose == value) return;
  m_canClose = value;
  if (Tab) Tab->SetCanClose(value);
}

void LayoutInfo::SetCanMaximize(bool value) {
  if (m_canMaximize == value) return;
  m_canMaximize = value;
  if (Tab) Tab->SetCanMaximize(value);
}

void LayoutInfo::SetIsOn(bool value) {
  if (m_isOn == value) return;
  m_isOn = value;
  if (Tab) Tab->SetIsOn(value);
}

}  // namespace Arbelt::UIControls
