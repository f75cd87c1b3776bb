// Password_Base2: the judging base of locks whose accepted entries each
// send their own reply, and which a level variable can mark as solved.
// See PasswordJudging for the life of a lock and the hooks a lock class
// overrides. Its lock classes ignore the player's input while iswork is set.
#pragma once

#include <string>
#include <vector>

#include "events/PasswordJudging.h"

class Password_Base2 : public PasswordJudging {
    TW_COMPONENT(Password_Base2)
public:
    // One accepted entry and the answer-table key it sends ("": none).
    struct AnswerClass {
        std::string answer;
        std::string replyAnswer;
    };
    // A level variable and the value of it that means the lock was solved.
    struct CompleteData {
        std::string dataKey;
        std::string dataValue;
    };

    // Template data, tested in order: the first whose answer is the entry
    // sends its reply.
    std::vector<AnswerClass> answers;
    // Template data. An unset (empty) variable never marks the lock solved.
    CompleteData completeData;

protected:
    // The card is held, or the variable holds dataValue (logged "呼叫? "
    // with the value).
    bool IsSolvedAlready() const override;
    bool AcceptedReply(std::string& reply) const override;
};
