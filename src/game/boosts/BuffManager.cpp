/*
 * Holds the boost tables for one runtime and connects three parts: timers that count, effects that
 * change the game, and the HUD view. A grant enters at ActiveBuff and goes to the kind's timer.
 * The timer was built with OnActiveBuff and OnInactiveBuff as its callbacks, and these look up the
 * effect and switch it, passing the worker list for worker kinds. Init must run in its order:
 * tables, view, save routine, load, refresh, since each step uses what the earlier ones made. A
 * Refresh re-applies boosts without running end actions, so stage switches and new workers don't
 * count as an end.
 */
#include "game/boosts/BuffManager.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/FileSaveUtil.h"
#include "app/LogClassPrinter.h"
#include "data/save/SaveTextReader.h"
#include "data/save/SaveTextWriter.h"
#include "data/save/UserData.h"
#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/BuffInst.h"
#include "game/boosts/IBuffView.h"
#include "game/boosts/PlayableBuffSystem.h"
#include "game/progression/UpgradeCharacter.h"
#include "game/world/character/CharacterBase.h"

namespace Zuzeze::Buff {

namespace {

using Kavendro::Core::App;
using Kavendro::Core::FileSaveUtil;
using Kavendro::Util::CallJournal;
using Json = engine::compat::Json;

// The file's member order follows the timers' order; the HUD's item order
// is its own.
constexpr std::array<EBuffType, 10> kEffectOrder = {
    EBuffType::Vehicle,           EBuffType::PlayerCapacityUp,      EBuffType::WorkerSpeedUp,
    EBuffType::WorkerStageSpeedUp, EBuffType::PrisonCleaner,        EBuffType::PlayerStageSpeedUp,
    EBuffType::PlayerStageCapacityUp, EBuffType::PlayerWorldSpeedUp, EBuffType::PlayerWorldCapacityUp,
    EBuffType::PrisonEventGuard};
constexpr std::array<EBuffType, 10> kTimerOrder = {
    EBuffType::Vehicle,           EBuffType::PlayerCapacityUp,      EBuffType::WorkerSpeedUp,
    EBuffType::WorkerStageSpeedUp, EBuffType::PlayerStageSpeedUp,   EBuffType::PlayerStageCapacityUp,
    EBuffType::PlayerWorldSpeedUp, EBuffType::PlayerWorldCapacityUp, EBuffType::PrisonEventGuard,
    EBuffType::PrisonCleaner};
// Only these five kinds get a HUD item; the stage and world boosts run without one. The view
// initialises its items in this order.
constexpr std::array<EBuffType, 5> kViewOrder = {EBuffType::Vehicle, EBuffType::PlayerCapacityUp,
                                                 EBuffType::WorkerSpeedUp, EBuffType::PrisonEventGuard,
                                                 EBuffType::PrisonCleaner};

// Everything the manager remembers between calls. BuildTables replaces the effects and timers,
// while the worker list and the end actions stay when Init runs again.
struct State {
    std::map<EBuffType, std::unique_ptr<PlayableBuffSystem>> buffDic;
    /// Every timer once, in registration order; the table below maps the
    /// kinds (the vehicle timer under two) onto them.
    std::vector<std::unique_ptr<BuffInst>> timers;
    // Plain pointers into the timers above, which own the objects. Each timer sits behind its own
    // unique_ptr, so these pointers stay valid while the vector grows, but not once it is cleared.
    std::map<EBuffType, BuffInst*> buffInstDict;
    bool inited = false;
    engine::Handle<engine::GameObject> buffView;
    engine::RoutineHandle coUpdate;
    std::map<EBuffType, std::function<void()>> callBackInactiveBuffDict;
    // Created by whichever comes first, BuildTables or AddCharacter, so a worker that registers
    // before Init is not lost.
    std::unique_ptr<Zuzeze::UI::Upgrade::UpgradeCharacter> upgradeWorker;
    /// The per-stage worker speed boost was granted for the current stage.
    bool stageWorkerOn = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("BuffManager", "#894613");
    return printer;
}

// A range test on the enum's numbers: it holds only while the worker kinds stay next to each
// other, from WorkerSpeedUp to WorkerStageCapacityUp. A kind inserted between them is treated as a
// worker kind and gets the worker list.
bool IsWorkerType(EBuffType type)
{
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(EBuffType::WorkerSpeedUp) && value <= static_cast<int>(EBuffType::WorkerStageCapacityUp);
}

// Null before the tables are built and for a kind without a timer. Code that has checked inited
// uses the result for registered kinds without a null test.
BuffInst* Find(EBuffType type)
{
    const auto it = state().buffInstDict.find(type);
    return it == state().buffInstDict.end() ? nullptr : it->second;
}

// Null until Init has made a view, and also when the template gave none; showing, hiding and
// refreshing then do nothing.
IBuffView* View()
{
    const auto& view = state().buffView;
    return view ? view->get<IBuffView>() : nullptr;
}

// May still hold handles of workers that are gone; Characters filters those out.
WorkerList Workers()
{
    return state().upgradeWorker ? state().upgradeWorker->GetAllCharacters() : WorkerList{};
}

PlayableBuffSystem* TryBuffSystem(EBuffType type)
{
    const auto it = state().buffDic.find(type);
    return it == state().buffDic.end() ? nullptr : it->second.get();
}

// A kind without an effect is skipped. Worker kinds read the list at the moment of the call, so
// workers registered since the last call are reached too.
void BuffOn(EBuffType type, float amount)
{
    PlayableBuffSystem* effect = TryBuffSystem(type);
    if (effect == nullptr) return;
    if (IsWorkerType(type)) {
        effect->BuffOn(Workers(), amount);
    } else {
        effect->BuffOn(amount);
    }
}

void BuffOff(EBuffType type)
{
    PlayableBuffSystem* effect = TryBuffSystem(type);
    if (effect == nullptr) return;
    if (IsWorkerType(type)) {
        effect->BuffOff(Workers());
    } else {
        effect->BuffOff();
    }
}

void OnActiveBuff(EBuffType type)
{
    Printer().Log("OnActiveBuff", engine::compat::format("BuffType({0}) | 버프 적용", BuffTypeName(type)));
    const BuffInst* timer = Find(type);
    BuffOn(type, timer != nullptr ? timer->Amount() : 0.0f);
}

// With isRefresh set, only the effect goes off, for callers that clear it without the boost having
// ended. Otherwise the end action runs as well, after the effect is off, and it stays in the table
// for the next end.
void OnInactiveBuff(EBuffType type, bool isRefresh)
{
    Printer().Log("OnInactiveBuff", engine::compat::format("BuffType({0}) | 버프 제거", BuffTypeName(type)));
    BuffOff(type);
    if (isRefresh) return;
    const auto it = state().callBackInactiveBuffDict.find(type);
    if (it != state().callBackInactiveBuffDict.end() && it->second) {
        // A copy: the action may grant again and so touch the table.
        const std::function<void()> action = it->second;
        action();
    }
}

// The vector takes ownership and the map gets the pointer. The order of these calls is the order
// in which SaveText walks the timers.
template <class Timer>
void AddTimer(EBuffType type)
{
    State& s = state();
    s.timers.push_back(std::make_unique<Timer>(type, 0.0f, &OnActiveBuff, &OnInactiveBuff));
    s.buffInstDict[type] = s.timers.back().get();
}

void BuildTables()
{
    State& s = state();
    if (!s.upgradeWorker) s.upgradeWorker = std::make_unique<Zuzeze::UI::Upgrade::UpgradeCharacter>();
    // Old timers are cancelled while they still exist; the clear further down destroys them.
    for (auto& timer : s.timers) timer->Cancel();
    s.buffDic.clear();
    for (const EBuffType type : kEffectOrder) s.buffDic[type] = MakeBuffSystem(type);
    // The pointers go before the timers they point to, so the map never holds a pointer to a
    // destroyed timer.
    s.buffInstDict.clear();
    s.timers.clear();
    AddTimer<BuffInst>(EBuffType::Vehicle);
    // Must directly follow the vehicle line, because back() is the timer just added. Both vehicle
    // kinds then share one timer: a grant of either adds to the same time, and the timer is saved
    // only once.
    s.buffInstDict[EBuffType::Vehicle_Skate] = s.timers.back().get();
    AddTimer<BuffInst>(EBuffType::PlayerCapacityUp);
    AddTimer<BuffInst>(EBuffType::WorkerSpeedUp);
    AddTimer<BuffInstStage>(EBuffType::WorkerStageSpeedUp);
    AddTimer<BuffInstStage>(EBuffType::PlayerStageSpeedUp);
    AddTimer<BuffInstStage>(EBuffType::PlayerStageCapacityUp);
    AddTimer<BuffInstWorld>(EBuffType::PlayerWorldSpeedUp);
    AddTimer<BuffInstWorld>(EBuffType::PlayerWorldCapacityUp);
    AddTimer<BuffInstGuard>(EBuffType::PrisonEventGuard);
    AddTimer<BuffInst>(EBuffType::PrisonCleaner);
    s.inited = true;
}

// Gives back an empty handle when the template is not found or carries no IBuffView. In the second
// case the fresh object is destroyed again, so a filled handle means View() finds its component.
engine::Handle<engine::GameObject> MakeView()
{
    const engine::Handle<engine::GameObject> prefab = engine::resources().load_template(BuffManager::BUFF_VIEW_PREFAB_PATH);
    if (!prefab) return {};
    engine::Handle<engine::GameObject> view = engine::instantiate(prefab);
    if (view && view->get<IBuffView>() == nullptr) {
        engine::destroy(view);
        return {};
    }
    return view;
}

engine::Routine Co_Update()
{
    while (true) {
        // Waiting comes first because Init starts this routine before Load: a save at once would
        // write the newly built timers over the file before it was read.
        co_await engine::wait_seconds(BuffManager::SAVE_INTERVAL);
        BuffManager::Save();
    }
}

void Load()
{
    auto& log = Printer().GetFuncPrinter("Load");
    log.Begin();
    const std::string text = FileSaveUtil::Load(BuffManager::FILE_NAME, true, true);
    // No text and the literal null both count as no save; the timers keep the values they were
    // built with.
    if (text.empty() || text == "null") {
        log.Log(BuffManager::NOT_FOUND);
        return;
    }
    const std::optional<Json> tree = Zuzeze::Data::SaveTextReader::Tree(text);
    if (!tree.has_value() || !tree->is_object()) {
        log.Error(BuffManager::PARSE_FAILED);
        return;
    }
    for (const EBuffType key : {EBuffType::Vehicle, EBuffType::Vehicle_Skate, EBuffType::PlayerCapacityUp,
                                EBuffType::WorkerSpeedUp, EBuffType::WorkerStageSpeedUp, EBuffType::PlayerStageSpeedUp,
                                EBuffType::PlayerStageCapacityUp, EBuffType::PlayerWorldSpeedUp,
                                EBuffType::PlayerWorldCapacityUp, EBuffType::PrisonEventGuard, EBuffType::PrisonCleaner}) {
        // Members are named by the enum's number, the same way SaveText writes them, so
        // renumbering the enum would make existing files load into other kinds. A kind missing
        // from the file leaves its timer untouched.
        const std::string name = std::to_string(static_cast<int>(key));
        if (!tree->contains(name)) continue;
        const Json& member = tree->at(name);
        BuffInst* timer = Find(key);
        // The skate key shares the vehicle timer: only a member of its own
        // kind may load into it.
        if (timer != nullptr && key == EBuffType::Vehicle_Skate) {
            Printer().Error("Load", BuffInst::INVALID_DATA);
            continue;
        }
        if (timer != nullptr) timer->Load(member);
    }
    log.End();
}

}  // namespace

void BuffManager::ShowBuffView()
{
    CallJournal::Record("BuffManager.ShowBuffView");
    if (IBuffView* view = View()) view->Show();
}

void BuffManager::HideBuffView()
{
    CallJournal::Record("BuffManager.HideBuffView");
    if (IBuffView* view = View()) view->Hide();
}

void BuffManager::Init()
{
    CallJournal::Record("BuffManager.Init");
    State& s = state();
    // The old view's items read the old timers: they go out before the
    // timers do (the destroy itself waits for the frame's end).
    if (s.buffView) {
        s.buffView->set_active(false);
        engine::destroy(s.buffView);
    }
    // Comes before the view, since the items are given pointers to the new timers.
    BuildTables();
    s.buffView = MakeView();
    // The timers are already built at this point, so grants still work, but this call neither
    // starts the save routine nor reads the file.
    if (!s.buffView) {
        engine::log(engine::LogType::Error, NO_VIEW);
        return;
    }
    std::vector<IBuffInst*> items;
    for (const EBuffType type : kViewOrder) items.push_back(Find(type));
    View()->Init(items);
    engine::keep_across_loads(s.buffView);
    App::SwapCoroutine(s.coUpdate, Co_Update());
    // The load fills the timers and the refresh then applies them; the other way round, the
    // refresh would see only the newly built timers.
    Load();
    RefreshAllBuff();
}

void BuffManager::ActiveBuff(EBuffType type, float duration, float amount, std::function<void()> onEnd)
{
    CallJournal::Record("BuffManager.ActiveBuff", std::to_string(static_cast<int>(type)));
    BuffInst* timer = Find(type);
    if (timer == nullptr) {
        // Kinds without a timer have nothing to run; the grant is dropped.
        Printer().Warning("ActiveBuff", engine::compat::format("BuffType({0}) has no timer; the grant is ignored",
                                                               BuffTypeName(type)));
        return;
    }
    timer->AddDuration(duration, amount);
    // Remembered so that AddCharacter can pass the stage boost on to workers who register later in
    // the same stage.
    if (type == EBuffType::WorkerStageSpeedUp) state().stageWorkerOn = true;
    RefreshView();
    // try_emplace keeps an action already stored for the kind and ignores the new one.
    if (onEnd) state().callBackInactiveBuffDict.try_emplace(type, std::move(onEnd));
}

void BuffManager::BuffRelease()
{
    CallJournal::Record("BuffManager.BuffRelease");
    if (state().upgradeWorker) state().upgradeWorker->Release();
}

// Does nothing before the tables exist. The three stage kinds only lose their effect here, without
// their end actions, and the cleared flag keeps new workers from getting the stage speed until it
// is granted again.
void BuffManager::RefreshAllBuff()
{
    CallJournal::Record("BuffManager.RefreshAllBuff");
    if (!state().inited) return;
    state().stageWorkerOn = false;
    for (const EBuffType type : {EBuffType::WorkerStageSpeedUp, EBuffType::PlayerStageSpeedUp,
                                 EBuffType::PlayerStageCapacityUp}) {
        OnInactiveBuff(type, true);
    }
    Find(EBuffType::PrisonEventGuard)->Refresh(0);
    // Vehicle_Skate is left out because it shares the vehicle timer, which would otherwise be
    // refreshed twice.
    for (const EBuffType type : {EBuffType::Vehicle, EBuffType::PlayerCapacityUp, EBuffType::WorkerSpeedUp,
                                 EBuffType::PlayerWorldSpeedUp, EBuffType::PlayerWorldCapacityUp}) {
        Find(type)->Refresh();
    }
    BuffInst* cleaner = Find(EBuffType::PrisonCleaner);
    // The cleaner boost is re-applied only in stage 1; in any other stage it is stopped.
    if (Zuzeze::Data::UserData::Stage() == 1) {
        cleaner->Refresh();
    } else {
        cleaner->StopBuff();
    }
}

void BuffManager::RefreshView()
{
    CallJournal::Record("BuffManager.RefreshView");
    if (IBuffView* view = View()) view->RefreshView();
}

void BuffManager::AddCharacter(const engine::Handle<Zuzeze::Character::CharacterBase>& character)
{
    CallJournal::Record("BuffManager.AddCharacter",
                        character ? Zuzeze::Character::CharacterTypeName(character->CharacterType()) : "None");
    State& s = state();
    if (!s.upgradeWorker) s.upgradeWorker = std::make_unique<Zuzeze::UI::Upgrade::UpgradeCharacter>();
    s.upgradeWorker->AddCharacter(character);
    // Before Init the worker is only listed; the refresh at the end of Init comes later.
    if (!s.inited) return;
    Find(EBuffType::WorkerSpeedUp)->Refresh();
    // The shop's per-stage worker speed offer is granted again by the shop
    // after each stage switch; here the boost only reaches the new worker
    // when it is on.
    BuffInst* stage = Find(EBuffType::WorkerStageSpeedUp);
    stage->Refresh(s.stageWorkerOn);
}

std::vector<engine::Handle<Zuzeze::Character::CharacterBase>> BuffManager::Characters()
{
    std::vector<engine::Handle<Zuzeze::Character::CharacterBase>> alive;
    for (const auto& c : Workers()) {
        if (c) alive.push_back(c);
    }
    return alive;
}

float BuffManager::GetBuffCurrentDuration(EBuffType type)
{
    CallJournal::Record("BuffManager.GetBuffCurrentDuration", std::to_string(static_cast<int>(type)));
    const BuffInst* timer = Find(type);
    return timer != nullptr ? timer->CurDuration() : 0.0f;
}

float BuffManager::GetCurrentWorkerSpeed()
{
    const auto workers = Characters();
    return workers.empty() ? 0.0f : workers.front()->MoveSpeed();
}

// Clears the flag as well as the effect; with the flag left on, the next AddCharacter would
// refresh the boost as still granted.
void BuffManager::InctiveWorkerStageBuff()
{
    if (!state().inited) return;
    state().stageWorkerOn = false;
    OnInactiveBuff(EBuffType::WorkerStageSpeedUp, true);
}

// Only WorkerSpeedUp needs a living worker; every other kind answers true, even with no worker
// listed.
bool BuffManager::HasBuffTarget(EBuffType type)
{
    return type != EBuffType::WorkerSpeedUp || !Characters().empty();
}

void BuffManager::UseGuardCount()
{
    CallJournal::Record("BuffManager.UseGuardCount");
    BuffInst* guard = Find(EBuffType::PrisonEventGuard);
    if (guard == nullptr) return;
    guard->UseAmount();
    // With 3 charges, one use leaves 2 and the boost goes on; with 1, it leaves 0 and the duration
    // is reset, which ends the boost.
    if (guard->Amount() <= 0.0f) guard->ResetDuration();
}

const BuffInst* BuffManager::Timer(EBuffType type) { return Find(type); }

// Walks the timers, not the map, so the shared vehicle timer gives one member. Before the tables
// are built, the result is an object without members.
std::string BuffManager::SaveText()
{
    Json root = Json::object();
    for (const auto& timer : state().timers) {
        root[std::to_string(static_cast<int>(timer->BuffType()))] = timer->Save();
    }
    return Zuzeze::Data::SaveTextWriter::Write(root);
}

void BuffManager::Save()
{
    auto& log = Printer().GetFuncPrinter("Save");
    log.Begin();
    FileSaveUtil::Save(FILE_NAME, SaveText(), true, true);
    log.End();
}

void BuffManager::SetBuffCurrentDurationForTests(EBuffType type, float seconds)
{
    // Lets a test set a timer without Init, and so without a view, a save routine or a file.
    if (!state().inited) BuildTables();
    BuffInst* timer = Find(type);
    if (timer == nullptr) return;
    if (type == EBuffType::PrisonEventGuard) {
        // The guard's value is its charges, so seconds goes in as the amount: 5 gives a duration
        // of 9999 and 5 charges, 0 gives 0 for both. Other kinds keep their amount and change only
        // the time.
        timer->SetForTests(seconds > 0.0f ? 9999.0f : 0.0f, seconds);
    } else {
        timer->SetForTests(seconds, timer->Amount());
    }
}

}  // namespace Zuzeze::Buff
