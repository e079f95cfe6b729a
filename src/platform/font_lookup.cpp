/*
 * Asks fontconfig for font files in order of preference: the named families in turn, then outline
 * fonts covering Japanese. Each query is a pattern handed to listFiles, which uses it up. Sorting
 * stays within one query, so the order between queries survives, and a file matching several
 * queries is listed more than once.
 */
#include "platform/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace kit::detail {
namespace {

constexpr const char* PreferredFamilies[] = {"IPAGothic", "IPA Gothic", "IPAexGothic"};

// Files of the outline fonts matching `pattern`, sorted so the choice does not depend on
// the order fontconfig happens to list them in.
std::vector<std::string> listFiles(FcPattern* pattern) {
  std::vector<std::string> files;
  FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
        // The string belongs to the font set, so it is copied before the set is destroyed.
        files.emplace_back(reinterpret_cast<const char*>(file));
      }
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  // Callers give up their pattern here and must not use or destroy it afterwards.
  FcPatternDestroy(pattern);
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::vector<std::string> japaneseFontCandidates() {
  std::vector<std::string> candidates;
  if (!FcInit()) return candidates;
  for (const char* family : PreferredFamilies) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    for (auto& file : listFiles(pattern)) candidates.push_back(std::move(file));
  }
  FcPattern* japanese = FcPatternCreate();
  FcLangSet* langs = FcLangSetCreate();
  FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddLangSet(japanese, FC_LANG, langs);
  // The pattern holds its own copy of the language set.
  FcLangSetDestroy(langs);
  for (auto& file : listFiles(japanese)) candidates.push_back(std::move(file));
  return candidates;
}

}  // namespace kit::detail
