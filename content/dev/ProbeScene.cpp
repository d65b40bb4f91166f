/*
 * Pairs the probe scene's name with a build function; the object and its probes come into being
 * when that function runs, not when probe_scene() is called.
 */
#include "dev/ProbeScene.h"

#include "engine/Engine.h"
#include "game/devtools/dev/TestProbes.h"

namespace content {

engine::SceneDef probe_scene()
{
    return {kProbeSceneName, [] {
                engine::Handle<engine::GameObject> probes = engine::create_object("Probes");
                probes->add<TEST>();
                probes->add<Zuzeze::RVPlatform::TEST>();
                probes->add<Zuzeze::RVPlatform::Test::Update::TEST>();
                probes->add<TEST_RVPlatformPoint>();
            }};
}

}  // namespace content
