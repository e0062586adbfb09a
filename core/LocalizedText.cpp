/*
 * Translates a label at creation, at the first frame or on request, and leaves it alone when no
 * label or no ILocalization is found.
 */
#include "core/LocalizedText.h"

#include "core/ILocalizationExt.h"
#include "core/IOC.h"

namespace Arbelt::QvCommon {

void LocalizedText::OnCreate() {
  if (m_localizeOnAwake) Localize();
}

void LocalizedText::OnFirstFrame() {
  if (m_localizeOnStart) Localize();
}

void LocalizedText::Localize() {
  if (!m_text) m_text = SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true);
  if (!m_text) return;
  ILocalization* localization = IOC::Resolve<ILocalization>();
  if (!localization) return;
  // The translation overwrites the id, so a second call looks up the translated text.
  m_text->SetText(ILocalizationExt::GetString(localization, m_text->GetText()));
}

}  // namespace Arbelt::QvCommon
