/*
 * Advances a typing clock each frame and turns it into the number of characters a label shows.
 * Begin must come before Step: it fills the label and sets changeText, without which Step returns
 * at once. BeginnerGuide_Item drives the pair, with OnEnable restarting the text and Update
 * passing in the frame time.
 */
#include "frontend/BeginnerGuide_Item.h"

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/text/reader_settings.h"
#include "platform/text/terms.h"

TW_REGISTER(BeginnerGuide_Item, tw::Component) {
    type.Field("textStartDelay", &BeginnerGuide_Item::textStartDelay);
    type.Field("wordSpeed", &BeginnerGuide_Item::wordSpeed);
    type.Field("TextKey", &BeginnerGuide_Item::TextKey);
    type.Field("descriptionText", &BeginnerGuide_Item::descriptionText);
}

namespace {
constexpr int kDefaultWordSpeed = 5;
}

void GuideTyping::Begin(tw::Label& label, const std::string& text, float startDelay) {
    descriptionStr = text;
    label.text = text;
    label.visibleCharacters = 0;
    changeText = true;
    // With a delay of 0.8 and an interval of 0.2, the first character shows once just over 1
    // second has passed.
    tempTime = -startDelay;
    textIndex = 0;
}

void GuideTyping::Step(tw::Label& label, float dt) {
    if (!changeText) return;
    tw::Frame::MarkBusy();
    tempTime += dt;
    const bool byLines = tw::ReaderSettings::Current().reducedMotion;
    const bool firstLine = byLines && textIndex == 0 && tempTime > 0;  // at once after the delay
    const float interval = byLines ? tw::kReducedMotionLineSeconds : wordIntervalsTime;
    if (tempTime <= interval && !firstLine) return;
    // Subtracting keeps the remainder: 0.25 at an interval of 0.2 leaves 0.05 for the next
    // character.
    tempTime = firstLine ? 0 : tempTime - interval;
    textIndex = byLines ? static_cast<int>(tw::CharactersThroughLineOf(label.Layout(), static_cast<uint32_t>(textIndex)))
                        : textIndex + 1;
    label.visibleCharacters = textIndex;
    if (textIndex >= label.CharacterCount()) {
        label.visibleCharacters = -1;
        // Later Steps return at once until Begin is called again.
        changeText = false;
    }
}

float GuideWordInterval(int wordSpeed, const tw::Component& owner) {
    // The check also keeps zero out of the division; 5 gives 0.2.
    if (wordSpeed > 0) return 1.f / static_cast<float>(wordSpeed);
    owner.LogError("wordSpeed " + std::to_string(wordSpeed) + " is not positive; " +
                   std::to_string(kDefaultWordSpeed) + " characters a second are typed");
    return 1.f / kDefaultWordSpeed;
}

void BeginnerGuide_Item::Start() { typing.wordIntervalsTime = GuideWordInterval(wordSpeed, *this); }

void BeginnerGuide_Item::OnEnable() {
    if (descriptionText) typing.Begin(*descriptionText, tw::Terms::Get(TextKey), textStartDelay);
}

void BeginnerGuide_Item::Update() {
    if (descriptionText) typing.Step(*descriptionText, tw::Time::DeltaTime());
}
