#pragma once
// The relay through which the warden's train reports its current and
// maximum size to the HUD's capacity counter: the last report of each kind
// is kept, and the kind's listeners hear every new one. State belongs to the
// current runtime.

#include <functional>

#include "engine/compat/Event.h"
#include "engine/math/Vector3.h"

namespace Zuzeze::Character {

class PlayerAbilityCountObserver {
public:
    enum class EAbilityCountType : int { Unkown = 0, FollowCurCount = 1, FollowMaxCount = 2 };

    static constexpr const char* NO_LISTENER = "[EventCollector - AddEventCount] 조건에 걸려서 return";

    class IEventInfo {
    public:
        virtual ~IEventInfo() = default;
        [[nodiscard]] virtual EAbilityCountType AbilityCountType() const = 0;
        [[nodiscard]] virtual int Count() const = 0;
        /// The screen point the counter's change effect starts from.
        [[nodiscard]] virtual engine::Vector3 Pos() const = 0;
        virtual void UpdateInfo(EAbilityCountType type, int count, engine::Vector3 pos) = 0;
    };

    class EventInfo final : public IEventInfo {
    public:
        [[nodiscard]] EAbilityCountType AbilityCountType() const override { return _type; }
        [[nodiscard]] int Count() const override { return _count; }
        [[nodiscard]] engine::Vector3 Pos() const override { return _pos; }
        void UpdateInfo(EAbilityCountType type, int count, engine::Vector3 pos) override
        {
            _type = type;
            _count = count;
            _pos = pos;
        }

    private:
        EAbilityCountType _type = EAbilityCountType::Unkown;
        int _count = 0;
        engine::Vector3 _pos{};
    };

    using Listener = std::function<void(const IEventInfo&)>;

    static engine::compat::EventToken AddListener(EAbilityCountType type, Listener listener);
    static void RemoveListener(EAbilityCountType type, engine::compat::EventToken listener);
    /// Keeps the report and tells the kind's listeners; without any listener
    /// event for the kind, logs NO_LISTENER instead.
    static void SetEventCount(EAbilityCountType type, int count, engine::Vector3 pos);
    /// The kind's last report; none before the first.
    [[nodiscard]] static const IEventInfo* GetEventCount(EAbilityCountType type);

    PlayerAbilityCountObserver() = delete;
};

}  // namespace Zuzeze::Character
