/*
 * Equips boost pads with their shared parts and places detection areas over spots named in a
 * stage's layout. The pad side writes the handles of the new parts into the pad component it is
 * given. The area side walks a fixed table of kinds, looks up a matching layout entry and then the
 * object of that name, so the spot objects must already exist under the root.
 */
#include "world/BoostContent.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/ClipPlayer.h"
#include "game/boosts/EPlatformType.h"
#include "game/boosts/PlainPlatform.h"
#include "game/boosts/PlatformBase.h"
#include "game/boosts/RVPointDetectArea.h"
#include "world/WorldKit.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Zuzeze::RV::EPlatformType;

struct AreaKind {
    EPlatformType type;
    const char* tag;
};

// A kind absent from this table gets no detection area. The tag selects the layout entry and also
// ends the area object's name.
constexpr AreaKind kAreaKinds[] = {
    {EPlatformType::Money, "RVPlatform_Money"},
    {EPlatformType::Vehicle, "RVPlatform_Vehicle"},
    {EPlatformType::WorkerSpeed, "RVPlatform_WorkerSpeed"},
    {EPlatformType::PlayerCapacity, "RVPlatform_PlayerCapacity"},
    {EPlatformType::PrisonEventGuard, "RVPlatform_EventGuard"},
    {EPlatformType::VipPrisoner, "RVPlatform_VipPrisoner"},
    {EPlatformType::PrisonCleaner, "RVPlatform_Cleaner"},
};

void BuildTestPad(GameObject& root)
{
    Handle<Zuzeze::RV::PlainPlatform> pad = root.add<Zuzeze::RV::PlainPlatform>();
    add_pad_parts(root, *pad, kTestPadShowSeconds, kTestPadHideSeconds);
}

}  // namespace

void add_pad_parts(GameObject& root, Zuzeze::RV::PlatformBase& pad, float showSeconds, float hideSeconds)
{
    GroundTrigger(root, 2.0f, 2.0f);
    Handle<engine::ClipPlayer> clips = root.add<engine::ClipPlayer>();
    // Clip names come from the pad class's own constants, so a renamed clip stays in step with the
    // class.
    clips->add_clip({std::string(Zuzeze::RV::PlatformBase::ANI_SHOW), showSeconds, false});
    clips->add_clip({std::string(Zuzeze::RV::PlatformBase::ANI_HIDE), hideSeconds, false});
    Handle<GameObject> gauge = Child(root, "Gauge", {0.0f, 0.05f, 0.0f});
    Handle<engine::Image> image = gauge->add<engine::Image>();
    image->type = engine::ImageType::Filled;
    // The fill amount acts on a Filled image; zero makes the gauge start empty.
    image->set_fill_amount(0.0f);
    pad._animation = clips;
    pad._imgProgress = image;
    pad._targetMask = WardenMask();
}

void add_boost_detect_areas(GameObject& root, const StageLayout& layout)
{
    for (const AreaKind& kind : kAreaKinds) {
        const auto first = std::find_if(layout.objects.begin(), layout.objects.end(), [&kind](const LayoutEntry& e) {
            return e.kind == "rvpoint" && e.tag == kind.tag;
        });
        // Null both when the layout has no spot of this kind and when no object bears the entry's
        // name; either way the kind is skipped.
        const GameObject* spot = first == layout.objects.end() ? nullptr : root.find(first->name);
        if (spot == nullptr) {
            continue;
        }
        // Created on the first match and found again by later kinds, so a stage without matching
        // spots gets no empty group.
        GameObject* group = root.find("RVDetectAreas");
        if (group == nullptr) {
            group = Child(root, "RVDetectAreas", {}).get();
        }
        // Subtracting positions gives an offset from the root, for example 12 - 10 = 2 on one
        // axis. It equals the local position only while the root is neither rotated nor scaled.
        const Vector3 at = spot->transform().position() - root.transform().position();
        Handle<GameObject> obj = Child(*group, std::string("RVDetectArea_") + kind.tag, at);
        Handle<Zuzeze::RV::RVPointDetectArea> area = obj->add<Zuzeze::RV::RVPointDetectArea>();
        area->_platformType = kind.type;
        area->_radius = kDetectAreaRadius;
    }
}

void register_boost_templates(engine::Resources& resources) { resources.register_template(kTestPadPath, BuildTestPad); }

}  // namespace content
