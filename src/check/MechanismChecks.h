// The content rules of the boiler, the relay board, the cube, the rating
// prompt and the screen blur: that each can be played (or does anything)
// with the values its template gives.
#pragma once

#include <string>
#include <utility>
#include <vector>

class Heating;

// A problem of one field: the field's name and why.
using FieldProblem = std::pair<std::string, std::string>;

// Why the boiler's two stages cannot be held with its values: a press
// that adds nothing, a band that holds no heat, a mark the heat can never
// pass (it stops at 1), a band a press jumps over faster than the drain
// lets the heat stay, a drain that beats the held button above the mark.
std::vector<FieldProblem> HeatingProblems(const Heating& heating);
