#pragma once
// The faces of an exported OBJ text as the position indexes their corners name, for tests that check what a face
// line holds.

#include <string>
#include <vector>

namespace Tavrin::Testing {

struct ObjFace {
  std::string line;            // the face line as written ("f 1/1 2/2 3/3")
  std::vector<int> positions;  // the position index of each corner, in order
};

// Every "f " line of the text, in order.
std::vector<ObjFace> ObjFaces(const std::string& obj);
// Whether the face names one position at two of its corners (a degenerate face).
bool RepeatsPosition(const ObjFace& face);

}  // namespace Tavrin::Testing
