#pragma once
// A small prisoner kind for the tests: every state key maps to a state that
// writes what runs into a shared trace, and a prisoner body built in code
// (agent, animator, body, anchors, props, bubble, pick-up collider).

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/NavAgent.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/state/StateBase.h"

namespace chartest {

using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;

inline std::vector<std::string>& Trace()
{
    static std::vector<std::string> trace;
    return trace;
}

class TraceState final : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    TraceState(PrisonerBase& owner, std::string name) : StateBase(owner), _name(std::move(name)) {}
    void Enter(PrisonerBase&) override { Trace().push_back(_name + ".Enter"); ++enters; }
    void Execute(PrisonerBase&) override { Trace().push_back(_name + ".Execute"); ++executes; }
    void Exit(PrisonerBase&) override { Trace().push_back(_name + ".Exit"); }
    int enters = 0;
    int executes = 0;

private:
    std::string _name;
};

class TestPrisoner final : public PrisonerBase {
public:
    int initializes = 0;
    int tables = 0;

protected:
    void Initialize() override { ++initializes; }
    void AddState(StateTable& table) override
    {
        ++tables;
        for (int key = 0; key <= static_cast<int>(EPrisonerState::Event_3_sub); ++key) {
            table[static_cast<EPrisonerState>(key)] = std::make_unique<TraceState>(*this, std::to_string(key));
        }
    }
};

/// The prisoner body on `root`, with `kind` as its prisoner component.
template <class Kind>
engine::Handle<Kind> BuildBody(engine::GameObject& root)
{
    engine::Handle<Kind> p = root.add<Kind>();
    p->_characterType = Kavendro::Statics::ECharacterType::Prisoner;
    p->_animator = root.add<engine::Animator>();
    p->_agent = root.add<engine::NavAgent>();
    p->_agent->set_enabled(false);
    p->_skinned = root.create_child("Body")->add<engine::SkinnedMeshRenderer>();
    p->_conditionCol = root.add<engine::BoxCollider>();
    auto anchor = [&root](const char* n) { return root.create_child(n); };
    p->_prisoenrParts.TF_Uniform = anchor("Uniform");
    p->_prisoenrParts.TF_Hand = anchor("Hand");
    p->_prisoenrParts.TF_Head = anchor("Head");
    p->_prisoenrParts.TF_Body = anchor("BodyAnchor");
    p->_prisoenrParts.TF_Shoulder = anchor("Shoulder");
    p->_prisoenrParts.TF_Onboard = anchor("Onboard");
    p->_prisoenrParts.TF_Foot = anchor("Foot");
    p->_item.OBJ_HAT = {anchor("Hat")};
    p->_item.OBJ_HandCuff = {anchor("HandCuff")};
    p->_item.OBJ_Bedding = {anchor("Bedding")};
    p->_item.OBJ_MiningUniform = {anchor("MiningUniform")};
    p->_item.OBJ_PrisonBreckUniform = {anchor("BreakUniform")};
    p->_item.OBJ_PrisonLetters = {anchor("Letters")};
    engine::Handle<engine::GameObject> bubble = anchor("Bubble");
    p->_bubbleCanvas = bubble->add<Zuzeze::Prisoner::BubbleCanvas>();
    p->_bubbleCanvas->_objCanvas = bubble;
    p->_bubbleCanvas->_imgSprite = bubble->create_child("Icon")->add<engine::Image>();
    p->_bubbleCanvas->_imgFill = bubble->create_child("Fill")->add<engine::Image>();
    p->_bubbleCanvas->_exitExpIcon = bubble->create_child("ExitExp");
    auto skins = std::make_shared<Zuzeze::Prisoner::PrisonerMeshData>();
    skins->_default = {std::make_shared<engine::Mesh>("Civil_0"), std::make_shared<engine::Mesh>("Civil_1")};
    skins->_changed = {std::make_shared<engine::Mesh>("Prison_0"), std::make_shared<engine::Mesh>("Prison_1")};
    skins->_skind = {std::make_shared<engine::Material>("Skin_0")};
    skins->_texutre = {std::make_shared<engine::Material>("UV_0"), std::make_shared<engine::Material>("UV_1")};
    p->_skinData = skins;
    return p;
}

}  // namespace chartest
