#pragma once
// The effect of a boost kind: what switching the kind on and off changes in
// the world. Warden effects act on the warden (or place the event guard and
// the cleaner), worker effects on every character of the worker list. An
// effect keeps nothing but its kind; what it writes lives in the characters,
// so switching on again simply writes the new value and switching off twice
// writes 0 twice.

#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "game/boosts/EBuffType.h"

namespace Zuzeze::Character {
class CharacterBase;
}

namespace Zuzeze::Buff {

using WorkerList = std::vector<engine::Handle<Zuzeze::Character::CharacterBase>>;

class PlayableBuffSystem {
public:
    static constexpr int RESET_ABLITY = 0;

    explicit PlayableBuffSystem(EBuffType type) : BuffType(type) {}
    virtual ~PlayableBuffSystem() = default;

    void BuffOn(float upAblity) { _BuffOn(upAblity); }
    void BuffOn(const WorkerList& workers, float upAblity) { _BuffOn(workers, upAblity); }
    void BuffOff() { _BuffOff(); }
    /// Only with at least one worker listed.
    void BuffOff(const WorkerList& workers)
    {
        if (!workers.empty()) _BuffOff(workers);
    }
    void Register() {}

    EBuffType BuffType = EBuffType::Unknown;

protected:
    virtual void _BuffOff() {}
    virtual void _BuffOff(const WorkerList& /*workers*/) {}
    virtual void _BuffOn(float /*upAblity*/) {}
    virtual void _BuffOn(const WorkerList& /*workers*/, float /*upAblity*/) {}
};

/// The effect registered for a kind; null for kinds without one.
[[nodiscard]] std::unique_ptr<PlayableBuffSystem> MakeBuffSystem(EBuffType type);

class VehicleBuff final : public PlayableBuffSystem {
public:
    using PlayableBuffSystem::PlayableBuffSystem;

protected:
    void _BuffOn(float upAblity) override;
    void _BuffOff() override;
};

class PlayerCapacityBuff final : public PlayableBuffSystem {
public:
    using PlayableBuffSystem::PlayableBuffSystem;

protected:
    void _BuffOn(float upAblity) override;
    void _BuffOff() override;
};

class PlayerStageCapacityBuff final : public PlayableBuffSystem {
public:
    using PlayableBuffSystem::PlayableBuffSystem;

protected:
    void _BuffOn(float upAblity) override;
    void _BuffOff() override;
};

class PlayerStageSpeedBuff final : public PlayableBuffSystem {
public:
    using PlayableBuffSystem::PlayableBuffSystem;

protected:
    void _BuffOn(float upAblity) override;
    void _BuffOff() override;
};

class PlayerWorldCapacityBuff final : public PlayableBuffSystem {
public:
    using PlayableBuffSystem::PlayableBuffSystem;

protected:
    void _BuffOn(float upAblity) override;
    void _BuffOff() override;
};

class PlayerWorldSpeedBuff final : public PlayableBuffSystem {
public:
    using PlayableBuffSystem::PlayableBuffSystem;

protected:
    void _BuffOn(float upAblity) override;
    void _BuffOff() override;
};

class PrisonEventGuardBuff final : public PlayableBuffSystem {
public:
    using PlayableBuffSystem::PlayableBuffSystem;

protected:
    void _BuffOn(float upAblity) override;
    void _BuffOff() override;
};

class PrisonPrisonCleanerBuff final : public PlayableBuffSystem {
public:
    using PlayableBuffSystem::PlayableBuffSystem;

protected:
    void _BuffOn(float upAblity) override;
    void _BuffOff() override;
};

/// Worker speed boosts add whole numbers only: 1.5 adds 1.
class WorkerSpeedBuff final : public PlayableBuffSystem {
public:
    using PlayableBuffSystem::PlayableBuffSystem;

protected:
    void _BuffOn(const WorkerList& workers, float upAblity) override;
    void _BuffOff(const WorkerList& workers) override;
};

class WorkerStageSpeedBuff final : public PlayableBuffSystem {
public:
    using PlayableBuffSystem::PlayableBuffSystem;

protected:
    void _BuffOn(const WorkerList& workers, float upAblity) override;
    void _BuffOff(const WorkerList& workers) override;
};

class WorkerWorldSpeedBuff final : public PlayableBuffSystem {
public:
    using PlayableBuffSystem::PlayableBuffSystem;

protected:
    void _BuffOn(const WorkerList& workers, float upAblity) override;
    void _BuffOff(const WorkerList& workers) override;
};

class WorkerCapacityBuff final : public PlayableBuffSystem {
public:
    using PlayableBuffSystem::PlayableBuffSystem;

protected:
    void _BuffOn(const WorkerList& workers, float upAblity) override;
    void _BuffOff(const WorkerList& workers) override;
};

class WorkerStageCapacityBuff final : public PlayableBuffSystem {
public:
    using PlayableBuffSystem::PlayableBuffSystem;

protected:
    void _BuffOn(const WorkerList& workers, float upAblity) override;
    void _BuffOff(const WorkerList& workers) override;
};

class WorkerWorldCapacityBuff final : public PlayableBuffSystem {
public:
    using PlayableBuffSystem::PlayableBuffSystem;

protected:
    void _BuffOn(const WorkerList& workers, float upAblity) override;
    void _BuffOff(const WorkerList& workers) override;
};

}  // namespace Zuzeze::Buff
