#pragma once
// A typeface of 3D text: one glyph template (a scene object with a mesh and a mesh renderer, extruded along Z) per
// supported character, in 93 named slots. A slot may be empty. The asset owns its templates.

#include <array>
#include <string_view>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin {

class Font3D : public VornEngine::DataAsset {
 public:
  static constexpr int kSlotCount = 93;
  // The slots' names, in slot order: A-Z, a-z, zero-nine, then the signs, and space last.
  static const std::array<std::string_view, kSlotCount> kSlotNames;

  Font3D() = default;

  // The slot of one UTF-16 unit, or -1: letter case matters, U+00A3 is `pound`, and every other unit (the line feed
  // included) has none.
  static int SlotOf(char16_t character);
  // The character a slot stands for (slot 0-92).
  static char16_t CharacterOf(int slot);
  // The slot by its name, or -1.
  static int SlotNamed(std::string_view name);

  std::array<VornEngine::Ref<VornEngine::SceneObject>, kSlotCount> slots;

 protected:
  void OnDestroy() override;
};

}  // namespace Tavrin
