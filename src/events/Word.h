// Word: one wheel of the word pass (Wordpass), a drum that shows one word of
// its own list at a time; its two step buttons turn it forwards and back,
// round past either end. The words are shown as they are stored (they are
// not terms). A wheel of a lock that is opening (its right password's
// sequence runs) does not turn.
#pragma once

#include <string>
#include <vector>

#include "frontend/UTweenColor.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

class Wordpass;

class Word : public tw::Component {
    TW_COMPONENT(Word)
public:
    std::vector<std::string> words;  // the wheel's words
    int nowWordNumber = 0;           // the word shown
    tw::Ref<tw::Label> text;         // template data: shows the word
    // The text's colour tweens: the error flash first, the correct flash second.
    std::vector<tw::Ref<UTweenColor>> m_UTweenColors;

    // Takes the wheel's words and shows the first.
    void Init(const std::vector<std::string>& p_words);
    void OnNext();
    void OnPrevious();
    // The word shown ("" for a wheel without words).
    std::string GetNowWord() const;
    void ErrorEff();
    void CorrectEff();

private:
    void Show();
    bool Turns() const;
};
