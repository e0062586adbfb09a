#pragma once

namespace Plykit {

// Connected faces move as one piece, shared corners along the mean normal of their faces.
enum class ExtrudeMethod { GroupsAlongFaceNormals };

}  // namespace Plykit
