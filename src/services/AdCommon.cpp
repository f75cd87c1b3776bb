/*
 * Gives the advert controllers their shared pieces: a test device id, the test switch, the
 * simulation set-up and the step that follows an advert. The device id runs from a kept or freshly
 * made install id through Md5Sum to upper case. The step after an advert is a single function
 * pointer, which must be set before the first GoOnAfterAdvert for the game to move on.
 */
#include "services/AdCommon.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <random>

#include "data/DevelopMenu.h"
#include "platform/ads/simulation.h"
#include "platform/core/log.h"
#include "platform/io/files.h"
#include "services/GameSettings.h"

namespace {
constexpr size_t kInstallIdLength = 32;

std::string Hex(const unsigned char* bytes, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        // Two digits and the closing zero; a byte of 10 gives "0a", so the text is exactly twice
        // as long as the input.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        text += pair;
    }
    return text;
}

// Upper-case digits are refused, since Hex writes lower case only.
bool IsInstallId(const std::string& text) {
    return text.size() == kInstallIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

std::string NewInstallId() {
    std::random_device device;
    std::array<unsigned char, kInstallIdLength / 2> bytes;
    // One draw for each byte, keeping its low eight bits: 16 bytes become the 32 digits
    // IsInstallId asks for.
    for (auto& b : bytes) b = static_cast<unsigned char>(device());
    return Hex(bytes.data(), bytes.size());
}

// The kept id, or a new one written for next time. When it cannot be
// written (logged by Files), the new id still serves this run.
std::string InstallId() {
    std::string kept;
    if (tw::Files::DataExists(AdCommon::kInstallIdFile) && tw::Files::ReadData(AdCommon::kInstallIdFile, kept)) {
        // White space goes first, so a line end added by an editor does not cost the install its
        // id.
        kept.erase(std::remove_if(kept.begin(), kept.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
                   kept.end());
        if (IsInstallId(kept)) return kept;
        tw::Log::Info(std::string(AdCommon::kInstallIdFile) + " holds no install id; a new one is made");
    }
    std::string id = NewInstallId();
    tw::Files::WriteDataAtomic(AdCommon::kInstallIdFile, id);
    return id;
}
}  // namespace

std::string AdCommon::Md5Sum(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The length check keeps the promise of 32 digits: 16 bytes, two digits each.
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1 || length != 16) {
        tw::Log::Error("MD5 is not available (the crypto library refused it)");
        return {};
    }
    return Hex(digest, length);
}

std::string AdCommon::DeviceIdForAdmob() {
    std::string id = Md5Sum(InstallId());
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

bool AdCommon::IsTestMode() { return DevelopMenu::ADTest; }

void AdCommon::SetUpAdLayer() { tw::ads::Simulation::Configure(GameSettings::SimulatedAdverts()); }

namespace {
void (*goOnAfterAdvert)() = nullptr;
}  // namespace

void AdCommon::SetGoOnAfterAdvert(void (*goOn)()) { goOnAfterAdvert = goOn; }

void AdCommon::GoOnAfterAdvert() {
    if (goOnAfterAdvert)
        goOnAfterAdvert();
    else
        tw::Log::Error("nothing follows the advert: no scene flow is linked in");
}

void AdCommon::ReportNoController(std::string_view operation) {
    tw::Log::Error(std::string(operation) +
                   ": no advert controller in the scene (the start-up scene embeds Templates/Services)");
}
