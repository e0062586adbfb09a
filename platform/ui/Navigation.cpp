/*
 * Converts between the weakly held UIBehaviour references and Selectable pointers. These bodies
 * need the full Selectable type, which the header only forward declares.
 */
#include "platform/ui/Navigation.h"

#include "platform/ui/Selectable.h"

namespace VornEngine::UI {

// The downcast is valid because the setters accept nothing but a Selectable; the same holds for
// the other three directions.
Selectable* Navigation::SelectOnUp() const { return static_cast<Selectable*>(m_selectOnUp.Get()); }
void Navigation::SetSelectOnUp(Selectable* selectable) { m_selectOnUp = selectable; }

Selectable* Navigation::SelectOnDown() const { return static_cast<Selectable*>(m_selectOnDown.Get()); }
void Navigation::SetSelectOnDown(Selectable* selectable) { m_selectOnDown = selectable; }

Selectable* Navigation::SelectOnLeft() const { return static_cast<Selectable*>(m_selectOnLeft.Get()); }
void Navigation::SetSelectOnLeft(Selectable* selectable) { m_selectOnLeft = selectable; }

Selectable* Navigation::SelectOnRight() const { return static_cast<Selectable*>(m_selectOnRight.Get()); }
void Navigation::SetSelectOnRight(Selectable* selectable) { m_selectOnRight = selectable; }

}  // namespace VornEngine::UI
