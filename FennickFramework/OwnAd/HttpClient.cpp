/*
 * Takes one promotion from launch to dialog. Start counts the launch, binds the buttons and starts
 * GetAppInfoAndShow, which requests and parses the app information, consults ShouldShow, fetches
 * the picture and hands both to Present. The parsed reply stays in _appInfo, where the Yes button
 * finds its address. The launch count and the time of the last display are kept in PlayerPrefs, so
 * the limits hold from one launch to the next.
 */
#include "FennickFramework/OwnAd/HttpClient.h"

#include <chrono>
#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Worker.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/OwnAd/AppPicture.h"
#include "FennickFramework/Review/Review.h"
#include "Packages/Http/UrlEncoding.h"

namespace fennick {
namespace {

// A null texture marks a failure, and error then says why.
struct PromotionPicture {
  std::shared_ptr<engine::Texture> texture;
  std::string error;
};

// Runs on a worker, since it downloads and decodes in one go. It works only on its arguments, and
// a failed download and an unreadable picture reach the caller in the same form.
PromotionPicture DownloadPicture(const std::string& url, const http::Options& options) {
  http::Response response = http::Get(url, options);
  if (!response.ok) return {nullptr, response.error};
  PromotionPicture picture;
  picture.texture = DecodePicture(response.body, picture.error);
  return picture;
}

/// The picture's size that fits the box, keeping its shape.
engine::Vector2 FitPicture(const engine::Texture& texture, engine::Vector2 box) {
  // The smaller ratio wins, so neither side leaves the box: a 1000 x 500 picture in an 860 x 484
  // box has ratios 0.86 and 0.968 and becomes 860 x 430. Small pictures are enlarged the same way.
  // DecodePicture refuses sides of zero, so the divisions are sound.
  const float scale =
      std::min(box.x / static_cast<float>(texture.Width()), box.y / static_cast<float>(texture.Height()));
  return {texture.Width() * scale, texture.Height() * scale};
}

}  // namespace

void HttpClient::Awake() {
  if (_dialog) _dialog->SetActive(false);
  if (_touchGuard) _touchGuard->SetActive(false);
}

// Either early return also leaves the buttons without handlers and sends no request, so the dialog
// is not shown in that run.
void HttpClient::Start() {
  if (!_enable) return;
  // A launch that asks for a review shows that instead, and does not count here.
  if (_review && _review->ShouldRequest()) {
    _review->Request();
    return;
  }
  // The count is stored before the request starts, because ShouldShow reads it back and must see
  // this launch included: a stored 2 becomes 3, which meets a start_show_launch_count of "3".
  const int launchCount = engine::PlayerPrefs::GetInt(HouseAd_LaunchAppCountKey, 0) + 1;
  engine::PlayerPrefs::SetInt(HouseAd_LaunchAppCountKey, launchCount);
  engine::PlayerPrefs::Save();
  engine::Debug::Log("Start launch_count=" + std::to_string(launchCount));

  if (_debugRequestButton) {
    _debugRequestButton->GetGameObject().SetActive(IsDebugMode);
    // Ignored while a run is under way, because two runs would overwrite each other's _appInfo and
    // _busy.
    _debugRequestButton->OnClick().Add([this] {
      if (!_busy) StartCoroutine(GetAppInfoAndShow());
    });
  }
  if (_debugText) {
    _debugText->GetGameObject().SetActive(_connectionMode != ConnectionMode::Production);
    _debugText->SetText("接続先:Local");
  }
  if (_yesButton) {
    // The address is read when the button is pressed, not when the handler is bound, so it comes
    // from the latest reply.
    _yesButton->OnClick().Add([this] {
      engine::Debug::Log("OpenURL=" + _appInfo.url);
      engine::Application::OpenURL(_appInfo.url);
      Hide();
    });
  }
  if (_noButton) _noButton->OnClick().Add([this] { Hide(); });
  StartCoroutine(GetAppInfoAndShow());
}

// The paths are appended directly, so the address has to end in "/". An empty one stops
// GetAppInfoAndShow before it sends anything.
std::string HttpClient::BaseUrl() const {
  return _connectionMode == ConnectionMode::Production ? _productionBaseUrl : _localBaseUrl;
}

std::string HttpClient::PlatformName() const {
  if (IsDebugMode && !_debugOS.empty()) return _debugOS;
  // The desktop build is neither of the two platforms the service knows.
  return "Unknown";
}

std::string HttpClient::AppInfoAddress() const {
  // Every value is escaped: nothing in them can add a parameter or change the path.
  return BaseUrl() + "appinfo?bundle_identifier=" + http::EscapeQueryValue(BundleIdentifier) +
         "&os=" + http::EscapeQueryValue(PlatformName()) +
         "&lang=" + http::EscapeQueryValue(engine::Application::SystemLanguage());
}

engine::Routine HttpClient::GetAppInfoAndShow() {
  if (BaseUrl().empty()) {
    engine::Debug::Log("HttpClient: no app-information server is set, so nothing is promoted");
    co_return;
  }
  _busy = true;
  // Clears _busy on every way out, the early co_return statements included, since the routine's
  // locals are destroyed there. A new exit needs no extra code.
  struct Done {
    bool& busy;
    ~Done() { busy = false; }
  } done{_busy};

  http::Response reply;
  if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) {
    reply.error = "the network is not reachable";
  } else {
    // Named first: GCC 12 destroys temporaries of a co_await expression twice.
    engine::Task<http::Response> request = http::GetAsync(AppInfoAddress(), _appInfoOptions);
    reply = co_await std::move(request);
  }
  if (!reply.ok) {
    engine::Debug::LogError("GetAppInfo Error " + reply.error);
    // Closes a dialog that an earlier run may have left open.
    Hide();
    co_return;
  }
  engine::Debug::Log(reply.body);
  std::string error;
  std::optional<AppInfo> info = AppInfo::Parse(reply.body, error);
  if (!info) {
    engine::Debug::LogError("GetAppInfo Error " + error);
    Hide();
    co_return;
  }
  // Stored before the limits are checked, so GetAppInfo gives the last parsed reply even when
  // nothing is shown.
  _appInfo = *info;
  // Debug mode skips all the limits of ShouldShow, but the picture still has to arrive before
  // anything is presented.
  if (!IsDebugMode && !ShouldShow(_appInfo)) co_return;

  engine::Debug::Log("GetAppTexture");
  // The picture's name is escaped too: it cannot reach outside "appimage/".
  const std::string pictureUrl = BaseUrl() + "appimage/" + http::EscapeQueryValue(_appInfo.imageid);
  engine::Debug::Log("GetAppTexture url = " + pictureUrl);
  // The address and options are captured by value, so the worker reads no member of this component
  // while the main flow goes on.
  auto download =
      engine::RunOnWorker([pictureUrl, options = _pictureOptions] { return DownloadPicture(pictureUrl, options); });
  PromotionPicture picture = co_await download;
  if (!picture.texture) {
    engine::Debug::LogError("GetAppTexture Error " + picture.error + ", url=" + pictureUrl);
    Hide();
    co_return;
  }
  Present(_appInfo, std::move(picture.texture));
}

// All conditions must hold: the promotion is switched on, enough launches have passed, and the
// wait since the last display is over. A value that cannot be read counts as a refusal. For
// is_open only 0 means off; any other whole number means on.
bool HttpClient::ShouldShow(const AppInfo& info) {
  const auto isOpen = ParseWholeNumber(info.is_open);
  if (!isOpen) {
    engine::Debug::LogError("GetAppInfo Error is_open is not a number: \"" + info.is_open + "\"");
    return false;
  }
  if (*isOpen == 0) {
    engine::Debug::Log("表示設定が off になっている");
    return false;
  }
  const auto startCount = ParseWholeNumber(info.start_show_launch_count);
  if (!startCount) {
    engine::Debug::LogError("GetAppInfo Error start_show_launch_count is not a number: \"" +
                            info.start_show_launch_count + "\"");
    return false;
  }
  const int launchCount = engine::PlayerPrefs::GetInt(HouseAd_LaunchAppCountKey, 0);
  if (launchCount < *startCount) {
    engine::Debug::Log("launch_app_count=" + std::to_string(launchCount) +
                       ", start_show_launch_count=" + std::to_string(*startCount));
    return false;
  }
  const auto displayMinutes = ParseDecimal(info.display_time);
  if (!displayMinutes) {
    engine::Debug::LogError("GetAppInfo Error display_time is not a number: \"" + info.display_time + "\"");
    return false;
  }
  // Before the first display the default date stands in. It lies decades back, so an ordinary wait
  // counts as over.
  const std::string stored = engine::PlayerPrefs::GetString(HouseAd_LastDisplayOwnAdTimeKey, DefaultLastDisplayTime);
  const auto lastShown = engine::ParseDateTime(stored);
  if (!lastShown) {
    engine::Debug::LogError("HttpClient: the stored display time \"" + stored + "\" cannot be read");
    return false;
  }
  const double minutes = std::chrono::duration<double, std::ratio<60>>(engine::Clock::Now() - *lastShown).count();
  // The wait must be exceeded, not just reached: with display_time "5", 4.5 and exactly 5 minutes
  // are refused and 5.1 passes. If the clock has been set back, the difference is negative and a
  // wait of zero or more refuses until the clock catches up.
  if (minutes <= *displayMinutes) {
    engine::Debug::Log(info.display_time + "分、時間が経過してないので表示しない");
    return false;
  }
  return true;
}

void HttpClient::Present(const AppInfo& info, std::shared_ptr<engine::Texture> picture) {
  if (_touchGuard) _touchGuard->SetActive(true);
  if (_image) {
    if (auto* rect = _image->GetComponent<engine::RectTransform>()) {
      // The whole picture, as large as its frame allows.
      auto* frame = rect->GetTransform().Parent()
                        ? rect->GetTransform().Parent()->GetGameObject().GetComponent<engine::RectTransform>()
                        : nullptr;
      if (frame) rect->SetSizeDelta(FitPicture(*picture, frame->SizeDelta()));
    }
    // Has to come after the sizing above, which still reads the picture; the move leaves the
    // pointer empty.
    _image->SetTexture(std::move(picture));
    _image->SetColor(engine::Color::White());
  }
  if (_titleText) _titleText->SetText(ForDialog(info.title));
  if (_descriptionText) _descriptionText->SetText(ForDialog(info.description));
  if (_yesButtonText) _yesButtonText->SetText(info.yes_button_text);
  if (_noButtonText) _noButtonText->SetText(info.no_button_text);
  if (_dialog) _dialog->SetActive(true);
  // The wait for the next display starts when the dialog appears, not when it is answered, so
  // quitting without an answer counts as well.
  engine::PlayerPrefs::SetString(HouseAd_LastDisplayOwnAdTimeKey, engine::FormatDateTime(engine::Clock::Now()));
  engine::PlayerPrefs::Save();
}

// Only the display changes here: a running request goes on and can still present its result
// afterwards.
void HttpClient::Hide() {
  if (_dialog) _dialog->SetActive(false);
  if (_touchGuard) _touchGuard->SetActive(false);
}

bool HttpClient::IsDialogShown() const {
  return _dialog && _dialog->ActiveSelf();
}

}  // namespace fennick
