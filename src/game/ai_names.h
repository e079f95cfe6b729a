#pragma once
// The names the AI selector lists, which every game reset copies into the game. The AIs sit
// above the game, so the AI registry hands its name list down as a function when it is
// linked in; until then (a program without AIs) the list is empty.
#include <string>
#include <vector>

using AiNameSource = std::vector<std::string> (*)();

void setAiNameSource(AiNameSource source);

// The registry's names in number order, asked afresh at each call.
std::vector<std::string> currentAiNames();
