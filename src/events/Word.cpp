/*
 * Steps an index round a word list and writes the word it points at to the label. Before a step it
 * asks the nearest Wordpass above it whether input is still taken; that lock in turn fills the
 * wheel through Init, reads its word and triggers its flashes.
 */
#include "events/Word.h"

#include "events/LockSteps.h"
#include "events/LockTweens.h"
#include "events/Wordpass.h"
#include "platform/core/node.h"

TW_REGISTER(Word, tw::Component) {
    type.Field("words", &Word::words);
    type.Field("nowWordNumber", &Word::nowWordNumber);
    type.Field("text", &Word::text);
    type.Field("m_UTweenColors", &Word::m_UTweenColors);
    type.Method("OnNext", &Word::OnNext);
    type.Method("OnPrevious", &Word::OnPrevious);
    type.Method("ErrorEff", &Word::ErrorEff);
    type.Method("CorrectEff", &Word::CorrectEff);
}

void Word::Init(const std::vector<std::string>& p_words) {
    // Cleared first so that a second Init does not list the tweens twice. Their order in the
    // GetComponents result decides which one serves as which flash.
    m_UTweenColors.clear();
    if (text)
        for (UTweenColor* tween : text->GetNode().GetComponents<UTweenColor>()) m_UTweenColors.emplace_back(tween);
    words = p_words;
    nowWordNumber = 0;
    Show();
}

bool Word::Turns() const {
    // The search starts at the wheel's own node and ends at the first lock found; a wheel outside
    // any lock turns freely.
    for (const tw::Node* at = NodePtr(); at; at = at->Parent())
        if (const auto* lock = at->GetComponent<Wordpass>()) return lock->TakesInput();
    return true;
}

void Word::OnNext() {
    if (words.empty() || !Turns()) return;
    nowWordNumber = nowWordNumber + 1 >= static_cast<int>(words.size()) ? 0 : nowWordNumber + 1;
    Show();
}

void Word::OnPrevious() {
    if (words.empty() || !Turns()) return;
    // With three words, 0 steps back to 2. An empty list would give -1 here, which the check above
    // prevents.
    nowWordNumber = nowWordNumber - 1 < 0 ? static_cast<int>(words.size()) - 1 : nowWordNumber - 1;
    Show();
}

std::string Word::GetNowWord() const {
    // The index is a public, registered field and may be set to a value that does not fit the
    // list; that reads as no word.
    if (nowWordNumber < 0 || static_cast<size_t>(nowWordNumber) >= words.size()) return "";
    return words[static_cast<size_t>(nowWordNumber)];
}

void Word::Show() {
    if (text) text->text = GetNowWord();
}

void Word::ErrorEff() {
    if (!m_UTweenColors.empty()) RestartTween(m_UTweenColors[0].Get());
}

void Word::CorrectEff() {
    if (m_UTweenColors.size() > 1) RestartTween(m_UTweenColors[1].Get());
}
