/*
 * Keeps the switch flag of a plain lamp and shows it as the image's colour. The error flash is a
 * routine that writes that same colour frame by frame, which is why Paint stops it before writing.
 * CorrectEff is not overridden, so a right confirm just leaves the lamp off.
 */
#include "events/JiugonggePassword_NoCardItem.h"

#include "events/DecimalText.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

TW_REGISTER(JiugonggePassword_NoCardItem, JiugonggePassword_ItemBase) {
    type.Field("m_isActive", &JiugonggePassword_NoCardItem::m_isActive);
    type.Field("image", &JiugonggePassword_NoCardItem::image);
    type.Method("OnClick", &JiugonggePassword_NoCardItem::OnClick);
}

void JiugonggePassword_NoCardItem::Init(const std::string&) {
    if (!image) tw::Log::Error(DescribeReader(*this) + ": the cell has no image; its lamp cannot show");
    m_isActive = false;
    Paint();
}

void JiugonggePassword_NoCardItem::OnClick() {
    if (!takesTaps) return;
    m_isActive = !m_isActive;
    Paint();
}

void JiugonggePassword_NoCardItem::Reset() {
    m_isActive = false;
    Paint();
}

std::string JiugonggePassword_NoCardItem::GetNowWord() { return m_isActive ? "1" : "0"; }

void JiugonggePassword_NoCardItem::ErrorEff() {
    StopRoutine(ErrorEffRoutine);
    ErrorEffRoutine = StartRoutine(IE_ErrorEff());
}

tw::Routine JiugonggePassword_NoCardItem::IE_ErrorEff() {
    co_await tw::NextFrame{};
    // t is the seconds elapsed: at 0.25 the lamp is {0.75, 0, 0, 1}. A first frame of a second or
    // longer skips the loop and goes straight to clear.
    for (float t = tw::Time::DeltaTime(); t < 1; t += tw::Time::DeltaTime()) {
        if (image) image->color = {1 - t, 0, 0, 1};
        co_await tw::NextFrame{};
    }
    if (image) image->color = kJiugonggeClear;
}

void JiugonggePassword_NoCardItem::Paint() {
    StopRoutine(ErrorEffRoutine);
    if (image) image->color = m_isActive ? kJiugonggeOn : kJiugonggeClear;
}
