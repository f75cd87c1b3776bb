/*
 * Holds one program-wide settings value, which Set replaces whole and Current returns by
 * reference.
 */
#include "platform/text/reader_settings.h"

namespace tw {

namespace {
ReaderSettings current;
}  // namespace

const ReaderSettings& ReaderSettings::Current() { return current; }

void ReaderSettings::Set(const ReaderSettings& settings) { current = settings; }

}  // namespace tw
