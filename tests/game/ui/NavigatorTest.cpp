// The compass on the shipped stage 1: which target a press picks (the
// tutorial's location first, then the kinds in order, each kind by its own
// weights with ties in registration order), and the fly-to and the way back
// to the warden, during which presses are ignored.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/progression/OnBoardManager.h"
#include "game/ui/Navigator.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/Tracker.h"
#include "game/world/character/PlayableCharacter.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::UI::Navigation::ENaviType;
using Zuzeze::UI::Navigation::EWeightType;
using Zuzeze::UI::Navigation::INavigatable;
using Zuzeze::UI::Navigation::Navigator;

constexpr float kMax = std::numeric_limits<float>::max();

class FakeTarget final : public INavigatable {
public:
    FakeTarget(const std::string& name, std::map<EWeightType, float> weights, engine::Vector3 at)
        : _weights(std::move(weights)), _obj(engine::create_object(name))
    {
        _obj->transform().set_position(at);
    }
    void RegistNavigator() override {}
    void UnregistNavigator() override {}
    [[nodiscard]] float GetNaviWeight(EWeightType type) const override
    {
        const auto it = _weights.find(type);
        return it == _weights.end() ? 0.0f : it->second;
    }
    [[nodiscard]] engine::Handle<engine::GameObject> GetWorldPosition() const override { return _obj; }

private:
    std::map<EWeightType, float> _weights;
    engine::Handle<engine::GameObject> _obj;
};

class NavigatorTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        Navigator::Reset();
    }
    void TearDown() override { Navigator::Reset(); }

    FakeTarget& Add(ENaviType kind, std::map<EWeightType, float> weights, engine::Vector3 at = {})
    {
        _targets.push_back(std::make_unique<FakeTarget>("Target_" + std::to_string(_targets.size()), std::move(weights), at));
        Navigator::RegistNavigator(kind, _targets.back().get());
        return *_targets.back();
    }
    static engine::Handle<engine::GameObject> TrackerTarget() { return Zuzeze::CameraController::GetTracker()->Target(); }
    static engine::Handle<engine::GameObject> Warden()
    {
        return Zuzeze::Playable::PlayableCharacter::Instance()->game_object_handle();
    }

    std::vector<std::unique_ptr<FakeTarget>> _targets;
};

TEST_F(NavigatorTest, EachKindPicksByItsOwnWeights)
{
    using W = std::map<EWeightType, float>;
    struct Case {
        const char* what;
        ENaviType kind;
        std::vector<W> targets;
        int chosen;
    };
    const Case cases[] = {
        {"the lower level whatever the costs", ENaviType::UnlockPurchasePlace,
         {{{EWeightType::Level, 5}, {EWeightType::Cost, 100}}, {{EWeightType::Level, 3}, {EWeightType::Cost, 900}}}, 1},
        {"same level: the cheaper", ENaviType::LockPurchasePlace,
         {{{EWeightType::Level, 3}, {EWeightType::Cost, 500}}, {{EWeightType::Level, 3}, {EWeightType::Cost, 200}}}, 1},
        {"equal in both: the first registered", ENaviType::UnlockPurchasePlace,
         {{{EWeightType::Level, 3}, {EWeightType::Cost, 200}}, {{EWeightType::Level, 3}, {EWeightType::Cost, 200}}}, 0},
        {"cheapest of the lowest level among three", ENaviType::UnlockPurchasePlace,
         {{{EWeightType::Level, 4}, {EWeightType::Cost, 1}},
          {{EWeightType::Level, 2}, {EWeightType::Cost, 300}},
          {{EWeightType::Level, 2}, {EWeightType::Cost, 100}}}, 2},
        {"the nearer prisoner", ENaviType::Prisoner, {{{EWeightType::NearPlayer, 25}}, {{EWeightType::NearPlayer, 9}}}, 1},
        {"prisoners all following: the first", ENaviType::Prisoner,
         {{{EWeightType::NearPlayer, kMax}}, {{EWeightType::NearPlayer, kMax}}}, 0},
        {"rooms: the first registered", ENaviType::RoomEnterance, {W{}, W{}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Navigator::Reset();
        _targets.clear();
        for (const W& weights : c.targets) Add(c.kind, weights);
        EXPECT_EQ(Navigator::SearchTargetByNaviType(c.kind), _targets[static_cast<size_t>(c.chosen)].get());
    }
}

TEST_F(NavigatorTest, ListsTakeEachTargetOnceAndResetEmptiesThem)
{
    FakeTarget& one = Add(ENaviType::RoomNextStage, {});
    Navigator::RegistNavigator(ENaviType::RoomNextStage, &one);
    Navigator::RegistNavigator(ENaviType::None, &one);
    Navigator::RegistNavigator(ENaviType::Max, &one);
    EXPECT_EQ(Navigator::Targets(ENaviType::RoomNextStage).size(), 1u);
    EXPECT_TRUE(Navigator::Targets(ENaviType::None).empty()) << "kinds without a list are ignored";
    EXPECT_TRUE(Navigator::Targets(ENaviType::Max).empty());
    Navigator::Reset();
    EXPECT_TRUE(Navigator::Targets(ENaviType::RoomNextStage).empty());
    EXPECT_EQ(Navigator::SearchTargetByNaviType(ENaviType::RoomNextStage), nullptr);
}

TEST_F(NavigatorTest, KindsInOrderUnlessTheTutorialPointsSomewhere)
{
    // The stage's tutorial points at its first purchase: that place wins.
    Add(ENaviType::Prisoner, {{EWeightType::NearPlayer, 1}});
    const auto location = Zuzeze::Onboard::OnBoardManager::CurrentLocation();
    ASSERT_TRUE(location && Zuzeze::Onboard::OnBoardManager::IsArrowActiveSelf()) << "the first tutorial step points";
    EXPECT_EQ(Navigator::SearchNavigateTarget(), location);

    Zuzeze::Onboard::OnBoardManager::Release();
    EXPECT_EQ(Navigator::SearchNavigateTarget(), _targets[0]->GetWorldPosition()) << "the only kind with a target";
    FakeTarget& place = Add(ENaviType::LockPurchasePlace, {{EWeightType::Level, 9}});
    Add(ENaviType::RoomEnterance, {});
    EXPECT_EQ(Navigator::SearchNavigateTarget(), place.GetWorldPosition()) << "a lower kind number first";
}

TEST_F(NavigatorTest, AFlyToGoesThereAndBackAndIgnoresPressesMeanwhile)
{
    Zuzeze::Onboard::OnBoardManager::Release();
    Navigator::OnPlayNavigate();
    EXPECT_TRUE(Navigator::IsPlayDone()) << "no target: nothing starts";

    const engine::Vector3 warden = Warden()->transform().position();
    FakeTarget& far = Add(ENaviType::RoomCharacterUpgrade, {}, warden + engine::Vector3{20.0f, 0.0f, 20.0f});
    Navigator::OnPlayNavigate();
    EXPECT_FALSE(Navigator::IsPlayDone());
    // A place that would win a new press comes while the camera is on its way.
    FakeTarget& better = Add(ENaviType::UnlockPurchasePlace, {}, warden + engine::Vector3{-20.0f, 0.0f, 0.0f});
    Navigator::OnPlayNavigate();
    std::vector<engine::Handle<engine::GameObject>> seen;
    ASSERT_TRUE(rt().run_until(
        [&] {
            if (seen.empty() || seen.back() != TrackerTarget()) seen.push_back(TrackerTarget());
            return Navigator::IsPlayDone();
        },
        1800));
    EXPECT_EQ(TrackerTarget(), Warden()) << "back on the warden";
    EXPECT_NE(std::find(seen.begin(), seen.end(), far.GetWorldPosition()), seen.end()) << "the camera was there";
    EXPECT_EQ(std::find(seen.begin(), seen.end(), better.GetWorldPosition()), seen.end())
        << "the second press started no fly-to";
    Navigator::OnPlayNavigate();
    EXPECT_FALSE(Navigator::IsPlayDone()) << "ready again once back";
    ASSERT_TRUE(rt().run_until([&] { return TrackerTarget() == better.GetWorldPosition(); }, 600));
    ASSERT_TRUE(rt().run_until([] { return Navigator::IsPlayDone(); }, 1200));
}

}  // namespace
