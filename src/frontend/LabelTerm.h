// Texts that code chooses by term key (a series' name, a level's title):
// the label shows the term through its Localize, so it follows a language
// change like the labels whose term is written in data.
#pragma once

#include <string>

namespace tw {
class Label;
}

// Shows the term on the label now and after every language change; the
// label's Localize takes the term (one is added when it has none). An
// empty term empties the label.
void ShowTerm(tw::Label& label, const std::string& term);
