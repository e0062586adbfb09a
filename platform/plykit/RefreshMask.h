#pragma once

namespace Plykit {

// Which derived channels a refresh recomputes. Collisions is acted on by the engine adapter only.
enum RefreshMask : int { UV = 1, Colors = 2, Normals = 4, Tangents = 8, Collisions = 16, All = 31 };

}  // namespace Plykit
