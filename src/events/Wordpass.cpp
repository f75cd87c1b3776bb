/*
 * Builds the wheels from template data, then on each confirm joins their current words and
 * compares the result with the password. A match runs IE_Correct through to the removal of the
 * panel, while a miss only flashes and leaves the lock open for another try. Once solving_ or
 * closing_ is set, TakesInput turns away confirm, close and the wheels' own steps.
 */
#include "events/Wordpass.h"

#include "engine/GameSystem.h"
#include "events/LockSteps.h"
#include "events/LockTweens.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/io/templates.h"

TW_REGISTER(Wordpass, EventBase) {
    type.Field("password", &Wordpass::password);
    type.Field("resplay", &Wordpass::resplay);
    type.Records("wordDef", &Wordpass::wordDef, [](tw::RecordBuilder<Wordpass::WordDef>& r) {
        r.Field("m_string", &Wordpass::WordDef::m_string);
    });
    type.Field("completeItem", &Wordpass::completeItem);
    type.Field("wordPref", &Wordpass::wordPref);
    type.Field("contentTransform", &Wordpass::contentTransform);
    type.Field("nowPassword", &Wordpass::nowPassword);
    type.Field("words", &Wordpass::words);
    type.Method("OnConfirm", &Wordpass::OnConfirm);
    type.Method("OnClose", &Wordpass::OnClose);
}

void Wordpass::M_Init(bool) {
    if (RemoveIfOpenedAlready(*this, completeItem)) return;
    m_UTweenScale = FetchPanelScaleTweens(*this);
    MakeWheels();
    RestartTween(TweenAt(m_UTweenScale, 0));
}

void Wordpass::MakeWheels() {
    words.clear();
    // Without a contentTransform the wheels are placed directly under the panel's own node.
    tw::Node* row = contentTransform ? contentTransform.Get() : &GetNode();
    for (const WordDef& wheel : wordDef) {
        Word* word = tw::Templates::InstantiateWith<Word>(wordPref, row, "the word pass lacks a wheel");
        if (word) {
            // Wheel0, Wheel1, ...: each wheel has a path of its own for scripts.
            word->GetNode().SetName("Wheel" + std::to_string(words.size()));
            word->Init(wheel.m_string);
        }
        // A wheel that could not be made still takes a null slot, which keeps words and the wheel
        // names in step with wordDef: if the second of three fails, the third is still Wheel2.
        // Loops over words must therefore test for null.
        words.emplace_back(word);
    }
}

void Wordpass::Update() {
    if (tw::Input::GetKeyUp(tw::Key::A)) OnConfirm();
}

void Wordpass::OnConfirm() {
    if (!TakesInput()) return;
    nowPassword.clear();
    for (const tw::Ref<Word>& word : words)
        if (word) nowPassword += word->GetNowWord();
    // Only the joined text counts, not where one wheel ends: "AB" and "C" match "ABC" just as "A"
    // and "BC" do.
    if (nowPassword == password) {
        tw::Log::Info("密碼回答：正確");
        StartRoutine(IE_Correct());
        return;
    }
    tw::Log::Info("密碼回答：錯誤");
    ShowLockWrong(*this);
    for (const tw::Ref<Word>& word : words)
        if (word) word->ErrorEff();
}

tw::Routine Wordpass::IE_Correct() {
    // Set ahead of the first wait, so input during the flash and the closing tween is refused. It
    // is not reset, since the routine ends by removing the panel.
    solving_ = true;
    ShowLockSolved(*this);
    for (const tw::Ref<Word>& word : words)
        if (word) word->CorrectEff();
    co_await tw::WaitSeconds{1.3f};
    co_await IE_PlayTween(TweenAt(m_UTweenScale, 1));
    if (!resplay.empty()) gameSystem->ReplyTheAnswer(resplay);
    GetNode().Remove();
}

void Wordpass::OnClose() {
    if (!TakesInput()) return;
    // Set here because IE_CloseLock receives only the node and the tween, not this flag.
    closing_ = true;
    StartRoutine(IE_CloseLock(GetNode(), TweenAt(m_UTweenScale, 1)));
}
