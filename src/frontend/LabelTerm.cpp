/*
 * Routes a term through the label's own Localize, reusing it so that repeated calls add no second
 * one.
 */
#include "frontend/LabelTerm.h"

#include "platform/label.h"
#include "platform/localize.h"
#include "platform/node.h"

void ShowTerm(tw::Label& label, const std::string& term) {
    tw::Localize* localize = label.GetNode().GetComponent<tw::Localize>();
    if (!localize) localize = label.GetNode().AddComponent<tw::Localize>();
    localize->term = term;
    localize->Refresh();
}
