/*
 * Stores a new name or icon flag before raising its change, so a listener that reads back gets the
 * new value.
 */
#include "samples/ui_controls/DataItemViewModel.h"

#include "platform/engine/Debug.h"

namespace Arbelt::UIControls {

DataItemViewModel::DataItemViewModel(const std::string& name, bool isIconVisible) {
  // The name is still empty here, so this first one is not logged.
  SetName(name);
  SetIsIconVisible(isIconVisible);
}

void DataItemViewModel::SetName(const std::string& name) {
  if (name == m_name) return;
  if (!m_name.empty()) VornEngine::Debug::Log(name);
  m_name = name;
  RaisePropertyChanged("Name");
}

void DataItemViewModel::SetIsIconVisible(bool visible) {
  if (visible == m_isIconVisible) return;
  m_isIconVisible = visible;
  RaisePropertyChanged("IsIconVisible");
}

}  // namespace Arbelt::UIControls
