#pragma once
// The rows a dialog's tree control is given for project items.

#include <memory>
#include <vector>

#include "project_store/ProjectItem.h"
#include "ui_controls/ItemList.h"

namespace Arbelt::DaRevadi {

inline UIControls::ItemList RowsOf(const std::vector<std::shared_ptr<QvSL::ProjectItem>>& items) {
  UIControls::ItemList rows;
  for (const auto& item : items) rows.emplace_back(item);
  return rows;
}

}  // namespace Arbelt::DaRevadi
