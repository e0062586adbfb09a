#pragma once
// The identifiers of an asset bundle's entries, kept in its description so that a project's references to them
// survive the bundle being loaded again. Each entry has a path:
// - an asset: its name as the bundle lists it;
// - a component of a template: the owner's path + "/" + the component type's full name (components of one type share
//   one entry);
// - a child of a template: the parent's path + "/" + its name + "###", followed by n for the n-th child of that name
//   from the second on;
// - a mesh, material or avatar of an asset: the asset's path + "/" + its name + "@@@" + its type's full name.
// Entries already in the description keep their identifiers; new ones take the description's counter, which grows.

namespace VornEngine {
class AssetBundle;
}

namespace Arbelt::QvSL {

class AssetBundleInfo;

void GenerateIdentifiers(VornEngine::AssetBundle& bundle, AssetBundleInfo& description);

}  // namespace Arbelt::QvSL
