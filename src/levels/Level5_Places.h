// The two places of the chapel level (level 5 of series 1), their cards
// and the move between them that Level5_GotoChurch and
// Levle5_GotoSecretRoom share.
#pragma once

#include <string>
#include <vector>

class GameSystem;

namespace Level5Places {

inline constexpr const char* kLocation = "PlayerLocation";
inline constexpr const char* kChurch = "Church";
inline constexpr const char* kSecretRoom = "SecretRoom";

// The cards of each place, in this order.
const std::vector<std::string>& SecretRoomCards();
const std::vector<std::string>& ChurchCards();

// The move into `place`: the cards of `hideItems` go into the hide area
// (first pass over the hub's cards), those of `showItems` into the card
// group (second pass), "PlayerLocation" becomes `place`, and `arrivalTerm`
// shows unless replaying.
void MoveTo(GameSystem& hub, const char* place, const std::vector<std::string>& hideItems,
            const std::vector<std::string>& showItems, const char* arrivalTerm, bool isLoadGame);
// A move to the place I am in: nothing moves.
void StayPut(GameSystem& hub, bool isLoadGame);

}  // namespace Level5Places
