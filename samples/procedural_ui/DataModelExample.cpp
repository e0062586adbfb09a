/*
 * Fills an observable list with 100 items made from three fixed dishes, and makes each later
 * change through that list, so that its subscribers hear of it.
 */
#include "samples/procedural_ui/DataModelExample.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/engine/Resources.h"

namespace Tavrin::Samples::ProceduralUI {

namespace {

struct Dish {
  const char* icon;
  const char* name;
  const char* instructions;
};

constexpr std::array kDishes{
    Dish{"sushi-100", "Sushi",
         "Rinse the rice and cook it.\nSeason it with vinegar, sugar and salt.\nLay fish on small rice balls."},
    Dish{"pizza-100", "Pizza",
         "Knead flour, water, yeast and salt.\nLet the dough rise, roll it out.\nTop it and bake it very hot."},
    Dish{"steak-100", "Steak",
         "Bring the meat to room temperature.\nSear it in a hot pan on both sides.\nRest it before slicing."},
};

VornEngine::Sprite* Icon(const char* name) { return VornEngine::Resources::Load<VornEngine::Sprite>(name); }

}  // namespace

DataModelExample::DataModelExample() {
  for (int id = 0; id < 100; ++id) {
    // The remainder cycles through the table: id 4 gives 4 % 3 = 1, pizza, and id 99 gives 0,
    // sushi.
    const Dish& dish = kDishes[static_cast<std::size_t>(id) % kDishes.size()];
    m_items.Add(std::make_shared<ItemExample>(id, Icon(dish.icon), dish.name, dish.instructions));
  }
}

void DataModelExample::Create() {
  m_items.Add(std::make_shared<ItemExample>(Count(), Icon("pizza-100"), "Name", "Description"));
}

// The search compares pointers, not contents, so the caller must pass the item the list holds; one
// already removed is ignored. Setting the same pointer again changes nothing in the list but
// raises the notice.
void DataModelExample::Update(const ItemPtr& item) {
  const auto& items = m_items.Items();
  const auto found = std::find(items.begin(), items.end(), item);
  if (found != items.end()) m_items.Set(static_cast<int>(found - items.begin()), item);
}

}  // namespace Tavrin::Samples::ProceduralUI
