// LevelItem: one level on the level page: its number, its title and a
// button, or, while the level is locked, an empty text under a question mark
// and a lock. Marks tell the player where they are: one on every level
// played to its end, one on the level the record holds a save of. The
// trailing continuation entry (isContiune) shows "Game_Continued" once open,
// and neither number nor marks.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

class LevelItem : public tw::Component {
    TW_COMPONENT(LevelItem)
public:
    bool isLock = true;
    int levelNumber = 0;
    tw::Ref<tw::Label> m_text;
    tw::Ref<tw::Node> questionMarkObj;
    bool isContiune = false;
    tw::Ref<tw::Node> numberObj;        // the badge with the level's number
    tw::Ref<tw::Label> numberText;      // the number in it
    tw::Ref<tw::Node> lockMarkObj;      // shown while locked
    tw::Ref<tw::Node> finishedMarkObj;  // shown on a level played to its end
    tw::Ref<tw::Node> savedMarkObj;     // shown on the level of the record's save

    // The term of a level's title: "<s>_<n>_Title".
    static std::string TitleTerm(int series, int level);

    // Becomes level n of the current series (GameData::nowSeries). An open
    // level shows its title and hides the question mark and the lock; a
    // locked one shows no text, the question mark and the lock. The number
    // shows either way; an open level also shows whether it was finished
    // and whether the record holds its save.
    void Init(int n, bool locked);
    // Becomes the continuation entry; once open it shows "Game_Continued".
    void ContiuneInit(bool locked);
    // The item's button, in this order: a level not yet translated into
    // the player's English answers "System_InTranslation" (locked or not);
    // a locked level or the continuation entry does nothing; a level whose
    // content is not in the game yet answers "Home_Making"; a level whose
    // save the record holds asks first whether to start it over
    // ("Home_LevelStartOver": yes starts it new, which drops the save; no
    // continues it); otherwise the level starts as a new game.
    void OnBtnClick();
    // The "System_InTranslation" message.
    void ShowTranslation();

private:
    bool IsTranslationMissing() const;
    bool HoldsSaveOfThisLevel() const;
    bool IsFinished() const;
    void ShowMarks();
    void AskStartOverOrContinue();
    void ShowQuestionMark(bool shown);

    int series_ = 0;  // the series of the level it stands for
};
