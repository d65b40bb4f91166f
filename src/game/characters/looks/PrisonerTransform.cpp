/*
 * Keeps the prisoner's anchors in a table by part, which Init builds from the template fields and
 * GetPartsType reads. The onboarding anchor also has a way around the table, ApplyOnboardRotation,
 * which only turns it.
 */
#include "game/characters/looks/PrisonerTransform.h"

#include "app/LogClassPrinter.h"
#include "engine/compat/Format.h"

namespace Zuzeze::Prisoner {

namespace {

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PrisonerTransform", "#B468B1");
    return printer;
}

const char* PartName(EPartsType type)
{
    switch (type) {
    case EPartsType::Uniform: return "Uniform";
    case EPartsType::Hand: return "Hand";
    case EPartsType::Head: return "Head";
    case EPartsType::Body: return "Body";
    case EPartsType::Shoulder: return "Shoulder";
    case EPartsType::Onboard: return "Onboard";
    case EPartsType::Foot: return "Foot";
    }
    return "Unknown";
}

}  // namespace

const engine::Quaternion& PrisonerTransform::OboardQuat()
{
    // Built on the first call and shared by all prisoners, so the angles are converted once.
    static const engine::Quaternion rotation = engine::Quaternion::from_euler(ONBOARD_ARROW_PRISONER_ROT);
    return rotation;
}

void PrisonerTransform::Init()
{
    // If no anchor is set the table stays empty, and a later call tries again.
    if (!_partsDic.empty()) {
        return;
    }
    const std::pair<EPartsType, const Transform*> parts[] = {
        {EPartsType::Uniform, &TF_Uniform}, {EPartsType::Hand, &TF_Hand},         {EPartsType::Head, &TF_Head},
        {EPartsType::Body, &TF_Body},       {EPartsType::Shoulder, &TF_Shoulder}, {EPartsType::Onboard, &TF_Onboard},
        {EPartsType::Foot, &TF_Foot},
    };
    for (const auto& [type, anchor] : parts) {
        // An unset part gets no entry, so asking for it ends in GetPartsType's error line.
        if (*anchor) {
            _partsDic[type] = *anchor;
        }
    }
}

PrisonerTransform::Transform PrisonerTransform::GetPartsType(EPartsType type)
{
    const auto it = _partsDic.find(type);
    // The second test catches an entry whose handle no longer holds an object; find, unlike [],
    // adds no entry for a missing part.
    if (it == _partsDic.end() || !it->second) {
        Printer().Error("GetPartsType", engine::compat::format("{0}에 해당되는 파츠가 없습니다", PartName(type)));
        return {};
    }
    if (type == EPartsType::Onboard) {
        it->second->transform().set_rotation(OboardQuat());
    }
    return it->second;
}

void PrisonerTransform::ApplyOnboardRotation()
{
    // Reads the template field, so it works before Init and logs nothing when the anchor is unset.
    if (TF_Onboard) {
        TF_Onboard->transform().set_rotation(OboardQuat());
    }
}

void PrisonerTransform::visit_refs(engine::RefVisitor& v)
{
    for (Transform* anchor : {&TF_Uniform, &TF_Hand, &TF_Head, &TF_Body, &TF_Shoulder, &TF_Onboard, &TF_Foot}) {
        v(*anchor);
    }
    for (auto& [type, anchor] : _partsDic) v(anchor);
}

}  // namespace Zuzeze::Prisoner
