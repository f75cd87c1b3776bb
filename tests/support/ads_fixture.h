// The advert controllers on the simulated advert services: a temporary
// content folder with the game's house advert, services template and advert
// terms, and the settings of tests/fixtures/ads/GameSettings.json, whose
// simulation values a test may change before it starts the services. Scene
// loads are recorded instead of made, every log line is captured, and
// frames run 1/32 s apart so that times add up exactly.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "support/game_world.h"

class AdsFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1 / 32.f;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Writes the settings file with these members over its
    // "simulatedAdverts" (a JSON object text, e.g. R"({"failAll": true})").
    void WriteSimulation(const std::string& changes);
    // Makes the controllers from "Templates/Services" and runs their first
    // frame (their start).
    void StartServices();

    static double Now();
    static void Frames(int count);
    // Runs frames until the real time reaches `time`.
    static void RunUntil(double time);
    // A press and release on the centre of the object, a frame each.
    static void Tap(tw::Node& node);

    // The house advert on screen, or null.
    static tw::Node* Advert();
    // Taps the advert's close button (which must be showing).
    static void TapClose();

    int Logged(const std::string& part) const;  // info and error lines holding it
    int LoggedErrors(const std::string& part = {}) const;

    struct SceneLoad {
        std::string name;
        double time;
    };
    std::vector<SceneLoad> loads;  // scenes asked for, with the time they loaded

private:
    std::unique_ptr<tw::LogCapture> log_;
    std::optional<testsupport::GameWorld> world_;
};
