#pragma once
// Stitching the UVs of one face onto a neighbour along their shared edge, and aligning automatic faces' records
// to the UVs they carry.

#include "platform/plykit/PolyMesh.h"

namespace Plykit {

// ---- Availability ----
// Whether the stitching routine can be reached; tests switch it to drive the callers' fallbacks (they report
// the missing routine and skip the stitch). While not Available, AutoStitch changes nothing.
enum class AutoStitchAvailability { Available, RoutinesMissing, MethodMissing };
AutoStitchAvailability GetAutoStitchAvailability();
void SetAutoStitchAvailability(AutoStitchAvailability availability);

// ---- Stitching ----
// When the faces share a geometric edge, f2 is projected flat anew and turned, scaled uniformly and moved (never
// mirrored) so that its ends of the edge land on f1's coordinates of the same corners; f1 keeps its coordinates and
// both leave their texture groups. f2 turns manual when f1 is, else stays automatic with its record aligned to the
// new coordinates. No shared edge, or a zero-length edge in either face's coordinates: nothing changes (false).
bool AutoStitch(PolyMesh& mesh, Face& f1, Face& f2, int channel);
// Each face becomes automatic with offset, rotation and scale measured from its current channel-0 UVs against its
// default projection (anchor None, Tile, flags false, texture group -1), so a refresh reproduces those UVs.
// Automatic UVs live in channel 0 only, so AutoStitch aligns the record only when it stitches that channel.
void AlignRecordToUVs(PolyMesh& mesh, const FaceList& faces);

}  // namespace Plykit
