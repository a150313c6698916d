/*
 * Gives the engine tests a list of strings such as "r.Awake", appended in call order, so that a
 * sequence of hooks can be compared with ==. The label tells recorders apart when they share a
 * journal.
 */
#pragma once
// A component that writes each hook it receives into a shared journal.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  explicit Recorder(Journal& journal, std::string label = "r") : _journal(journal), _label(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { _journal.push_back(_label + "." + hook); }
  // Held by reference: the journal must outlive the component, including the OnDisable and
  // OnDestroy of a teardown.
  Journal& _journal;
  std::string _label;
};

}  // namespace engine::testing
