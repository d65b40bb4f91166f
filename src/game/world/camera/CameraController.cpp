#include "game/world/camera/CameraController.h"

#include <string>

#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze {

namespace {

using Kavendro::Util::CallJournal;

struct State {
    engine::Vector3 position{};
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

std::string NameOf(const CameraController::Transform& t) { return t ? t->name() : std::string("None"); }

}  // namespace

void CameraController::SetPosition(const Transform& spawn)
{
    CallJournal::Record("CameraController.SetPosition", NameOf(spawn));
    if (spawn) {
        state().position = spawn->transform().position();
    }
}

engine::Vector3 CameraController::Position() { return state().position; }

void CameraController::Release() { CallJournal::Record("CameraController.Release"); }

void CameraController::ChangeTarget(const Transform& target, float startDelay, float waitTime,
                                    const Action& doneCallback, bool isChangeDelaySkip)
{
    CallJournal::Record("CameraController.ChangeTarget",
                        NameOf(target) + ", " + engine::compat::to_text(startDelay) + ", " +
                            engine::compat::to_text(waitTime) + ", " + (isChangeDelaySkip ? "True" : "False"));
    if (doneCallback) {
        doneCallback();
    }
}

void CameraController::ChangeTarget(const Transform& target, float startDelay, const Action& doneCallback,
                                    bool isChangeDelaySkip)
{
    ChangeTarget(target, startDelay, DafaultCameraWaitTime, doneCallback, isChangeDelaySkip);
}

void CameraController::SetTargetPlayer() { CallJournal::Record("CameraController.SetTargetPlayer"); }

void CameraController::ChangedCamera(ECameraMode mode)
{
    CallJournal::Record("CameraController.ChangedCamera", std::to_string(static_cast<int>(mode)));
}

}  // namespace Zuzeze
