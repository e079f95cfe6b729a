/*
 * Turns option declarations and OPTION=VALUE settings from text into checked values, and writes
 * values back as text. Both readers split their input at blanks and share one name rule and one
 * number reader, and both report a reason instead of throwing. Declarations are judged against
 * those accepted before them, settings only against each other. The range of an option is applied
 * when a value is written for sending, not when a setting is read.
 */
#include "ai/external/external_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "sys/printable_text.h"

namespace {
// The largest magnitude an int option may have: every whole number up to it is a double.
constexpr double LargestWholeValue = 9007199254740992.0;  // 2^53

std::string echoed(std::string_view text) { return "'" + cutPrintable(text, 40) + "'"; }

// Runs of spaces and tabs count as one gap, so no empty word comes out. The views point into
// `text` and must not outlive it.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (true) {
    at = text.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) return out;
    // find_first_of gives npos for the last word; min turns that into the end of the text.
    const std::size_t end = std::min(text.find_first_of(" \t", at), text.size());
    out.push_back(text.substr(at, end - at));
    at = end;
  }
}

// The whole text must be the number: "", "3x" and "+3" fail, and so does "3.0" when `whole` is
// set. `value` may be changed even on failure, as "0.5x" stores 0.5 before the rest is noticed.
bool parseNumber(std::string_view text, bool whole, double& value) {
  const char* end = text.data() + text.size();
  if (whole) {
    long long n = 0;
    const auto [rest, status] = std::from_chars(text.data(), end, n);
    if (text.empty() || status != std::errc() || rest != end ||
        std::abs(static_cast<double>(n)) > LargestWholeValue)
      return false;
    value = static_cast<double>(n);
    return true;
  }
  const auto [rest, status] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // from_chars also reads "inf" and "nan"; isfinite turns them away.
  return !text.empty() && status == std::errc() && rest == end && std::isfinite(value);
}
}  // namespace

bool isOptionName(std::string_view name) {
  return !name.empty() && name.size() <= MaxOptionNameLength &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-';
         });
}

std::string parseOptionDeclaration(std::string_view text, const std::vector<OptionDeclaration>& declared,
                                   OptionDeclaration& out) {
  const std::vector<std::string_view> w = words(text);
  // For "risk float 0.5 0 1" the words are the name, the type, then DEFAULT, MIN and MAX at 2, 3
  // and 4.
  if (w.size() != 5) return "expected 'option NAME int|float DEFAULT MIN MAX'";
  if (!isOptionName(w[0]))
    return "the name " + echoed(w[0]) + " is not 1.." + std::to_string(MaxOptionNameLength) +
           " letters, digits, '_' or '-'";
  if (std::any_of(declared.begin(), declared.end(),
                  [&](const OptionDeclaration& o) { return o.name == w[0]; }))
    return "the option '" + std::string(w[0]) + "' is declared already";
  // Checked before the new one is added: with 63 declared the 64th passes, with 64 the next is
  // refused.
  if (declared.size() >= static_cast<std::size_t>(MaxOptions))
    return "more than " + std::to_string(MaxOptions) + " options";
  if (w[1] != "int" && w[1] != "float") return "unknown type " + echoed(w[1]) + " (expected int or float)";
  // From here `out` is being filled, so a reason returned below leaves it partly written; it holds
  // a declaration only when the result is "".
  out.name = w[0];
  out.whole = w[1] == "int";
  double* values[] = {&out.defaultValue, &out.min, &out.max};
  for (int i = 0; i < 3; ++i) {
    if (!parseNumber(w[2 + i], out.whole, *values[i]))
      return echoed(w[2 + i]) + " is not " + (out.whole ? "a whole number" : "a finite number");
  }
  // optionValueText relies on this order, since std::clamp is undefined when the lower bound is
  // above the upper. MIN equal to MAX is allowed.
  if (out.min > out.max) return "MIN " + numberText(out.min) + " is above MAX " + numberText(out.max);
  if (out.defaultValue < out.min || out.defaultValue > out.max)
    return "the default " + numberText(out.defaultValue) + " is outside " + numberText(out.min) + ".." +
           numberText(out.max);
  return "";
}

std::string numberText(double value) {
  if (value == 0) value = 0;  // no "-0"
  char text[32];
  // Without a precision to_chars writes the shortest text that reads back as the same double, at
  // most 24 characters, so the buffer suffices.
  const auto [end, status] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, status == std::errc() ? end : text);
}

std::string optionValueText(const OptionDeclaration& option, double value) {
  value = std::clamp(value, option.min, option.max);
  // Rounding stays inside the range, whose ends are whole numbers; written out in full, as a
  // program reads a whole number ("1000000", not "1e+06").
  if (option.whole) return std::to_string(std::llround(value));
  return numberText(value);
}

bool parseSettings(std::string_view text, std::vector<OptionSetting>& out, std::string& error) {
  // On failure `out` keeps the settings read before the bad word, so its content counts only when
  // the result is true.
  out.clear();
  for (const std::string_view word : words(text)) {
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos) {
      error = "expected OPTION=VALUE, found " + echoed(word);
      return false;
    }
    OptionSetting setting{std::string(word.substr(0, equals)), 0};
    if (!isOptionName(setting.name)) {
      error = "the option name " + echoed(setting.name) + " is not 1.." +
              std::to_string(MaxOptionNameLength) + " letters, digits, '_' or '-'";
      return false;
    }
    // The option's type is not known here, so a fraction is accepted even for an int option and
    // rounded when it is sent.
    if (!parseNumber(word.substr(equals + 1), false, setting.value)) {
      error = "the value of " + setting.name + " is not a number: " + echoed(word.substr(equals + 1));
      return false;
    }
    if (std::any_of(out.begin(), out.end(), [&](const OptionSetting& s) { return s.name == setting.name; })) {
      error = "the option " + setting.name + " is set twice";
      return false;
    }
    out.push_back(std::move(setting));
  }
  // Blank text is an error, not an empty list; settingsText of no settings gives "", which
  // therefore does not read back.
  if (out.empty()) {
    error = "expected OPTION=VALUE settings";
    return false;
  }
  return true;
}

std::string settingsText(const std::vector<OptionSetting>& settings) {
  std::string text;
  for (const OptionSetting& s : settings)
    text += (text.empty() ? "" : " ") + s.name + "=" + numberText(s.value);
  return text;
}
