#pragma once
// The attributes that turn a property holding a nested view model into a horizontal or vertical panel, and those
// that describe a collection's row template ("Item…": the builder tells them apart by that prefix of the class's
// short name). The property names of a group are taken by the constructors and not kept: no panel binds them.

#include <optional>
#include <string>

#include "platform/reflection/Attribute.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Arbelt::DaRevadi::UI {

enum class LayoutType { Vertical = 0, Horizontal = 1 };

class LayoutGroupAttribute : public Reflection::Attribute {
 public:
  LayoutGroupAttribute(LayoutType layout, const std::optional<std::string>& isInteractableProperty = {},
                       const std::optional<std::string>& isActiveProperty = {});

  std::optional<std::string> IsInteractableProperty;
  std::optional<std::string> IsActiveProperty;
  LayoutType Layout;
};

// The padding of one side each; Uniform fills all four.
struct LayoutPadding {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  static LayoutPadding Uniform(int padding) { return {padding, padding, padding, padding}; }
};

// The child flags, all on unless a constructor says otherwise.
struct ChildFlags {
  bool forceExpandWidth = true;
  bool forceExpandHeight = true;
  bool controlWidth = true;
  bool controlHeight = true;
};

class HorizontalOrVerticalLayoutGroupAttribute : public LayoutGroupAttribute {
 public:
  // childAlignment numbers the nine anchors row by row: 0 upper-left … 8 lower-right.
  explicit HorizontalOrVerticalLayoutGroupAttribute(LayoutType layout, float spacing = 0, int padding = 0,
                                                    bool childForceExpandWidth = true,
                                                    bool childForceExpandHeight = true, bool childControlWidth = true,
                                                    bool childControlHeight = true, int childAlignment = 0,
                                                    const std::optional<std::string>& isInteractableProperty = {},
                                                    const std::optional<std::string>& isActiveProperty = {});
  HorizontalOrVerticalLayoutGroupAttribute(LayoutType layout, float spacing, LayoutPadding padding, ChildFlags flags,
                                           int childAlignment = 0,
                                           const std::optional<std::string>& isInteractableProperty = {},
                                           const std::optional<std::string>& isActiveProperty = {});

  // Spacing, the expand flags, the control flags, the padding, then the alignment.
  void CopyTo(VornEngine::UI::HorizontalOrVerticalLayoutGroup& group) const;

  float Spacing = 0;
  int PaddingLeft = 0;
  int PaddingRight = 0;
  int PaddingTop = 0;
  int PaddingBottom = 0;
  bool ChildForceExpandWidth = true;
  bool ChildForceExpandHeight = true;
  bool ChildControlWidth = true;
  bool ChildControlHeight = true;
  int ChildAlignment = 0;
};

class HorizontalLayoutGroupAttribute : public HorizontalOrVerticalLayoutGroupAttribute {
 public:
  explicit HorizontalLayoutGroupAttribute(float spacing = 0, int padding = 0, bool childForceExpandWidth = true,
                                          bool childForceExpandHeight = true, bool childControlWidth = true,
                                          bool childControlHeight = true, int childAlignment = 0,
                                          const std::optional<std::string>& isInteractableProperty = {},
                                          const std::optional<std::string>& isActiveProperty = {})
      : HorizontalOrVerticalLayoutGroupAttribute(LayoutType::Horizontal, spacing, padding, childForceExpandWidth,
                                                 childForceExpandHeight, childControlWidth, childControlHeight,
                                                 childAlignment, isInteractableProperty, isActiveProperty) {}
};

class VerticalLayoutGroupAttribute : public HorizontalOrVerticalLayoutGroupAttribute {
 public:
  explicit VerticalLayoutGroupAttribute(float spacing = 0, int padding = 0, bool childForceExpandWidth = true,
                                        bool childForceExpandHeight = true, bool childControlWidth = true,
                                        bool childControlHeight = true, int childAlignment = 0,
                                        const std::optional<std::string>& isInteractableProperty = {},
                                        const std::optional<std::string>& isActiveProperty = {})
      : HorizontalOrVerticalLayoutGroupAttribute(LayoutType::Vertical, spacing, padding, childForceExpandWidth,
                                                 childForceExpandHeight, childControlWidth, childControlHeight,
                                                 childAlignment, isInteractableProperty, isActiveProperty) {}
};

// The row template of a collection, always aligned upper-left.
class ItemHorizontalLayoutGroupAttribute final : public HorizontalLayoutGroupAttribute {
 public:
  explicit ItemHorizontalLayoutGroupAttribute(float spacing = 0, int padding = 0, bool childForceExpandWidth = true,
                                              bool childForceExpandHeight = true, bool childControlWidth = true,
                                              bool childControlHeight = true)
      : HorizontalLayoutGroupAttribute(spacing, padding, childForceExpandWidth, childForceExpandHeight,
                                       childControlWidth, childControlHeight, 0) {}
};

class ItemVerticalLayoutGroupAttribute final : public VerticalLayoutGroupAttribute {
 public:
  using VerticalLayoutGroupAttribute::VerticalLayoutGroupAttribute;
};

}  // namespace Arbelt::DaRevadi::UI
