#pragma once
/// How the stand-in ads network behaves in this run: how long a load takes, how often a request
/// is filled, a failure to report for every load, whether the network can be reached, and the
/// pacing of the full-screen advertisements. Tests and scripts pick the paths they exercise here.
#include <cstdint>
#include <string>

namespace ads {

struct AdsSettings {
  /// Seconds of game time the network takes to answer a load; the answer then comes from the
  /// SDK's thread.
  double loadSeconds = 1.0;
  /// Share of requests that get an advertisement (0..1); the rest fail with "No fill".
  double fillRate = 1.0;
  /// When not empty, every load fails with this message.
  std::string failure;
  /// The ad network can be reached (the run's --offline turns it off as well).
  bool reachable = true;
  /// Engine seconds before a full-screen advertisement shows its close button ("AdCloseButton").
  double closeButtonSeconds = 2.0;
  /// Engine seconds a rewarded video runs before the reward is earned.
  double videoSeconds = 15.0;
  /// At the end of every frame the main loop waits until the SDK's thread has reported what was
  /// due by then, so an event always reaches the game in the next frame. Off, the reports come
  /// whenever the SDK's thread gets to them, as on a phone.
  bool settleEachFrame = true;
  /// Seed of the fill decisions.
  std::uint32_t seed = 20240601;

  /// What a headless run starts with: instant loads, every request filled, a quick close button
  /// and a short video. Scene tests and scripts rely on it.
  static AdsSettings Deterministic() {
    AdsSettings settings;
    settings.loadSeconds = 0.0;
    settings.closeButtonSeconds = 1.0;
    settings.videoSeconds = 5.0;
    return settings;
  }
};

}  // namespace ads
