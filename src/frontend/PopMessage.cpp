// Placeholder until the message boxes land.
#include "frontend/PopMessage.h"

void PopMessage::ConfirmMessage(const std::string&, const std::string&) {}
void PopMessage::ConfirmMessage(const std::string&, const std::string&, ConfirmCallBack) {}
void PopMessage::YesNoMessage(const std::string&, const std::string&, YesCallBack, NoCallBack) {}
void PopMessage::OpenLoading() {}
void PopMessage::CloseLoading() {}
bool PopMessage::IsAnyShown() { return false; }
