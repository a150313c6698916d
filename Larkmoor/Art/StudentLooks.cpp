/*
 * Turns the looks JSON into two lists, one of characters and one of clothes, that are searched by
 * id. Load locates the file and passes its text to Parse, which walks both arrays and uses
 * ReadCommon for the id and colours that the two kinds of entry share. A bad entry is skipped and
 * the rest are still read, while an unusable root gives empty lists. The Find methods return
 * pointers into the object's own vectors, so they must not outlive it.
 */
#include "Larkmoor/Art/StudentLooks.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "Engine/Core/Debug.h"
#include "Engine/Resources/Resources.h"

namespace larkmoor {
namespace {

using Json = nlohmann::json;

std::optional<engine::Color> ParseLooksColor(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  unsigned rgb = 0;
  for (std::size_t i = 1; i < 7; ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return std::nullopt;
    // Each digit moves the earlier ones up by four bits: "1A" gives 1, then 1 * 16 + 10 = 26.
    rgb = rgb * 16 + static_cast<unsigned>(digit);
  }
  return engine::Color::Hex(rgb);
}

/// Reads an entry's id and colours; false (logged) when the entry cannot be used.
bool ReadCommon(const Json& entry, const std::string& file, const std::string& where, int& id,
                std::map<std::string, engine::Color>& colors) {
  // The order of the tests matters: indexing a const JSON value is only valid on an object that
  // has the key.
  if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer()) {
    engine::Debug::LogError(file + ": " + where + ": an entry needs a whole-number id");
    return false;
  }
  id = entry["id"].get<int>();
  // Colours are optional: an entry without them, or with a "colors" that is not an object, is
  // still accepted with an empty map.
  if (auto it = entry.find("colors"); it != entry.end() && it->is_object()) {
    for (const auto& [role, value] : it->items()) {
      auto color = ParseLooksColor(value);
      if (!color) {
        engine::Debug::LogError(file + ": " + where + " (id " + std::to_string(id) + "): colour " + role +
                                " must be \"#RRGGBB\", not " + value.dump());
        // One bad colour rejects the whole entry. Colours read before it are already in the map,
        // so the caller has to discard its half-filled look, as Parse does.
        return false;
      }
      colors[role] = *color;
    }
  }
  return true;
}

// A missing field and one that is not a string both give an empty string, without a log line.
std::string TextField(const Json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

StudentLooks StudentLooks::Parse(const std::string& text, const std::string& file) {
  StudentLooks looks;
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& e) {
    engine::Debug::LogError(file + ": not a looks file: " + e.what());
    return looks;
  }
  if (!root.is_object()) {
    engine::Debug::LogError(file + ": not a looks file: an object with characters and clothes expected");
    return looks;
  }
  if (auto list = root.find("characters"); list != root.end() && list->is_array()) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const Json& entry = (*list)[i];
      CharacterAppearance look;
      if (!ReadCommon(entry, file, "characters[" + std::to_string(i) + "]", look.id, look.colors)) continue;
      look.name = TextField(entry, "name");
      look.head = TextField(entry, "head");
      look.hair = TextField(entry, "hair");
      look.hairTexture = TextField(entry, "hairTexture");
      if (auto scale = entry.find("scale"); scale != entry.end()) {
        // A bad scale, unlike a bad colour, does not cost the entry: 0, -1 or "2" is logged and
        // the scale keeps its default of 1.
        if (scale->is_number() && std::isfinite(scale->get<double>()) && scale->get<double>() > 0) {
          look.scale = scale->get<float>();
        } else {
          engine::Debug::LogError(file + ": characters[" + std::to_string(i) + "] (id " + std::to_string(look.id) +
                                  "): scale must be a positive number; 1 is used");
        }
      }
      looks._characters.push_back(std::move(look));
    }
  }
  if (auto list = root.find("clothes"); list != root.end() && list->is_array()) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const Json& entry = (*list)[i];
      ClothesAppearance look;
      if (!ReadCommon(entry, file, "clothes[" + std::to_string(i) + "]", look.id, look.colors)) continue;
      look.outfit = TextField(entry, "outfit");
      looks._clothes.push_back(std::move(look));
    }
  }
  return looks;
}

StudentLooks StudentLooks::Load() {
  const std::string path = "Models/Students/Looks";
  auto file = engine::Resources::Registry().FindFile(path, {".json"});
  auto asset = engine::Resources::Load<engine::TextAsset>(path);
  // Both lookups must succeed: the asset supplies the text, and the file supplies the path that
  // Parse puts in its messages.
  if (!file || !asset) {
    engine::Debug::LogError(path + ".json is in none of the asset folders: the students are drawn as placeholders");
    return {};
  }
  return Parse(asset->text, file->string());
}

// Searches in file order, so of two entries with the same id the earlier one is found. An unknown
// id gives nullptr.
const CharacterAppearance* StudentLooks::FindCharacter(int id) const {
  for (const auto& look : _characters) {
    if (look.id == id) return &look;
  }
  return nullptr;
}

const ClothesAppearance* StudentLooks::FindClothes(int id) const {
  for (const auto& look : _clothes) {
    if (look.id == id) return &look;
  }
  return nullptr;
}

}  // namespace larkmoor
