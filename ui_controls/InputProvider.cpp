/*
 * Answers the item controls' input queries straight from Tapwell, with a fixed set of keys.
 * Nothing is stored between calls, so each answer is the state at the moment of asking. The axes
 * read held keys through Axis, while the matching button queries read key presses through
 * EitherDown; a held arrow therefore keeps its axis at -1 or +1 after its button query has gone
 * back to false.
 */
#include "ui_controls/InputProvider.h"

#include "core/Tapwell.h"

namespace Arbelt::UIControls {

using QvCommon::Tapwell;
using VornEngine::KeyCode;

namespace {

// -1 while the first key is held, else +1 while the second is, else 0.
float Axis(KeyCode negative, KeyCode positive) {
  // Tested first, so the negative key wins when both are held.
  if (Tapwell::GetKey(negative)) return -1.0f;
  return Tapwell::GetKey(positive) ? 1.0f : 0.0f;
}

// True once either key went down; the second is not asked when the first did.
bool EitherDown(KeyCode a, KeyCode b) { return Tapwell::GetKeyDown(a) || Tapwell::GetKeyDown(b); }

}  // namespace

float InputProvider::HorizontalAxis() const { return Axis(KeyCode::LeftArrow, KeyCode::RightArrow); }
// Axis gives -1 for its first key, so the minus sign turns Up into +1: Up held gives -(-1) = 1,
// Down alone gives -1. With neither held the result is -0.0, which compares equal to 0.
float InputProvider::VerticalAxis() const { return -Axis(KeyCode::UpArrow, KeyCode::DownArrow); }
float InputProvider::HorizontalAxis2() const { return Axis(KeyCode::Keypad4, KeyCode::Keypad6); }
float InputProvider::VerticalAxis2() const { return -Axis(KeyCode::Keypad8, KeyCode::Keypad2); }

bool InputProvider::IsHorizontalButtonDown() const { return EitherDown(KeyCode::LeftArrow, KeyCode::RightArrow); }
bool InputProvider::IsVerticalButtonDown() const { return EitherDown(KeyCode::UpArrow, KeyCode::DownArrow); }
bool InputProvider::IsHorizontal2ButtonDown() const { return EitherDown(KeyCode::Keypad4, KeyCode::Keypad6); }
bool InputProvider::IsVertical2ButtonDown() const { return EitherDown(KeyCode::Keypad8, KeyCode::Keypad2); }
// Right Control does not count, nor does Right Shift below.
bool InputProvider::IsFunctionalButtonPressed() const { return Tapwell::GetKey(KeyCode::LeftControl); }
bool InputProvider::IsFunctional2ButtonPressed() const { return Tapwell::GetKey(KeyCode::LeftShift); }
bool InputProvider::IsSubmitButtonDown() const { return Tapwell::GetKeyDown(KeyCode::Return); }
bool InputProvider::IsSubmitButtonUp() const { return Tapwell::GetKeyUp(KeyCode::Return); }
bool InputProvider::IsCancelButtonDown() const { return Tapwell::GetKeyDown(KeyCode::Escape); }
bool InputProvider::IsDeleteButtonDown() const { return Tapwell::GetKeyDown(KeyCode::Delete); }
bool InputProvider::IsSelectAllButtonDown() const { return Tapwell::GetKeyDown(KeyCode::A); }
bool InputProvider::IsAnyKeyDown() const { return Tapwell::anyKeyDown; }

VornEngine::Vector3 InputProvider::MousePosition() const { return Tapwell::mousePosition; }
bool InputProvider::IsMouseButtonDown(int button) const { return Tapwell::GetMouseButtonDown(button); }
bool InputProvider::IsMousePresent() const { return Tapwell::mousePresent; }
// A constant, unlike the mouse and touch queries, which ask Tapwell.
bool InputProvider::IsKeyboardPresent() const { return true; }
int InputProvider::TouchCount() const { return Tapwell::touchCount; }
VornEngine::Touch InputProvider::GetTouch(int index) const { return Tapwell::GetTouch(index); }
bool InputProvider::IsTouchSupported() const { return Tapwell::touchSupported; }

}  // namespace Arbelt::UIControls
