#pragma once
// The display modifiers of a modelled object: whether it is shown (and pickable), its shadows, and live mirror
// copies along its local axes. A copy is a child object showing the object's mesh scaled by -1 on the mirrored
// axes, so one side is edited while the whole shows; copies are display only, never part of the mesh (baking them
// in is the mesh's own mirror operation).
//
// Lower libraries reach the modifier by its registered name: they read `visible` and the mirror flags, clear the
// flags and raise `StateChanged`.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"

namespace Tavrin {

class PKMeshModifier : public VornEngine::ScriptBehaviour {
 public:
  // ---- Fields ----
  // The object's renderer and mesh holder, taken in the first-frame step.
  VornEngine::Ref<VornEngine::MeshRenderer> Mr;
  VornEngine::Ref<VornEngine::MeshFilter> Mf;
  // Raised by whatever changed meshes or modifier flags; every modifier's per-frame step brings its copies up to
  // date, and the first late step clears it.
  static bool StateChanged;
  // The mirror copies (children of this object), their renderers and mesh holders, in the same order.
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> mirrorObjects;
  std::vector<VornEngine::Ref<VornEngine::MeshRenderer>> mirrorRenderers;
  std::vector<VornEngine::Ref<VornEngine::MeshFilter>> mirrorFilters;
  // Shown and pickable.
  bool visible = true;
  bool receiveShadows = true;
  // Cast two-sided.
  bool castShadows = true;
  // Mirror along the local axis.
  bool MirrorX = false;
  bool MirrorY = false;
  bool MirrorZ = false;

  // ---- Mirror copies ----
  // The sign combinations of the mirrored axes, the unflipped one included: 1, 2, 4 or 8.
  int MirrorCount() const;
  // One copy per combination but the unflipped one, named "MirrorObject:sx,sy,sz", scaled by the signs.
  void UpdateMirror();
  void RemoveMirror();

  // ---- Display flags ----
  bool GetCastShadows() const { return castShadows; }
  bool GetReceiveShadows() const { return receiveShadows; }
  bool GetVisible() const { return visible; }
  void SetCastShadows(bool cast);
  void SetReceiveShadows(bool receive);
  // The renderer, the mesh collider and the copies' renderers follow the flag.
  void SetVisible(bool shown);
  // For a loaded object: the flags and the renderer at once; the collider (enabled exactly when the renderer is)
  // and the copies one frame later.
  void SetValuesNextFrame(bool shown, bool cast, bool receive, bool mirrorX, bool mirrorY, bool mirrorZ);

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  VornEngine::MeshRenderer* OwnRenderer() const;
  VornEngine::MeshFilter* OwnFilter() const;
  void RefreshMirror();
  VornEngine::Routine UpdateMirrorNextFrame();
  VornEngine::Routine ApplyLoadedValuesNextFrame();
};

}  // namespace Tavrin
