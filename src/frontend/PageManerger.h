// PageManerger: the home screen's page stack. Every page exists from the
// start under the object "Pages"; the manager shows and hides them and
// keeps the stack of pages the player has moved through. Page changes run
// as routines, one at a time: a request made while one runs is dropped.
//
// ChangePage, OpenPage and BackPage return after the first step of their
// routine, in which the new page is already shown and its OnOpen has run
// (when isAnimSynchronize); the rest runs over the following frames. With
// isAnimSynchronize the old page closes while the new one opens; without,
// the new page opens once the old one is hidden.
#pragma once

#include <vector>

#include "frontend/PageType.h"
#include "frontend/Page_Base.h"
#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class PageManerger : public tw::Component {
    TW_COMPONENT(PageManerger)
public:
    // The manager of the current home scene (null without one: the static
    // operations then do nothing).
    static tw::Ref<PageManerger> instance;

    bool isAnimSynchronize = true;             // scene data
    std::vector<tw::Ref<Page_Base>> pageList;  // the stack; the last is on top
    std::vector<PageType> pageTypeList;        // in step with pageList
    tw::Ref<tw::Node> canvas;                  // the "Pages" container
    std::vector<tw::Ref<Page_Base>> allPages;  // in container order
    bool isWork = false;                       // a page change is running

    static void ChangePage(PageType type);  // close the top page, open `type` on top
    static void OpenPage(PageType type);    // open `type` over the top page
    // Close and pop the top page, reopen the one below. Ignored while the
    // stack holds fewer than two pages.
    static void BackPage();
    static void CloseAllPage();  // hide every page at once; the stack stays

    void M_ChangePage(PageType type);
    void M_OpenPage(PageType type);
    void M_BackPage();
    void M_CloseAllPage();

    // The first page of allPages named after the type, or null.
    Page_Base* FindPage(PageType type) const;

protected:
    // Manager creation: finds "Pages" and the pages under it that are active.
    void Awake() override;

private:
    tw::Routine IE_ChangePage(PageType type);
    tw::Routine IE_OpenPage(PageType type);
    tw::Routine IE_BackPage();
    // Closes the page on top (looked up when the routine starts) and hides it.
    tw::Routine IE_CloseNowPage();
    // Shows the page at (0, 0) and waits for its opening.
    tw::Routine OpenTargetPage(PageType type);
    void Push(PageType type);
    void FindPages();
};
