// AdCommon: what both advert controllers share: the test switch, the test
// device id of the first service, the MD5 digest behind it, and setting up
// the advert services' layer.
#pragma once

#include <string>
#include <string_view>

class AdCommon {
public:
    // Where a desktop keeps the id it stands for a device with.
    static constexpr const char* kInstallIdFile = "Data/InstallId.txt";

    // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits
    // ("" with an error logged if the digest cannot be made at all).
    static std::string Md5Sum(std::string_view text);
    // This device's id for test adverts of the first service, in upper
    // case. A desktop has no Android ID: it stands in a random id made on
    // first use and kept in the data folder (kInstallIdFile), so the id is
    // stable for an install; the result is Md5Sum of it, upper-cased.
    static std::string DeviceIdForAdmob();
    // Test adverts for both services: DevelopMenu::ADTest, the only switch
    // that steers them (no setting does, so no broken settings file can).
    static bool IsTestMode();
    // Hands the settings file's simulation values to the advert services.
    static void SetUpAdLayer();
    // Where the adverts on the way into a level go on once they are over
    // (or when none can be shown): the scene flow names it (the story
    // scene of the series). Unset, going on does nothing but log an error.
    static void SetGoOnAfterAdvert(void (*goOn)());
    static void GoOnAfterAdvert();
    // Reports a controller operation ("GoogleAdMob.ShowVideo") called while
    // no controller exists in the game.
    static void ReportNoController(std::string_view operation);
};
