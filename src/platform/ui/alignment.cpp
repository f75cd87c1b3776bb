/*
 * Holds the nine alignment names in one list, built on the first call and shared by later ones.
 */
#include "platform/ui/alignment.h"

namespace tw {

const std::vector<std::string>& AlignmentNames() {
    static const std::vector<std::string> names = {
        "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
        "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    return names;
}

}  // namespace tw
