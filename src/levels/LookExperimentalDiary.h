// LookExperimentalDiary: a diary the player pages through, opened over a
// level. Page n is the term pagesLanguageKey + n ("1_4_Diary_Page0",
// "1_4_Diary_Page1", ...); page 0 is the title page, in large centred
// type, every other page in reading type, left-aligned.
//
//   M_Init          -> logs "開啟日記", shows page 0
//   OnNextPage      -> logs "下一頁", the next page
//   OnPreviousPage  -> logs "上一頁", the page before
//   OnClose         -> removed at once, without motion
//
// The previous button hides on page 0 and the next button on the last,
// so the buttons keep the page inside the diary. The panel only shows
// texts: its template is not replayed (loadGameExcute clear).
#pragma once

#include <string>

#include "engine/EventBase.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

namespace tw {
class Node;
}

class LookExperimentalDiary : public EventBase {
    TW_COMPONENT(LookExperimentalDiary)
public:
    static constexpr int kTitleFontSize = 70;
    static constexpr int kPageFontSize = 40;

    // The page shown, from 0.
    int nowPage = 0;
    // Template data: how many pages the diary has.
    int maxPage = 1;
    // Template data: the stem of the pages' term keys.
    std::string pagesLanguageKey;
    // Template data: the page's text, and the two paging buttons.
    tw::Ref<tw::Label> m_Text;
    tw::Ref<tw::Node> nextObj;
    tw::Ref<tw::Node> previousObj;

    void OnNextPage();
    void OnPreviousPage();
    void OnClose();
    // Shows each paging button unless it would leave the diary, and sets
    // the page's type: the title page's or the reading pages'.
    void ChecktBtn();

protected:
    void M_Init(bool isLoadGame) override;

private:
    void ShowPage();
};
