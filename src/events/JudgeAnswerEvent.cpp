/*
 * Picks a response from level variables as soon as the event initialises: the first case whose
 * value matches supplies a text, a reply or both, and failing that one default is used.
 */
#include "events/JudgeAnswerEvent.h"

#include "engine/GameSystem.h"

TW_REGISTER(JudgeAnswerEvent, CombinedEventBase) {
    using Item = JudgeAnswerEvent::JudgeAnswerTextItem;
    type.Field("dataName", &JudgeAnswerEvent::dataName);
    type.Records("items", &JudgeAnswerEvent::items, [](tw::RecordBuilder<Item>& r) {
        r.Field("m_dataName", &Item::m_dataName);
        r.Field("dataValue", &Item::dataValue);
        r.Field("textKey", &Item::textKey);
        r.Field("replyAnswer", &Item::replyAnswer);
    });
    type.Field("defaultTextKey", &JudgeAnswerEvent::defaultTextKey);
    type.Field("defaultReplyAnswer", &JudgeAnswerEvent::defaultReplyAnswer);
}

void JudgeAnswerEvent::M_Init(bool) {
    if (RunCase()) return;
    // At most one default runs: a default text keeps the default reply from being sent, whereas a
    // case may do both.
    if (!defaultTextKey.empty()) gameSystem->ChangeResultText(defaultTextKey);
    else if (!defaultReplyAnswer.empty()) gameSystem->ReplyTheAnswer(defaultReplyAnswer);
}

bool JudgeAnswerEvent::RunCase() {
    // A non-empty dataName is read once for all cases, and their own m_dataName is then ignored.
    const std::string shared = dataName.empty() ? "" : gameSystem->GetEventData(dataName);
    for (const JudgeAnswerTextItem& item : items) {
        const std::string value = dataName.empty() ? gameSystem->GetEventData(item.m_dataName) : shared;
        // Cases are tried in list order: for value "2" against "1", "2", "2", the second is
        // selected and the third is not reached.
        if (item.dataValue != value) continue;
        if (!item.textKey.empty()) gameSystem->ChangeResultText(item.textKey);
        if (!item.replyAnswer.empty()) gameSystem->ReplyTheAnswer(item.replyAnswer);
        // A selected case with neither a text nor a reply leaves it to the defaults.
        return !item.textKey.empty() || !item.replyAnswer.empty();
    }
    return false;
}
