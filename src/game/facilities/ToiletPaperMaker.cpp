#include "game/facilities/ToiletPaperMaker.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::Toilet {

void ToiletPaperMaker::Init()
{
    Kavendro::Util::CallJournal::Record("ToiletPaperMaker.Init");
    _isInited = true;
}

void ToiletPaperMaker::Release()
{
    Kavendro::Util::CallJournal::Record("ToiletPaperMaker.Release");
    _isInited = false;
}

}  // namespace Zuzeze::Toilet
