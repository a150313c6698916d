/*
 * Checks how a container builds, shares and hands out objects, both through a loaded scene and
 * through containers made by hand. The chain under test runs from UsesLoader to Loader, which
 * needs a Repository and a ProjectTable, and from Repository to SaveManager. The table is bound
 * project-wide and the rest in the scene's own container, so one Loader draws on both levels.
 * Identity is checked by comparing addresses.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Packages/Injection/SceneContext.h"

namespace inject {
namespace {

struct ProjectTable {
  int loads = 0;
};
struct SaveManager {
  int money = 400;
};
struct Repository {
  explicit Repository(SaveManager& save) : save(save) {}
  SaveManager& save;
};
struct Loader {
  Loader(Repository& repository, ProjectTable& table) : repository(repository), table(table) {}
  Repository& repository;
  ProjectTable& table;
};
struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Greet() = 0;
};
struct Greeter : IGreeter {
  std::string Greet() override { return "hello"; }
};

class UsesLoader : public engine::Component {
 public:
  // Loader is a reference and so required; greeter is a pointer and stays null when nothing binds
  // IGreeter, as in the test scene.
  void Construct(Loader& loader, IGreeter* optionalGreeter) {
    this->loader = &loader;
    greeter = optionalGreeter;
  }
  // Notes the order while it happens: a look at loader after the scene has loaded could not tell
  // whether Construct ran before Awake.
  void Awake() override { injectedBeforeAwake = loader != nullptr; }
  Loader* loader = nullptr;
  IGreeter* greeter = nullptr;
  bool injectedBeforeAwake = false;
};

struct InjectionFixture : ::testing::Test {
  engine::Runtime runtime;
  SaveManager processWide;
  std::vector<Loader*> loadersSeen;

  void SetUp() override {
    ProjectContext::Current().AddInstaller([](Container& c) { c.Bind<ProjectTable>().AsSingle(); });
    runtime.Scenes().Register("Test/Scene", [this](engine::Scene& scene) {
      // Both objects exist before InstallScene runs, so their components are already there when
      // the scene's container is set up.
      engine::GameObject::Create("A")->AddComponent<UsesLoader>();
      engine::GameObject::Create("B")->AddComponent<UsesLoader>();
      InstallScene(scene, {[this](Container& c) {
                     c.Bind<SaveManager>().FromInstance(processWide);
                     c.Bind<Repository>().AsSingle();
                     c.Bind<Loader>().AsSingle();
                   }});
    });
  }

  // Each call loads the scene anew, so components and loaders from an earlier call must not be
  // dereferenced after the next one.
  std::vector<UsesLoader*> LoadTestScene() {
    runtime.LoadScene("Test/Scene");
    runtime.Step();
    return runtime.FindObjectsOfType<UsesLoader>();
  }
};

TEST_F(InjectionFixture, OneObjectPerSceneContainerAndNewOnesInTheNextScene) {
  auto first = LoadTestScene();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_TRUE(first[0]->injectedBeforeAwake);
  EXPECT_EQ(first[0]->loader, first[1]->loader) << "one per container";
  EXPECT_EQ(&first[0]->loader->repository.save, &processWide);
  EXPECT_EQ(first[0]->greeter, nullptr) << "a pointer parameter is optional";
  // Taken now because the first Loader is gone after the second load; later only the addresses are
  // compared.
  ProjectTable* table = &first[0]->loader->table;
  Loader* firstLoader = first[0]->loader;

  auto second = LoadTestScene();
  ASSERT_EQ(second.size(), 2u);
  // Only checked for null: a new Loader may well be given the address of the freed one, so
  // comparing it with firstLoader would prove nothing.
  EXPECT_NE(second[0]->loader, nullptr);
  EXPECT_EQ(&second[0]->loader->table, table) << "project bindings live for the whole run";
  (void)firstLoader;  // freed with the first scene; only the table is shared
}

TEST_F(InjectionFixture, InterfaceBoundToAConcreteClass) {
  Container container;
  container.Bind<IGreeter>().To<Greeter>().AsSingle();
  container.Bind<Greeter>().AsSingle();
  EXPECT_EQ(container.Resolve<IGreeter>().Greet(), "hello");
  EXPECT_EQ(&container.Resolve<IGreeter>(), static_cast<IGreeter*>(&container.Resolve<Greeter>()))
      << "contracts share the one object of their concrete class";
}

TEST_F(InjectionFixture, MissingBindingNamesTheTypeAndWhoAsked) {
  Container container;
  // Repository is left unbound, so the first constructor argument of Loader cannot be supplied.
  // The error has to name both the missing type and the type that needed it.
  container.Bind<Loader>().AsSingle();
  container.Bind<ProjectTable>().AsSingle();
  try {
    container.Resolve<Loader>("Test");
    FAIL() << "expected an error";
  } catch (const MissingBindingError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("Repository"), std::string::npos) << message;
    EXPECT_NE(message.find("asked for by inject::{anonymous}::Loader"), std::string::npos) << message;
  }
}

TEST_F(InjectionFixture, FactoryInjectsWhatItCreates) {
  // The project container is the parent and supplies ProjectTable, which is not bound here.
  Container container(&ProjectContext::Current().GetContainer());
  container.Bind<SaveManager>().FromInstance(processWide);
  container.Bind<Repository>().AsSingle();
  container.Bind<Loader>().AsSingle();
  // The function only builds the object. Loader reaches the component through the factory, and
  // before Awake, as the checks below show.
  container.BindFactory<UsesLoader>([](engine::Transform* parent) {
    auto* root = engine::GameObject::Create("Entry", parent);
    root->AddComponent<UsesLoader>();
    return root;
  });
  auto& factory = container.Resolve<Factory<UsesLoader>>();
  UsesLoader* a = factory.Create();
  UsesLoader* b = factory.Create();
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->injectedBeforeAwake);
  EXPECT_EQ(a->loader, &container.Resolve<Loader>());
}

TEST_F(InjectionFixture, ComponentBindingHandsOutTheComponentOnThatObject) {
  auto* holder = engine::GameObject::Create("Holder");
  auto* component = holder->AddComponent<UsesLoader>();
  Container container;
  container.Bind<UsesLoader>().FromComponentOn(holder);
  EXPECT_EQ(&container.Resolve<UsesLoader>(), component);
}

}  // namespace
}  // namespace inject
