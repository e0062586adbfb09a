#pragma once
// The steps of the once-a-frame canvas update, in the order they run.

namespace VornEngine::UI {

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4, MaxUpdateValue = 5 };

}  // namespace VornEngine::UI
