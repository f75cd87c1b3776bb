/*
 * Runs typing as a small state machine driven by Update. A difference between m_text and oldString
 * starts it through OnChangSetting, isChange keeps ChangeEff running each frame, and FinishTyping
 * ends it. TakeText resets the counters for both ways of showing a text, typed or whole. A text
 * set while another is being typed simply restarts the process with the new one.
 */
#include "engine/TextTypewriterEffect.h"

#include "data/PlayerData.h"
#include "frontend/Audio.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/text/reader_settings.h"

TW_REGISTER(TextTypewriterEffect, tw::Component) {
    type.Field("wordSpeed", &TextTypewriterEffect::wordSpeed);
    type.Field("finishResultTextObj", &TextTypewriterEffect::finishResultTextObj);
    type.Field("m_text", &TextTypewriterEffect::m_text);
    type.Field("m_text2", &TextTypewriterEffect::m_text2);
    type.Field("tempWordSpeed", &TextTypewriterEffect::tempWordSpeed);
    type.Field("changeString", &TextTypewriterEffect::changeString);
    type.Field("nowNumber", &TextTypewriterEffect::nowNumber);
    type.Field("changeCount", &TextTypewriterEffect::changeCount);
    type.Field("tempTime", &TextTypewriterEffect::tempTime);
    type.Field("intervalTime", &TextTypewriterEffect::intervalTime);
    type.Field("isChange", &TextTypewriterEffect::isChange);
    type.Field("oldString", &TextTypewriterEffect::oldString);
    type.Field("tempIndex", &TextTypewriterEffect::tempIndex);
    type.Method("FinishResultText", &TextTypewriterEffect::FinishResultText);
}

void TextTypewriterEffect::Awake() {
    m_text = GetNode().GetComponent<tw::Label>();
    if (!m_text) {
        LogError("the object has no Label to type");
        return;
    }
    if (wordSpeed <= 0) {
        LogError("wordSpeed " + std::to_string(wordSpeed) + " is not positive; typing at 10 a second");
        wordSpeed = 10;
    }
    // The copy takes the watched label's colour, so it must be made before that label is turned
    // transparent, or both would be invisible.
    CreateText2();
    m_text->color = {0, 0, 0, 0};
    // The language is read here only: a change takes effect in the next scene.
    if (PlayerData::Create()->language == "English") wordSpeed = 20;
    tempWordSpeed = wordSpeed;
}

void TextTypewriterEffect::CreateText2() {
    tw::Node* node = tw::Node::Create("Text", &GetNode());
    // Anchors at the parent's corners with no extra size make the copy fill the watched label's
    // rectangle and follow its changes.
    node->rect.anchorMin = {0, 0};
    node->rect.anchorMax = {1, 1};
    node->rect.anchoredPosition = {0, 0};
    node->rect.sizeDelta = {0, 0};
    tw::Label* label = node->AddComponent<tw::Label>();
    label->settings = m_text->settings;
    label->color = m_text->color;
    label->raycastTarget = m_text->raycastTarget;
    m_text2 = label;
}

void TextTypewriterEffect::Update() {
    if (!m_text || !m_text2) return;
    if (m_text->text != oldString) {
        if (finishResultTextObj) finishResultTextObj->SetActive(true);
        isChange = true;
        OnChangSetting();
    }
    if (isChange) {
        ChangeEff();
        tw::Frame::MarkBusy();
    }
}

void TextTypewriterEffect::TakeText() {
    changeString = m_text->text;
    // Setting "Hi" with tempIndex 0 leaves "Hi0" in both m_text and oldString, so Update sees no
    // change until a caller writes again; a second "Hi" then differs from "Hi0" and is typed anew.
    oldString = changeString + std::to_string(tempIndex);
    m_text->text = oldString;
    tempIndex = tempIndex >= 5 ? 0 : tempIndex + 1;
    m_text2->text = changeString;
    changeCount = m_text2->CharacterCount();
    nowNumber = 0;
    m_text2->visibleCharacters = 0;
}

void TextTypewriterEffect::OnChangSetting() {
    // Drops a skip left over from before this text, and must precede StepSeconds, which divides by
    // this speed.
    tempWordSpeed = wordSpeed;
    TakeText();
    intervalTime = StepSeconds();
    if (tw::ReaderSettings::Current().reducedMotion) tempTime = intervalTime;  // the first line at once
    Audio::EffectPlay(SoundEffect::Key, true);
}

void TextTypewriterEffect::ShowAtOnce() {
    if (!m_text || !m_text2) return;
    // Ends the running text's sound and skip control before TakeText replaces its counters.
    if (isChange) FinishTyping();
    TakeText();
    nowNumber = changeCount;
    m_text2->visibleCharacters = nowNumber;
}

// Takes at most one step a frame and keeps the surplus time. At 10 characters a second, a 0.25 s
// frame shows one character and leaves 0.15 s, enough for another in the next frame. The end is
// noticed one frame after the last character; an empty text ends in its first call.
void TextTypewriterEffect::ChangeEff() {
    tempTime += tw::Time::DeltaTime();
    intervalTime = StepSeconds();
    if (tempWordSpeed == kFinishNow) {
        nowNumber = changeCount;
        m_text2->visibleCharacters = nowNumber;
        FinishTyping();
    } else if (nowNumber < changeCount) {
        if (tempTime > intervalTime) {
            tempTime -= intervalTime;
            ChangeText();
        }
    } else {
        FinishTyping();
    }
}

void TextTypewriterEffect::ChangeText() {
    // The line lookup needs nowNumber to be a character still hidden, which ChangeEff ensures by
    // calling only while nowNumber is below changeCount.
    if (tw::ReaderSettings::Current().reducedMotion)
        nowNumber = static_cast<int>(tw::CharactersThroughLineOf(m_text2->Layout(), static_cast<uint32_t>(nowNumber)));
    else
        ++nowNumber;
    m_text2->visibleCharacters = nowNumber;
}

float TextTypewriterEffect::StepSeconds() const {
    return tw::ReaderSettings::Current().reducedMotion ? kLineSeconds : 1.f / static_cast<float>(tempWordSpeed);
}

void TextTypewriterEffect::FinishTyping() {
    isChange = false;
    // Clears kFinishNow, so a skip applies to one text only.
    tempWordSpeed = wordSpeed;
    if (finishResultTextObj) finishResultTextObj->SetActive(false);
    Audio::EffectStop();
}
