#pragma once
/// The cross-promotion: once per start of its screen it asks the maker's app-information service
/// whether to advertise another of the maker's apps, downloads its picture and shows a Yes/No
/// dialog that opens the app's page. On a launch when the review prompt is due it shows that
/// instead. Every failure only logs and leaves the dialog hidden.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "FennickFramework/OwnAd/AppInfo.h"
#include "Packages/Http/Http.h"

namespace engine {
class Button;
class Image;
class Text;
class Texture;
}  // namespace engine

namespace fennick {

class Review;

enum class ConnectionMode : std::int32_t { Local = 0, Production = 1 };

class HttpClient : public engine::Component {
 public:
  static constexpr const char* HouseAd_LaunchAppCountKey = "HouseAd_LaunchAppKey";                 // NOLINT
  static constexpr const char* HouseAd_LastDisplayOwnAdTimeKey = "HouseAd_BeforeDisplayTimerKey";  // NOLINT
  static constexpr const char* DefaultLastDisplayTime = "1999/01/01 12:34:56";
  /// The development server of the Local mode (Tools/appinfo-server).
  static constexpr const char* LocalServer = "http://127.0.0.1:3000/";

  const AppInfo& GetAppInfo() const { return _appInfo; }
  bool IsDialogShown() const;
  /// A request or a download is under way.
  bool IsBusy() const { return _busy; }
  /// The address of the app-information request, as it is sent.
  std::string AppInfoAddress() const;

  bool _enable = true;
  ConnectionMode _connectionMode = ConnectionMode::Production;
  std::string BundleIdentifier;  // NOLINT(readability-identifier-naming)
  /// Always show, and show the debug request button.
  bool IsDebugMode = false;  // NOLINT(readability-identifier-naming)
  std::string _debugOS;
  /// Base addresses of the two modes (ending in "/"). Without a Production address nothing is asked.
  std::string _localBaseUrl = LocalServer;
  std::string _productionBaseUrl;
  /// Limits of the reply and of the picture.
  http::Options _appInfoOptions{.maxBytes = 64 * 1024, .timeoutSeconds = 10};
  http::Options _pictureOptions{.maxBytes = 4 * 1024 * 1024, .timeoutSeconds = 20};
  engine::Ref<Review> _review;

  engine::Ref<engine::GameObject> _touchGuard;
  engine::Ref<engine::GameObject> _dialog;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _descriptionText;
  engine::Ref<engine::Button> _yesButton;
  engine::Ref<engine::Text> _yesButtonText;
  engine::Ref<engine::Button> _noButton;
  engine::Ref<engine::Text> _noButtonText;
  engine::Ref<engine::Button> _debugRequestButton;
  engine::Ref<engine::Text> _debugText;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine GetAppInfoAndShow();
  bool ShouldShow(const AppInfo& info);
  void Present(const AppInfo& info, std::shared_ptr<engine::Texture> picture);
  void Hide();
  std::string BaseUrl() const;
  std::string PlatformName() const;

  AppInfo _appInfo;
  bool _busy = false;
};

/// The promotion's dialog (hidden) under `canvas`, its parts set on `client`: the touch guard, the
/// picture "AppImage", "TitleText", "DescriptionText", "YesButton", "NoButton", and the debug
/// controls "DebugRequestButton" and "DebugText".
void BuildHouseAdDialog(engine::Transform& canvas, HttpClient& client);

}  // namespace fennick
