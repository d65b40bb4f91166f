#include "game/world/character/PlayableCharacter.h"

#include "engine/PerRuntime.h"
#include "engine/system/Log.h"
#include "engine/Runtime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Playable {

namespace {

struct State {
    engine::Vector3 position{};
    bool moving = false;
    engine::Handle<engine::GameObject> resource;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void PlayableCharacter::SetPosition(const engine::Handle<engine::GameObject>& spawn)
{
    Kavendro::Util::CallJournal::Record("PlayableCharacter.SetPosition", spawn ? spawn->name() : "");
    if (!spawn) {
        engine::log(engine::LogType::Error, "[Kavendro.PlayableCharacter.SetPosition] no spawn point");
        return;
    }
    state().position = spawn->transform().position();
}

engine::Vector3 PlayableCharacter::Position() { return state().position; }

engine::Handle<engine::GameObject> PlayableCharacter::GetTransform() { return {}; }

void PlayableCharacter::Release() { Kavendro::Util::CallJournal::Record("PlayableCharacter.Release"); }

bool PlayableCharacter::IsMoving() { return state().moving; }

engine::Handle<engine::GameObject> PlayableCharacter::GetResourceTransform()
{
    return state().resource ? state().resource : GetTransform();
}

void PlayableCharacter::LoadPrisoner(const Zuzeze::Data::SaveData_WorldInners::WorldInnerData* inner)
{
    Kavendro::Util::CallJournal::Record("PlayableCharacter.LoadPrisoner", inner != nullptr ? "inner" : "None");
}

void PlayableCharacter::SetMovingForTests(bool moving) { state().moving = moving; }

void PlayableCharacter::SetResourceTransformForTests(const engine::Handle<engine::GameObject>& anchor)
{
    state().resource = anchor;
}

}  // namespace Zuzeze::Playable
