// The game's sound effects, mono, each starting and ending in silence.
#pragma once

#include "sound.h"

namespace soundgen {

Sound AnswerUp();        // a soft rising two-note blip: a word goes into a slot
Sound AnswerDown();      // the same, falling: a word comes out of a slot
Sound AnswerError();     // a low, rough double tone: a lock says no
Sound AnswerCorrect();   // a bright major arpeggio: a lock or puzzle is solved
Sound ButtonClick();     // a short soft click
// A soft typewriter, looped while a text is typed: a whole number of
// clicks, each in a slot of its own that ends in silence, with no offset.
// One click every 80 ms: about 12 a second, between the 10 and 20 letters
// a second that texts are typed at.
Sound KeyLoop();

}  // namespace soundgen
