#pragma once
/// The application as the game sees it: frame rate, quitting, pausing, the system language,
/// network reachability and opening web pages.
#include <string>

namespace engine {

enum class NetworkReachability : int { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Application {
 public:
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  /// Asks the main loop to stop after this frame.
  static void Quit();
  static bool IsQuitting();
  static bool IsPaused();
  /// Sends OnApplicationPause to every component (the window does this on losing focus).
  static void SetPaused(bool paused);
  static bool IsHeadless();

  /// The language's English name: "Japanese", "English", "French", ...
  static std::string SystemLanguage();
  static NetworkReachability InternetReachability();
  /// Opens an http or https address in the browser. Anything else is refused (false).
  static bool OpenURL(const std::string& url);
  static std::string PersistentDataPath();
};

/// The English name of the language of a locale string ("ja_JP.UTF-8" -> "Japanese"); "English"
/// when unknown.
std::string LanguageNameFromLocale(const std::string& locale);
/// True for a well-formed http:// or https:// address without spaces or control characters.
bool IsOpenableWebAddress(const std::string& url);

}  // namespace engine
