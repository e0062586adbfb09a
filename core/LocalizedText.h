#pragma once
// Replaces a label's text by its translation, the label's own text being the id (kept when there is none).

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace Arbelt::QvCommon {

class LocalizedText : public VornEngine::ScriptBehaviour {
 public:
  // ---- Set-up ----
  VornEngine::UI::Text* TextLabel() const { return m_text.Get(); }
  void SetTextLabel(VornEngine::UI::Text* text) { m_text = text; }
  bool LocalizeOnAwake() const { return m_localizeOnAwake; }
  void SetLocalizeOnAwake(bool value) { m_localizeOnAwake = value; }
  bool LocalizeOnStart() const { return m_localizeOnStart; }
  void SetLocalizeOnStart(bool value) { m_localizeOnStart = value; }

  // Takes the first label of this object or its children when none is set, then translates it through the
  // registered ILocalization.
  void Localize();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  VornEngine::Ref<VornEngine::UI::Text> m_text;
  bool m_localizeOnAwake = false;
  bool m_localizeOnStart = true;
};

}  // namespace Arbelt::QvCommon
