// Password_Base: the judging base of locks with one list of accepted
// entries and one reply for all of them. See PasswordJudging for the life
// of a lock and the hooks a lock class overrides.
#pragma once

#include <string>
#include <vector>

#include "events/PasswordJudging.h"

class Password_Base : public PasswordJudging {
    TW_COMPONENT(Password_Base)
public:
    // Template data: the accepted entries (exact, case-sensitive).
    std::vector<std::string> answers;
    // Template data: the answer-table key sent when an entry is accepted;
    // "" sends nothing.
    std::string replyAnswer;

    // nowAnswer is one of the answers.
    bool IsCorrect() const;

protected:
    bool IsSolvedAlready() const override;
    bool AcceptedReply(std::string& reply) const override;
};
