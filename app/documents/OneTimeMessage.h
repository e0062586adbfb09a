#pragma once
// A start-screen message shown while its setting is not 0 and hidden for good once the user closes it (the setting
// then holds 0).

#include <string>

#include "platform/engine/Behaviour.h"

namespace Tavrin {

class OneTimeMessage : public VornEngine::ScriptBehaviour {
 public:
  // Hides the message and stores 0 under its setting.
  void CloseErrorMessage();

 protected:
  OneTimeMessage(std::string setting, int defaultValue) : m_setting(std::move(setting)), m_default(defaultValue) {}
  void OnFirstFrame() override;

 private:
  std::string m_setting;
  int m_default;
};

}  // namespace Tavrin
