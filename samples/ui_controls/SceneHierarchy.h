#pragma once
// What the list and tree demos do to the live scene hierarchy for their rows: the items are scene objects, which
// may be destroyed while a row or a drag still holds them, so every step reads them through the item's reference and
// skips the dead ones.

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "ui_controls/ItemDropArgs.h"
#include "ui_controls/ItemList.h"

namespace Arbelt::UIControls::SceneHierarchy {

// Whether the transform belongs to a template object (or a child of one) rather than to a scene.
bool IsPrefab(const VornEngine::Transform& transform);

// The live scene object an item holds, or null (another kind of item, or an object destroyed since).
VornEngine::SceneObject* ObjectOf(const Reflection::Value& item);

// Every root object the engine knows, inactive ones included, templates left out, by sibling index; equal indexes
// (roots of different scenes) keep the engine's order.
ItemList RootObjects();

// Destroys the items that are still-existing scene objects.
void DestroyObjects(const ItemList& items);

// How a drop before or after a target takes the dragged objects' own places into account.
enum class SiblingRule {
  // Each dragged object takes the target's current index (before) or that index plus one (after).
  TargetIndex,
  // The dragged objects end directly before or after the target, in drag order, wherever they stood.
  KeepDragOrder,
};

// Mirrors a drop of rows into the scene hierarchy, keeping world positions; a drop without a live target changes
// nothing.
void ApplyDrop(const ItemDropArgs& drop, SiblingRule rule);

}  // namespace Arbelt::UIControls::SceneHierarchy
