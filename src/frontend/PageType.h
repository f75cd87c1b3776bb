// The home screen's pages, by name: the page object of a type is named
// after it ("SettingPage"), and how a page is shown and hidden.
#pragma once

#include <string_view>

enum class PageType : int { MainPage, SeriesSelectPage, LevelSelectPage, SettingPage, AboutPage, MailListPage };

// "MainPage", "SeriesSelectPage", ...: the object name of its page; "" for
// a number outside the enum.
std::string_view PageTypeName(PageType type);

// Active: the page object is made active or inactive (its routines stop
// with it). Canvas: only the page's own canvas is switched (it keeps
// running).
enum class PageSwitchType : int { Active, Canvas };
