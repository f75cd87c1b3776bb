/*
 * Maps each page type to its object name with a switch; a number outside the enum falls past the
 * cases to an empty view.
 */
#include "frontend/PageType.h"

std::string_view PageTypeName(PageType type) {
    switch (type) {
        case PageType::MainPage: return "MainPage";
        case PageType::SeriesSelectPage: return "SeriesSelectPage";
        case PageType::LevelSelectPage: return "LevelSelectPage";
        case PageType::SettingPage: return "SettingPage";
        case PageType::AboutPage: return "AboutPage";
        case PageType::MailListPage: return "MailListPage";
    }
    return {};
}
