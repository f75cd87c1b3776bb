// JiugonggePassword_Item: a cell of the switch grid that shows a word on a
// lamp. Tapping it (OnClick, bound to its button) turns the switch on or
// off; the word is green while it is on and white while it is off. The
// text object carries two colour tweens: element 0 flashes a wrong
// confirm, element 1 a right one.
#pragma once

#include <string>
#include <vector>

#include "events/JiugonggePassword_ItemBase.h"
#include "frontend/UTweenColor.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

class JiugonggePassword_Item : public JiugonggePassword_ItemBase {
    TW_COMPONENT(JiugonggePassword_Item)
public:
    bool m_isActive = false;  // the switch is on
    // Template data: the word's label.
    tw::Ref<tw::Label> text;
    // The colour tweens of the text object, fetched by Init.
    std::vector<tw::Ref<UTweenColor>> m_UTweenColors;

    // Shows the term `p_key` in the current language, switched off.
    void Init(const std::string& p_key) override;
    void Reset() override;
    std::string GetNowWord() override;
    void ErrorEff() override;
    void CorrectEff() override;
    // A tap: the switch turns over.
    void OnClick();

private:
    // The word's colour shows the switch. A flash still running stops
    // first, or it would paint over the state when it ends.
    void Paint();
};
