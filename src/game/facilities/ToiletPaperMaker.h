#pragma once
// The toilet-paper maker of a stage, as far as the stage root uses it: its
// start and its release. Production comes with the prisoner flow.

#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Toilet {

class ToiletPaperMaker : public Kavendro::Util::BehaviourBase {
public:
    void Init();
    void Release();
    [[nodiscard]] bool IsInited() const { return _isInited; }

private:
    bool _isInited = false;
};

}  // namespace Zuzeze::Toilet
