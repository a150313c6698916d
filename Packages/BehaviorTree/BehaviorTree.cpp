/*
 * Ties a tree to its object's life: Start fills in the blackboard and loads the asset, Update
 * ticks, and disabling or destroying stops the tree.
 */
#include "Packages/BehaviorTree/BehaviorTree.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Packages/BehaviorTree/TreeError.h"

namespace bt {

void BehaviorTree::SetTree(Tree tree) {
  // The old tree is stopped while it still exists, before emplace replaces it.
  StopTree();
  for (const auto& [name, value] : tree.Variables().Values()) {
    // Values already set win: a range of 5 stays 5 when the tree brings 3.
    if (!_blackboard.Has(name)) _blackboard.Set(name, value);
  }
  _tree.emplace(std::move(tree));
}

void BehaviorTree::Start() {
  _blackboard.Set(SelfVariable, ObjectRef(&GetGameObject()));
  if (_tree || treePath.empty()) return;
  try {
    SetTree(LoadTreeAsset(treePath));
  } catch (const TreeError& e) {
    // The object stays in the scene without a behaviour; the log says which node is wrong.
    engine::Debug::LogError(std::string(e.what()) + " (on '" + GetGameObject().Name() + "')");
  }
}

void BehaviorTree::Update() {
  if (!_tree) return;
  TaskContext context{_blackboard, &GetGameObject(), engine::Time::DeltaTime()};
  _lastStatus = _tree->Tick(context);
}

void BehaviorTree::OnDisable() {
  StopTree();
}
void BehaviorTree::OnDestroy() {
  StopTree();
}

// The tree is kept, so a later Update can tick it again.
void BehaviorTree::StopTree() {
  if (!_tree) return;
  TaskContext context{_blackboard, &GetGameObject(), 0.0f};
  _tree->Stop(context);
}

}  // namespace bt
