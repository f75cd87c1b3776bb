// ScriptedEvent: the rules every scripted event of a level keeps. A
// scripted event is a small class written for one situation of one level
// (the corridor's pin lock, a move between two rooms, a paper read); the
// level hub opens it when a reply names it, and it acts on the level only
// through the hub:
//
//  - Variables are read with GetEventData and compared as exact text
//    ("true" is not "True"). An unset variable reads "" and is the
//    variable's starting state.
//  - Texts are terms whose keys are fixed in the event and named like the
//    level's own: series, level, then the reply that opened the event and a
//    variant ("1_5_I_Look_IronBox_HasPuzzle") or a name of the event's own
//    ("1_5_MoveToChurch"). A text that carries values has them filled into
//    its {0}, {1}, ... before it goes to the hub.
//  - An outcome the level's tables should decide is a reply
//    "I_Complete_<thing>": a row of the answer table, judged like any reply.
//  - While a saved level is replayed (isLoadGame), an event rebuilds the
//    level: it writes its variables and moves its cards as in play, but
//    shows no text and sends no reply, since the replies it sent in play
//    are in the save and are replayed themselves.
//  - A card is hidden by moving it into the hub's hide area and shown by
//    moving it back into the card group, where it becomes the last card. A
//    key the player holds no card of is skipped. Moves never make or take
//    cards.
//  - An event removes its own object when it is done (most at the end of
//    M_Init); the texts and replies it asked for go on in the hub.
//
// The functions below are those rules, for events of any base (EventBase,
// or a judging lock).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class GameSystem;

namespace Scripted {

// The variable holds exactly `value` (an unset one holds "").
bool VariableIs(const GameSystem& hub, const std::string& name, const std::string& value);

// Shows the term's text through the hub, unless replaying.
void ShowText(GameSystem& hub, const std::string& termKey, bool isLoadGame);
// Shows the term's text with {0}, {1}, ... filled by `values` in order,
// unless replaying.
void ShowText(GameSystem& hub, const std::string& termKey, std::initializer_list<std::string_view> values,
              bool isLoadGame);

// "I_Complete_<thing>".
std::string CompleteReply(std::string_view thing);
// Sends the reply "I_Complete_<thing>", unless replaying.
void SendComplete(GameSystem& hub, std::string_view thing, bool isLoadGame);

// Moves every card whose key is in `keys`, in the hub's card order, into
// the hide area (HideCards) or into the card group (ShowCards), whichever
// area it is in now.
void HideCards(GameSystem& hub, const std::vector<std::string>& keys);
void ShowCards(GameSystem& hub, const std::vector<std::string>& keys);

// Moves one card: the first of the key, in the hub's card order, that is
// not in the destination yet, into the hide area (HideFirstCard) or into
// the card group (ShowFirstCard). False when no card of the key is left
// to move.
bool HideFirstCard(GameSystem& hub, const std::string& key);
bool ShowFirstCard(GameSystem& hub, const std::string& key);

}  // namespace Scripted
