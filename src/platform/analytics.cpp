// Placeholder until the analytics layer lands.
#include "platform/analytics.h"

namespace tw {
void Analytics::CustomEvent(std::string_view, const Values&) {}
}  // namespace tw
