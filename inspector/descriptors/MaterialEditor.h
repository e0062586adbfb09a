#pragma once
// The inspector's panel for selected materials: the preview, the material's and the shader's names, and one
// property editor per row of the material descriptor of the shader (the generic descriptor for a shader without
// one). The preview follows edits, undo, redo, saves of the material's item and regenerated previews.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/InterfaceRef.h"
#include "editor_shell/IQvStudio.h"
#include "inspector/IEditorsMap.h"
#include "inspector/RangeEditor.h"
#include "inspector/descriptors/IMaterialDescriptor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "project_store/IProjectAsync.h"
#include "view_models/base/IInspectorModel.h"

namespace Arbelt::DaRevadi {

class MaterialEditor : public VornEngine::ScriptBehaviour {
 public:
  using DescriptorMap = std::map<std::string, std::shared_ptr<IMaterialDescriptor>, std::less<>>;

  // ---- Registry ----
  // Shader name to descriptor, built on first use from every registered IMaterialDescriptor: an application's
  // descriptor replaces a built-in one for the same shader name.
  static const DescriptorMap& MaterialDescriptors();
  // A registry built now from the registered descriptors (MaterialDescriptors keeps the first one made).
  static DescriptorMap CreateMaterialDescriptors();
  static bool IsBulitIn(const Reflection::TypeInfo& type);

  // A copy of a template takes the template fields only; services, subscriptions and the preview are made anew.
  MaterialEditor& operator=(const MaterialEditor& other);

  // ---- Template fields ----
  VornEngine::Ref<DaRevadi::RangeEditor> RangeEditor;
  VornEngine::Ref<VornEngine::UI::Image> m_image;
  VornEngine::Ref<VornEngine::UI::Text> TxtMaterialName;
  VornEngine::Ref<VornEngine::UI::Text> TxtShaderName;
  VornEngine::Ref<VornEngine::Transform> EditorsPanel;

  // ---- Edited materials ----
  std::vector<VornEngine::Ref<VornEngine::Material>> Materials;
  // The materials as pointers, null for absent or destroyed ones.
  std::vector<VornEngine::Material*> MaterialList() const;
  // The first material, or none; setting none clears the list, a material makes it the only one.
  VornEngine::Material* Material() const;
  void SetMaterial(VornEngine::Material* material);

  // "-" when a later present material has another name.
  static std::string GetMaterialName(const std::vector<VornEngine::Material*>& materials);
  // "-" when a later present material has another shader, else "Shader missing" without a shader.
  static std::string GetShaderName(const std::vector<VornEngine::Material*>& materials);

  // ---- Rows and preview ----
  void BuildEditor();
  void UpdatePreview();
  // The texture the preview is decoded into, and the sprite over it; none before the first frame.
  VornEngine::Texture2D* PreviewTexture() const { return m_previewTexture.Get(); }
  VornEngine::Sprite* PreviewSprite() const { return m_previewSprite.Get(); }

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static VornEngine::Task<> RequestPreview(VornEngine::Ref<MaterialEditor> self, std::uint64_t request);
  void Reload(const std::shared_ptr<QvSL::ProjectItem>& item);
  void OnPreviewsChanged();
  void OnSaveCompleted(const QvSL::ProjectEventArgs<std::pair<QvSL::ProjectItems, bool>>& args);

  QvCommon::InterfaceRef<QvCommon::IQvStudio> m_editor;
  QvCommon::InterfaceRef<Models::IInspectorModel> m_inspectorModel;
  QvCommon::InterfaceRef<IEditorsMap> m_editorsMap;
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_projectAsync;
  VornEngine::Ref<VornEngine::Texture2D> m_previewTexture;
  VornEngine::Ref<VornEngine::Sprite> m_previewSprite;
  int m_skipUpdates = 0;
  // Preview requests are numbered; a completion older than the newest one shown is dropped, so a slow earlier
  // request never replaces a newer picture.
  std::uint64_t m_previewRequests = 0;
  std::uint64_t m_previewShown = 0;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::DaRevadi
