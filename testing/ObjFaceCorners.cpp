/*
 * Parses OBJ text line by line into faces, and finds a repeated position by sorting a copy of the
 * indexes so that equal ones become neighbours: 3 1 3 sorts to 1 3 3.
 */
#include "testing/ObjFaceCorners.h"

#include <algorithm>
#include <sstream>

namespace Tavrin::Testing {

std::vector<ObjFace> ObjFaces(const std::string& obj) {
  std::vector<ObjFace> faces;
  std::istringstream lines(obj);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("f ", 0) != 0) continue;
    ObjFace face{line, {}};
    // Skips the two characters of "f ", so the stream yields corners only.
    std::istringstream corners(line.substr(2));
    // A corner is "v", "v/vt", "v//vn" or "v/vt/vn": stoi stops at the first "/".
    for (std::string corner; corners >> corner;) face.positions.push_back(std::stoi(corner));
    faces.push_back(std::move(face));
  }
  return faces;
}

bool RepeatsPosition(const ObjFace& face) {
  std::vector<int> sorted = face.positions;
  std::sort(sorted.begin(), sorted.end());
  return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

}  // namespace Tavrin::Testing
