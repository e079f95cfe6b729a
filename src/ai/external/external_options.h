#pragma once
// Options of an external AI (protocol version 2). A program declares them in its greeting,
//
//   option NAME int DEFAULT MIN MAX      a whole number
//   option NAME float DEFAULT MIN MAX    a number with a fraction
//
// and is told a value other than its default with "set NAME VALUE" before a request. NAME is
// 1..MaxOptionNameLength letters, digits, '_' or '-'; a program declares at most MaxOptions.
// Values travel in their shortest exact form ("0.8", "1e-05", "3"), so that the program
// reads the very number meant.
#include <string>
#include <string_view>
#include <vector>

#include "ai/external/external_ai_spec.h"

inline constexpr int MaxOptions = 64;
inline constexpr std::size_t MaxOptionNameLength = 32;

struct OptionDeclaration {
  std::string name;
  bool whole = false;  // int: values are rounded when sent
  double defaultValue = 0, min = 0, max = 0;
};

bool isOptionName(std::string_view name);

// Reads what follows "option " on a declaration line into `out`, judged against the options
// declared before it. The reason it is ignored otherwise ("" when it is good).
std::string parseOptionDeclaration(std::string_view text, const std::vector<OptionDeclaration>& declared,
                                   OptionDeclaration& out);

// `value` clamped to the option's range (and rounded for an int option) as it is sent.
std::string optionValueText(const OptionDeclaration& option, double value);

// A number in its shortest exact form.
std::string numberText(double value);

// Settings as a line of data/ais.txt or an --ai-cmd gives them: words OPTION=VALUE apart by
// spaces, each name once. False with the reason in `error`.
bool parseSettings(std::string_view text, std::vector<OptionSetting>& out, std::string& error);

// The settings as parseSettings reads them back ("risk=0.8 depth=3").
std::string settingsText(const std::vector<OptionSetting>& settings);
