/*
 * Steps a Runtime frame by frame to pin down when component hooks run: on creation, activation,
 * enabling, destruction and injection, and after a hook that throws. Many tests attach a Recorder
 * and compare its Journal with the exact sequence expected, clearing it between phases.
 * GameObject::Create and GameObject::Find aren't handed a runtime, so the tests construct the
 * Runtime before calling them. Changes to the active or enabled flag act at once, while Start,
 * Update and destruction wait for Step().
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Recorder.h"

namespace engine::testing {
namespace {

// The value 7 differs from the -1 and -2 that NeedsService uses as markers, so reading it proves
// that this very object was injected.
struct Service {
  int value = 7;
};

// A container that knows one object.
class OneObjectResolver : public Resolver {
 public:
  // Hands out a pointer into this resolver and keeps ownership, so the resolver must outlive
  // whoever stores the address. Null is the answer for a type that isn't bound.
  void* TryResolveRaw(std::type_index type, std::string_view requester) override {
    lastRequester = std::string(requester);
    return type == TypeKey<Service>() ? &service : nullptr;
  }
  Service service;
  std::string lastRequester;
};

class NeedsService : public Component {
 public:
  // Keeps only the address; the Service has to stay alive as long as this component uses it.
  void Construct(Service& service) { _service = &service; }
  // Tells three outcomes apart: 7 means that Construct ran first, -1 that Awake ran without
  // injection, and -2 that Awake never ran.
  void Awake() override { valueSeenInAwake = _service ? _service->value : -1; }
  int valueSeenInAwake = -2;

 private:
  Service* _service = nullptr;
};

class NeedsMissing : public Component {
 public:
  // The parameter types are the dependencies. OneObjectResolver can supply the Service but not the
  // std::string, so injection fails on the second one.
  void Construct(Service& service, std::string& missing) {
    (void)service;
    (void)missing;
  }
};

TEST(Lifecycle, AwakeAndEnableAtCreationThenStartBeforeFirstUpdate) {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime;
  auto* object = GameObject::Create("A");
  object->AddComponent<Recorder>(journal);
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
  runtime.Step();
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, ActiveFlagDrivesEnableAndDisable) {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime;
  auto* parent = GameObject::Create("Parent");
  auto* child = GameObject::Create("Child", &parent->GetTransform());
  // Switching the parent off before the component is added means that the child is inactive only
  // through its parent; its own flag is never touched.
  parent->SetActive(false);
  child->AddComponent<Recorder>(journal);
  EXPECT_TRUE(journal.empty()) << "an inactive object's components get no Awake";
  EXPECT_FALSE(child->ActiveInHierarchy());

  // The Awake held back while the object was inactive runs now, directly followed by OnEnable.
  parent->SetActive(true);
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
  journal.clear();
  parent->SetActive(false);
  EXPECT_EQ(journal, (Journal{"r.OnDisable"}));
  runtime.Step();
  EXPECT_EQ(journal, (Journal{"r.OnDisable"})) << "inactive components get no Start or Update";
  journal.clear();

  parent->SetActive(true);
  EXPECT_EQ(journal, (Journal{"r.OnEnable"})) << "Awake runs only once";
}

// Moves its siblings about when switched off: one out to the scene's roots, one to the front.
class Rearranger : public Component {
 public:
  // Both pointers must be set before the component is disabled, since OnDisable uses them
  // unchecked.
  Transform* leaving = nullptr;
  Transform* toFront = nullptr;
  void OnDisable() override {
    leaving->SetParent(nullptr);
    toFront->SetAsFirstSibling();
  }
};

TEST(Lifecycle, DeactivationKeepsUpWithAHookThatMovesTheChildren) {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime;
  auto* parent = GameObject::Create("Parent");
  auto* first = GameObject::Create("First", &parent->GetTransform());
  auto* second = GameObject::Create("Second", &parent->GetTransform());
  auto* third = GameObject::Create("Third", &parent->GetTransform());
  auto* rearranger = first->AddComponent<Rearranger>();
  rearranger->leaving = &second->GetTransform();
  rearranger->toFront = &third->GetTransform();
  third->AddComponent<Recorder>(journal);

  // The children start as First, Second, Third. First's hook removes Second and moves Third to the
  // front, leaving Third, First while the parent is still working through them. A plain index loop
  // would go on to index 1, find First again and miss Third.
  parent->SetActive(false);
  EXPECT_FALSE(first->ActiveInHierarchy());
  EXPECT_TRUE(second->ActiveInHierarchy()) << "a child moved out to the roots stays active";
  EXPECT_FALSE(third->ActiveInHierarchy()) << "a child moved to the front is still switched off";
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  EXPECT_EQ(parent->GetTransform().Children(),
            (std::vector<Transform*>{&third->GetTransform(), &first->GetTransform()}));
}

TEST(Lifecycle, DisabledComponentSkipsUpdateButKeepsStartForLater) {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime;
  auto* recorder = GameObject::Create("A")->AddComponent<Recorder>(journal);
  // Awake and OnEnable have already run, but Start is still due, so disabling the component before
  // the first frame postpones it.
  recorder->SetEnabled(false);
  runtime.Step();
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  journal.clear();
  recorder->SetEnabled(true);
  runtime.Step();
  // OnEnable comes from SetEnabled itself, the other three from the frame after it.
  EXPECT_EQ(journal, (Journal{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndClearsHandles) {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime;
  auto* object = GameObject::Create("A");
  auto* child = GameObject::Create("B", &object->GetTransform());
  // The three handles cover a component, the root object and the child's transform. Only the root
  // is destroyed below, so the other two becoming empty shows that destruction reaches the whole
  // hierarchy.
  Ref<Recorder> recorder = child->AddComponent<Recorder>(journal);
  Ref<GameObject> handle = object;
  Ref<Transform> transform = &child->GetTransform();
  runtime.Step();
  journal.clear();

  Object::Destroy(object);
  EXPECT_TRUE(handle) << "still there until the end of the frame";
  runtime.Step();
  // The doomed object still gets a full frame of updates before OnDisable and OnDestroy run.
  EXPECT_EQ(journal, (Journal{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(recorder);
  EXPECT_FALSE(transform);
  EXPECT_EQ(handle, nullptr);
  // Using an empty handle throws instead of reaching into a destroyed object.
  EXPECT_THROW(handle->Name(), NullReferenceError);
  EXPECT_EQ(runtime.ActiveScene().RootCount(), 0u);
}

TEST(Lifecycle, DestroyWithDelayWaitsThatLong) {
  Runtime runtime;
  Ref<GameObject> object = GameObject::Create("A");
  Object::Destroy(object.Get(), 1.0f);
  // A frame lasts 1/30 second here: after 29 frames about 0.97 seconds have passed and the object
  // is still there, and the 30th reaches the full second.
  runtime.StepFrames(29);
  EXPECT_TRUE(object);
  runtime.Step();
  EXPECT_FALSE(object);
}

TEST(Lifecycle, InjectionRunsBeforeAwakeAndNamesWhatIsMissing) {
  Runtime runtime;
  auto resolver = std::make_shared<OneObjectResolver>();
  // The builder sets the resolver after adding the components, so injection has to wait until the
  // builder has returned. The captured shared_ptr keeps the Service alive for the component that
  // stores its address.
  runtime.Scenes().Register("Test/Injected", [resolver](Scene& scene) {
    GameObject::Create("Holder")->AddComponent<NeedsService>();
    GameObject::Create("Broken")->AddComponent<NeedsMissing>();
    scene.SetResolver(resolver);
  });
  LogCapture log;
  runtime.LoadScene("Test/Injected");
  runtime.Step();
  auto* holder = runtime.FindObjectOfType<NeedsService>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->valueSeenInAwake, 7);
  // Only the start of the type name is matched, because the full spelling of std::string differs
  // between standard libraries.
  EXPECT_TRUE(log.ContainsText("Nothing is bound to std::"));
  // The name is compared as text, so renaming NeedsMissing or its namespace means changing this
  // line too.
  EXPECT_TRUE(log.ContainsText("asked for by engine::testing::{anonymous}::NeedsMissing"));
}

TEST(Lifecycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime;
  GameObject::Create("T")->AddComponent<Thrower>();
  GameObject::Create("R")->AddComponent<Recorder>(journal);
  LogCapture log;
  runtime.Step();
  EXPECT_TRUE(log.ContainsText("Update on 'T' threw: boom"));
  // Ending on LateUpdate shows that the Recorder got through the rest of the frame in spite of the
  // exception.
  EXPECT_EQ(journal.back(), "r.LateUpdate");
}

TEST(Lifecycle, FindSkipsInactiveAndDestroyedObjects) {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime;
  auto* inactive = GameObject::Create("Off");
  inactive->AddComponent<Recorder>(journal, "off");
  inactive->SetActive(false);
  auto* live = GameObject::Create("On")->AddComponent<Recorder>(journal, "on");
  EXPECT_EQ(runtime.FindObjectOfType<Recorder>(), live);
  // Passing true counts the inactive recorder as well, hence two.
  EXPECT_EQ(runtime.FindObjectsOfType<Recorder>(true).size(), 2u);
  Object::Destroy(&live->GetGameObject());
  runtime.Step();
  // "Off" still exists with its Recorder, so null here shows that inactive objects are skipped and
  // not just that the live one is gone.
  EXPECT_EQ(runtime.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::Find("On"), nullptr);
}

TEST(Lifecycle, TwoRuntimesInARowShareNothing) {
  {
    // The inner block destroys the first runtime before the second is built. Objects or frame
    // counts kept in global state would show up in the checks that follow.
    Runtime first;
    GameObject::Create("Left behind");
    first.StepFrames(3);
  }
  Runtime second;
  EXPECT_EQ(second.FrameCount(), 0u);
  EXPECT_EQ(GameObject::Find("Left behind"), nullptr);
}

}  // namespace
}  // namespace engine::testing
