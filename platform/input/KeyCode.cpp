/*
 * Tells whether a plain integer is the number of a KeyCode, using a list of single numbers and
 * four unbroken runs, and casts it only then.
 */
#include "platform/input/KeyCode.h"

namespace VornEngine {

namespace {

bool InRange(int number, KeyCode first, KeyCode last) {
  return number >= static_cast<int>(first) && number <= static_cast<int>(last);
}

}  // namespace

std::optional<KeyCode> KeyCodeFromNumber(int number) {
  // A key added to KeyCode needs its number here or in a run below, or it reads as none.
  switch (number) {
    case 0: case 8: case 9: case 13: case 27: case 32: case 39: case 44: case 45: case 46: case 47: case 59:
    case 61: case 91: case 92: case 93: case 96: case 127: case 303: case 304: case 305: case 306: case 307:
    case 308: case 313:
      return static_cast<KeyCode>(number);
    default:
      break;
  }
  if (InRange(number, KeyCode::Alpha0, KeyCode::Alpha9) || InRange(number, KeyCode::A, KeyCode::Z) ||
      InRange(number, KeyCode::Keypad0, KeyCode::PageDown) || InRange(number, KeyCode::F1, KeyCode::F12)) {
    return static_cast<KeyCode>(number);
  }
  return std::nullopt;
}

}  // namespace VornEngine
