#pragma once
// The engine layers the editor reserves for its own cameras and previews, and the ray-cast mask that leaves them out.

namespace Arbelt::QvCommon {

struct CameraLayerSettings {
  int ResourcePreviewLayer = 20;
  int RuntimeGraphicsLayer = 21;
  // Consecutive layers from RuntimeGraphicsLayer used by the per-window graphics cameras.
  int MaxGraphicsLayers = 4;
  int AllScenesLayer = 17;
  int ExtraLayer2 = 19;
  int ExtraLayer = 18;
  int UIBackgroundLayer = 16;

  CameraLayerSettings() = default;
  // The fifth argument is the extra layer, the sixth the second extra layer.
  CameraLayerSettings(int resourcePreviewLayer, int runtimeGraphicsLayer, int maxGraphicsLayers, int allScenesLayer,
                      int extraLayer, int hiddenLayer, int uiBackgroundLayer)
      : ResourcePreviewLayer(resourcePreviewLayer),
        RuntimeGraphicsLayer(runtimeGraphicsLayer),
        MaxGraphicsLayers(maxGraphicsLayers),
        AllScenesLayer(allScenesLayer),
        ExtraLayer2(hiddenLayer),
        ExtraLayer(extraLayer),
        UIBackgroundLayer(uiBackgroundLayer) {}

  // ---- Graphics layers ----
  // The engine layer for the editor graphics of the window with this index. Windows past the reserved run share its
  // last layer, so their graphics never land on a scene layer or beyond the last engine layer (31).
  int GraphicsLayerFor(int windowIndex) const;
  // Whether the window with this index is past the reserved run (and so shares its last layer).
  bool IsPastGraphicsLayers(int windowIndex) const;

  // ---- Masks ----
  // The graphics layers, the preview layer and both extra layers: what editor cameras keep to themselves.
  int ReservedLayersMask() const;
  // Every layer but the reserved ones and AllScenesLayer (UIBackgroundLayer stays in).
  int RaycastMask() const;

  friend bool operator==(const CameraLayerSettings&, const CameraLayerSettings&) = default;
};

}  // namespace Arbelt::QvCommon
