/*
 * Restarts the move on enabling and drops z when writing the position.
 */
#include "frontend/UTweenPosition.h"

TW_REGISTER(UTweenPosition, UTweenVector) {}

void UTweenPosition::OnEnable() {
    TakeDelta();
    ReSetToStart();
}

void UTweenPosition::Write(tw::Vec3 value) { myRectTransfrom->anchoredPosition = value.XY(); }
