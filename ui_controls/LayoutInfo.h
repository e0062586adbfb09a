#pragma once
// One node of a dock layout before it is built into regions and tabs, or as read back from a built panel. Whoever
// builds a layout owns the tree; regions keep no reference to it. A node is a tab group when TabGroup holds
// entries, else a split when both halves are set, else a leaf (one window).

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Sprite.h"

namespace Arbelt::UIControls {

class Tab;

class LayoutInfo {
 public:
  // A leaf's tab header; when null, building the leaf creates one from Header, Icon and the flags and stores it here.
  VornEngine::Ref<UIControls::Tab> Tab;
  VornEngine::Ref<VornEngine::Transform> Content;
  // A split's orientation: true puts Child0 above Child1, false left of it.
  bool IsVertical = false;
  std::shared_ptr<LayoutInfo> Child0;
  std::shared_ptr<LayoutInfo> Child1;
  // Child0's share of a split; Child1 gets 1 - Ratio. Each is clamped to 0..1 where it is applied.
  float Ratio = 0.0f;
  std::string Args;
  bool IsHeaderVisible = true;
  // Empty means no tab group.
  std::vector<std::shared_ptr<LayoutInfo>> TabGroup;
  std::string Header;
  VornEngine::Ref<VornEngine::Sprite> Icon;

  // ---- Construction ----
  LayoutInfo() = default;
  // A leaf whose tab is made when it is built.
  LayoutInfo(VornEngine::Transform* content, std::string header, VornEngine::Sprite* icon, bool canDrag = true,
             bool canClose = true);
  // A leaf with its tab; IsOn is the tab's. A null tab throws ArgumentNullException ("tab").
  LayoutInfo(VornEngine::Transform* content, UIControls::Tab* tab, bool canDrag = true, bool canClose = true,
             bool canMaximize = true);
  LayoutInfo(VornEngine::Transform* content, UIControls::Tab* tab, std::string args, bool canDrag = true,
             bool canClose = true, bool canMaximize = true);
  LayoutInfo(bool isVertical, std::shared_ptr<LayoutInfo> child0, std::shared_ptr<LayoutInfo> child1, float ratio);
  explicit LayoutInfo(std::vector<std::shared_ptr<LayoutInfo>> tabGroup);

  static std::shared_ptr<LayoutInfo> Vertical(std::shared_ptr<LayoutInfo> top, std::shared_ptr<LayoutInfo> bottom,
                                              float ratio);
  static std::shared_ptr<LayoutInfo> Horizontal(std::shared_ptr<LayoutInfo> left, std::shared_ptr<LayoutInfo> right,
                                                float ratio);
  static std::shared_ptr<LayoutInfo> Group(std::vector<std::shared_ptr<LayoutInfo>> tabGroup);

  // ---- Kind ----
  bool IsTabGroup() const { return !TabGroup.empty(); }
  bool IsSplit() const { return !IsTabGroup() && Child0 && Child1; }

  // ---- Tab flags ----
  // Each acts only on a change, and reaches Tab at once when it is set.
  bool CanDrag() const { return m_canDrag; }
  void SetCanDrag(bool value);
  bool CanClose() const { return m_canClose; }
  void SetCanClose(bool value);
  bool CanMaximize() const { return m_canMaximize; }
  void SetCanMaximize(bool value);
  bool IsOn() const { return m_isOn; }
  void SetIsOn(bool value);

 private:
  bool m_canDrag = true;
  bool m_canClose = true;
  bool m_canMaximize = true;
  bool m_isOn = true;
};

}  // namespace Arbelt::UIControls
