/*
 * Registers the skin meshes and the pooled skin-change effect. For every pack it adds one player
 * mesh and one jailer mesh per character type, 4 × (1 + 10) = 44 meshes in all. Each mesh is built
 * from a name alone, inside the factory handed to the registry.
 */
#include "characters/SkinContent.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/world/Mesh.h"
#include "engine/world/ParticleEmitter.h"
#include "framework/pool/EPool.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/SkinChangeEffect.h"

namespace content {

namespace {

using Kavendro::Statics::ECharacterType;

constexpr int kPacks = 4;
constexpr int kCharacterTypes = 10;

// Pads to two digits: 3 gives "Stage03" and 10 gives "Stage10". The result goes into both the path
// and the mesh name, so the two stay in step.
std::string Pack(int n) { return (n < 10 ? "Stage0" : "Stage") + std::to_string(n); }

void Mesh(engine::Resources& resources, const std::string& path, const std::string& name)
{
    // The name is captured by copy, since the caller's string is a temporary that ends with the
    // call.
    resources.register_asset<engine::Mesh>(path, [name] { return std::make_shared<engine::Mesh>(name); });
}

}  // namespace

void register_skin_content(engine::Resources& resources)
{
    for (int n = 1; n <= kPacks; ++n) {
        Mesh(resources, "Skin/Player/" + Pack(n) + "/Player", "Player_" + Pack(n));
        // Types are walked as the integers 0 to 9, so the count must match the enum's values.
        for (int t = 0; t < kCharacterTypes; ++t) {
            const std::string kind = Zuzeze::Character::CharacterTypeName(static_cast<ECharacterType>(t));
            Mesh(resources, "Skin/Jailer/" + Pack(n) + "/Jailer_" + kind, "Jailer_" + kind + "_" + Pack(n));
        }
    }
    resources.register_template("ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(Zuzeze::Pool::EPool::SkinChangeFx)),
                                [](engine::GameObject& root) {
                                    engine::Handle<engine::ParticleEmitter> particles =
                                        root.add<engine::ParticleEmitter>();
                                    particles->main.loop = false;
                                    particles->main.duration = 1.0f;
                                    root.add<Zuzeze::Character::Skin::SkinChangeEffect>();
                                });
}

}  // namespace content
