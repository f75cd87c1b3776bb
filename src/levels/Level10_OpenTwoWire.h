// Level10_OpenTwoWire: the gallery's wiring board (Password_Base). Eight
// terminals: 0 to 3 along the top, 4 to 7 along the bottom, each row from
// left to right. The player taps a terminal, then one of the other row,
// and a wire joins the two (a terminal holds one wire: wiring it again
// frees its old partner). Tapping a terminal of the same row moves the
// selection. Once all eight are wired the board is judged; the entry has
// one digit per upper terminal, left to right: the place (1 to 4, from the
// left) of the lower terminal it is wired to, so a straight wiring reads
// 1234. A wrong wiring stays for the player to change.
//
//   OnClickWire(n)  -> log "選擇 電路 " + n (first of a pair),
//                      "換起始點" (same row), or for a pair "清除 xx",
//                      "連結 " + upper + " - " + lower, "歸零"
//
// Template: `lines`, the wire of each upper terminal (pivot at its top, so
// it hangs down before it is turned), and `target`, the anchors of the
// lower terminals, share one parent; `selectObj` marks the selection;
// each terminal's button is bound to OnClickWire with its number.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "events/Password_Base.h"
#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"

class LockPanel;

class Level10_OpenTwoWire : public Password_Base {
    TW_COMPONENT(Level10_OpenTwoWire)
public:
    enum class WireType : int { Top = 0, Bottm = 1 };
    static constexpr int kTerminals = 8;
    static constexpr int kRow = 4;
    static constexpr float kCorrectSeconds = 0.5f;
    // Where the marker waits while nothing is selected.
    static constexpr tw::Vec2 kMarkerAway = {10000, 1000};
    // Where the marker is put for each terminal.
    static constexpr std::array<tw::Vec2, kTerminals> itemPostion = {{
        {-270, 240}, {-90, 240}, {90, 240}, {270, 240}, {-270, -240}, {-90, -240}, {90, -240}, {270, -240},
    }};

    // --- template data ---
    std::vector<tw::Ref<tw::Node>> lines;   // the wire of each upper terminal
    std::vector<tw::Ref<tw::Node>> target;  // the anchor of each lower terminal
    tw::Ref<tw::Node> selectObj;            // the selection marker
    std::string wrongTerm = "Lock_Wrong";   // the frame's line after a wrong wiring
    std::string solvedTerm = "Lock_Solved";
    // --- state ---
    std::vector<int> connectWire = std::vector<int>(kTerminals, -1);  // each terminal's partner, or -1
    int startWireNumber = -1;  // the selected terminal, or -1
    int endWireNumber = -1;    // the second terminal of the pair being made

    // The button of terminal p_number.
    void OnClickWire(int p_number);
    static WireType GetWireType(int p_number);
    // The angle that turns a line hanging down at a towards b, in degrees.
    static float GetAngle(tw::Vec2 a, tw::Vec2 b);
    // The entry of a wiring: per upper terminal, (partner − 3) × 10^(3 − i).
    static std::string AnswerOf(const std::vector<int>& wires);
    bool IsAllConnect() const;

protected:
    void M_Init() override;
    tw::Routine IE_CorrectAdditional() override;
    tw::Routine IE_ErrorAdditional() override;

private:
    void Select(int p_number);
    void ChangeStartWireToTop();
    void ClearRepeatedWire(int p_startWire, int p_endWire);
    void ConnectWire(int p_startWire, int p_endWire);
    void Reset();
    void ShowConnectWire();
    void ChangeAnswer();
    void PutMarker(tw::Vec2 where);
    bool IsTerminal(int p_number) const { return p_number >= 0 && p_number < kTerminals; }
    LockPanel* Frame() const;
};
