// The gallery (level 1-10) as the game ships it, with its left wall
// prepared ("I Look Gallery": the hook cards given, the hooks a portrait
// hangs on hidden). Helpers read the wall's variables and where a card is,
// and run a wall event made on the spot, as the hub runs one.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/Answer.h"
#include "engine/EventBase.h"
#include "platform/core/node.h"
#include "support/game_levels_fixture.h"

class GalleryFixture : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 10));
        Say("I", "Look", "Gallery");
    }

    std::string Var(const std::string& name) const { return Hub().GetEventData(name); }
    void SetVars(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) Hub().SetEventData(name, value);
    }
    // "hidden", "shown" or "none" (no card of the key is held).
    std::string Where(const std::string& key) const {
        Answer* card = Card(key);
        if (!card) return "none";
        return card->GetNode().IsDescendantOf(Hub().GetHideAreaTransform()) ? "hidden" : "shown";
    }
    // A wall event of class T made under the canvas, set up by `configure`,
    // started as the hub starts one; true when it removed its object.
    template <class T, class Configure>
    bool Run(Configure configure, bool isLoadGame = false) {
        T* event = tw::Node::Create("WallEvent", Hub().GetCanvasTransform())->AddComponent<T>();
        event->loadGameExcute = true;
        configure(*event);
        event->Init(&Hub(), isLoadGame);
        return event->GetNode().Removed();
    }
};
