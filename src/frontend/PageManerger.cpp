/*
 * Keeps the opened pages as a stack and runs one page change at a time. The static calls go to the
 * scene's manager and, apart from closing all pages, start a routine that updates the stack and
 * opens the target, waiting frame by frame on the pages' isClosing and isOpening flags. isWork is
 * set for the length of such a change, and requests made meanwhile are dropped, not queued. Pages
 * are found by node name among those Awake has collected.
 */
#include "frontend/PageManerger.h"

#include "platform/core/scene.h"

tw::Ref<PageManerger> PageManerger::instance;

TW_REGISTER(PageManerger, tw::Component) {
    type.Field("isAnimSynchronize", &PageManerger::isAnimSynchronize);
}

namespace {

constexpr const char* kContainerName = "Pages";

tw::Node* FindInAnyRoot(std::string_view name) {
    // A removed root can still be listed, and a container found under it would not belong to the
    // living scene.
    for (const auto& root : tw::Scene::Roots())
        if (!root->Removed())
            if (tw::Node* found = root->FindDescendant(name)) return found;
    return nullptr;
}

// Active as the scene built it: the page and everything up to the container
// switched on. (While the scene wakes, the flags in the hierarchy are not
// all set yet.)
bool BuiltActive(const tw::Node& page, const tw::Node& container) {
    for (const tw::Node* node = &page; node; node = node->Parent()) {
        if (!node->ActiveSelf()) return false;
        if (node == &container) return true;
    }
    // The walk passed the topmost node without meeting the container, so the page does not lie
    // under it.
    return false;
}

}  // namespace

void PageManerger::Awake() {
    instance = this;
    FindPages();
}

void PageManerger::FindPages() {
    canvas = FindInAnyRoot(kContainerName);
    allPages.clear();
    if (!canvas) {
        LogError("the scene has no object named \"Pages\"");
        return;
    }
    // A page the scene has switched off is left out, so FindPage does not return it and a change
    // to its type opens nothing.
    for (Page_Base* page : canvas->GetComponentsInChildren<Page_Base>(true))
        if (BuiltActive(page->GetNode(), *canvas)) allPages.push_back(page);
}

void PageManerger::ChangePage(PageType type) {
    if (instance) instance->M_ChangePage(type);
}
void PageManerger::OpenPage(PageType type) {
    if (instance) instance->M_OpenPage(type);
}
void PageManerger::BackPage() {
    if (instance) instance->M_BackPage();
}
void PageManerger::CloseAllPage() {
    if (instance) instance->M_CloseAllPage();
}

void PageManerger::M_ChangePage(PageType type) {
    if (!isWork) StartRoutine(IE_ChangePage(type));
}

void PageManerger::M_OpenPage(PageType type) {
    if (!isWork) StartRoutine(IE_OpenPage(type));
}

void PageManerger::M_BackPage() {
    // With one page there is nothing to go back to: the page stays open.
    if (!isWork && pageTypeList.size() >= 2) StartRoutine(IE_BackPage());
}

// Goes through the collected pages, not the stack, and hides them at once without waiting for
// isClosing. The stack stays as it was.
void PageManerger::M_CloseAllPage() {
    for (const tw::Ref<Page_Base>& page : allPages) {
        if (!page) continue;
        page->Close();
        page->Hide();
    }
}

Page_Base* PageManerger::FindPage(PageType type) const {
    const std::string_view name = PageTypeName(type);
    for (const tw::Ref<Page_Base>& page : allPages)
        if (page && page->GetNode().Name() == name) return page.Get();
    return nullptr;
}

// The type is pushed even when no page bears its name, because closing and going back work from
// the end of pageTypeList.
void PageManerger::Push(PageType type) {
    const std::string_view name = PageTypeName(type);
    for (const tw::Ref<Page_Base>& page : allPages)
        if (page && page->GetNode().Name() == name) pageList.push_back(page);
    pageTypeList.push_back(type);
}

tw::Routine PageManerger::IE_ChangePage(PageType type) {
    isWork = true;
    // The first page has no predecessor to close.
    if (!pageList.empty()) {
        tw::RoutineHandle closing = StartRoutine(IE_CloseNowPage());
        // With isAnimSynchronize the old page closes while the new one opens; without it the new
        // page waits until the old one is closed and hidden.
        if (!isAnimSynchronize) co_await closing;
    }
    Push(type);
    co_await OpenTargetPage(type);
    // Cleared only when the target has finished opening, so a tap during its opening is dropped as
    // well.
    isWork = false;
}

tw::Routine PageManerger::IE_OpenPage(PageType type) {
    isWork = true;
    Push(type);
    co_await OpenTargetPage(type);
    isWork = false;
}

tw::Routine PageManerger::IE_BackPage() {
    isWork = true;
    tw::RoutineHandle closing = StartRoutine(IE_CloseNowPage());
    if (!isAnimSynchronize) co_await closing;
    // pageList lacks the entries of types that have no page (a scene error).
    if (!pageList.empty()) pageList.pop_back();
    // With MainPage and SettingPage on the stack, this leaves MainPage, which is opened again.
    // M_BackPage's demand for two entries guarantees that one is left for back().
    pageTypeList.pop_back();
    co_await OpenTargetPage(pageTypeList.back());
    isWork = false;
}

tw::Routine PageManerger::IE_CloseNowPage() {
    tw::Ref<Page_Base> page = pageTypeList.empty() ? nullptr : FindPage(pageTypeList.back());
    if (!page) co_return;
    page->Close();
    while (page && page->isClosing) co_await tw::NextFrame{};
    // The page can be destroyed while the routine waits, so the reference is tested again after
    // the loop, as it is in each round.
    if (page) page->Hide();
}

tw::Routine PageManerger::OpenTargetPage(PageType type) {
    tw::Ref<Page_Base> page = FindPage(type);
    if (!page) co_return;
    // Moved before Show, so that the page appears in place and not where it was last laid out.
    page->GetNode().rect.anchoredPosition = {0, 0};
    page->Show();
    page->Open();
    while (page && page->isOpening) co_await tw::NextFrame{};
}
