#pragma once
// One social-media item of the settings panel. While rewards are switched
// on ("SNS_A_ON" reads exactly 1) and the network's reward was not taken,
// it shows a red dot and the amount; the first click pays the amount into
// the current stage once per installation (the mark is the preference
// "SNS_Reward_" + the network's number). Every click opens the network's
// address. The networks are numbered here (YOUTUBE 0, INSTAGRAM 1,
// TIKTOK 2); the addresses and amounts are read once per runtime.

#include <map>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "uikit/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RichLabel;
struct Sprite;
}  // namespace engine

enum class ESnsType : int { YOUTUBE = 0, INSTAGRAM = 1, TIKTOK = 2, MAX = 3 };

[[nodiscard]] const char* ESnsTypeName(ESnsType type);

class SnsItem : public Kavendro::UIv2::UIBase {
public:
    void Init();
    /// Sets the money icon when a sprite is given.
    void Show(const std::shared_ptr<engine::Sprite>& sprite);
    void OnButtonEvent(engine::Button& button) override;

    [[nodiscard]] bool HasReward() const { return _hasReward; }
    [[nodiscard]] bool UseReward() const { return _useReward; }
    /// The address and the amount of a network, as read once per runtime.
    [[nodiscard]] static std::string Link(ESnsType type);
    [[nodiscard]] static int Reward(ESnsType type);

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    ESnsType _snsType = ESnsType::YOUTUBE;
    engine::Handle<engine::Button> BTN_Sns;
    engine::Handle<engine::RichLabel> TMP_RewardMount;
    engine::Handle<engine::GameObject> _gbEnter;
    engine::Handle<engine::Image> _iconMoney;
    engine::Handle<engine::Image> _iconReddot;

private:
    bool _hasReward = true;
    bool _useReward = false;
    bool _bound = false;
};
