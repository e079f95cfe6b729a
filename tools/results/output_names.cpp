/*
 * Compares output paths by spelling alone, after making them absolute and normalising them, so
 * files that do not exist yet can be compared.
 */
#include "results/output_names.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace cli {

namespace {
std::optional<std::filesystem::path> normalName(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return std::nullopt;
  // Run in /a, both "x/../r.csv" and "r.csv" become "/a/r.csv".
  return absolute.lexically_normal();
}
}  // namespace

bool sameName(const std::string& a, const std::string& b) {
  const auto first = normalName(a), second = normalName(b);
  // Two unset optionals would compare equal, so both are tested first.
  return first && second && *first == *second;
}

bool namesAReplay(const std::string& path, const char* option, const std::vector<std::string>& replayPaths) {
  if (path.empty()) return false;
  const auto name = normalName(path);
  if (!name) return false;
  for (const std::string& replay : replayPaths) {
    if (normalName(replay) == name) {
      std::fprintf(stderr, "%s: %s names a replay of this run\n", path.c_str(), option);
      return true;
    }
  }
  return false;
}

}  // namespace cli
