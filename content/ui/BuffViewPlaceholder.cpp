/*
 * Registers a boost view whose interface methods all do nothing, unless a template already holds
 * the path.
 */
#include "ui/BuffViewPlaceholder.h"

#include <vector>

#include "engine/Engine.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/IBuffView.h"

namespace {

class BuffViewPlaceholder final : public engine::Behaviour, public Zuzeze::Buff::IBuffView {
public:
    // The list is not kept, so this view places no demand on how long the timers live.
    void Init(const std::vector<Zuzeze::Buff::IBuffInst*>& /*timers*/) override {}
    void RefreshView() override {}
    void Show() override {}
    void Hide() override {}
};

}  // namespace

void register_buff_view_placeholder(engine::Resources& resources)
{
    const char* path = Zuzeze::Buff::BuffManager::BUFF_VIEW_PREFAB_PATH;
    if (resources.has_template(path)) return;
    resources.register_template(path, [](engine::GameObject& root) { root.add<BuffViewPlaceholder>(); });
}
