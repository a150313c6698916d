#pragma once
/// HTTP GET over libcurl: blocking on any thread, or awaited on the main loop while a worker thread
/// does the transfer. Only http and https are spoken (redirects included), certificates and host
/// names are checked, a reply larger than the limit is cut off as an error, and a transfer that
/// takes longer than the timeout fails.
#include <cstddef>
#include <string>

#include "Engine/Core/Routine.h"

namespace http {

struct Options {
  /// Largest reply body accepted, in bytes.
  std::size_t maxBytes = 256 * 1024;
  /// The whole transfer, connection included.
  double timeoutSeconds = 10.0;
  double connectTimeoutSeconds = 5.0;
  /// Redirects followed (to http or https only).
  long maxRedirects = 3;
};

struct Response {
  /// A 2xx status with its whole body.
  bool ok = false;
  /// The HTTP status; 0 when no reply came.
  long status = 0;
  std::string body;
  std::string contentType;
  /// Why the request failed ("HTTP 404", the transfer error, "the reply is larger than ...").
  std::string error;
};

/// Fetches `url` (any thread). Never throws for network trouble: the response says what went wrong.
Response Get(const std::string& url, const Options& options = {});

/// Fetches `url` on a worker thread; the awaiting routine resumes on the main thread with the
/// response. A routine stopped meanwhile never sees it.
engine::Task<Response> GetAsync(std::string url, Options options = {});

}  // namespace http
