/*
 * Polls the pointer every frame and, on the frame the primary button goes down, asks the text
 * which link lies under it and passes that link's id to the device's address opener.
 */
#include "app/editing_screen/TextLinkHandler.h"

#include <string>

#include "platform/device/IUrlOpener.h"
#include "platform/device/Services.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RenderMode.h"

namespace Tavrin {

void TextLinkHandler::OnCreate() {
  if (!text) text = SceneObject()->GetComponent<VornEngine::UI::Vesk_Text>();
  // Links are markup inside the text, so rich text has to be on before the hit test can find them.
  if (VornEngine::UI::Vesk_Text* shown = text.Get()) shown->SetRichText(true);
}

void TextLinkHandler::OnUpdate() {
  VornEngine::UI::Vesk_Text* shown = text.Get();
  if (!shown || !VornEngine::Input::GetMouseButtonDown(0)) return;
  const VornEngine::UI::Canvas* canvas = shown->Canvas();
  // An overlay canvas is drawn without a camera, so the hit test gets null there; in the other
  // render modes the canvas's world camera maps the screen point onto the text.
  const VornEngine::Camera* camera =
      canvas && canvas->GetRenderMode() != VornEngine::UI::RenderMode::ScreenSpaceOverlay ? canvas->WorldCamera()
                                                                                          : nullptr;
  const VornEngine::Vector3 pointer = VornEngine::Input::MousePosition();
  const int link = shown->FindIntersectingLink({pointer.x, pointer.y}, camera);
  if (link < 0) return;
  // The text is the document's or the network's: its link ids are never run, only offered to the opener.
  const std::string address = shown->LinkId(link);
  if (!Device::Services::UrlOpener().OpenUrl(address)) {
    VornEngine::Debug::LogWarning("The link \"" + address + "\" was not opened.");
  }
}

}  // namespace Tavrin
