/*
 * Finds a theme's icons by name and inverts its colour table in place. The icon methods share a
 * map built from Icons on first need; from then on it is the map that counts, and later changes to
 * Icons are not seen. InvertColors walks the table's public fields by reflection, and InvertAs
 * tries the known colour types one by one until one fits.
 */
#include "editor_shell/ThemeAsset.h"

#include "platform/engine/Debug.h"
#include "platform/graphics/Sprite.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "platform/reflection/Value.h"

namespace Arbelt::DaRevadi {

namespace {

// Through 32 bits, as the theme's colours are authored.
VornEngine::Color Inverted(const VornEngine::Color& color) {
  // A red of 51 becomes 204, and inverting again brings back 51. Alpha is not touched.
  VornEngine::Color32 bytes = color;
  bytes.r = static_cast<std::uint8_t>(255 - bytes.r);
  bytes.g = static_cast<std::uint8_t>(255 - bytes.g);
  bytes.b = static_cast<std::uint8_t>(255 - bytes.b);
  return bytes;
}

void Invert(QvESelectableColors& set) {
  for (VornEngine::Color* color : {&set.Normal, &set.Highlight, &set.Pressed, &set.Disabled, &set.Selected}) {
    *color = Inverted(*color);
  }
}

void Invert(QvEHierarchyColors& set) {
  set.NormalItem = Inverted(set.NormalItem);
  set.DisabledItem = Inverted(set.DisabledItem);
}

void Invert(QvEMenuItemColors& set) {
  for (VornEngine::Color* color :
       {&set.SelectionColor, &set.TextColor, &set.DisabledSelectionColor, &set.DisabledTextColor}) {
    *color = Inverted(*color);
  }
}

// The field's value inverted when it is a colour or a colour set; nothing for any other type.
template <class T, class... Rest>
bool InvertAs(Reflection::Value& value) {
  // The pointer leads into the Value, so the change is made there and the caller must write it
  // back to the field.
  if (T* typed = value.As<T>()) {
    if constexpr (std::is_same_v<T, VornEngine::Color>) {
      *typed = Inverted(*typed);
    } else {
      Invert(*typed);
    }
    return true;
  }
  if constexpr (sizeof...(Rest) > 0) return InvertAs<Rest...>(value);
  return false;
}

}  // namespace

std::map<std::string, VornEngine::Sprite*>& ThemeAsset::NameToIcon() {
  if (!m_nameToIcon) {
    // Created before the loop, so a theme without icons also counts as built and is not scanned
    // again.
    m_nameToIcon.emplace();
    for (VornEngine::Sprite* icon : Icons) {
      if (icon) m_nameToIcon->emplace(icon->Name(), icon);
    }
  }
  return *m_nameToIcon;
}

VornEngine::Sprite* ThemeAsset::GetIcon(const std::string& name) {
  auto& map = NameToIcon();
  auto found = map.find(name);
  return found == map.end() ? nullptr : found->second;
}

// Goes through NameToIcon so the map is built first; the new icon then replaces one that came from
// Icons.
void ThemeAsset::AddIcon(const std::string& name, VornEngine::Sprite* icon) { NameToIcon()[name] = icon; }

void ThemeAsset::RemoveIcon(const std::string& name) {
  if (m_nameToIcon) m_nameToIcon->erase(name);
}

void ThemeAsset::InvertColors() {
  if (!Colors) return;
  Reflection::Value target(Colors);
  for (const Reflection::DataMemberInfo* field : Reflection::TypeOf<QvCommon::QvEColors>().Fields(
           Reflection::MemberFilter::Public | Reflection::MemberFilter::Instance)) {
    Reflection::Value value = field->GetValue(target);
    if (InvertAs<VornEngine::Color, QvESelectableColors, QvEHierarchyColors, QvEMenuItemColors>(value)) {
      field->SetValue(target, value);
    } else {
      // A field of another type keeps its value, and the loop goes on with the next one.
      const Reflection::TypeInfo* type = field->MemberType();
      VornEngine::Debug::LogWarning("Unknown type " + (type ? type->FullName() : std::string()));
    }
  }
}

}  // namespace Arbelt::DaRevadi
