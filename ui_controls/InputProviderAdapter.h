/*
 * Answers each input query by making the same query on another provider, reached through Wrapped.
 * The calls are virtual, so the key choices of the wrapped object's own class apply. No answer is
 * cached: after SetInputProvider, the next query already goes to the new provider. A provider has
 * to be set before the first query.
 */
#pragma once
// Forwards every query to a wrapped provider, so one list can be driven by another's input.

#include "platform/engine/Ref.h"
#include "ui_controls/InputProvider.h"

namespace Arbelt::UIControls {

class InputProviderAdapter : public InputProvider {
 public:
  // Null when none is set, so a caller can test here before querying. Inside this class the
  // method's name hides the base class's, which is why the type is written
  // UIControls::InputProvider.
  UIControls::InputProvider* InputProvider() const { return m_inputProvider.Get(); }
  // Adapters may be chained, but must not form a ring: a query would then call itself without end.
  void SetInputProvider(UIControls::InputProvider* provider) { m_inputProvider = provider; }

  // ---- Forwarded queries; without a wrapped provider each throws InvalidOperationException ----
  float HorizontalAxis() const override { return Wrapped().HorizontalAxis(); }
  float VerticalAxis() const override { return Wrapped().VerticalAxis(); }
  float HorizontalAxis2() const override { return Wrapped().HorizontalAxis2(); }
  float VerticalAxis2() const override { return Wrapped().VerticalAxis2(); }
  bool IsHorizontalButtonDown() const override { return Wrapped().IsHorizontalButtonDown(); }
  bool IsVerticalButtonDown() const override { return Wrapped().IsVerticalButtonDown(); }
  bool IsHorizontal2ButtonDown() const override { return Wrapped().IsHorizontal2ButtonDown(); }
  bool IsVertical2ButtonDown() const override { return Wrapped().IsVertical2ButtonDown(); }
  bool IsFunctionalButtonPressed() const override { return Wrapped().IsFunctionalButtonPressed(); }
  bool IsFunctional2ButtonPressed() const override { return Wrapped().IsFunctional2ButtonPressed(); }
  bool IsSubmitButtonDown() const override { return Wrapped().IsSubmitButtonDown(); }
  bool IsSubmitButtonUp() const override { return Wrapped().IsSubmitButtonUp(); }
  bool IsCancelButtonDown() const override { return Wrapped().IsCancelButtonDown(); }
  bool IsDeleteButtonDown() const override { return Wrapped().IsDeleteButtonDown(); }
  bool IsSelectAllButtonDown() const override { return Wrapped().IsSelectAllButtonDown(); }
  bool IsAnyKeyDown() const override { return Wrapped().IsAnyKeyDown(); }
  VornEngine::Vector3 MousePosition() const override { return Wrapped().MousePosition(); }
  bool IsMouseButtonDown(int button) const override { return Wrapped().IsMouseButtonDown(button); }
  // The presence queries need a wrapped provider too; without one they throw rather than answer
  // false.
  bool IsMousePresent() const override { return Wrapped().IsMousePresent(); }
  bool IsKeyboardPresent() const override { return Wrapped().IsKeyboardPresent(); }
  int TouchCount() const override { return Wrapped().TouchCount(); }
  VornEngine::Touch GetTouch(int index) const override { return Wrapped().GetTouch(index); }
  bool IsTouchSupported() const override { return Wrapped().IsTouchSupported(); }

 private:
  // A query added to InputProvider needs its own override here through Wrapped, or the adapter
  // answers with the base's keys.
  const UIControls::InputProvider& Wrapped() const;

  VornEngine::Ref<UIControls::InputProvider> m_inputProvider;
};

}  // namespace Arbelt::UIControls
