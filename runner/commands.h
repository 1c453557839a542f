// The session language's commands: what each takes, checked before a session runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/types.h"

namespace runner {

// Throws std::invalid_argument saying what is wrong with the command.
void checkCommand(const std::vector<std::string>& words);

// Readers of command words; each throws std::invalid_argument naming what it expected.
double number(const std::string& word, const char* what);
int integer(const std::string& word, const char* what);
std::uint32_t modifierBit(const std::string& word);
// A path point: "x,y" (a corner with retracted control points) or "x,y/inx,iny/outx,outy".
hostapi::SegPoint segPoint(const std::string& word);

}  // namespace runner
