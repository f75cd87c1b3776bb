/*
 * Registers the note panel, whose behaviour comes entirely from Password_Base.
 */
#include "levels/Level5_LookNote.h"

TW_REGISTER(Level5_LookNote, Password_Base) {}
