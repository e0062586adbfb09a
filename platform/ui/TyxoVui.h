#pragma once
// The text package's UI text: a package text drawn by the canvas above it.

#include "platform/engine/Vector4.h"
#include "platform/ui/Vesk_Text.h"

namespace VornEngine::UI {

class TyxoVui : public Vesk_Text {
 public:
  TyxoVui() = default;

  // ---- Kept and returned ----
  bool AutoSizeTextContainer() const { return m_autoSizeTextContainer; }
  void SetAutoSizeTextContainer(bool value) { m_autoSizeTextContainer = value; }
  const Vector4& MaskOffset() const { return m_maskOffset; }
  void SetMaskOffset(const Vector4& offset) { m_maskOffset = offset; }

 private:
  bool m_autoSizeTextContainer = false;
  Vector4 m_maskOffset;
};

}  // namespace VornEngine::UI
