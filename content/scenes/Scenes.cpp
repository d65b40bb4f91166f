#include "scenes/Scenes.h"

#include <string>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"

namespace content {

namespace {

/// Stands in scene 0 until the start-up sequence owns it: proves the frame
/// loop, the clocks and the log by reporting once a simulated second.
class Heartbeat final : public engine::Behaviour {
public:
    void on_start() override { next_ = 1.0; }
    void update() override {
        const double now = engine::time::time_as_double();
        if (now + 1e-9 < next_) return;
        next_ += 1.0;
        engine::log(engine::LogType::Log,
                    engine::compat::format("heartbeat: {0} s simulated, frame {1}", static_cast<int>(now + 1e-9),
                                           engine::time::frame_count()));
    }

private:
    double next_ = 1.0;
};

}  // namespace

engine::SceneDef loader_scene() {
    return {"Loader", [] {
                engine::create_object("App")->add<Kavendro::Core::App>();
                engine::create_object("Heartbeat")->add<Heartbeat>();
            }};
}

engine::SceneDef game_scene() {
    return {"Game", [] { engine::create_object("GameInitializer"); }};
}

}  // namespace content
