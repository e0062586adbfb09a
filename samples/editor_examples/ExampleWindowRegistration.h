#pragma once
// The base of the examples that register a window type of their own when the editor starts: the content template,
// header, icon, dialog flag and limit the scene sets, and a floating window of that type on request.

#include <string>

#include "editor_shell/EditorExtension.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"

namespace Tavrin::Samples {

class ExampleWindowRegistration : public Arbelt::QvCommon::EditorExtension {
 public:
  // ---- Scene data ----
  VornEngine::Ref<VornEngine::SceneObject> m_contentPrefab;
  VornEngine::Ref<VornEngine::Sprite> m_icon;
  std::string m_header;
  bool m_isDialog = false;
  // 0 or less: any number of such windows.
  int m_maxWindows = -1;

 protected:
  // The header starts as the type's name.
  explicit ExampleWindowRegistration(std::string windowType) : m_header(windowType), m_windowType(std::move(windowType)) {}

  void OnInit() override;
  // A new floating window of the type, beside nothing (0.3).
  void OpenFloating() const;

 private:
  std::string m_windowType;
};

void RegisterExampleWindowRegistration();

}  // namespace Tavrin::Samples
