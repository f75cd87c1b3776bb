/*
 * Keeps one page number and rebuilds the whole view from it. Opening sets the number to 0 and the
 * paging buttons step it; each then calls ShowPage, which fetches that page's term and has
 * ChecktBtn fit the buttons and the type to it.
 */
#include "levels/LookExperimentalDiary.h"

#include "events/LockTweens.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"

TW_REGISTER(LookExperimentalDiary, EventBase) {
    type.Field("nowPage", &LookExperimentalDiary::nowPage);
    type.Field("maxPage", &LookExperimentalDiary::maxPage);
    type.Field("pagesLanguageKey", &LookExperimentalDiary::pagesLanguageKey);
    type.Field("m_Text", &LookExperimentalDiary::m_Text);
    type.Field("nextObj", &LookExperimentalDiary::nextObj);
    type.Field("previousObj", &LookExperimentalDiary::previousObj);
    type.Method("OnNextPage", &LookExperimentalDiary::OnNextPage);
    type.Method("OnPreviousPage", &LookExperimentalDiary::OnPreviousPage);
    type.Method("OnClose", &LookExperimentalDiary::OnClose);
}

// The diary opens as every panel of the lock frame does, with the first
// scale tween of its object; it closes at once.
void LookExperimentalDiary::M_Init(bool) {
    tw::Log::Info("開啟日記");
    RestartTween(TweenAt(FetchPanelScaleTweens(*this), 0));
    nowPage = 0;
    ShowPage();
}

// Nothing here checks the range: hiding the button on the last page is what keeps nowPage below
// maxPage.
void LookExperimentalDiary::OnNextPage() {
    tw::Log::Info("下一頁");
    ++nowPage;
    ShowPage();
}

void LookExperimentalDiary::OnPreviousPage() {
    tw::Log::Info("上一頁");
    --nowPage;
    ShowPage();
}

void LookExperimentalDiary::OnClose() { GetNode().Remove(); }

void LookExperimentalDiary::ShowPage() {
    if (m_Text) m_Text->text = tw::Terms::Get(pagesLanguageKey + std::to_string(nowPage));
    ChecktBtn();
}

// With maxPage 3, page 0 offers only next, page 1 both and page 2 only previous; with maxPage 1
// neither button shows.
void LookExperimentalDiary::ChecktBtn() {
    const bool titlePage = nowPage == 0;
    if (previousObj) previousObj->SetActive(!titlePage);
    if (nextObj) nextObj->SetActive(nowPage + 1 != maxPage);
    // The buttons are set by now, so a diary without a text object can still be paged.
    if (!m_Text) return;
    m_Text->settings.fontSize = titlePage ? kTitleFontSize : kPageFontSize;
    m_Text->settings.alignment = titlePage ? tw::Alignment::MiddleCenter : tw::Alignment::MiddleLeft;
}
