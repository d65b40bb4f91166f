#pragma once
// The developer panel of the in-game ad statistics: its visibility button
// flips AnzuController's switch; the stage buttons do nothing. Compiled into
// developer builds only.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kavendro {

class AnzuDevView final : public engine::Behaviour {
public:
    void on_create() override;
    void visit_refs(engine::RefVisitor& v) override;

    // Set in the scene.
    engine::Handle<engine::Button> btnPrevStage;
    engine::Handle<engine::Button> btnNextStage;
    engine::Handle<engine::Button> btnAnzuVisible;
    engine::Handle<engine::Text> txtAnzuVisible;
};

}  // namespace Kavendro
