/*
 * Fetches a web address with libcurl, within limits on time, size and redirects. Get blocks until
 * the transfer ends and reports failures in Response::error, with ok set only for a complete 2xx
 * reply; GetAsync runs the same call on a worker. Receive collects the body in a Transfer that
 * lives on Get's stack while curl runs.
 */
#include "Packages/Http/Http.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "Engine/Core/Worker.h"
#include "Packages/Http/UrlEncoding.h"

namespace http {
namespace {

void GlobalInit() {
  // Several workers may make their first request at once, and curl's global setup should run a
  // single time.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // A body of exactly maxBytes passes: with a limit of 1000 and 900 held, 100 more are taken and
  // 101 are refused.
  if (transfer.body.size() + bytes > transfer.maxBytes) {
    transfer.tooLarge = true;
    return 0;  // curl stops the transfer
  }
  transfer.body.append(data, bytes);
  return bytes;
}

}  // namespace

Response Get(const std::string& url, const Options& options) {
  Response response;
  if (!IsHttpAddress(url)) {
    response.error = "only http and https addresses are fetched: " + url;
    return response;
  }
  GlobalInit();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    response.error = "the HTTP client could not start";
    return response;
  }
  Transfer transfer;
  transfer.maxBytes = options.maxBytes;
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // IsHttpAddress saw only the first address; this holds redirects to the same two schemes.
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // With no redirects allowed, a 302 comes back as the reply itself and ends below as the error
  // "HTTP 302".
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, options.maxRedirects);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutSeconds * 1000));
  // Worker threads must not get signals from the resolver.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // Lets curl refuse a reply whose declared length is over the limit; Receive counts the bytes for
  // replies that declare none.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Larkmoor");

  const CURLcode result = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  if (char* type = nullptr; curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) {
    // The text belongs to the curl handle, so it is copied before the handle is cleaned up.
    response.contentType = type;
  }
  // Checked before the general case, since a stop by Receive would otherwise show up as a plain
  // write error.
  if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    response.error = "the reply is larger than " + std::to_string(options.maxBytes) + " bytes";
    return response;
  }
  if (result != CURLE_OK) {
    response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(result));
    return response;
  }
  // Moved before the status check, so the body of a 404 still reaches the caller although ok stays
  // false.
  response.body = std::move(transfer.body);
  if (response.status < 200 || response.status >= 300) {
    response.error = "HTTP " + std::to_string(response.status);
    return response;
  }
  response.ok = true;
  return response;
}

// Arguments are taken by value because the coroutine may outlive the caller's own.
engine::Task<Response> GetAsync(std::string url, Options options) {
  // Named first: GCC 12 destroys temporaries of a co_await expression twice.
  auto transfer = engine::RunOnWorker([url = std::move(url), options] { return Get(url, options); });
  co_return co_await transfer;
}

}  // namespace http
