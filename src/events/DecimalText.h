// Decimal integers in text: the level variables that events count with or
// use as sets of flags, and template values that a lock reads as numbers.
// Such text is content; when it is not a decimal integer the event goes on
// as if it read 0, and says so once in the developer log.
#pragma once

#include <string>
#include <string_view>

namespace tw {
class Component;
}

// Whether `text` is a decimal integer that fits an int: an optional "-"
// and at least one digit, nothing else (no spaces, no "+", no fraction).
bool IsDecimalInt(std::string_view text);

// `text` as a decimal integer. Text that is not one is reported as one
// error line naming the reading event, `what` it is (`level variable
// "Door"`, `dataEventItems[0].eventValue`) and the text, and reads as 0:
//   SetDataEvent on Canvas/Door/Steps: level variable "Door": "two" is not a decimal integer; read as 0
int ReadDecimalInt(const tw::Component& reader, const std::string& what, const std::string& text);

// A level variable as a decimal integer: unset ("") reads 0 silently.
int ReadDecimalVariable(const tw::Component& reader, const std::string& name, const std::string& value);

// Names a component in content error lines: "SetDataEvent on Canvas/Door".
std::string DescribeReader(const tw::Component& reader);
