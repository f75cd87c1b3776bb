// Localize: a label whose text is a term. Put it beside a Label and name
// the term in data ({"type": "Localize", "term": "Home_Play"}); the label
// shows the term's text in the current language, and shows it afresh in
// the frame after the language changes. Code that sets such a label's text
// itself should change `term` instead.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace tw {

class Localize : public Component {
    TW_COMPONENT(Localize)
public:
    std::string term;

    // Shows the term now (after changing `term` from code).
    void Refresh();
    // Shows `p_term` from now on: now, and again after a language change.
    void Show(const std::string& p_term);

protected:
    void OnEnable() override;
    void Update() override;

private:
    unsigned shownVersion_ = 0;
    std::string shownTerm_;
    bool reportedNoLabel_ = false;
};

class Label;

// For a label that code fills with a term of its choosing (a series' name,
// a mail's title): the term goes through the label's Localize, added when
// it has none, so the text follows a language change. An empty term
// empties the label.
void ShowTerm(Label& label, const std::string& term);

}  // namespace tw
