/*
 * Registers the end values that the three vector tweens share.
 */
#include "frontend/UTweenVector.h"

TW_REGISTER(UTweenVector, UTweener) {
    type.Field("Form", &UTweenVector::Form);
    type.Field("To", &UTweenVector::To);
}
