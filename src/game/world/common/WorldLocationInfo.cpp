/*
 * Answers which transform belongs to a location. Field maps each location to its member, Init
 * copies these members into a table on the first request, and GetTryWorldLocation reads that table
 * from then on.
 */
#include "game/world/common/WorldLocationInfo.h"

#include "app/LogClassPrinter.h"

namespace Zuzeze::Common {

namespace {

Kavendro::Util::LogClassPrinter& printer()
{
    static Kavendro::Util::LogClassPrinter instance("WorldLocationInfo", "#90C8F0");
    return instance;
}

// These bounds drive the loops in Init and visit_refs, which dereference Field's result unchecked;
// a value between them without a case would be a null dereference. A location added after
// ZoomOffsetPos needs kLast moved as well.
constexpr int kFirst = static_cast<int>(ELocation::Counter);
constexpr int kLast = static_cast<int>(ELocation::ZoomOffsetPos);

}  // namespace

WorldLocationInfo::Transform* WorldLocationInfo::Field(ELocation location)
{
    switch (location) {
    case ELocation::Counter:
        return &_centerTR;
    case ELocation::Release_Zone:
        return &_releaseTR;
    case ELocation::Restaurant:
        return &_restaurantTR;
    case ELocation::Hospital:
        return &_hospitalTR;
    case ELocation::Mine:
        return &_mineTR;
    case ELocation::Health:
        return &_healthTR;
    case ELocation::Visit:
        return &_visitTR;
    case ELocation::Exit:
        return &_exitTR;
    case ELocation::PlayerStartPos:
        return &_playerStartTR;
    case ELocation::CameraStartPos:
        return &_cameraStartTR;
    case ELocation::VisitorStartPos:
        return &_visitorStartTR;
    case ELocation::OpeningStartPos:
        return &_OpeningStartTR;
    case ELocation::VipPrisonerCarStartPos:
        return &_VipPrisonerCarStartTR;
    case ELocation::VipPrisonerCarStayPos:
        return &_VipPrisonerCarStayTR;
    case ELocation::VipPrisonerCarEndPos:
        return &_VipPrisonerCarEndTR;
    case ELocation::ToiletPaperThrowPos:
        return &_ToiletPaperThrowTR;
    case ELocation::ToiletPaperSpawnPos:
        return &_ToiletPaperSpawnTR;
    case ELocation::ZoomOffsetPos:
        return &_ZoomOffsetTR;
    case ELocation::None:
        break;
    }
    return nullptr;
}

void WorldLocationInfo::Init()
{
    _locationDic.clear();
    for (int value = kFirst; value <= kLast; ++value) {
        const auto location = static_cast<ELocation>(value);
        // The handle is copied, so a member changed after Init no longer reaches callers. An empty
        // member still gets an entry and therefore does not count as misuse.
        _locationDic[location] = *Field(location);
    }
    isInit = true;
}

WorldLocationInfo::Transform WorldLocationInfo::GetTryWorldLocation(ELocation location)
{
    if (!isInit) {
        Init();
    }
    const auto it = _locationDic.find(location);
    // None lands here, since the loop in Init starts at Counter.
    if (it == _locationDic.end()) {
        printer().Error("GetTryWorldLocation", NO_ENTRY);
        throw LocationMisuse(std::string(NO_ENTRY) + " (" + std::to_string(static_cast<int>(location)) + ")");
    }
    return it->second;
}

void WorldLocationInfo::visit_refs(engine::RefVisitor& v)
{
    for (int value = kFirst; value <= kLast; ++value) {
        v(*Field(static_cast<ELocation>(value)));
    }
    // The table holds its own copies of the handles, so they are visited besides the members.
    for (auto& entry : _locationDic) {
        v(entry.second);
    }
}

}  // namespace Zuzeze::Common
