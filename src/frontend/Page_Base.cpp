// Placeholder until the page stack lands.
#include "frontend/Page_Base.h"

std::string_view PageTypeName(PageType) { return {}; }
TW_REGISTER(Page_Base, tw::Component) {}
void Page_Base::Open() {}
void Page_Base::Close() {}
void Page_Base::BackPage() {}
tw::Routine Page_Base::IE_Open() { co_return; }
tw::Routine Page_Base::IE_Close() { co_return; }
void Page_Base::Show() {}
void Page_Base::Hide() {}
void Page_Base::Awake() {}
tw::Routine Page_Base::IE_OnClose() { co_return; }
tw::Routine Page_Base::IE_OnOpen() { co_return; }
