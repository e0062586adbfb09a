#pragma once
// How keyboard or controller moves leave a selectable: not at all, along one axis, to the nearest selectable in the
// direction, or to neighbours named explicitly. Neighbours are held weakly: a destroyed one reads as none.

#include "platform/engine/Ref.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class Selectable;

class Navigation {
 public:
  enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

  // ---- Mode ----
  Navigation::Mode GetMode() const { return m_mode; }
  void SetMode(Navigation::Mode mode) { m_mode = mode; }

  // ---- Explicit neighbours ----
  Selectable* SelectOnUp() const;
  void SetSelectOnUp(Selectable* selectable);
  Selectable* SelectOnDown() const;
  void SetSelectOnDown(Selectable* selectable);
  Selectable* SelectOnLeft() const;
  void SetSelectOnLeft(Selectable* selectable);
  Selectable* SelectOnRight() const;
  void SetSelectOnRight(Selectable* selectable);

  static Navigation DefaultNavigation() { return Navigation(); }

  friend bool operator==(const Navigation&, const Navigation&) = default;

 private:
  Navigation::Mode m_mode = Navigation::Mode::Automatic;
  Ref<UIBehaviour> m_selectOnUp;
  Ref<UIBehaviour> m_selectOnDown;
  Ref<UIBehaviour> m_selectOnLeft;
  Ref<UIBehaviour> m_selectOnRight;
};

}  // namespace VornEngine::UI
