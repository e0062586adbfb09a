#pragma once
// The text of a one-line input prompt; the prompt's input field writes it through its binding.

#include <string>

#include "platform/engine/Behaviour.h"

namespace Arbelt::DaRevadi::ViewModels {

class InputViewModel : public VornEngine::ScriptBehaviour {
 public:
  const std::string& Text() const { return m_text; }
  void SetText(const std::string& text) { m_text = text; }

  InputViewModel& operator=(const InputViewModel& other) {
    ScriptBehaviour::operator=(other);
    m_text = other.m_text;
    return *this;
  }

 private:
  std::string m_text;
};

}  // namespace Arbelt::DaRevadi::ViewModels
