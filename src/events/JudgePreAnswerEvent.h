// JudgePreAnswerEvent: answers by the hub's previous reply (logged
// "_preAnswer : " and the key). The first case naming that reply sends its
// reply, else asks for its text, and ends the step even when it has
// neither; with no case, the default reply, else the default text. Inside
// the outcome of a reply the previous reply is the one before it.
#pragma once

#include <string>
#include <vector>

#include "events/CombinedEventBase.h"

class JudgePreAnswerEvent : public CombinedEventBase {
    TW_COMPONENT(JudgePreAnswerEvent)
public:
    struct JudgePreAnswerItem {
        std::string m_preAnswer;    // the previous reply that selects this case
        std::string textKey;        // result text term key; may be empty
        std::string replyAnswer;    // answer-table key; may be empty
    };

    std::vector<JudgePreAnswerItem> items;
    std::string defaultTextKey;      // used when no case applies and defaultReplyAnswer is empty
    std::string defaultReplyAnswer;

protected:
    void M_Init(bool isLoadGame) override;
};
