// The content validator of the effects, sounds, warden and camera: every
// effect kind has its pool entry and its particle template, the sound
// manager has one entry per effect in order with clips that have lengths,
// the warden's and the camera's templates carry their components and
// references, the engine's layers are named, and stage 1's cells carry the
// camera's zones.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/DataBase.h"
#include "data/sheets/MapData.h"
#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Layers.h"
#include "engine/world/Mesh.h"
#include "engine/world/NavAgent.h"
#include "engine/world/ParticleEmitter.h"
#include "game/world/World.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RoomTracker.h"
#include "game/world/character/CharacterColliderData.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/sound/SoundManager.h"
#include "support/game/GameTest.h"
#include "world/StageTemplates.h"

namespace {

using engine::GameObject;
using engine::Handle;

// Inspects templates straight from the resources, without starting a stage or running time. Most
// tests load one root component, assert that it is there and then follow its references, so a
// broken link is reported where it occurs. The effect and sound tests also hold the entries
// against their enums, and the warden test compares the character with the stacking and following
// systems it contains. The last test goes from the map row to the stage's world and looks into the
// building of each cell.
class PlayerContentTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }

    // Loads the component at the path and reports a missing one, but still returns null: a fatal
    // gtest assertion cannot be used in a function that returns a value. Callers therefore have to
    // assert the result before using it.
    template <class T>
    T* Root(const std::string& path)
    {
        T* component = rt().resources().load_component<T>(path);
        EXPECT_NE(component, nullptr) << path << " carries no " << typeid(T).name();
        return component;
    }
};

TEST_F(PlayerContentTest, EveryEffectKindHasOnePoolEntryAndAParticleTemplate)
{
    auto* manager = Root<Zuzeze::FX::VFXManager>(Zuzeze::FX::VFXManager::KEY_PATH);
    ASSERT_NE(manager, nullptr);
    std::set<int> kinds;
    for (const Zuzeze::FX::VFXManager::VFX& entry : manager->_vfxs) {
        // insert reports false for a kind already in the set, which is how a duplicate entry
        // shows. Kinds are stored as ints so that the loop below can look them up by index.
        EXPECT_TRUE(kinds.insert(static_cast<int>(entry.Type)).second) << "kind " << static_cast<int>(entry.Type) << " twice";
        EXPECT_TRUE(entry.Particle.has_value()) << "an entry needs its list";
        EXPECT_GE(entry.Capacity, 1);
    }
    // Goes through the enum and not the entries, so a kind that has no entry is noticed. This
    // relies on the kinds running from 0 to the count without gaps.
    for (int i = 0; i < Zuzeze::FX::kEParticleCount; ++i) {
        const auto kind = static_cast<Zuzeze::FX::EParticle>(i);
        const std::string name(Zuzeze::FX::EParticleName(kind));
        SCOPED_TRACE(name);
        EXPECT_EQ(kinds.count(i), 1u);
        // The template path is the root plus the kind's name, so renaming a kind also means
        // renaming its template.
        auto* emitter = Root<engine::ParticleEmitter>(std::string(Zuzeze::FX::VFXManager::PARTICLE_ROOT) + name);
        ASSERT_NE(emitter, nullptr);
        EXPECT_GT(emitter->main.duration, 0.0f);
    }
    // The loop above does not see entries whose value lies outside the enum; the total does. The
    // number is written out, so a new kind needs its entry and template and also a change here:
    // with 34 kinds this line fails until it says 34.
    EXPECT_EQ(kinds.size(), 33u);
}

TEST_F(PlayerContentTest, TheSoundManagerHasBothMusicsAClipListAndEighteenEntriesInOrder)
{
    auto* manager = Root<Zuzeze::Sound::SoundManager>(Zuzeze::Sound::SoundManager::KEY_PATH);
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->_bgm);
    ASSERT_TRUE(manager->_sfx);
    for (const auto& clip : {manager->_bgm->_audioClip, manager->_bgm->_audioClipAB}) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length, 0.0f);
    }
    // Two different names are needed, as the same clip in both places would pass the checks above.
    EXPECT_NE(manager->_bgm->_audioClip->name, manager->_bgm->_audioClipAB->name);
    EXPECT_GE(manager->_bgm->_audioClips.size(), 2u) << "the switch has clips to switch to";
    for (const auto& clip : manager->_bgm->_audioClips) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length, 0.0f);
    }
    const auto& entries = manager->_sfx->_sfxs;
    // The size is asserted before the loop because the entries are matched by index; one missing
    // entry would otherwise set off a failure for each one after it.
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(Zuzeze::Sound::kESFXCount));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        // Entry 7 has to hold the effect whose value is 7. An effect inserted in the middle of the
        // enum shifts all later values, so its entry has to go in at the same position.
        EXPECT_EQ(static_cast<std::size_t>(entries[i].eSFX), i) << "entries serve the effects by position";
        ASSERT_NE(entries[i].Clip, nullptr);
        EXPECT_GT(entries[i].Clip->length, 0.0f);
    }
}

TEST_F(PlayerContentTest, TheWardensTemplateCarriesItsComponentsAnchorsCarriersAndAnimator)
{
    using Zuzeze::Playable::PlayableCharacter;
    // The template's root object is loaded here instead of the component, because the layer and
    // the collider are read from the object itself.
    const Handle<GameObject> root = rt().resources().load_template(PlayableCharacter::PATH);
    ASSERT_TRUE(root);
    auto* warden = root->get<PlayableCharacter>();
    ASSERT_NE(warden, nullptr);
    EXPECT_EQ(warden->CharacterType(), Kavendro::Statics::ECharacterType::Player);
    EXPECT_GT(warden->RotSpeed(), 0.0f);
    EXPECT_EQ(engine::Layers::layer_to_name(root->layer()), Zuzeze::CharacterColliderData::PLAYABLE_MASK);
    EXPECT_NE(root->get<engine::Collider>(), nullptr);
    EXPECT_TRUE(warden->_agent);
    ASSERT_TRUE(warden->_animator);
    const engine::AnimatorController* controller = warden->_animator->controller();
    ASSERT_NE(controller, nullptr);
    // Parameters are found by name, so each constant has to match the controller's spelling.
    // STACK_COUNT belongs to the stacking system but is looked for here, since that system is
    // expected to share the warden's animator.
    for (const char* parameter : {PlayableCharacter::HASH_VEHICLE_VALUE, PlayableCharacter::MOVE_TYPE,
                                  PlayableCharacter::IS_VEHICLE, PlayableCharacter::IS_ATTACK,
                                  PlayableCharacter::IS_Cleaning, Zuzeze::Common::StackingSystem::STACK_COUNT}) {
        EXPECT_NE(controller->find_parameter(parameter), nullptr) << parameter;
    }
    // UPPER_LAYER is an index, so the layer count has to be strictly greater: index 1 needs at
    // least two layers.
    EXPECT_GT(controller->layers.size(), static_cast<std::size_t>(PlayableCharacter::UPPER_LAYER))
        << "an upper-body layer";
    // Event names are gathered over all layers. Being a set, it counts a name once however many
    // clips raise it, so the checks below ask only whether the event occurs at all.
    std::set<std::string> events;
    for (const auto& layer : controller->layers) {
        for (const auto& e : layer.events) {
            events.insert(e.function);
        }
    }
    EXPECT_EQ(events.count("OnHitParticle"), 1u);
    EXPECT_EQ(events.count("PlayCleaningSound"), 1u);

    for (const Handle<GameObject>& anchor : {warden->_onboard_TR, warden->_resource_TR, warden->_stacking_TR,
                                             warden->_baton, warden->_cleaningBrush, warden->_armature}) {
        EXPECT_TRUE(anchor);
    }
    // The anchor's place in the template and the constant in the code have to agree; moving one
    // means changing the other.
    EXPECT_EQ(warden->_stacking_TR->transform().local_position(), PlayableCharacter::STACK_ROOT_DEFAULT_OFFSET);
    EXPECT_TRUE(warden->SkinnedMeshRenderer());
    EXPECT_EQ(warden->_mesh_Playable_Default,
              rt().resources().load<engine::Mesh>(PlayableCharacter::DEFAULT_PLAYER_PATH));
    // Needed beside the comparison above, because two nulls would compare equal if the mesh failed
    // to load.
    EXPECT_NE(warden->_mesh_Playable_Default, nullptr);
    EXPECT_TRUE(warden->_vfxDust);
    ASSERT_EQ(warden->_vehicles.size(), 3u);
    for (const auto& vehicle : warden->_vehicles) {
        // Asserted before indexes 0 and 1 are read, since a shorter list would be read past its
        // end.
        ASSERT_EQ(vehicle._vehicles.size(), 2u) << "a body and a load";
        EXPECT_TRUE(vehicle._vehicles[0] && vehicle._vehicles[1]);
    }
    const auto& stack = warden->_stacking;
    EXPECT_TRUE(stack._isPlayer);
    EXPECT_EQ(stack._parent, warden->_stacking_TR);
    EXPECT_TRUE(stack._defaultStackTr);
    // The stack has to use the warden's own animator, the one whose controller was searched for
    // STACK_COUNT above.
    EXPECT_EQ(stack._animator, warden->_animator);
    const auto& train = warden->_following;
    EXPECT_TRUE(train._isPlayer);
    EXPECT_TRUE(train._parent && train._randomFollowTr);
    ASSERT_TRUE(train._maximum_Icon);
    // The icon has to be inactive in the template, so that a new warden does not start out showing
    // it.
    EXPECT_FALSE(train._maximum_Icon->active_self());
    ASSERT_TRUE(train._maximumAnim);
    EXPECT_NE(train._maximumAnim->controller()->find_parameter(Zuzeze::Character::FollowingSystem::ANIM_MAX_TRIGGER),
              nullptr);
}

TEST_F(PlayerContentTest, TheCameraTemplateCarriesItsRigSettingsCurvesAndMainCamera)
{
    auto* camera = Root<Zuzeze::CameraController>(Zuzeze::CameraController::PATH);
    ASSERT_NE(camera, nullptr);
    // Asserted before the reference below is bound, as binding it dereferences the tracker.
    ASSERT_TRUE(camera->_tracker);
    const Zuzeze::Common::Tracker& rig = *camera->_tracker;
    EXPECT_EQ(rig._trackerSettingData.size(), 2u) << "one entry per layout";
    EXPECT_NE(rig._changeCurve, nullptr);
    EXPECT_NE(rig._changeRotateCurve, nullptr);
    ASSERT_TRUE(rig._childRoot);
    EXPECT_TRUE(rig.GetLookCenterTransform());
    ASSERT_TRUE(camera->_mainCam);
    EXPECT_TRUE(camera->_mainCam->is_main);
    // The direct parent is compared, so an extra object between the child root and the camera
    // would fail here.
    EXPECT_EQ(camera->_mainCam->game_object().parent(), rig._childRoot.get()) << "the tours glide the camera";
}

TEST_F(PlayerContentTest, TheGamesLayersAreNamed)
{
    for (const char* name : {Zuzeze::CharacterColliderData::PLAYABLE_MASK, Zuzeze::CharacterColliderData::STAFF_MASK}) {
        const int layer = engine::Layers::name_to_layer(name);
        // Layer 0 is refused as well as negative numbers, so each name needs a layer of its own
        // above 0.
        EXPECT_GT(layer, 0) << name;
        // The number has to lead back to the same name, which shows that both directions of the
        // lookup agree.
        EXPECT_EQ(engine::Layers::layer_to_name(layer), name);
    }
    EXPECT_NE(engine::Layers::name_to_layer("Playable"), engine::Layers::name_to_layer("Staff"));
}

TEST_F(PlayerContentTest, EveryCellOfStageOneCarriesTheCamerasZoneForTheWarden)
{
    const auto* map = Kavendro::Statics::DataBase::Get<Kavendro::Statics::MapData>(1);
    ASSERT_NE(map, nullptr);
    auto* world = Root<Zuzeze::World>(map->stage_path);
    ASSERT_NE(world, nullptr);
    // With no cells the loop below would check nothing and the test would pass, so an empty list
    // is a failure.
    ASSERT_FALSE(world->_arrRooms.empty());
    const int playable = engine::Layers::name_to_layer("Playable");
    for (const auto& cell : world->_arrRooms) {
        SCOPED_TRACE(cell->name());
        // The zone is found by its object name under the cell's building, using the content side's
        // constant, so the name is not repeated here.
        engine::GameObject* zone = cell->Building()->game_object().find(content::kCameraZone);
        ASSERT_NE(zone, nullptr);
        auto* tracker = zone->get<Zuzeze::Common::RoomTracker>();
        ASSERT_NE(tracker, nullptr);
        // The mask is tested by the number that belongs to "Playable", so it follows the layer
        // table if the layers are renumbered.
        EXPECT_TRUE(tracker->_layerMask.has_layer(playable));
        auto* area = zone->get<engine::BoxCollider>();
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->is_trigger());
        EXPECT_GT(area->size().x, 0.0f);
    }
}

}  // namespace
