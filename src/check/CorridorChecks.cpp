// The corridor's hairpin lock names the frame's lines after a lift in
// template fields of its own; like every term field they must hold a term
// in all three languages, or the player reads a raw key on the lock.
#include "check/EventCheck.h"

namespace {

[[maybe_unused]] const bool kHairpinTermRoles = [] {
    RegisterEventFieldRole("pinSetTerm", EventFieldRole::TermKey);
    RegisterEventFieldRole("pinDropTerm", EventFieldRole::TermKey);
    return true;
}();

}  // namespace
