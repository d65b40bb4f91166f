#include "game/ads/TempProductDatabase.h"

#include "engine/PerRuntime.h"

namespace Zuzeze::Shop {

TempProductDatabase& TempProductDatabase::Instance()
{
    static engine::PerRuntime<TempProductDatabase> current;
    return current.get();
}

}  // namespace Zuzeze::Shop
