// Trees from JSON assets: the same tree as one built in code, the errors that name the asset and
// the node, and the component that runs a tree on its object.
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Resources/Resources.h"
#include "Packages/BehaviorTree/BehaviorTree.h"
#include "Packages/BehaviorTree/Composites.h"
#include "Packages/BehaviorTree/Decorators.h"
#include "Packages/BehaviorTree/Tree.h"
#include "Packages/BehaviorTree/TreeError.h"
#include "tests/Packages/BehaviorTree/ScriptedTask.h"
#include "tests/Support/TempFolder.h"

namespace bt::testing {
namespace {

using enum TaskStatus;
using Trace = std::vector<std::string>;

// Given to the loaded tree and to the one built in code alike, and expected again in the text of
// each loading error.
constexpr const char* Asset = "BehaviorTrees/Test";

// GuardInCode builds this same tree by hand, so a change here needs the same change there. The
// variables "attacks", "mood" and "home" are read by no node; they bring a whole number, a text
// and a vector through loading and comparison. "Step" and "Flag" are known only once the test
// tasks are registered.
constexpr const char* GuardTree = R"({
  "variables": {"near": true, "windUp": 0.1, "attacks": 2, "mood": "calm", "home": [1, 0, -2]},
  "root": {
    "type": "Selector", "name": "Guard", "reactive": true,
    "children": [
      {"type": "Conditional", "name": "Fight",
       "condition": {"type": "Flag", "value": {"var": "near"}},
       "child": {"type": "Repeater", "count": 2, "child": {"type": "Sequence", "children": [
         {"type": "Wait", "seconds": {"var": "windUp"}},
         {"type": "Step", "id": "strike"}
       ]}}},
      {"type": "Parallel", "policy": "One", "children": [
        {"type": "Inverter", "child": {"type": "Step", "id": "look"}},
        {"type": "Step", "id": "idle"}
      ]}
    ]
  }
})";

// Keeps a script and a task registry for trees that are loaded and ticked without a runtime. The
// steps made through the registry hold a reference to the script, so they must not outlive the
// fixture.
struct TreeAssetTest : ::testing::Test {
  Script script;
  TaskRegistry registry;

  // Done in SetUp and not in a constructor, so that the fixture derived from this one can override
  // it and register the tasks elsewhere.
  void SetUp() override { RegisterTestTasks(registry, script); }

  Tree GuardInCode() {
    Blackboard variables;
    variables.Set("near", true);
    variables.Set("windUp", 0.1f);
    variables.Set("attacks", 2);
    variables.Set("mood", std::string("calm"));
    variables.Set("home", engine::Vector3(1, 0, -2));
    auto fight = std::make_unique<Conditional>(
        std::make_unique<Flag>(Shared<bool>::Variable("near")),
        std::make_unique<Repeater>(
            std::make_unique<Sequence>(List(std::make_unique<Wait>(Shared<float>::Variable("windUp")),
                                            std::make_unique<Step>("strike", script))),
            2));
    // Labels stand for the "name" entries of the asset. This is why the branch is kept in a
    // variable first and not built in place.
    fight->SetLabel("Fight");
    auto root = std::make_unique<Selector>(
        List(std::move(fight),
             std::make_unique<Parallel>(Parallel::Policy::One,
                                        List(std::make_unique<Inverter>(std::make_unique<Step>("look", script)),
                                             std::make_unique<Step>("idle", script)))),
        true);
    root->SetLabel("Guard");
    return Tree(std::move(root), std::move(variables), Asset);
  }

  /// Ticks a tree `ticks` times with its own variables and gives the trace.
  Trace Run(Tree& tree, int ticks) {
    // Works on a copy, so switching "near" off during the run leaves the tree's own variables as
    // they were for later comparisons.
    Blackboard blackboard = tree.Variables();
    TaskContext context{blackboard, nullptr, 1.0f / 30.0f};
    for (int i = 0; i < ticks; ++i) {
      // From the thirteenth tick on the guard condition fails, which cuts off the fight and lets
      // the second branch run for the remaining ticks.
      if (i == 12) blackboard.Set("near", false);
      tree.Tick(context);
    }
    // Taking the trace also empties it, so the next run, which shares the script, starts from
    // nothing.
    return script.TakeTrace();
  }
};

TEST_F(TreeAssetTest, ATreeFromJsonIsTheTreeBuiltInCode) {
  Tree loaded = LoadTree(GuardTree, Asset, registry);
  Tree built = GuardInCode();
  EXPECT_EQ(loaded, built) << loaded.Describe().dump(2) << "\n" << built.Describe().dump(2);
  // Defaults are filled in: the described tree names every field.
  EXPECT_EQ(loaded.Describe()["root"]["children"][0]["child"]["endOnFailure"], false);
  // Described and loaded again, it is still the same tree.
  EXPECT_EQ(LoadTree(loaded.Describe().dump(), Asset, registry), built);
  // And it behaves the same, tick for tick.
  const Trace fromJson = Run(loaded, 20);
  // The steps have no scripted answers and succeed in both runs, so a difference can only come
  // from the trees themselves.
  EXPECT_EQ(Run(built, 20), fromJson);
  // A strike every fourth tick (a 0.1 s wind-up) while "near" holds, the idle branch after.
  EXPECT_EQ(std::count(fromJson.begin(), fromJson.end(), "strike"), 3);
  // Strikes fall on ticks 4, 8 and 12. "near" goes false just before tick 13, so the idle step has
  // the last eight of the twenty ticks.
  EXPECT_NE(std::find(fromJson.begin(), fromJson.end(), "idle"), fromJson.end());
}

TEST_F(TreeAssetTest, AFaultyAssetIsAnErrorNamingTheAssetAndTheNode) {
  // The node must match exactly, while the problem need only occur somewhere in the message.
  struct Case {
    const char* json;
    const char* node;
    const char* problem;
  };
  // A node is named by its path, then its type, then its name if it has one: /root/children/1 is
  // the second child, as the index starts at zero. The type is left out where none could be read.
  // Misspelt words such as "Sequnce" and "secnods" are the faults under test and must stay as they
  // are. The "Attack" row expects the list of known types to begin with three given names, so
  // registering a type that comes among them changes that text.
  const Case cases[] = {
      {R"({"root": {"type": "Sequnce", "children": []}})", "/root (Sequnce)", R"(unknown task type "Sequnce")"},
      {R"({"root": {"type": "Selector", "children": [{"type": "Wait"}, {"type": "Attack", "name": "Bite"}]}})",
       R"(/root/children/1 (Attack "Bite"))", R"(unknown task type "Attack" (known: Conditional, Flag, Inverter)"},
      {R"({"root": {"type": "Sequence", "children": [)", "", "not valid JSON"},
      {R"({"variables": {}})", "", R"(the tree has no "root" node)"},
      {R"({"root": {"type": "Wait"}, "extra": 1})", "", R"(unknown entry "extra")"},
      {R"({"root": {"type": "Sequence", "children": [3]}})", "/root/children/0", "a node must be an object"},
      {R"({"root": {"children": []}})", "/root", R"(the node has no "type")"},
      {R"({"root": {"type": "Inverter"}})", "/root (Inverter)", R"("child" is missing)"},
      {R"({"root": {"type": "Selector", "children": {}}})", "/root (Selector)", R"("children" must be a list)"},
      {R"({"root": {"type": "Repeater", "child": {"type": "Wait", "seconds": "long"}}})", "/root/child (Wait)",
       R"(field "seconds" must be a number)"},
      {R"({"root": {"type": "Wait", "secnods": 1}})", "/root (Wait)", R"(unknown field "secnods" (known: seconds))"},
      {R"({"root": {"type": "Wait", "seconds": {"variable": "x"}}})", "/root (Wait)", R"(must be a value or {"var")"},
      {R"({"root": {"type": "Repeater", "count": 1.5, "child": {"type": "Wait"}}})", "/root (Repeater)",
       R"(field "count" must be a whole number)"},
      {R"({"root": {"type": "Parallel", "policy": "Most", "children": []}})", "/root (Parallel)",
       R"("policy" must be "All" or "One")"},
      {R"({"root": {"type": "Look", "target": "Player"}})", "/root (Look)", R"(must be {"var": "name"})"},
      {R"({"root": {"type": "Step"}})", "/root (Step)", R"(field "id" is missing)"},
      {R"({"variables": {"x": null}, "root": {"type": "Wait"}})", "/variables/x", "a variable is"},
  };
  for (const auto& c : cases) {
    try {
      LoadTree(c.json, Asset, registry);
      // Reached only when loading succeeds. It records the failure without leaving the test, so
      // the remaining rows are still tried.
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const TreeError& e) {
      const std::string message = e.what();
      EXPECT_EQ(e.Asset(), Asset);
      EXPECT_EQ(e.Node(), c.node) << message;
      // The asset is looked for in the text as well as in the field, since a log shows only the
      // text.
      EXPECT_NE(message.find(std::string("Behaviour tree \"") + Asset + "\""), std::string::npos) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
}

// Adds a runtime and a temporary asset folder, so that trees are loaded by path through the
// component. The script belongs to the base class and so outlives the runtime, and tasks that end
// while the runtime is torn down can still write to it.
struct BehaviorTreeComponentTest : TreeAssetTest {
  engine::Runtime runtime;
  testsupport::TempFolder folder;

  // Replaces the base version without calling it: the tasks go into the runtime's own registry,
  // and the inherited one stays empty. The subfolder has to exist before WriteAsset is called,
  // because opening a file for writing does not create folders.
  void SetUp() override {
    RegisterTestTasks(runtime.GetService<TaskRegistry>(), script);
    std::filesystem::create_directories(folder / "BehaviorTrees");
    runtime.GetService<engine::ResourceRegistry>().AddAssetFolder(folder.Path(), true);
  }
  // The stream is a temporary that closes at the end of the statement, so the file is complete on
  // return. A component names the asset without the temporary folder and without ".json".
  void WriteAsset(const std::string& name, const std::string& json) {
    std::ofstream(folder / ("BehaviorTrees/" + name + ".json")) << json;
  }
};

TEST_F(BehaviorTreeComponentTest, TicksOnceAFrameAndStopsWithItsObject) {
  WriteAsset("Watch", R"({"root": {"type": "Sequence", "children": [
      {"type": "Look", "target": {"var": "Self"}},
      {"type": "Repeater", "child": {"type": "Step", "id": "watch"}}]}})");
  auto* watcher = engine::GameObject::Create("Watcher");
  auto* brain = watcher->AddComponent<BehaviorTree>();
  // Setting the path after AddComponent is early enough, as the tree is loaded only once frames
  // run.
  brain->treePath = "BehaviorTrees/Watch";
  runtime.StepFrames(3);
  EXPECT_EQ(script.TakeTrace(),
            (Trace{"watch+", "watch", "watch-", "watch+", "watch", "watch-", "watch+", "watch", "watch-"}))
      << "\"Self\" names the watcher, so Look succeeds and the watch repeats once a frame";
  // The repeater was given no count, so the tree stays Running although each single watch
  // succeeded.
  EXPECT_EQ(brain->LastStatus(), Running);

  // Keeps the step in the middle of a run when its object is switched off. Three of the four
  // answers are used: one in the next frame, one after switching on again, and one in the frame of
  // the removal.
  script.answers["watch"] = {Running, Running, Running, Running};
  runtime.StepFrames(1);
  watcher->SetActive(false);
  // No frame is stepped between SetActive and this check, so the stop happens within that call.
  EXPECT_EQ(script.TakeTrace(), (Trace{"watch+", "watch", "watch!", "watch-"})) << "switched off, it stops";
  runtime.StepFrames(2);
  EXPECT_TRUE(script.TakeTrace().empty());
  watcher->SetActive(true);
  runtime.StepFrames(1);
  EXPECT_EQ(script.TakeTrace(), (Trace{"watch+", "watch"}));
  engine::Object::Destroy(watcher);
  runtime.StepFrames(1);
  // The object still gets its tick in the frame it is destroyed in, hence the plain "watch" before
  // the stop.
  EXPECT_EQ(script.TakeTrace(), (Trace{"watch", "watch!", "watch-"})) << "removed, it stops at the end of the frame";
}

TEST_F(BehaviorTreeComponentTest, AnAssetThatCannotBeLoadedIsLoggedAndTheObjectCarriesOn) {
  WriteAsset("Broken", R"({"root": {"type": "Sequence", "children": [{"type": "Jump"}]}})");
  engine::LogCapture log;
  auto* broken = engine::GameObject::Create("Broken")->AddComponent<BehaviorTree>();
  broken->treePath = "BehaviorTrees/Broken";
  auto* missing = engine::GameObject::Create("Missing")->AddComponent<BehaviorTree>();
  missing->treePath = "BehaviorTrees/Nowhere";
  // Two frames, so that an error repeated on each frame would raise the count checked at the end
  // above two.
  runtime.StepFrames(2);
  EXPECT_EQ(broken->GetTree(), nullptr);
  EXPECT_TRUE(log.ContainsText(
      R"(Behaviour tree "BehaviorTrees/Broken", node /root/children/0 (Jump): unknown task type "Jump")"));
  // With no file there is no node to name, so the message names the object that asked for the
  // tree.
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, R"(Behaviour tree "BehaviorTrees/Nowhere": no such asset (on 'Missing'))"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(BehaviorTreeComponentTest, VariablesSetBeforeTheTreeLoadsWinOverTheAssets) {
  WriteAsset("Guard",
             R"({"variables": {"near": false, "range": 3}, "root": {"type": "Flag", "value": {"var": "near"}}})");
  auto* brain = engine::GameObject::Create("Guard")->AddComponent<BehaviorTree>();
  brain->treePath = "BehaviorTrees/Guard";
  // Set before the first frame, and so before the asset is read. Had the asset's false replaced
  // it, the flag would answer Failure.
  brain->GetBlackboard().Set("near", true);
  runtime.StepFrames(1);
  EXPECT_EQ(brain->LastStatus(), Success);
  // Only the asset sets "range", so this also shows that its other variables are still taken over.
  EXPECT_EQ(brain->GetBlackboard().Get<float>("range"), 3.0f) << "a whole number reads as a float too";
}

}  // namespace
}  // namespace bt::testing
