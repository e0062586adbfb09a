#pragma once
// The text package's enumerations, in the numbers its saved records carry.

#include "platform/engine/Color.h"

namespace VornEngine::UI {

enum class HorizontalAlignmentOptions { Left = 1, Center = 2, Right = 4, Justified = 8, Flush = 16, Geometry = 32 };
enum class VerticalAlignmentOptions { Top = 256, Middle = 512, Bottom = 1024, Baseline = 2048, Geometry = 4096, Capline = 8192 };
// A horizontal value plus a vertical one (514: middle centre); Converted marks a value made from another form.
enum class TextAlignmentOptions {
  TopLeft = 257, Top = 258, TopRight = 260, Left = 513, Center = 514, Right = 516,
  BottomLeft = 1025, Bottom = 1026, BottomRight = 1028, Converted = 65535,
};
enum class TextOverflowModes { Overflow = 0, Ellipsis = 1, Masking = 2, Truncate = 3, ScrollRect = 4, Page = 5, Linked = 6 };
enum class TextureMappingOptions { Character = 0, Line = 1, Paragraph = 2, MatchAspect = 3 };
enum class FontWeight { Thin = 100, ExtraLight = 200, Light = 300, Regular = 400, Medium = 500, SemiBold = 600, Bold = 700, Heavy = 800, Black = 900 };
enum class TextRenderFlags { DontRender = 0, Render = 255 };
enum class VertexSortingOrder { Normal = 0, Reverse = 1 };
// How a colour-gradient preset spreads its corner colours.
enum class ColorMode { Single = 0, HorizontalGradient = 1, VerticalGradient = 2, FourCornersGradient = 3 };
// Whether a font asset's atlas is baked once or filled as characters are first drawn.
enum class AtlasPopulationMode { Static = 0, Dynamic = 1 };

// One colour per corner of every character quad.
struct VertexGradient {
  Color topLeft = Color::white;
  Color topRight = Color::white;
  Color bottomLeft = Color::white;
  Color bottomRight = Color::white;
  bool operator==(const VertexGradient&) const = default;
};

}  // namespace VornEngine::UI
