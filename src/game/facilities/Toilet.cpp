/*
 * Tracks the paper, occupancy and mess of a toilet. IsUseToilet claims it, and ToiletExit either
 * frees it after a delay or, when no uses are left, calls Broken, which keeps it taken and lists
 * it as empty. EnterEvent then starts Co_Refill, which takes a roll from the character who
 * entered, restores the count and frees the toilet. Messes are handled apart from this:
 * _poopSpawnPos pairs positions with pooled items, and a spot whose item has gone inactive counts
 * as free.
 */
#include "game/facilities/Toilet.h"

#include "app/LogClassPrinter.h"
#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "framework/CollectionExtensions.h"
#include "framework/pool/PoolManager.h"
#include "game/facilities/PoopItem.h"
#include "game/facilities/ToiletStateHelper.h"
#include "game/world/WorldManager.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/CharacterColliderData.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/stack/EType.h"
#include "game/world/stack/StackableBase.h"

namespace Zuzeze::Toilet {

namespace {

struct State {
    // INT_MAX means Init has not read the setting yet, and ToiletExit then counts no paper.
    int paperCountingStartLevel = INT_MAX;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("Toilet", "#A0C0F0");
    return printer;
}

}  // namespace

int Toilet::PaperCountingStartLevel() { return state().paperCountingStartLevel; }

void Toilet::Init()
{
    namespace Rc = Kavendro::Statics::ExtensionMethod;
    // Shared by the toilets of a runtime rather than kept in each. A value of 0 or less turns
    // paper counting off.
    state().paperCountingStartLevel = Kavendro::Util::CollectionExtensions::IntValue(
        Rc::RemoteConfigAsString(Kavendro::Statics::RemoteConfig::TP_ST_LV), 0);
    if (_debugText) _debugText->set_active(false);
}

// Claims as well as asks: the first caller gets false and holds the toilet, later ones get true
// until it is freed.
bool Toilet::IsUseToilet()
{
    if (_isUseToilet) return true;
    _isUseToilet = true;
    return false;
}

// Paper is used up only in stage 1 from the start level on. With start level 3, level 3 and one
// use left, the count drops to 0 and Broken runs; at level 2 it stays 1 and the toilet is freed
// later.
void Toilet::ToiletExit()
{
    const int startLevel = state().paperCountingStartLevel;
    const int stage = Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserData::Stage() : 1;
    if (startLevel > 0 && startLevel != INT_MAX && stage == 1 && Zuzeze::Data::UserStageData::Level() >= startLevel) {
        --_toiletUseCount;
    }
    if (_toiletUseCount > 0) {
        start_routine(Co_Free(self<Toilet>()));
        return;
    }
    Broken();
}

engine::Routine Toilet::Co_Free(engine::Handle<Toilet> self)
{
    co_await engine::wait_seconds(TOILET_DELAY);
    if (self) self->_isUseToilet = false;
}

void Toilet::Broken()
{
    // An empty toilet stays taken until it is refilled.
    _isUseToilet = true;
    PlayVFX(VfxType::Broken);
    // Both ToiletExit and SetUsingCount lead here, so the flag keeps a toilet from being listed
    // twice.
    if (!_isEmptyListed) {
        _isEmptyListed = true;
        ToiletStateHelper::AddEmptyToilet(self<Toilet>());
    }
    if (_canvas) _canvas->set_active(true);
    Zuzeze::WorldManager::Instance().SetActiveToiletPaperMaker();
}

void Toilet::EnterEvent()
{
    // A refill under way blocks a second one, which would take another roll.
    if (!IsEmptyPaper() || _coTrigger.running()) return;
    _coTrigger = start_routine(Co_Refill(self<Toilet>(), TargetCollider));
}

engine::Routine Toilet::Co_Refill(engine::Handle<Toilet> self, engine::Handle<engine::Collider> entered)
{
    using Zuzeze::Sound::ESFX;
    using Zuzeze::Sound::SoundManager;
    const engine::Handle<Zuzeze::Character::CharacterBase> who = CharacterColliderData::GetCharacter(entered);
    if (!who) {
        Printer().Error("EnterEvent", NO_CHARACTER);
        self->_coTrigger = {};
        co_return;
    }
    const engine::Handle<engine::GameObject> seat = self->GetToiletTr();
    // One roll lands on the seat and goes back to the maker.
    if (!who->StackingSystem().StackDown(seat, seat, Zuzeze::Common::EType::ToiletPaper, true)) {
        // A failed hand-over leaves the count as it was, and a later entry can try again.
        self->_coTrigger = {};
        co_return;
    }
    // The count is restored before the wait, but _isUseToilet stays set until the clean-up ends,
    // so IsUseToilet still turns prisoners away.
    self->_toiletUseCount = self->_toiletRefillCount;
    SoundManager::Play_SFX(ESFX::ToiletSplash);
    co_await engine::wait_seconds(REFILL_DELAY);
    if (!self) co_return;
    SoundManager::Play_SFX(ESFX::ToiletCleanUp);
    if (self->_canvas) self->_canvas->set_active(false);
    self->_isUseToilet = false;
    self->LeaveEmptyCount();
    self->StopVFX();
    // StopVFX stops _vfx alone, so the broken effect is stopped here and its remaining particles
    // cleared.
    if (self->_vfxBroken) {
        self->_vfxBroken->stop();
        self->_vfxBroken->clear();
    }
    self->SetToiletMaxCount(self->_toiletRefillCount);
    self->PlayVFX(VfxType::CleanUp);
    self->_coTrigger = {};
}

void Toilet::SetUsingCount(int count)
{
    // INT_MAX asks for a full toilet: with a maximum of 5 it gives 5, while 0 leads to Broken.
    _toiletUseCount = count == INT_MAX ? _toiletMaxCount : count;
    if (_toiletUseCount <= 0) Broken();
}

// Also refills, so a stored count has to be set with SetUsingCount afterwards or it is
// overwritten.
void Toilet::SetToiletMaxCount(int count)
{
    _toiletMaxCount = count;
    _toiletUseCount = count;
}

engine::Handle<engine::GameObject> Toilet::GetTransform() const { return _canvas ? _canvas : GetToiletTr(); }

// --- mess ---------------------------------------------------------------------------------------

bool Toilet::TrySpawnPoop()
{
    // An empty handle asks for a spot that holds no active mess.
    PoopSpwanPos* spot = GetPoopSpwanPos({});
    if (spot == nullptr) return false;
    const engine::Vector3 at = spot->Pos ? spot->Pos->transform().position() : transform().position();
    const engine::Handle<engine::GameObject> item = Zuzeze::Pool::PoolManager::SpawnObject(Zuzeze::Pool::EPool::PrisonerPoop, at);
    if (!item) return false;
    spot->PoopItem = item;
    if (const engine::Handle<PoopItem> mess = item->get_handle<PoopItem>()) {
        const engine::Handle<Toilet> self = this->self<Toilet>();
        mess->Init([self](const engine::Handle<engine::GameObject>& cleaned) {
            if (self) self->CleanUp(cleaned);
        });
    }
    return true;
}

void Toilet::CleanUp(const engine::Handle<engine::GameObject>& item)
{
    if (PoopSpwanPos* spot = item ? GetPoopSpwanPos(item) : nullptr) spot->PoopItem = {};
}

int Toilet::GetPoopCount() const
{
    int count = 0;
    for (const PoopSpwanPos& spot : _poopSpawnPos) {
        if (spot.PoopItem && spot.PoopItem->active_self()) ++count;
    }
    return count;
}

// Tops up instead of adding: with count 2 and the first spot held, only the second is filled.
// Existing messes stay, and a count of 5 with 3 spots ends at 3 at most.
void Toilet::SetPoop(int count)
{
    for (int i = 0; i < count && i < static_cast<int>(_poopSpawnPos.size()); ++i) {
        const PoopSpwanPos& spot = _poopSpawnPos[static_cast<std::size_t>(i)];
        if (!(spot.PoopItem && spot.PoopItem->active_self())) (void)TrySpawnPoop();
    }
}

engine::Handle<engine::GameObject> Toilet::GetPoopTr() const
{
    for (const PoopSpwanPos& spot : _poopSpawnPos) {
        if (spot.PoopItem && spot.PoopItem->active_self()) return spot.Pos;
    }
    return {};
}

// With an item it finds the spot holding it; with an empty handle, the first free one. Returns
// null when none matches, for example when a free spot is wanted and all are held.
Toilet::PoopSpwanPos* Toilet::GetPoopSpwanPos(const engine::Handle<engine::GameObject>& item)
{
    for (PoopSpwanPos& spot : _poopSpawnPos) {
        // A mess handed back to its pool no longer holds its spot.
        const bool held = spot.PoopItem && spot.PoopItem->active_self();
        if (item ? (held && spot.PoopItem == item) : !held) return &spot;
    }
    return nullptr;
}

void Toilet::PlayVFX(VfxType type)
{
    const engine::Handle<engine::ParticleEmitter> vfx =
        type == VfxType::Dust ? _vfx : (type == VfxType::Broken ? _vfxBroken : _vfxClean);
    if (vfx) vfx->play();
}

void Toilet::StopVFX()
{
    if (_vfx) _vfx->stop();
}

void Toilet::Release()
{
    for (PoopSpwanPos& spot : _poopSpawnPos) {
        if (spot.PoopItem && spot.PoopItem->active_self()) {
            if (const engine::Handle<PoopItem> mess = spot.PoopItem->get_handle<PoopItem>()) mess->ReturnPool();
            Zuzeze::Pool::PoolManager::ReturnObject(Zuzeze::Pool::EPool::PrisonerPoop, spot.PoopItem);
        }
        spot.PoopItem = {};
    }
    LeaveEmptyCount();
    if (IsEmptyPaper()) _toiletUseCount = 0;
}

// Acts once per listing, so refilling and Release can both call it without discarding the toilet
// twice.
void Toilet::LeaveEmptyCount()
{
    if (!_isEmptyListed) return;
    _isEmptyListed = false;
    ToiletStateHelper::DiscardEmptyToilet(self<Toilet>());
}

void Toilet::visit_refs(engine::RefVisitor& v)
{
    TriggerBase::visit_refs(v);
    v(_toiletTr);
    v(_canvas);
    v(_debugText);
    v(_vfx);
    v(_vfxBroken);
    v(_vfxClean);
    for (PoopSpwanPos& spot : _poopSpawnPos) {
        v(spot.Pos);
        v(spot.PoopItem);
    }
}

}  // namespace Zuzeze::Toilet
