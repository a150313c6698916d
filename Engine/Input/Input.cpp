/*
 * Turns a queue of raw key, pointer and text events into a state that holds still for a whole
 * frame. The Feed methods only append to _pending; OnInput takes that queue, applies what fits and
 * puts the rest back for the next frame. The Input functions are a thin static layer over the
 * InputState of the current Runtime. The queries compare _keys with _previousKeys and look at
 * touch phases, so OnInput must run once per frame, before input is read.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "Engine/Core/Runtime.h"

namespace engine {

Key KeyFromName(std::string name) {
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char can hold.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'a'));
  }
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
  }
  // A lone "f" has already returned as a letter. n counts from 1, so "f12" gives F1 + 12 - 1,
  // while "f13" falls through to the table and ends as None.
  if (name.size() >= 2 && name[0] == 'f' && std::all_of(name.begin() + 1, name.end(), ::isdigit)) {
    int n = std::stoi(name.substr(1));
    if (n >= 1 && n <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
  }
  static const std::unordered_map<std::string, Key> named{
      {"up", Key::Up},         {"down", Key::Down},         {"left", Key::Left},
      {"right", Key::Right},   {"space", Key::Space},       {"return", Key::Return},
      {"enter", Key::Return},  {"escape", Key::Escape},     {"esc", Key::Escape},
      {"backspace", Key::Backspace}, {"tab", Key::Tab},     {"delete", Key::Delete},
      {"home", Key::Home},     {"end", Key::End},           {"shift", Key::LeftShift},
      {"control", Key::LeftControl}, {"ctrl", Key::LeftControl}};
  auto it = named.find(name);
  return it == named.end() ? Key::None : it->second;
}

void InputState::OnInput() {
  // Saved before any event is applied: GetKeyDown and GetKeyUp report the difference between the
  // two arrays, so a change shows for one frame.
  _previousKeys = _keys;
  _textThisFrame.clear();
  // Touches that ended last frame are gone; the rest are stationary until an event says more.
  std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& touch : _touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vector2(0.0f);
  }
  std::vector<PendingEvent> events;
  // Taking the queue out first lets the loop push held-back events into _pending for the next
  // frame without walking over them now.
  events.swap(_pending);
  // Each key and each finger changes at most once a frame: a press and its release that arrive
  // together (a tap shorter than a frame) show as a press now and a release next frame, so the
  // tap is never lost. What a key or finger does after a held-back event waits with it, in order.
  std::array<bool, static_cast<std::size_t>(Key::Count)> keyChanged{};
  std::vector<int> fingersBegun, fingersHeld;
  auto contains = [](const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  for (auto& event : events) {
    if (event.kind == PendingEvent::Kind::Key) {
      bool& changed = keyChanged[Index(event.key)];
      if (changed) {
        // Down, up, down in one gap therefore takes three frames: press, release, press, with the
        // leftovers going back in order each time.
        _pending.push_back(std::move(event));
      } else if (_keys[Index(event.key)] != event.down) {
        // A repeat of the state the key already has is dropped and does not use up the key's one
        // change.
        _keys[Index(event.key)] = event.down;
        changed = true;
      }
      continue;
    }
    if (event.kind == PendingEvent::Kind::Text) {
      _textThisFrame += event.text;
      continue;
    }
    auto touch = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == event.id; });
    const bool begun = contains(fingersBegun, event.id);
    const bool ended = touch != _touches.end() && touch->phase == TouchPhase::Ended;
    // An event waits if an earlier one of the same finger waits, if the finger was lifted in this
    // call, or if it was pressed in this call and this is not a move. Moves after a press are
    // merged into it, so press, move, up gives Began at the moved position now and Ended next
    // frame.
    if (contains(fingersHeld, event.id) || ended || (begun && event.kind != PendingEvent::Kind::Move)) {
      if (!contains(fingersHeld, event.id)) fingersHeld.push_back(event.id);
      _pending.push_back(std::move(event));
      continue;
    }
    switch (event.kind) {
      case PendingEvent::Kind::Down:
        if (touch == _touches.end()) {
          _touches.push_back({event.id, event.position, Vector2(0.0f), TouchPhase::Began});
        } else {
          touch->position = event.position;
          touch->phase = TouchPhase::Began;
        }
        fingersBegun.push_back(event.id);
        _pointerPosition = event.position;
        break;
      case PendingEvent::Kind::Move:
        if (touch != _touches.end()) {
          // Summed, since several moves can arrive in one frame: x going 10, 14, 20 gives 4 + 6 =
          // 10.
          touch->deltaPosition += event.position - touch->position;
          touch->position = event.position;
          // A press keeps Began for its whole frame, or GetMouseButtonDown would miss it.
          if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        }
        _pointerPosition = event.position;
        break;
      case PendingEvent::Kind::Up:
        if (touch != _touches.end()) {
          touch->deltaPosition += event.position - touch->position;
          touch->position = event.position;
          // The touch stays in the list for this frame so that GetMouseButtonUp can see it; the
          // next OnInput erases it.
          touch->phase = TouchPhase::Ended;
        }
        _pointerPosition = event.position;
        break;
      default:
        break;
    }
  }
}

void InputState::FeedKey(Key key, bool down) {
  // None must never read as pressed, and Count is one past the last slot of _keys.
  if (key == Key::None || key == Key::Count) return;
  _pending.push_back({PendingEvent::Kind::Key, key, down});
}
void InputState::FeedPointerDown(int id, Vector2 position) {
  _pending.push_back({PendingEvent::Kind::Down, Key::None, true, id, position});
}
void InputState::FeedPointerMove(int id, Vector2 position) {
  _pending.push_back({PendingEvent::Kind::Move, Key::None, false, id, position});
}
void InputState::FeedPointerUp(int id, Vector2 position) {
  _pending.push_back({PendingEvent::Kind::Up, Key::None, false, id, position});
}
void InputState::FeedText(const std::string& text) {
  PendingEvent event{PendingEvent::Kind::Text};
  event.text = text;
  _pending.push_back(std::move(event));
}

InputState& Input::State() { return Runtime::Current().GetService<InputState>(); }

bool Input::GetKey(Key key) { return State().GetKey(key); }
bool Input::GetKeyDown(Key key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(Key key) { return State().GetKeyUp(key); }

float Input::GetAxisRaw(const std::string& axis) {
  auto& state = State();
  auto pair = [&](Key negative, Key negativeAlt, Key positive, Key positiveAlt) {
    float value = 0.0f;
    // Opposite keys held together cancel to 0, and holding both D and Right still gives 1.
    if (state.GetKey(negative) || state.GetKey(negativeAlt)) value -= 1.0f;
    if (state.GetKey(positive) || state.GetKey(positiveAlt)) value += 1.0f;
    return value;
  };
  if (axis == "Horizontal") return pair(Key::A, Key::Left, Key::D, Key::Right);
  if (axis == "Vertical") return pair(Key::S, Key::Down, Key::W, Key::Up);
  return 0.0f;
}

int Input::TouchCount() { return static_cast<int>(State().Touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = State().Touches();
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    throw std::out_of_range("No touch " + std::to_string(index));
  }
  return touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) {
  if (button != 0) return false;
  const auto& touches = State().Touches();
  // A touch lifted this frame is still listed, so Ended is left out: the frame that reports the
  // button going up no longer reports it held.
  return std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.phase != TouchPhase::Ended; });
}

bool Input::GetMouseButtonDown(int button) {
  if (button != 0) return false;
  const auto& touches = State().Touches();
  return std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

bool Input::GetMouseButtonUp(int button) {
  if (button != 0) return false;
  const auto& touches = State().Touches();
  return std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Ended; });
}

Vector2 Input::MousePosition() { return State().PointerPosition(); }
const std::string& Input::InputString() { return State().TextThisFrame(); }

void Input::SimulateKeyDown(Key key) { State().FeedKey(key, true); }
void Input::SimulateKeyUp(Key key) { State().FeedKey(key, false); }
void Input::SimulatePointerDown(Vector2 position, int id) { State().FeedPointerDown(id, position); }
void Input::SimulatePointerMove(Vector2 position, int id) { State().FeedPointerMove(id, position); }
void Input::SimulatePointerUp(Vector2 position, int id) { State().FeedPointerUp(id, position); }
void Input::SimulateText(const std::string& text) { State().FeedText(text); }

}  // namespace engine
