#pragma once
// Colours as HTML text: "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" (hex digits in either case) and a few colour
// names, and back to upper-case hex without the '#'.

#include <string>
#include <string_view>

#include "platform/engine/Color.h"

namespace VornEngine {

// ---- Parsing ----
// True and color set when text is a hex colour after '#' or one of the names red, cyan, blue, darkblue,
// lightblue, purple, yellow, lime, fuchsia, white, silver, grey, black, orange, brown, maroon, green, olive, navy,
// teal, aqua, magenta (in any case). Without alpha digits the alpha is 1. On failure color is left unchanged.
bool TryParseHtmlString(std::string_view text, Color& color);

// ---- Printing ----
// Each channel as Color32 (clamped, rounded half to even): "RRGGBB" and "RRGGBBAA", e.g. "272727FF".
std::string ToHtmlStringRGB(const Color& color);
std::string ToHtmlStringRGBA(const Color& color);

}  // namespace VornEngine
