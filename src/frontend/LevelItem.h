// LevelItem: one level on the level page: its title and a button, or, while
// the level is locked, an empty text under a question mark. The trailing
// continuation entry (isContiune) shows "Game_Continued" once open.
#pragma once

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

    // Becomes level n of the current series (GameData::nowSeries). An open
    // level shows its title "<s>_<n>_Title" and hides the question mark; a
    // locked one shows no text and the question mark.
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
    void AskStartOverOrContinue();
    void ShowQuestionMark(bool shown);

    int series_ = 0;  // the series of the level it stands for
};
