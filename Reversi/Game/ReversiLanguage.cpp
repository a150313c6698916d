/*
 * Chooses between Japanese and English by asking for the device's system language on each call, so
 * no choice is cached here.
 */
#include "Reversi/Game/ReversiLanguage.h"

#include "Engine/Platform/Application.h"
#include "Shared/Localize.h"

namespace reversi {

bool UseEnglish() {
  return engine::Application::SystemLanguage() != shared::Localize::DeviceLanguageJapanese;
}

std::string InLanguage(const std::string& english, const std::string& japanese) {
  return UseEnglish() ? english : japanese;
}

const char* LanguageSuffix() {
  return UseEnglish() ? "_en" : "_ja";
}

}  // namespace reversi
