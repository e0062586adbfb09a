#pragma once
// A short list with one row per item; its rows are ListBoxItems showing the selection on a toggle.

#include "ui_controls/ItemDataBindingArgs.h"
#include "ui_controls/ItemsControlOf.h"

namespace Arbelt::UIControls {

class ListBox : public ItemsControlOf<ItemDataBindingArgs> {};

}  // namespace Arbelt::UIControls
