#pragma once
// The hired characters that take the walking work off the warden, as far as
// the stage root uses them yet: their skin renderer, the set-up and dismissal
// of a boost jailer (guard, cleaner), and the registration with the prison
// events. States, movement and trains come with the jailers; each call is
// recorded.

#include "engine/Handle.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "game/world/character/CharacterBase.h"

namespace Zuzeze::Jailer {

class JailerBase : public Zuzeze::Character::CharacterBase {
public:
    /// Set-up of a boost jailer; nothing when it was set up already.
    void InitHelper();
    /// Dismissal of a boost jailer.
    void ReleaseHelper();
    void RegistInEventManager();

    [[nodiscard]] engine::Handle<engine::SkinnedMeshRenderer> Skin() const { return _skin; }
    [[nodiscard]] bool IsInitHelper() const { return _isInitHelper; }

    void visit_refs(engine::RefVisitor& v) override
    {
        CharacterBase::visit_refs(v);
        v(_skin);
    }

    /// Set on the template.
    engine::Handle<engine::SkinnedMeshRenderer> _skin;
    /// Set when a boost jailer is dismissed.
    bool IsFinish = false;

private:
    bool _isInitHelper = false;
};

/// Intake and release at the counter, pick-up zone and cells.
class InOutJailer : public JailerBase {};
/// Serves a facility.
class FacilityJailer : public JailerBase {};
/// The temporary guard of the rewarded guard boost.
class GuardJailer : public JailerBase {};
/// The temporary cleaner of the rewarded cleaner boost.
class CleanerJailer : public JailerBase {};

}  // namespace Zuzeze::Jailer
