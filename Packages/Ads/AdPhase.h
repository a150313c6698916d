#pragma once
/// Where an ad object is in its life; written by the main thread and by the SDK's thread.
namespace ads::detail {

enum class AdPhase : int { Idle = 0, Loading = 1, Loaded = 2, Failed = 3, Showing = 4, Closed = 5, Destroyed = 6 };

}  // namespace ads::detail
