#pragma once
/// The builders of the town game's scenes.
namespace engine {
class Scene;
}

namespace larkmoor::scenes {

void BuildBoot(engine::Scene& scene);
void BuildTitle(engine::Scene& scene);
void BuildInGame(engine::Scene& scene);
void BuildOtherworld(engine::Scene& scene);

}  // namespace larkmoor::scenes
