#pragma once
// One choice from a fixed list in a drop-down: each choice writes its value as one undo step. An option without a
// value stands for its own index. Least form: integer values only.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "inspector/PropertyEditorOf.h"
#include "platform/ui/Dropdown.h"

namespace Arbelt::DaRevadi {

struct RangeOption {
  std::string Text;
  std::optional<int> Value;
};

class OptionsEditor : public PropertyEditorOf<int> {
 public:
  VornEngine::Ref<VornEngine::UI::Dropdown> m_input;

  // Fills the drop-down as well. A value listed twice keeps its first option.
  const std::vector<RangeOption>& Options() const { return m_options; }
  void SetOptions(std::vector<RangeOption> options);
  std::optional<int> TryGetIndex(int value) const;
  int ToValue(int index) const;

 protected:
  void StartOverride() override;
  void OnDestroyOverride() override;
  void SetInputField(const int& value) override;
  virtual void OnValueChanged(int index);

 private:
  VornEngine::Delegate<void(int)> ValueChangedHandler();

  std::vector<RangeOption> m_options;
  std::map<int, int> m_valueToIndex;
};

}  // namespace Arbelt::DaRevadi
