/*
 * Builds a branch under the stage root in which placement and overlay share one board object,
 * while the glue component on the branch's root holds handles to both and to the frame.
 */
#include "world/AdSurfaceContent.h"

#include "engine/Engine.h"
#include "game/ads/AnzuControllerForKavendro.h"
#include "game/ads/AnzuMainCameraTracker.h"
#include "services/InGameAdsPlacement.h"
#include "services/InGameAdsStatsOverlay.h"
#include "world/WorldKit.h"

namespace content {

void add_ad_surface(engine::GameObject& stageRoot)
{
    // Beside the yard, facing the start, out of every walkway.
    engine::Handle<engine::GameObject> root = Child(stageRoot, kAdSurfaceName, {-9.0f, 0.0f, 18.0f});
    engine::Handle<engine::GameObject> board = Child(*root, "Placement", {0.0f, 2.5f, 0.0f});
    board->transform().set_local_scale({4.0f, 2.25f, 1.0f});
    engine::Handle<services::InGameAdsPlacement> placement = board->add<services::InGameAdsPlacement>();
    engine::Handle<services::InGameAdsStatsOverlay> overlay = board->add<services::InGameAdsStatsOverlay>();
    // The frame exceeds the board's 4 by 2.25 by 0.2 in width and height, a margin of 0.1 on each
    // side.
    engine::Handle<engine::GameObject> frame = Child(*root, "Frame", {0.0f, 2.5f, 0.05f});
    frame->transform().set_local_scale({4.2f, 2.45f, 0.1f});

    engine::Handle<Kavendro::AnzuHelper::AnzuControllerForKavendro> glue =
        root->add<Kavendro::AnzuHelper::AnzuControllerForKavendro>();
    glue->_ad = placement;
    glue->_stats = overlay;
    // The 0.2 offsets repeat the difference between frame and board scale, so a change to either
    // scale has to be carried over here.
    glue->_scaleChangesFollowers.push_back({frame, {0.2f, 0.2f, 0.0f}, false, false, true});
    root->add<AnzuMainCameraTracker>();
}

}  // namespace content
