#pragma once
// What a layout group's Padding row edits. The group's padding is a record replaced whole, so the converter
// presents it as a LayoutGroupPadding: a read copies the group's padding into the converter's own record (the
// same object every time), a write replaces the group's padding with one built from the written record.

#include <memory>

#include "inspector/descriptors/LayoutGroupPadding.h"
#include "platform/engine/Ref.h"
#include "platform/ui/LayoutGroup.h"

namespace Arbelt::DaRevadi {

class LayoutGroupPropertyConverter {
 public:
  // Named so although it holds the group.
  VornEngine::UI::LayoutGroup* LayoutElement() const { return m_layoutGroup.Get(); }
  void SetLayoutElement(VornEngine::UI::LayoutGroup* group) { m_layoutGroup = group; }

  // Without a group the record keeps what it last held; a write of none stores and writes all zeros.
  std::shared_ptr<LayoutGroupPadding> Padding() const;
  void SetPadding(const std::shared_ptr<LayoutGroupPadding>& value);

 private:
  std::shared_ptr<LayoutGroupPadding> m_padding = std::make_shared<LayoutGroupPadding>();
  VornEngine::Ref<VornEngine::UI::LayoutGroup> m_layoutGroup;
};

}  // namespace Arbelt::DaRevadi
