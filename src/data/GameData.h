// GameData: the level being played or chosen, carried across scene changes.
// The pages write it when a level is chosen or continued, the end screens
// when they lead to the next level; the table loader and the level scene
// read it. It holds its start values at the start of every run.
#pragma once

class GameData {
public:
    // Series of the current or chosen level, from 1; 0 before any was chosen.
    static inline int nowSeries = 0;
    // Level within the series, from 1.
    static inline int nowLevel = 1;
    // True: the level scene starts the level fresh; false: it continues the
    // level save.
    static inline bool isNewGame = false;
};
