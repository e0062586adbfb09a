#pragma once
// A packed bar of labelled controls (a side column, the bottom toolbar) where the canvas's units are too small for its
// labels to be read (a phone): each label at the readable size, its control as wide and high as the label and its
// icon need. Tablets and desktop windows keep the bar as built.

#include "platform/engine/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

struct GrownBar {
  // A row's labels on one line each, or broken between words (each control as wide as its widest word) where one
  // line each leaves the row wider than its room.
  // An icons row's controls show their icons alone, as built, where their labels would take too much room.
  enum class Run { Column, Row, WrappedRow, Icons };
  // Lays the bar's controls out for labels of this size, each built `built` large: as built at
  // `ScreenLayout::kLabelSize` or less (a bar grown before is given back its built controls and labels); larger, a
  // column's controls all as wide as its widest word needs, each label on as many lines as its words need there, and a
  // row's each as wide as its label on one line (a wrapped row's as wide as its widest word); a column's and a wrapped
  // row's controls at least as built and as high as their label's lines and the least room for the icon need (a
  // wrapped row's all as high as its tallest), a row's as high as built (its icon gives up the room). Returns the
  // size the bar's shown controls take, packed one after the other.
  static VornEngine::Vector2 LayOut(VornEngine::UI::RectTransform& bar, float labelSize, VornEngine::Vector2 built,
                                    Run run);
  // The least room a grown column's control keeps above its label for its icon.
  static constexpr float kIconRoom = 60;
  // Kept clear on each side of a grown row's label, whose neighbours' labels would otherwise read as one.
  static constexpr float kRowLabelPad = 12;
};

}  // namespace Tavrin
