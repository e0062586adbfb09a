#pragma once
// The brush controller of the sculpt workspace. Every frame it casts the brush ray (objects with a Carvix_Model are
// sculptable), places and tints the brush cursor and, while the input driver reports a held pointer, records
// history and hands the brush record to the worker (or runs the pass itself without multithreading). It owns the
// brush settings and their setters, the custom sculpting entry points and the whole-model commands.
//
// A stroke is open from the step that first sets its stroke flag. However it ends (a stop, the brush leaving the
// model, the component being disabled) its end work runs exactly once: the final vertices are pushed after any
// running pass, the collider is refreshed (one write-back, one undo step) and the stroke goes on the global list.
// A heightmap stroke stamps once. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tools/sculpting/Carvix_HeightmapBrushSrc.h"
#include "tools/sculpting/Carvix_Model.h"
#include "tools/sculpting/SculptingInputData.h"

namespace Carvix {

class Carvix_Realtime : public VornEngine::ScriptBehaviour {
 public:
  enum class TargetPlatform : int { PC = 0, Mobile = 1, VR = 2 };

  Carvix_Realtime();
  ~Carvix_Realtime() override;

  // ---- Settings and state ----
  std::shared_ptr<SculptingInputData> sid = std::make_shared<SculptingInputData>();
  TargetPlatform targetPlatform = TargetPlatform::PC;
  bool autoSetupRealtimeSculpting = true;
  bool customSculpting = false;
  bool useMultithreading = true;
  VornEngine::Ref<VornEngine::UI::Text> threadOperationProgress;
  std::string threadOperationProgressMessage = "Operation in progress: ";
  bool threadOperationInProgress = false;
  bool threadWasInOperation = false;
  VornEngine::Ref<VornEngine::Camera> mainCamera;
  VornEngine::Ref<VornEngine::SceneObject> mainController;
  VornEngine::Ref<VornEngine::SceneObject> targetBrush;
  VornEngine::Ref<VornEngine::SceneObject> targetBrushRenderer;
  VornEngine::Ref<VornEngine::SceneObject> targetHeightmapBrush;
  int allowedLayers = -1;
  std::string allowedTag;
  bool ignoreUI = false;
  float rayDistance = 10.0f;
  bool raycastFromCursor = true;
  bool lockedSculpting = false;
  VornEngine::Ref<Carvix_Model> lockedModelTarget;
  bool tryAutoCloseSeams = true;
  bool casting = false;
  bool historyRecorded = false;
  bool alreadyGrabbing = false;
  bool showCursorOnce = false;
  VornEngine::Ref<VornEngine::UI::Image> brushImage;

  // ---- Setters of the sculpt toolbar ----
  void CXR_ChangeRadius(float v);
  void CXR_ChangeRadius_Add(float addVal);
  void CXR_ChangeRadius_Sub(float subVal);
  void CXR_ChangeIntensity(float v);
  void CXR_ChangeIntensity_Add(float addVal);
  void CXR_ChangeIntensity_Sub(float subVal);
  void CXR_ChangePressure(float v);
  void CXR_ChangeBrushState(int v);
  void CXR_ChangeSculptingType(int v);
  void CXR_ChangeNoiseDirection(int v);
  void CXR_ChangeSmoothingType(int v);
  void CXR_ChangeRadiusType(int v);
  void CXR_EnableDisableDistanceLimit(bool v);
  void CXR_ChangeDistanceLimit(float v);
  void CXR_ChangeSetHeightYValue(float v);
  void CXR_ChangeHeightmapBrush(Carvix_HeightmapBrushSrc* hbs);
  void CXR_ChangeHeightmapBrushRotationOffset(float v);
  void CXR_TryAutoCloseSeamsTarget(bool v);
  void CXR_OnEnableDisableSculpting(bool v);

  // ---- Strokes ----
  void CXR_OnProcessSculpting();
  void CXR_OnStopSculpting(bool overrideCasting);
  void CXR_ProcessRaycast();
  void CXR_OnCustomSculpting(Carvix_Model* targetModel, VornEngine::Vector3 worldPoint, VornEngine::Vector3 worldNormal,
                             bool raiseBrush, float radius, float intensity, bool recordToHistory);
  void CXR_OnCustomSculpting(Carvix_Model* targetModel, VornEngine::Vector3 worldPoint, VornEngine::Vector3 worldNormal,
                             VornEngine::Vector3 worldEuler, Carvix_HeightmapBrushSrc* hbs, float yRotation,
                             float radius, float intensity, bool recordToHistory);
  void CXR_OnCustomSculpting(std::shared_ptr<SculptingInputData> sidData, bool recordToHistory);

  // ---- Whole-model commands on the locked target ----
  void CXR_OnRestoreTarget();
  void CXR_SubdivideTarget();
  void CXR_SmoothTarget();
  void CXR_FlipTarget();
  void CXR_TryCloseSeamsTarget(float v);
  void CXR_OnUndo();

  // ---- Set-up at run time ----
  void CXR_Setup(VornEngine::Camera* camera, VornEngine::SceneObject* brush, bool multithreading, bool custom);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void SetupSculpting();
  void SetupError(const std::string& message);
  void EnsureWorker();
  VornEngine::Routine Watchdog();
  VornEngine::Routine FinishOperation();
  void CXR_PassDataIntern();
  void CXR_RefreshBrushData(bool status);
  void BeginStrokeStep();
  // The end work of the open stroke, once; nothing without one.
  void EndStroke();
  void PlaceCursor(const VornEngine::Vector3& point, const VornEngine::Vector3& normal);
  void SetBrush();
  VornEngine::Vector3 PointerOrigin() const;
  // The locked target, or the error logged; then whether a seam search refuses the command.
  Carvix_Model* CommandTarget(const char* missing);
  bool SeamSearchRefuses(Carvix_Model& target);
  void RunCustomStroke(bool recordToHistory);

  VornEngine::Ref<Carvix_Model> m_openStroke;
};

}  // namespace Carvix
