/*
 * Builds the font the text tests write with, so that expected positions follow from known glyph
 * widths. MakeTestFont fills five named slots with templates from MakeBoxGlyph and leaves the
 * others as they were created. ChildrenOf then lets a test read the glyph copies a writer has
 * placed under its word.
 */
#include "generators/tests/TextTestFont.h"

#include "platform/engine/DataAsset.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/MeshCollider.h"

namespace Tavrin::Testing {

VornEngine::SceneObject* MakeBoxGlyph(const std::string& slot, float width, bool withCollider) {
  VornEngine::SceneObject* glyph = VornEngine::SceneObject::CreateTemplate(slot);
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  const float h = width / 2;
  // Two triangles are enough, as the bounds carry the size: width 3 gives x from -1.5 to 1.5, and
  // the last corner at z = 0.5 makes them 1 deep.
  mesh->SetVertices({{-h, 0, -0.5f}, {h, 0, -0.5f}, {h, 1, -0.5f}, {-h, 1, 0.5f}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
  glyph->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  glyph->AddComponent<VornEngine::MeshRenderer>();
  if (withCollider) glyph->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(mesh);
  return glyph;
}

Font3D* MakeTestFont() {
  Font3D* font = VornEngine::DataAsset::Create<Font3D>();
  font->slots[Font3D::SlotNamed("A")] = MakeBoxGlyph("A", 2, true);
  font->slots[Font3D::SlotNamed("B")] = MakeBoxGlyph("B", 3, true);
  // This and the next two get no mesh collider, which lets a test mix letters with and without
  // one.
  font->slots[Font3D::SlotNamed("a")] = MakeBoxGlyph("a", 1);
  font->slots[Font3D::SlotNamed("pound")] = MakeBoxGlyph("pound", 4);
  font->slots[Font3D::SlotNamed("space")] = MakeBoxGlyph("space", 0.5f);
  return font;
}

std::vector<VornEngine::SceneObject*> ChildrenOf(VornEngine::SceneObject* parent) {
  std::vector<VornEngine::SceneObject*> children;
  for (int i = 0; i < parent->Transform()->ChildCount(); ++i) {
    children.push_back(parent->Transform()->GetChild(i)->SceneObject());
  }
  return children;
}

}  // namespace Tavrin::Testing
