#pragma once
// The status-bar element showing the latest console message with its severity icon and colour, on one line; a
// click while it shows a message opens the Console window.

#include "editor_shell/ConsoleSeverity.h"
#include "editor_shell/IRuntimeConsole.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Arbelt::DaRevadi {

class ConsoleFooter : public VornEngine::ScriptBehaviour, public VornEngine::UI::IPointerClickHandler {
 public:
  // ---- Configuration (set before the creation step) ----
  VornEngine::Ref<VornEngine::Sprite> m_infoIcon;
  VornEngine::Ref<VornEngine::Sprite> m_warningIcon;
  VornEngine::Ref<VornEngine::Sprite> m_errorIcon;
  VornEngine::Color m_infoColor = kConsoleInfoColor;
  VornEngine::Color m_warningColor = kConsoleWarningColor;
  VornEngine::Color m_errorColor = kConsoleErrorColor;
  VornEngine::Ref<VornEngine::UI::Image> m_image;
  VornEngine::Ref<VornEngine::UI::Text> m_text;

  void OnPointerClick(VornEngine::UI::PointerEventData& eventData) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnMessageAdded(IRuntimeConsole* console, const ConsoleLogEntryPtr& entry);
  void SetShown(bool shown);

  IRuntimeConsole* m_console = nullptr;
  VornEngine::Connection m_messageAdded;
  VornEngine::Connection m_cleared;
};

}  // namespace Arbelt::DaRevadi
