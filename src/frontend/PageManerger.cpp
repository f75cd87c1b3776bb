// Placeholder until the page stack lands.
#include "frontend/PageManerger.h"

TW_REGISTER(PageManerger, tw::Component) {}
void PageManerger::ChangePage(PageType) {}
void PageManerger::OpenPage(PageType) {}
void PageManerger::BackPage() {}
void PageManerger::CloseAllPage() {}
