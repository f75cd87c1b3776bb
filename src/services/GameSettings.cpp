/*
 * Reads the settings file into one cached Values and serves ids, links and simulation settings
 * from it. Reading is driven by tables that pair each key with a reader; a reader checks the
 * value's kind and range and either stores it or reports it with its path. A bad value therefore
 * leaves its default in place and the rest of the file is still read. The cache is filled by
 * whichever accessor is called first and stays until Reload, with no locking.
 */
#include "services/GameSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/serialize.h"
#include "platform/io/system.h"

namespace {

// Sets the platform up front, so both entries carry the right one even when the file cannot be
// read.
AdMobData EmptyFor(AdMobData::Platform platform) {
    AdMobData data;
    data.platform = platform;
    return data;
}

// The member defaults here are what a setting falls back to. The order of adMob matches the
// Platform enum: index 0 is Android, 1 is IOS.
struct Values {
    std::array<AdMobData, 2> adMob{EmptyFor(AdMobData::Platform::Android), EmptyFor(AdMobData::Platform::IOS)};
    std::string gameId;
    tw::ads::SimulationSettings simulation;
    std::map<std::string, std::string, std::less<>> links;
};

// Empty until Loaded fills it and again after Reload.
std::optional<Values> loaded;

// An empty `where` means the whole file and is left out. With "adverts.gameId" and "unknown key"
// the line reads "Settings/GameSettings.json: adverts.gameId: unknown key".
void Report(const std::string& where, const std::string& why) {
    tw::Log::Error(std::string(GameSettings::kFile) + ": " + (where.empty() ? "" : where + ": ") + why);
}

std::string Got(const std::string& expected, const tw::Json& value) {
    return "expected " + expected + ", got " + tw::DescribeJson(value);
}

// Reads one value found at `where` ("adverts.gameId").
using KeyReader = std::function<void(const tw::Json& value, const std::string& where)>;
using KeyReaders = std::vector<std::pair<std::string, KeyReader>>;

// Every key of the object through its reader; keys without one are reported.
void ReadObject(const tw::Json& value, const std::string& where, const KeyReaders& readers) {
    // No reader runs for a value of the wrong kind, so everything below it keeps its default after
    // one report.
    if (!value.is_object()) {
        Report(where, Got("an object", value));
        return;
    }
    for (const auto& [key, item] : value.items()) {
        // Top-level keys get no leading dot: "adverts" first, then "adverts.gameId" one level
        // down.
        std::string at = where.empty() ? key : where + "." + key;
        // The key goes in by an init-capture: clang 14 cannot capture a structured binding.
        auto reader =
            std::find_if(readers.begin(), readers.end(), [&name = key](const auto& r) { return r.first == name; });
        if (reader == readers.end()) Report(at, "unknown key");
        else reader->second(item, at);
    }
}

// The reader holds a reference to `out`, as do the other readers that store something, so the
// target must outlive it. Read meets this by using its readers while its Values is still in place.
KeyReader Text(std::string& out) {
    return [&out](const tw::Json& v, const std::string& at) {
        if (v.is_string()) out = v.get<std::string>();
        else Report(at, Got("a string", v));
    };
}

KeyReader Switch(bool& out) {
    return [&out](const tw::Json& v, const std::string& at) {
        if (v.is_boolean()) out = v.get<bool>();
        else Report(at, Got("true or false", v));
    };
}

// to_chars writes the shortest form that reads back the same and adds no closing zero, so the
// returned end pointer sets the length: 3600.0 gives "3600".
std::string Shown(double number) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, number).ptr);
}

template <class Number>
KeyReader Between(Number& out, double lowest, double highest) {
    return [&out, lowest, highest](const tw::Json& v, const std::string& at) {
        // An integer Number also refuses fractions: 2.0 is taken, 2.5 is reported.
        bool whole = !std::is_floating_point_v<Number>;
        double d = v.is_number() ? v.get<double>() : std::nan("");
        // Both bounds are included. The range is tested before the cast, because converting a
        // double that does not fit an integer type is undefined.
        if (v.is_number() && d >= lowest && d <= highest && (!whole || std::floor(d) == d)) {
            out = static_cast<Number>(d);
            return;
        }
        Report(at, Got(std::string(whole ? "a whole number" : "a number") + " from " + Shown(lowest) + " to " +
                           Shown(highest), v));
    };
}

// Stores nothing: EmptyFor has already set the platform. A mismatch is only reported, and the ids
// beside it are still read into that position's entry.
KeyReader Platform(const char* expected) {
    return [expected](const tw::Json& v, const std::string& at) {
        if (!v.is_string() || v.get<std::string>() != expected)
            Report(at, Got("\"" + std::string(expected) + "\"", v));
    };
}

KeyReader AdMobEntries(std::array<AdMobData, 2>& out) {
    return [&out](const tw::Json& v, const std::string& at) {
        // The position decides the platform, so a list of any other length is refused whole and
        // both entries stay empty.
        if (!v.is_array() || v.size() != 2) {
            Report(at, Got("a list of two entries, Android then IOS", v));
            return;
        }
        const char* platforms[] = {"Android", "IOS"};
        for (size_t i = 0; i < 2; ++i) {
            AdMobData& data = out[i];
            ReadObject(v[i], at + "[" + std::to_string(i) + "]",
                       {{"platform", Platform(platforms[i])},
                        {"appId", Text(data.appId)},
                        {"rewardVideo_AdUnitId", Text(data.rewardVideo_AdUnitId)},
                        {"Interstitial_AdUnitId", Text(data.Interstitial_AdUnitId)}});
        }
    };
}

KeyReader Placements(std::vector<tw::ads::Placement>& out) {
    return [&out](const tw::Json& v, const std::string& at) {
        if (!v.is_array()) {
            Report(at, Got("a list", v));
            return;
        }
        // The list replaces the default placements rather than adding to them, so an empty list
        // leaves none. A value that is not a list returns above and keeps the defaults.
        out.clear();
        for (size_t i = 0; i < v.size(); ++i) {
            // A fresh placement for each entry, so a key left out takes the struct's default and
            // not the previous entry's value.
            tw::ads::Placement placement;
            std::string where = at + "[" + std::to_string(i) + "]";
            ReadObject(v[i], where,
                       {{"name", Text(placement.name)},
                        {"skippable", Switch(placement.skippable)},
                        {"capped", Switch(placement.capped)}});
            if (placement.name.empty()) Report(where, "a placement needs a name");
            else out.push_back(std::move(placement));
        }
    };
}

KeyReader Links(std::map<std::string, std::string, std::less<>>& out) {
    return [&out](const tw::Json& v, const std::string& at) {
        if (!v.is_object()) {
            Report(at, Got("an object of link names and addresses", v));
            return;
        }
        // Links are judged one by one: a value that is empty or not a string is reported and left
        // out, and the others are kept.
        for (const auto& [name, address] : v.items()) {
            if (address.is_string() && !address.get<std::string>().empty()) out[name] = address.get<std::string>();
            else Report(at + "." + name, Got("an address", address));
        }
    };
}

// The bounds are inclusive and show up in the report: a fillRate of 1.5 is refused as not being a
// number from 0 to 1.
KeyReaders SimulationReaders(tw::ads::SimulationSettings& s) {
    return {
        {"loadDelay", Between(s.loadDelay, 0, 3600)},
        {"fillRate", Between(s.fillRate, 0, 1)},
        {"failAll", Switch(s.failAll)},
        {"countdown", Between(s.countdown, 0, 600)},
        {"interstitialCap", Between(s.interstitialCap, 0, 86400)},
        {"seed", Between(s.seed, 0, std::numeric_limits<uint32_t>::max())},
        {"videoAdsSupported", Switch(s.videoAdsSupported)},
        {"rewardType", Text(s.rewardType)},
        {"rewardAmount", Between(s.rewardAmount, 0, 1000)},
        {"placements", Placements(s.placements)},
    };
}

// The ids the services cannot work without.
void ReportMissingIds(const Values& values) {
    // Looks at the outcome and not at the keys, so an id that is absent, empty or of the wrong
    // kind is caught alike; the wrong kind has then been reported twice.
    for (size_t i = 0; i < values.adMob.size(); ++i) {
        const AdMobData& data = values.adMob[i];
        const std::string at = "adverts.AdMobDatas[" + std::to_string(i) + "].";
        for (const auto& [key, id] : {std::pair{"appId", &data.appId},
                                      {"rewardVideo_AdUnitId", &data.rewardVideo_AdUnitId},
                                      {"Interstitial_AdUnitId", &data.Interstitial_AdUnitId}})
            if (id->empty()) Report(at + key, "missing or empty");
    }
    if (values.gameId.empty()) Report("adverts.gameId", "missing or empty");
}

// Hands back usable Values whatever happens. When the file cannot be read or parsed, it returns
// before ReportMissingIds, so one report stands for all the missing ids.
Values Read() {
    Values values;
    std::string text, error;
    tw::Json file;
    if (!tw::Files::ReadContent(GameSettings::kFile, text)) {
        Report("", "cannot be read; no advert ids or links");
        return values;
    }
    if (!tw::ParseJson(text, file, error)) {
        Report("", error + "; no advert ids or links");
        return values;
    }
    // A section missing from the file is not reported as such; for "adverts" the check of the ids
    // below brings it to light.
    ReadObject(file, "",
               {{"adverts", [&](const tw::Json& v, const std::string& at) {
                     ReadObject(v, at,
                                {{"AdMobDatas", AdMobEntries(values.adMob)},
                                 {"gameId", Text(values.gameId)}});
                 }},
                {"simulatedAdverts", [&](const tw::Json& v, const std::string& at) {
                     ReadObject(v, at, SimulationReaders(values.simulation));
                 }},
                {"links", Links(values.links)}});
    ReportMissingIds(values);
    return values;
}

const Values& Loaded() {
    // A failed read is kept too, so a missing file is reported once and not tried again at each
    // call until Reload.
    if (!loaded) loaded = Read();
    return *loaded;
}

}  // namespace

std::string GameSettings::Link(std::string_view name) {
    const auto& links = Loaded().links;
    // The map's std::less<> lets a string_view be looked up without building a string.
    auto it = links.find(name);
    if (it != links.end()) return it->second;
    Report("links", "no link named \"" + std::string(name) + "\"");
    return {};
}

bool GameSettings::OpenLink(std::string_view name) {
    std::string address = Link(name);
    // An empty address stops here, already reported by Link, and the browser is not asked.
    return !address.empty() && tw::System::OpenURL(address);
}

// The references returned here and below point into the cache: Reload ends their life, so fetch
// them again after it.
const std::array<AdMobData, 2>& GameSettings::AdMobDatas() { return Loaded().adMob; }

const std::string& GameSettings::GameId() { return Loaded().gameId; }

const tw::ads::SimulationSettings& GameSettings::SimulatedAdverts() { return Loaded().simulation; }

void GameSettings::Reload() { loaded.reset(); }
