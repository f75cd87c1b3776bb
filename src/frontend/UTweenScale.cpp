/*
 * Puts the tweened value on the object's local scale, unchanged.
 */
#include "frontend/UTweenScale.h"

TW_REGISTER(UTweenScale, UTweenVector) {}

void UTweenScale::Write(tw::Vec3 value) { myRectTransfrom->localScale = value; }
