#pragma once
// The open scene's material palette as the document service reads and writes it. It holds no palette: every call
// goes to the live MaterialPalette::Instance, and Live() offers it only while one exists, so a document without a
// palette carries no materials.

#include <vector>

#include "app/documents/IDocumentPalette.h"

namespace Tavrin {

class LiveDocumentPalette : public IDocumentPalette {
 public:
  // The one palette view while the scene has a palette; null otherwise.
  static IDocumentPalette* Live();

  std::vector<VornEngine::Material*> Materials() override;
  void SetMaterials(std::vector<VornEngine::Material*> materials) override;
  int GetIndex(VornEngine::Material* material) override;
  void RefreshMaterials() override;
  // To the workspace the editing screen shows now.
  void SwitchBasedOnMode() override;
  // The scene sets no thumbnail shader, so thumbnails are drawn with the double-sided standard one.
  VornEngine::Shader* ModelingShader() override;
};

}  // namespace Tavrin
