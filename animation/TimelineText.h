#pragma once
// The time ruler above the grid: a pool of labels in a horizontally laid-out strip, one per secondary grid line.
// Labels at every S x S-th line always show; primary and secondary ones hide (alpha 0) when their text would not fit
// the space their level has at the current zoom.

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Arbelt::DaRevadi {

class TimelineText : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::UI::Text* Label() const { return m_text.Get(); }
  void SetLabel(VornEngine::UI::Text* text) { m_text = text; }
  void SetText(std::string text);
  // Alpha 1 or 0.
  void SetIsVisible(bool isVisible);
  bool IsPrimary() const { return m_isPrimary; }
  void SetIsPrimary(bool value) { m_isPrimary = value; }
  bool IsSecondary() const { return m_isSecondary; }
  void SetIsSecondary(bool value) { m_isSecondary = value; }
  // Shows or hides a primary or secondary label by whether the text, in widths of "0" plus a margin, fits its space.
  void Refresh(float primarySpace, float secondarySpace, const std::string& text);

 protected:
  void OnCreate() override;

 private:
  VornEngine::Ref<VornEngine::UI::Text> m_text;
  bool m_isSecondary = false;
  bool m_isPrimary = false;
};

class TimelineTextPanel : public VornEngine::ScriptBehaviour {
 public:
  void SetTextRoot(VornEngine::UI::RectTransform* root) { m_textRoot = root; }
  void SetTextPrefab(TimelineText* prefab) { m_textPrefab = prefab; }
  const std::vector<VornEngine::Ref<TimelineText>>& Labels() const { return m_textList; }

  // Sizes the pool to linesCount x secondaryLinesCount + 1 labels; samples is the frame rate.
  void SetGridParameters(int linesCount, int secondaryLinesCount, int samples);
  // All horizontal: pixels, scroll value and handle size, and the zoom interval.
  void UpdateGraphics(float viewportSize, float contentSize, float scrollOffset, float scrollSize, float interval);

 private:
  VornEngine::Ref<VornEngine::UI::RectTransform> m_textRoot;
  VornEngine::Ref<TimelineText> m_textPrefab;
  std::vector<VornEngine::Ref<TimelineText>> m_textList;
  int m_linesCount = 0;
  int m_secondaryLinesCount = 0;
  int m_samples = 0;
};

}  // namespace Arbelt::DaRevadi
