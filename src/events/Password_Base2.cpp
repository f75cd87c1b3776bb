/*
 * Looks the entry up in a list of answer and reply pairs, and counts the lock as solved by either
 * a held item or a level variable.
 */
#include "events/Password_Base2.h"

#include "engine/GameSystem.h"
#include "platform/core/log.h"

TW_REGISTER(Password_Base2, PasswordJudging) {
    using AnswerClass = Password_Base2::AnswerClass;
    using CompleteData = Password_Base2::CompleteData;
    type.Records("answers", &Password_Base2::answers, [](tw::RecordBuilder<AnswerClass>& r) {
        r.Field("answer", &AnswerClass::answer);
        r.Field("replyAnswer", &AnswerClass::replyAnswer);
    });
    type.Record("completeData", &Password_Base2::completeData, [](tw::RecordBuilder<CompleteData>& r) {
        r.Field("dataKey", &CompleteData::dataKey);
        r.Field("dataValue", &CompleteData::dataValue);
    });
}

bool Password_Base2::IsSolvedAlready() const {
    // The held item settles it without reading the variable, so this path logs nothing.
    if (gameSystem->HasItem(completeItem)) return true;
    const std::string value = gameSystem->GetEventData(completeData.dataKey);
    // The empty test is needed beside the comparison: with an unset variable and an empty
    // dataValue the two are equal, yet the lock stays unsolved.
    if (value.empty() || value != completeData.dataValue) return false;
    tw::Log::Info("呼叫? " + value);
    return true;
}

bool Password_Base2::AcceptedReply(std::string& reply) const {
    for (const AnswerClass& entry : answers) {
        if (entry.answer != nowAnswer) continue;
        reply = entry.replyAnswer;
        return true;
    }
    return false;
}
