/*
 * Looks up touch 0 by its finger id in the event system; without an event system the answer is
 * false.
 */
#include "Engine/UI/PointOverUGUIChecker.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"

namespace engine {

bool PointOverUGUIChecker::IsPointerOverUGUI() const {
  if (Input::TouchCount() == 0) return true;
  EventSystem* events = EventSystem::Current();
  return events != nullptr && events->IsPointerOverGameObject(Input::GetTouch(0).fingerId);
}

}  // namespace engine
