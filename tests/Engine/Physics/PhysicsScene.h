/*
 * MakeBox and MakePlayer each create a named object in the running world and hand it back for the
 * test to adjust. ContactLog is attached to such objects and writes what they receive into a
 * Journal the test owns. The names given on creation turn up again in the journal lines, so tests
 * compare plain strings.
 */
#pragma once
// Builds the small worlds the physics tests run in, and a component that logs physics messages.
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/ControllerColliderHit.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

// `position` is the centre and `size` the full edge lengths, so a box of height 1 at y = -0.5 has
// its top at 0. A trigger box is set up the same way.
inline GameObject* MakeBox(const std::string& name, const Vector3& position, const Vector3& size,
                           bool trigger = false) {
  GameObject* object = GameObject::Create(name);
  object->GetTransform().SetPosition(position);
  object->AddComponent<BoxCollider>(size, Vector3{0.0f}, trigger);
  return object;
}

/// A character standing with its feet at `feet`: capsule radius 0.5, height 2.
inline CharacterController* MakePlayer(const Vector3& feet, const std::string& name = "Player") {
  GameObject* object = GameObject::Create(name);
  object->SetTag("Player");
  object->GetTransform().SetPosition(feet);
  auto* controller = object->AddComponent<CharacterController>();
  // The centre is raised by half the height of 2, so the capsule's lowest point falls on the
  // object's position and that position can be read as the feet.
  controller->SetCenter(Vector3{0.0f, 1.0f, 0.0f});
  return controller;
}

/// Writes "<label>.<hook>(<other object>)" for each physics message its object receives.
class ContactLog : public Component {
 public:
  // The journal is kept by reference and shared between logs, which puts their messages in one
  // common order; it has to exist for as long as messages arrive.
  ContactLog(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}
  void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
  void OnTriggerStay(Collider& other) override { Note("Stay", other); }
  void OnTriggerExit(Collider& other) override { Note("Exit", other); }
  void OnControllerColliderHit(const ControllerColliderHit& hit) override { Note("Hit", *hit.collider); }
  void OnCollisionEnter(const Collision& collision) override { Note("CollisionEnter", *collision.collider); }
  void OnCollisionExit(const Collision& collision) override { Note("CollisionExit", *collision.collider); }

 private:
  // Joins this log's label with the other object's name, not the other's label: a log labelled
  // "wall" touched by the object Player writes "wall.CollisionEnter(Player)".
  void Note(const char* hook, Collider& other) {
    _journal.push_back(_label + "." + hook + "(" + other.GetGameObject().Name() + ")");
  }
  Journal& _journal;
  std::string _label;
};

}  // namespace engine::testing
