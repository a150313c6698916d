#pragma once
/// A stand-by ad manager kept for screens written against it: it never has an advertisement
/// ready and showing does nothing; the two callbacks can still be raised by hand.
#include <functional>
#include <string_view>

namespace fennick {

class AD {
 public:
  static constexpr std::string_view APP_ID = "";    // NOLINT(readability-identifier-naming)
  static constexpr std::string_view SCENE_ID = "";  // NOLINT(readability-identifier-naming)

  bool IsReady() const { return false; }
  void ShowAD() {}    // NOLINT(readability-identifier-naming)
  void ADSuccess() {  // NOLINT(readability-identifier-naming)
    if (OnAdSuccessed) OnAdSuccessed();
  }
  void ADFail() {  // NOLINT(readability-identifier-naming)
    if (OnAdFail) OnAdFail();
  }

  std::function<void()> OnAdSuccessed;
  std::function<void()> OnAdFail;
};

}  // namespace fennick
