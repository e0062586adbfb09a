// The hand-written copying of the text-package text's record: its own colour beside the generated members.
#include "serializer/base/PersistentVesk_Text.h"

#include <cstdint>

namespace Arbelt::QvSL {

template <class TID>
void PersistentVesk_Text<TID>::ReadFromImpl(const Reflection::Value& object) {
  PersistentMaskableGraphic<TID>::ReadFromImpl(object);
  const auto& saved = PersistentSurrogateBase::Cast<VornEngine::UI::Vesk_Text>(object);
  ReadMembers(saved);
  m_color = saved.Color();
}

template <class TID>
Reflection::Value PersistentVesk_Text<TID>::WriteToImpl(const Reflection::Value& object) {
  Reflection::Value written = PersistentMaskableGraphic<TID>::WriteToImpl(object);
  auto& saved = PersistentSurrogateBase::Cast<VornEngine::UI::Vesk_Text>(object);
  // The alpha member sets the colour's alpha on its own; the whole colour after it is the one saved.
  WriteMembers(saved);
  saved.SetColor(m_color);
  return written;
}

template class PersistentVesk_Text<std::int64_t>;
template class PersistentVesk_Text<Formats::Guid>;

}  // namespace Arbelt::QvSL
