#pragma once
// The execution priorities of the application's own components, in one place so that their order reads at a glance.
// The engine runs every phase (creation, first frame, update, late update) by priority, lower first, and only then by
// creation order; so these values, not the order a builder happens to create objects in, decide how the application's
// components run against each other and against the framework's.

namespace Tavrin {

struct ExecutionPriorities {
  // The framework's components keep the default 0: the editor runtime, the modelling tool, its palette manager, the
  // input components, the scene component and the handles with their models. The touch library runs long before
  // them (-1000): the paint panel reads the touches it gathered in the same frame. The scene window's touch input and
  // its control bar belong with the framework's input and scene components, so they stay at 0 too; the builder adds
  // the input before the scene component, which then adds no desktop driver of its own.
  static constexpr int kSceneWindow = 0;

  // Everything below runs after the framework in every phase: by the first frame the editor runtime, the tool and
  // the scene window are up, and each frame the application sees the framework's state of that frame.

  // The document service first, so that every other application component finds a document to load or save.
  static constexpr int kDocumentService = 10;
  // The file handler takes files handed over by the system and hands them to the document service.
  static constexpr int kFileHandler = 20;
  // The screen's managers: the workspace manager and the shape dialog, which the controller fills.
  static constexpr int kScreenManagers = 30;
  // The controller builds its toolbars into the managers' views and loads the document on its first frame.
  static constexpr int kController = 40;
  // The workspace shell drives the controller's toolbars and the scene window's bar.
  static constexpr int kShell = 50;
  // The frame rate, the clip planes and the layout, which place what the components before them built.
  static constexpr int kFrameRateAndLayout = 60;
  // The render, material and paint panels in the managers' views: they react in the same frame to a screen change
  // that the device layout has just seen (an open section closes when the screen turns), so they run after it.
  static constexpr int kSettingsPanels = 70;
  // The touch circles draw over everything else, with the touches of the frame as the components above left them.
  static constexpr int kTouchCircles = 80;
};

}  // namespace Tavrin
