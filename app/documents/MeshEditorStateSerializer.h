#pragma once
// The root of a document: the editable mesh objects under "<name>~<instance number>" keys, the palette's materials
// and the render settings.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/documents/MaterialSerializer.h"
#include "app/documents/MeshStateSerializer.h"
#include "app/documents/PostProcessingSettings.h"
#include "mesh/model/MeshEditorState.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin {

struct MeshEditorStateSerializer {
  // Written in this order, read in text order; keys are unique.
  std::vector<std::pair<std::string, MeshStateSerializer>> State;
  std::vector<MaterialSerializer> Materials;
  // Present in every document read (a null or missing member reads as the defaults); a record built without it is
  // written without the member.
  std::optional<Tavrin::PostProcessingSettings> PostProcessingSettings = Tavrin::PostProcessingSettings();

  bool operator==(const MeshEditorStateSerializer&) const = default;

  // One editable object per State member, in text order, mapped to its mesh state; the caller applies the result.
  // Stored material indexes (-1 read as 0) get materialOffset added and pick from palette; an index past its end
  // takes material 0, and an empty palette leaves the new shape's own material.
  Arbelt::PlykitIntegration::MeshEditorState ToMeshEditorState(
      int materialOffset, const std::vector<VornEngine::Material*>& palette) const;
  // The object of one State member: a cube named by the key up to its last "~", made editable.
  static VornEngine::SceneObject* GetObjectFromStringAndMaterialIndexes(
      const std::string& key, const MeshStateSerializer& mesh, std::vector<int> materialIndexes,
      const std::vector<VornEngine::Material*>& palette);

  void ToJson(Formats::JsonWriter& writer) const;
  // A key without "~", a repeated key or a null material throws FormatException naming the path.
  static MeshEditorStateSerializer FromJson(Formats::JsonStreamValue& value);
};

}  // namespace Tavrin
