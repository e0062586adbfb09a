#pragma once
// The base of the phone lists a filter field narrows (the object creator, the add-component list): a filter that is
// absent, empty or white space shows everything; setting a different one rebinds the list and clears the selection.

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "view_models/HierarchicalDataViewModel.h"

namespace Arbelt::DaRevadi {

template <class T>
class MobileFilteredViewModel : public ViewModels::HierarchicalDataViewModel<T> {
 public:
  // ---- Bindable properties ----
  const std::string& FilterText() const { return m_filterText; }
  void SetFilterText(std::string value) {
    if (m_filterText == value) return;
    m_filterText = std::move(value);
    this->RaisePropertyChanged("FilterText");
    this->RaisePropertyChanged("IsFilterTextEmpty");
    this->BindData();
    this->SetSelectedItem(T());
  }
  bool IsFilterTextEmpty() const {
    return std::all_of(m_filterText.begin(), m_filterText.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  }

 protected:
  // The text holds the filter, ignoring case.
  bool MatchesFilter(const std::string& text) const { return Lower(text).find(Lower(m_filterText)) != std::string::npos; }

 private:
  static std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
  }

  std::string m_filterText;
};

}  // namespace Arbelt::DaRevadi
