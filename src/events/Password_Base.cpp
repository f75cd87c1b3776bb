/*
 * Accepts an entry when a linear search finds it in one shared list, and gives every match the
 * same reply.
 */
#include "events/Password_Base.h"

#include <algorithm>

#include "engine/GameSystem.h"

TW_REGISTER(Password_Base, PasswordJudging) {
    type.Field("answers", &Password_Base::answers);
    type.Field("replyAnswer", &Password_Base::replyAnswer);
}

bool Password_Base::IsCorrect() const { return std::find(answers.begin(), answers.end(), nowAnswer) != answers.end(); }

bool Password_Base::IsSolvedAlready() const { return gameSystem->HasItem(completeItem); }

bool Password_Base::AcceptedReply(std::string& reply) const {
    // On a miss, reply keeps whatever the caller put in it.
    if (!IsCorrect()) return false;
    reply = replyAnswer;
    return true;
}
