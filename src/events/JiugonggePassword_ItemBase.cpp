/*
 * Registers the shared cell interface as a component, exposing no fields.
 */
#include "events/JiugonggePassword_ItemBase.h"

TW_REGISTER(JiugonggePassword_ItemBase, tw::Component) {}
