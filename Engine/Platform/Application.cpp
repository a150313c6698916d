/*
 * Answers the game's questions about the current run and carries out its requests. Frame rate,
 * quitting and pausing are forwarded to the current Runtime, while headless mode, language
 * override, reachability and data folder come from PlatformSettings. No setting is copied here, so
 * a change shows on the next call. OpenURL filters the address first, then passes it to the
 * settings' hook, the log or a spawned xdg-open, in that order of preference.
 */
#include "Engine/Platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <unordered_map>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"

extern char** environ;

namespace engine {

int Application::TargetFrameRate() { return Runtime::Current().TargetFrameRate(); }
void Application::SetTargetFrameRate(int framesPerSecond) { Runtime::Current().SetTargetFrameRate(framesPerSecond); }
void Application::Quit() { Runtime::Current().Quit(); }
bool Application::IsQuitting() { return Runtime::Current().IsQuitting(); }
bool Application::IsPaused() { return Runtime::Current().IsPaused(); }
void Application::SetPaused(bool paused) { Runtime::Current().SetPaused(paused); }
bool Application::IsHeadless() { return PlatformSettings::Current().headless; }

// Only the leading letters count, lower-cased: "pt_BR.UTF-8" stops at the underscore, leaving
// "pt", which gives "Portuguese". An empty string or a code outside the table gives "English".
std::string LanguageNameFromLocale(const std::string& locale) {
  static const std::unordered_map<std::string, std::string> names{
      {"ja", "Japanese"},  {"en", "English"},   {"fr", "French"},    {"de", "German"},   {"es", "Spanish"},
      {"it", "Italian"},   {"pt", "Portuguese"}, {"ru", "Russian"},  {"ko", "Korean"},   {"zh", "Chinese"},
      {"nl", "Dutch"},     {"sv", "Swedish"},   {"fi", "Finnish"},   {"da", "Danish"},   {"nb", "Norwegian"},
      {"no", "Norwegian"}, {"pl", "Polish"},    {"tr", "Turkish"},   {"ar", "Arabic"},   {"th", "Thai"},
      {"vi", "Vietnamese"}, {"id", "Indonesian"}, {"cs", "Czech"},   {"el", "Greek"},    {"he", "Hebrew"},
      {"hu", "Hungarian"}, {"ro", "Romanian"},  {"uk", "Ukrainian"}, {"ca", "Catalan"},  {"bg", "Bulgarian"}};
  std::string code;
  for (char c : locale) {
    // The cast matters because isalpha is undefined for negative values, which bytes above 0x7F
    // become where char is signed.
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  auto it = names.find(code);
  return it == names.end() ? "English" : it->second;
}

std::string Application::SystemLanguage() {
  auto& settings = PlatformSettings::Current();
  if (settings.languageOverride) return *settings.languageOverride;
  // This is the POSIX order of precedence. Unset, empty, "C" and "POSIX" values name no language,
  // so the next variable is tried: LC_ALL=C with LANG=fr_FR.UTF-8 gives "French".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value && std::string(value) != "C" && std::string(value) != "POSIX") {
      return LanguageNameFromLocale(value);
    }
  }
  return "English";
}

NetworkReachability Application::InternetReachability() {
  // Reports the offline flag alone; no network is probed, and the carrier value is not returned.
  return PlatformSettings::Current().offline ? NetworkReachability::NotReachable
                                             : NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool IsOpenableWebAddress(const std::string& url) {
  auto startsWith = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
  std::size_t schemeLength = startsWith("https://") ? 8 : startsWith("http://") ? 7 : 0;
  if (schemeLength == 0 || url.size() <= schemeLength) return false;
  // Values up to 0x20 are the control characters and the space, and 0x7F is DEL. Taking the byte
  // as unsigned keeps UTF-8 bytes above that range, so they pass.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

namespace {
bool OpenWithDesktopOpener(const std::string& url) {
  // Started directly, never through a shell, so nothing in the address is interpreted.
  std::string program = "xdg-open";
  // The spawn call wants a null-terminated array of non-const pointers, hence the writable string
  // and the const_cast.
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid;
  // Searches PATH and returns an error number instead of setting errno. Success means that the
  // opener was started, not that a page was shown.
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    Debug::LogWarning("No desktop opener (xdg-open) to open " + url);
    return false;
  }
  return true;
}
}  // namespace

bool Application::OpenURL(const std::string& url) {
  if (!IsOpenableWebAddress(url)) {
    Debug::LogWarning("Refused to open '" + url + "': only http and https addresses are opened");
    return false;
  }
  auto& settings = PlatformSettings::Current();
  // The hook comes before the headless check, so a headless test still receives the address. It
  // sees only addresses that passed the filter.
  if (settings.openUrl) return settings.openUrl(url);
  if (settings.headless) {
    Debug::Log("Would open " + url);
    return true;
  }
  return OpenWithDesktopOpener(url);
}

std::string Application::PersistentDataPath() { return PlatformSettings::Current().DataFolder().string(); }

}  // namespace engine
