#pragma once
/// Which of the two languages Reversi's pictures and captions are shown in: Japanese on a
/// device set to Japanese, English everywhere else.
#include <string>

namespace reversi {

/// True unless the device's language is Japanese.
bool UseEnglish();

/// `english` or `japanese`, by the device's language.
std::string InLanguage(const std::string& english, const std::string& japanese);

/// A picture path's language ending: "_en" or "_ja".
const char* LanguageSuffix();

}  // namespace reversi
