#pragma once
// The prisoners' shared content: the seven animator controllers, the three
// skin sets and the prisoner body, and "ObjectPool/Common_Prisoner", a
// common prisoner as the follower trains and the warden's train reload use
// it until the prisoner kinds arrive.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Resources.h"
#include "game/characters/PrisonerBase.h"

namespace content {

/// The skin sets: every stage but 4 and 5, stage 4, stage 5.
inline constexpr const char* kPrisonerSkinDataPath = "Characters/Prisoner/SkinData";
inline constexpr const char* kPrisonerSkinDataStage4Path = "Characters/Prisoner/SkinData_Stage_4";
inline constexpr const char* kPrisonerSkinDataStage5Path = "Characters/Prisoner/SkinData_Stage_5";

/// Gives `prisoner`, a component of `root`, its body: animator, agent
/// (off), skinned body in a civilian mesh, the seven anchors, the six item
/// arrays (hidden), the head bubble (hidden; the object it shows and hides
/// is its own) and the pick-up collider (a trigger, off), with the three
/// skin sets of `resources`.
void BuildPrisonerBody(engine::Resources& resources, engine::GameObject& root,
                       Zuzeze::Prisoner::PrisonerBase& prisoner);

/// A prisoner of kind `Kind` on a template root.
template <class Kind>
engine::Handle<Kind> BuildPrisoner(engine::Resources& resources, engine::GameObject& root)
{
    engine::Handle<Kind> prisoner = root.add<Kind>();
    BuildPrisonerBody(resources, root, *prisoner);
    return prisoner;
}

void register_prisoner_templates(engine::Resources& resources);

}  // namespace content
