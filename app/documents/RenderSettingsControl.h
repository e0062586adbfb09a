#pragma once
// The render settings panel's section controls as data: which section holds each, its kind, its slider range or
// drop-down entries, and the record member it edits (the control's name with a lower-case first letter). The
// builder makes the controls from it and the panel loads, stores and resets through it, so each control is listed
// once.

#include <span>
#include <string>
#include <string_view>

#include "app/documents/PostProcessingSettings.h"

namespace Tavrin {

struct RenderSettingsControl {
  enum class Kind { Switch, Slider, DropDown, Colour };

  int section;  // 0 lighting … 9 vignette
  std::string_view name;
  Kind kind;
  float min = 0;
  float max = 0;
  std::span<const char* const> entries = {};

  // The record member the control edits.
  PostProcessingSettings::Member Member() const;

  // Every section control in panel order: section by section, each override switch before its value.
  static std::span<const RenderSettingsControl> All();
};

}  // namespace Tavrin
