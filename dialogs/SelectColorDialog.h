#pragma once
// The colour picker dialog's window form (a SelectColor window inside a dialog frame, its picker made with it): the
// picker shows
// SelectedColor from the first frame on; OK ("Select") takes the picker's colour into SelectedColor before the
// opener's OK action reads it, Cancel leaves SelectedColor as the opener set it. The fallback ISelectColorDialog
// from creation to destruction, so an opener can set the colour right after creating the window.

#include "core/RuntimeWindow.h"
#include "dialogs/base/ISelectColorDialog.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ColorPicker.h"

namespace Arbelt::DaRevadi {

class SelectColorDialog : public QvCommon::RuntimeWindow, public ISelectColorDialog {
 public:
  // ---- ISelectColorDialog ----
  VornEngine::Color SelectedColor() const override { return m_selectedColor; }
  void SetSelectedColor(const VornEngine::Color& color) override;

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;

 private:
  VornEngine::Ref<VornEngine::UI::ColorPicker> m_colorPicker;
  VornEngine::Color m_selectedColor = VornEngine::Color::white;
  VornEngine::Connection m_ok;
};

}  // namespace Arbelt::DaRevadi
