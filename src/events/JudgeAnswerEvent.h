// JudgeAnswerEvent: answers by the value of a level variable. The first
// case whose value the variable holds asks for its text and then sends its
// reply; a case with neither, or no case at all, falls to the defaults:
// the default text, else the default reply.
#pragma once

#include <string>
#include <vector>

#include "events/CombinedEventBase.h"

class JudgeAnswerEvent : public CombinedEventBase {
    TW_COMPONENT(JudgeAnswerEvent)
public:
    struct JudgeAnswerTextItem {
        std::string m_dataName;     // this case's variable, used when dataName is empty
        std::string dataValue;      // the value that selects this case
        std::string textKey;        // result text term key; may be empty
        std::string replyAnswer;    // answer-table key; may be empty
    };

    std::string dataName;  // the variable judged; empty: each case names its own
    std::vector<JudgeAnswerTextItem> items;
    std::string defaultTextKey;
    std::string defaultReplyAnswer;  // used when no case applies and defaultTextKey is empty

protected:
    void M_Init(bool isLoadGame) override;

private:
    // Runs the first case that applies; false when none did anything.
    bool RunCase();
};
