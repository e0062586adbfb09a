#pragma once
// The library an asset bundle stands for, made from its description's items (BundleIdentifiers.h gives their
// paths). A bundle's entries are made by the engine's file loaders, so a bundle never holds a library asset of the
// store's own kind: the library is always built from the items.

#include <cstddef>
#include <span>
#include <string>

namespace VornEngine {
class AssetBundle;
class Object;
class SceneObject;
}  // namespace VornEngine

namespace Arbelt::QvSL {

class AssetBundleInfo;
class AssetLibraryAsset;

// A new library of the description's ordinal. Items are taken shortest path first, so an asset comes before its
// parts: an item continuing a template's path is a part of it (its component or child, or a sub-asset named
// "name@@@type"), any other is an asset of the bundle in the folders its path names (the parts before the name that
// hold no "."), named after its file without the extension. Items the bundle cannot make, and parts of them, are
// left out. The caller owns the library.
AssetLibraryAsset* ToAssetLibraryAsset(VornEngine::AssetBundle& bundle, const AssetBundleInfo& description);

// The part of a template that parts[index…] name: a part without "###" is the first component of that type's full
// name (and ends the path); "name###" the first child of the name, "name###n" the n-th, the search going on in it.
// Null for a path naming nothing, a path deeper than the template among them.
VornEngine::Object* GetPrefabPartAtPath(VornEngine::SceneObject& root, std::span<const std::string> parts,
                                        std::size_t index);

}  // namespace Arbelt::QvSL
