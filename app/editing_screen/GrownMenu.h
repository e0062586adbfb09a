#pragma once
// A menu of rows (toggles, drop-downs, a label beside a field) where the canvas's units are too small for its labels
// to be read (a phone): its labels at the readable size, and it, its rows and what stands in a row as much wider as
// the labels grew; a label of its own in the menu or a row as high as its grown line. Tablets and desktop
// windows keep it as built.

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

struct GrownMenu {
  // Lays the menu, built `builtWidth` wide, out for labels of this size: as built at `ScreenLayout::kLabelSize` or
  // less (a menu grown before is given back its built widths and labels), larger as much wider as its labels, but no
  // wider than `room`.
  static void LayOut(VornEngine::UI::RectTransform& menu, float labelSize, float builtWidth, float room);
  // Sets the menu's rows, all as large as its first, in one column (as built) or side by side in columns read down
  // one after the other, each column as wide as the menu is `oneColumn` wide alone, and the menu as high as its
  // longest column.
  static void InColumns(VornEngine::UI::RectTransform& menu, int columns, float oneColumn);
  // Whether every label the menu shows, open or closed, holds in its place as laid out now: all its lines shown, none
  // wider than it.
  static bool Holds(VornEngine::UI::RectTransform& menu);
  // A menu's rows of several controls side by side (the snapping switches) stood one control to a row, each row under
  // the one it came from and each control as wide as it, where a column is too narrow for them side by side; and put
  // back as they were.
  class RowsSplit {
   public:
    void Split(VornEngine::UI::RectTransform& menu);
    void Join();

   private:
    struct Moved {
      VornEngine::Ref<VornEngine::UI::RectTransform> control, from, row;
      int index = 0;
      VornEngine::Vector2 size;
    };
    std::vector<Moved> m_moved;
  };
  // How high a menu's labels of their own are built.
  static constexpr float kLabelHeight = 40;
  // Between a menu's rows and columns, and around them.
  static constexpr float kSpacing = 4;
  static constexpr float kPadding = 10;
  // Between columns side by side, whose labels would otherwise read across them as one.
  static constexpr float kColumnGap = 30;
};

}  // namespace Tavrin
