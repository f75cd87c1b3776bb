// GameSettings: the game's settings file, "Settings/GameSettings.json" in
// the content folder: advert ids, the simulated advert services' behaviour
// and the outside links. Read once on first use. Every problem (a missing
// or broken file, an unknown key, a value of the wrong kind or out of
// range) is logged naming the file and the key; a setting with a problem
// keeps its default: empty ids and links, the simulation's defaults.
// Whether adverts are test adverts is no setting: DevelopMenu::ADTest
// alone decides it. Main thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/ads/simulation.h"
#include "services/AdMobData.h"

class GameSettings {
public:
    static constexpr const char* kFile = "Settings/GameSettings.json";
    // The outside links the game opens: the main page's social page, the
    // rating prompt's store page and the about page's eight links.
    static constexpr const char* kLinkNames[] = {
        "Social",       "RatingStore",  "ThanksSocial1", "ThanksSocial2", "ThanksSocial3",
        "ThanksVideo1", "ThanksVideo2", "MusicLibrary",  "OtherGame1",    "OtherGame2",
    };

    // The address of an outside link by its name in the file's "links"
    // ("Social", "RatingStore", "ThanksSocial1" ...); "" (reported) when
    // the file has none of that name.
    static std::string Link(std::string_view name);
    // Opens the link in the system browser; false when it has no address
    // or the address is refused.
    static bool OpenLink(std::string_view name);

    // The first service's ids: entry 0 for Android, entry 1 for IOS.
    static const std::array<AdMobData, 2>& AdMobDatas();
    // The second service's id for the game.
    static const std::string& GameId();
    // How the simulated advert services behave ("simulatedAdverts").
    static const tw::ads::SimulationSettings& SimulatedAdverts();

    // Forgets what was read: the next use reads the file again (tests, a
    // new content folder).
    static void Reload();
};
