#pragma once
/// The component that runs a tree on its object: it loads the tree asset when it starts, ticks
/// the tree once a frame (starting it again each time it finishes), and stops it when the object
/// is switched off or removed. "Self" on its blackboard is its own object; the scene sets the
/// others (the player, say) before the first frame.
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Packages/BehaviorTree/Tree.h"

namespace bt {

class BehaviorTree : public engine::Component {
 public:
  /// The variable that names the tree's own object.
  static constexpr const char* SelfVariable = "Self";

  /// The tree asset loaded at Start ("BehaviorTrees/Dragon"), unless a tree was given in code.
  std::string treePath;  // NOLINT(readability-identifier-naming): a designer's setting

  /// Runs `tree` instead of an asset; its variables join the blackboard where it has none.
  void SetTree(Tree tree);
  const Tree* GetTree() const { return _tree ? &*_tree : nullptr; }
  Blackboard& GetBlackboard() { return _blackboard; }
  /// The answer of the last tick (Running before the first).
  TaskStatus LastStatus() const { return _lastStatus; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StopTree();

  std::optional<Tree> _tree;
  Blackboard _blackboard;
  TaskStatus _lastStatus = TaskStatus::Running;
};

}  // namespace bt
