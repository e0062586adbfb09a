/*
 * Builds the tiling preset, compares records and writes them as text, one "name: value" line for
 * each of the nine values.
 */
#include "platform/plykit/AutoUnwrapRecord.h"

#include <charconv>

namespace Plykit {

namespace {

// Gives the shortest digits that read back as the same float, whatever the locale: 0.5 gives "0.5"
// and 1 gives "1". to_chars writes no terminator, so the end pointer sets the length.
std::string FloatText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

const char* FillName(Fill fill) {
  switch (fill) {
    case Fill::Fit: return "Fit";
    case Fill::Tile: return "Tile";
    case Fill::Stretch: return "Stretch";
  }
  // Reached only by a number cast to Fill that names no enumerator.
  return "Fit";
}

const char* AnchorName(Anchor anchor) {
  // Indexed by the enum's number, so the order must follow Anchor from 0 to 9.
  static const char* names[] = {"UpperLeft",  "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                "MiddleRight", "LowerLeft",  "LowerCenter", "LowerRight", "None"};
  int index = static_cast<int>(anchor);
  return index >= 0 && index <= 9 ? names[index] : "None";
}

}  // namespace

// Fields not set here keep the defaults of the struct.
AutoUnwrapRecord AutoUnwrapRecord::Tile() {
  AutoUnwrapRecord record;
  record.fill = Fill::Tile;
  record.scale = {1, 1};
  record.anchor = Anchor::None;
  return record;
}

bool AutoUnwrapRecord::operator==(const AutoUnwrapRecord& other) const {
  return useWorldSpace == other.useWorldSpace && flipU == other.flipU && flipV == other.flipV &&
         swapUV == other.swapUV && fill == other.fill && scale == other.scale && offset == other.offset &&
         rotation == other.rotation && anchor == other.anchor;
}

// Lines are parted by newlines with none at the end; a scale of one reads "scale: (1, 1)".
std::string AutoUnwrapRecord::ToString() const {
  return "useWorldSpace: " + BoolText(useWorldSpace) + "\nflipU: " + BoolText(flipU) + "\nflipV: " +
         BoolText(flipV) + "\nswapUV: " + BoolText(swapUV) + "\nfill: " + FillName(fill) + "\nscale: (" +
         FloatText(scale.x) + ", " + FloatText(scale.y) + ")\noffset: (" + FloatText(offset.x) + ", " +
         FloatText(offset.y) + ")\nrotation: " + FloatText(rotation) + "\nanchor: " + AnchorName(anchor);
}

}  // namespace Plykit
