/*
 * Selects a response from the hub's previous reply by scanning the template's cases in order. The
 * chosen case or the defaults go through one helper, so a run sends at most one reply or one text.
 */
#include "events/JudgePreAnswerEvent.h"

#include "engine/GameSystem.h"
#include "platform/core/log.h"

TW_REGISTER(JudgePreAnswerEvent, CombinedEventBase) {
    using Item = JudgePreAnswerEvent::JudgePreAnswerItem;
    type.Records("items", &JudgePreAnswerEvent::items, [](tw::RecordBuilder<Item>& r) {
        r.Field("m_preAnswer", &Item::m_preAnswer);
        r.Field("textKey", &Item::textKey);
        r.Field("replyAnswer", &Item::replyAnswer);
    });
    type.Field("defaultTextKey", &JudgePreAnswerEvent::defaultTextKey);
    type.Field("defaultReplyAnswer", &JudgePreAnswerEvent::defaultReplyAnswer);
}

namespace {
// A reply before a text: the order both the cases and the defaults follow.
void ReplyElseText(GameSystem& hub, const std::string& reply, const std::string& text) {
    // The reply wins: with both keys set only the reply goes out, and with both empty nothing
    // happens.
    if (!reply.empty()) hub.ReplyTheAnswer(reply);
    else if (!text.empty()) hub.ChangeResultText(text);
}
}  // namespace

void JudgePreAnswerEvent::M_Init(bool) {
    const std::string previous = gameSystem->GetPreReplyAnswer();
    tw::Log::Info("_preAnswer : " + previous);
    for (const JudgePreAnswerItem& item : items) {
        // Exact string match. If two cases name the same reply, the later one is never reached.
        if (item.m_preAnswer != previous) continue;
        ReplyElseText(*gameSystem, item.replyAnswer, item.textKey);
        return;
    }
    ReplyElseText(*gameSystem, defaultReplyAnswer, defaultTextKey);
}
