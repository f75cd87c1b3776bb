/*
 * Runs a lock in which terminals of an upper and a lower row are joined in pairs. OnClickWire
 * takes the taps: the first picks a start, one in the same row moves it, and one in the other row
 * joins the two. connectWire is the shared state: a joined terminal holds its partner's number, a
 * free one -1. After a join the lines are redrawn and nowAnswer is rebuilt from it, and a full
 * board is judged at once.
 */
#include "levels/Level10_OpenTwoWire.h"

#include <cmath>

#include "events/GraphicLock.h"
#include "events/LockPanel.h"
#include "events/LockSteps.h"
#include "frontend/Audio.h"
#include "platform/core/log.h"

TW_REGISTER(Level10_OpenTwoWire, Password_Base) {
    type.Field("lines", &Level10_OpenTwoWire::lines);
    type.Field("target", &Level10_OpenTwoWire::target);
    type.Field("selectObj", &Level10_OpenTwoWire::selectObj);
    type.Field("wrongTerm", &Level10_OpenTwoWire::wrongTerm);
    type.Field("solvedTerm", &Level10_OpenTwoWire::solvedTerm);
    type.Field("connectWire", &Level10_OpenTwoWire::connectWire);
    type.Field("startWireNumber", &Level10_OpenTwoWire::startWireNumber);
    type.Field("endWireNumber", &Level10_OpenTwoWire::endWireNumber);
    type.Method("OnClickWire", &Level10_OpenTwoWire::OnClickWire);
}

Level10_OpenTwoWire::WireType Level10_OpenTwoWire::GetWireType(int p_number) {
    return p_number < kRow ? WireType::Top : WireType::Bottm;
}

float Level10_OpenTwoWire::GetAngle(tw::Vec2 a, tw::Vec2 b) { return GraphicLock::GetAngle(a, b); }

std::string Level10_OpenTwoWire::AnswerOf(const std::vector<int>& wires) {
    int sum = 0;
    for (int upper = 0; upper < kRow && static_cast<size_t>(upper) < wires.size(); ++upper) {
        const int partner = wires[static_cast<size_t>(upper)];
        // Each upper terminal gives one decimal digit, the first the thousands: partners 5, 4, 7,
        // 6 give 2143. An unconnected one adds nothing, so its digit is 0, and a leading 0 is lost
        // in the text.
        if (partner >= kRow) sum += (partner - 3) * static_cast<int>(std::pow(10, 3 - upper));
    }
    return std::to_string(sum);
}

bool Level10_OpenTwoWire::IsAllConnect() const {
    if (connectWire.size() != static_cast<size_t>(kTerminals)) return false;
    for (int partner : connectWire)
        if (partner < 0) return false;
    return true;
}

void Level10_OpenTwoWire::M_Init() {
    // ShowConnectWire indexes connectWire by line, so the list needs its full size before that
    // call.
    connectWire.assign(kTerminals, -1);
    startWireNumber = -1;
    endWireNumber = -1;
    if (lines.size() != static_cast<size_t>(kRow) || target.size() != static_cast<size_t>(kRow))
        LogError("the board needs 4 lines and 4 targets (it has " + std::to_string(lines.size()) + " and " +
                 std::to_string(target.size()) + ")");
    ShowConnectWire();
    PutMarker(kMarkerAway);
    ChangeAnswer();
}

void Level10_OpenTwoWire::OnClickWire(int p_number) {
    if (!TakesInput() || !IsTerminal(p_number)) return;
    ShowLockHint(*this);
    if (startWireNumber < 0) {
        tw::Log::Info("選擇 電路 " + std::to_string(p_number));
        Select(p_number);
        return;
    }
    // Tapping the start itself also lands here and simply selects it again.
    if (GetWireType(p_number) == GetWireType(startWireNumber)) {
        tw::Log::Info("換起始點");
        Select(p_number);
        return;
    }
    endWireNumber = p_number;
    PutMarker(kMarkerAway);
    ChangeStartWireToTop();
    // The old pairs must go before the new one is written. With 0-4 and 1-5 joined, tapping 0 and
    // then 5 frees 4 and 1 and joins 0-5; without this, 4 would still point at 0.
    ClearRepeatedWire(startWireNumber, endWireNumber);
    ConnectWire(startWireNumber, endWireNumber);
    Reset();
    ShowConnectWire();
    ChangeAnswer();
    // ChangeAnswer comes first so that nowAnswer already holds the new pairing when it is judged.
    if (IsAllConnect()) JudgmentAnswer();
}

void Level10_OpenTwoWire::Select(int p_number) {
    startWireNumber = p_number;
    PutMarker(itemPostion[static_cast<size_t>(p_number)]);
}

void Level10_OpenTwoWire::ChangeStartWireToTop() {
    if (GetWireType(startWireNumber) == WireType::Bottm) std::swap(startWireNumber, endWireNumber);
}

void Level10_OpenTwoWire::ClearRepeatedWire(int p_startWire, int p_endWire) {
    tw::Log::Info("清除 xx");
    for (int terminal : {p_startWire, p_endWire}) {
        const int partner = connectWire[static_cast<size_t>(terminal)];
        // The check keeps a free terminal's -1 from being used as an index.
        if (IsTerminal(partner)) connectWire[static_cast<size_t>(partner)] = -1;
        connectWire[static_cast<size_t>(terminal)] = -1;
    }
}

void Level10_OpenTwoWire::ConnectWire(int p_startWire, int p_endWire) {
    tw::Log::Info("連結 " + std::to_string(p_startWire) + " - " + std::to_string(p_endWire));
    connectWire[static_cast<size_t>(p_startWire)] = p_endWire;
    connectWire[static_cast<size_t>(p_endWire)] = p_startWire;
}

void Level10_OpenTwoWire::Reset() {
    tw::Log::Info("歸零");
    startWireNumber = -1;
}

void Level10_OpenTwoWire::ShowConnectWire() {
    for (size_t upper = 0; upper < lines.size() && upper < static_cast<size_t>(kRow); ++upper) {
        tw::Node* line = lines[upper].Get();
        if (!line) continue;
        const int partner = connectWire[upper];
        const size_t anchor = static_cast<size_t>(partner - kRow);
        // Testing partner first matters: for -1 the subtraction above wraps to a huge anchor. A
        // missing target hides the line but leaves the pair joined.
        if (partner < kRow || anchor >= target.size() || !target[anchor]) {
            line->SetActive(false);
            continue;
        }
        line->SetActive(true);
        tw::Log::Info(std::to_string(partner));
        const tw::Vec2 from = line->rect.anchoredPosition, to = target[anchor]->rect.anchoredPosition;
        line->rect.localEulerAngles.z = GetAngle(from, to);
        // The line is stretched to the distance and keeps its width: from (0, 0) to (30, 40) its
        // length is 50.
        line->SetSize({line->Size().x, (to - from).Length()});
    }
}

void Level10_OpenTwoWire::ChangeAnswer() { nowAnswer = AnswerOf(connectWire); }

void Level10_OpenTwoWire::PutMarker(tw::Vec2 where) {
    if (selectObj) selectObj->rect.anchoredPosition = where;
}

LockPanel* Level10_OpenTwoWire::Frame() const { return GetNode().GetComponent<LockPanel>(); }

tw::Routine Level10_OpenTwoWire::IE_CorrectAdditional() {
    // Frame gives null when the object has no LockPanel; the sound and the wait still happen.
    if (LockPanel* frame = Frame()) frame->ShowSolved(solvedTerm);
    Audio::EffectPlay(SoundEffect::Answer_Correct, false);
    co_await tw::WaitSeconds{kCorrectSeconds};
}

tw::Routine Level10_OpenTwoWire::IE_ErrorAdditional() {
    // Only the message is shown; this step leaves the joined wires as they are.
    if (LockPanel* frame = Frame()) frame->ShowWrong(wrongTerm);
    co_await tw::NextFrame{};
}
