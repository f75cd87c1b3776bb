// GameSettings: the game's settings file, "Settings/GameSettings.json" in
// the content folder: advert ids, advert test switches and the outside
// links. Read once on first use; a missing or broken file is reported and
// every setting reads as empty.
#pragma once

#include <string>
#include <string_view>

class GameSettings {
public:
    // The address of an outside link by its name in the file's "links"
    // ("Social", "RatingStore", "ThanksSocial1" ...); "" (reported) when
    // the file has none of that name.
    static std::string Link(std::string_view name);
    // Opens the link in the system browser; false when it has no address
    // or the address is refused.
    static bool OpenLink(std::string_view name);
};
