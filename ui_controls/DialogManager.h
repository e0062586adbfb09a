#pragma once
// Opens dialog frames in modal regions of a dock panel and keeps them on a stack: only the top one shows. Closing a
// dialog closes every dialog above it too; each popped dialog is reported destroyed, top first.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::UIControls {

class DockPanel;

class DialogManager : public VornEngine::UI::UIBehaviour {
 public:
  VornEngine::Event<Dialog*> DialogCreated;
  VornEngine::Event<Dialog*> DialogDestroyed;

  // What a dialog shows and does; Cancel and Alt show only with their actions. Texts and sizes are the callers'.
  struct Request {
    VornEngine::Sprite* icon = nullptr;
    std::string header;
    Dialog::DialogAction okAction;
    std::string okText;
    Dialog::DialogAction cancelAction;
    std::string cancelText;
    Dialog::DialogAction altAction;
    std::string altText = "Alt";
  };
  // The frame's size in its modal region.
  struct Size {
    float minWidth = 0.0f;
    float minHeight = 0.0f;
    float preferredWidth = 0.0f;
    float preferredHeight = 0.0f;
    bool canResize = false;
  };

  DialogManager& operator=(const DialogManager& other);

  void SetDockPanel(DockPanel* panel);
  void SetDialogTemplate(Dialog* dialogTemplate) { m_dialogTemplate = dialogTemplate; }

  // A prepared frame, not placed in any region.
  Dialog* ShowDialog(const Request& request);
  // Opens a frame with the content object, or with the text, in a modal region centred over the panel.
  Dialog* ShowComplexDialog(const Request& request, VornEngine::Transform* content, const Size& size);
  Dialog* ShowComplexDialog(const Request& request, const std::string& contentText, const Size& size);
  // Closes the top dialog with no result; nothing when none is open.
  void CloseDialog();
  bool IsDialogOpened() const { return !m_dialogStack.empty(); }

 private:
  Dialog* Open(Dialog* dialog, const Size& size);
  void OnDialogClosed(Dialog* dialog, std::optional<bool> result);
  void StopListening(Dialog& dialog);

  VornEngine::Ref<DockPanel> m_dockPanels;
  VornEngine::Ref<Dialog> m_dialogTemplate;
  std::vector<VornEngine::Ref<Dialog>> m_dialogStack;
};

}  // namespace Arbelt::UIControls
