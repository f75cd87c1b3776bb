// PageManerger: the home screen's page stack. Every page exists from the
// start under the object "Pages"; the manager shows and hides them and
// keeps the stack of pages the player has moved through. Page changes run
// as routines, one at a time: a request made while one runs is dropped.
#pragma once

#include <vector>

#include "frontend/PageType.h"
#include "platform/component.h"

class PageManerger : public tw::Component {
    TW_COMPONENT(PageManerger)
public:
    static void ChangePage(PageType type);  // close the top page, open `type` on top
    static void OpenPage(PageType type);    // open `type` over the top page
    static void BackPage();                 // close and pop the top page, reopen the one below
    static void CloseAllPage();             // hide every page at once
};
