/*
 * Advances a stored launch count and opens the store page at one exact value; counting from 0, a
 * limit of 4 is met on the fifth launch.
 */
#include "FennickFramework/Review/SimpleReview.h"

#include "Engine/Platform/Application.h"
#include "Engine/Platform/PlayerPrefs.h"

namespace fennick::simple {

void Review::Awake() {
  const int count = engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetInt(key) + 1 : 0;
  engine::PlayerPrefs::SetInt(key, count);
}

void Review::Request() {
  if (engine::PlayerPrefs::GetInt(key, 0) == ShowReviewLaunchCount) engine::Application::OpenURL(androidURL);
}

}  // namespace fennick::simple
