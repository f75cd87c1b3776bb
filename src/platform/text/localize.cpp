/*
 * Keeps a label's text equal to its term's text in the current language. Each Update compares the
 * terms version and the term with those of the last Refresh and refreshes when either differs, so
 * assigning `term` is enough.
 */
#include "platform/text/localize.h"

#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "platform/ui/label.h"

namespace tw {

TW_REGISTER(Localize, Component) {
    type.Field("term", &Localize::term);
    type.Method("Refresh", &Localize::Refresh);
}

void Localize::Refresh() {
    // Recorded before the label is looked for, so a missing label does not bring Update back here
    // every frame.
    shownVersion_ = Terms::Version();
    shownTerm_ = term;
    Label* label = GetNode().GetComponent<Label>();
    if (!label) {
        if (!term.empty() && !reportedNoLabel_)
            LogError("no Label to show \"" + term + "\" in");
        reportedNoLabel_ = reportedNoLabel_ || !term.empty();
        return;
    }
    label->text = term.empty() ? std::string() : Terms::Get(term);
}

void Localize::Show(const std::string& p_term) {
    term = p_term;
    Refresh();
}

void Localize::OnEnable() { Refresh(); }

void Localize::Update() {
    if (shownVersion_ != Terms::Version() || shownTerm_ != term) Refresh();
}

void ShowTerm(Label& label, const std::string& term) {
    Localize* localize = label.GetNode().GetComponent<Localize>();
    if (!localize) localize = label.GetNode().AddComponent<Localize>();
    localize->Show(term);
}

}  // namespace tw
