#pragma once

#include <string>

// Size 4 with five cells in play. Red's clone 3,0 3,1 would take both blue
// balls and the game, 5-0; its jump 3,0 3,2 takes one, and blue's clone
// 2,0 3,1 then takes both red balls and the game, 0-5: a loss of 10 balls.
// Every line ends within two plies, so any depth from 2 scores it exactly.
inline const std::string kThrownGame =
    "zolvex-game 1\nsize 4\nfirst red\nred person\nblue person\nlayout\n"
    "xxxx\nxxxxx\nbbxxxx\nr..xxxx\nxxxxxx\nxxxxx\nxxxx\n"
    "moves\n3,0 3,2\n2,0 3,1\n";
