#pragma once
// Left behind by the full-reset cheat just before quitting: when it is
// destroyed (at shutdown) it wipes the persistent data folder and every
// key-value preference. Developer builds only.

#include <string>

#include "engine/Component.h"

namespace Zuzeze::Cheat {

class LocalCacheCleaner final : public engine::Behaviour {
public:
    static constexpr const char* LOG_PREFIX = "[DirectoryCleaner] ";

    void on_destroy() override;

    /// Deletes the persistent data folder with everything in it, then every
    /// preference. The folder goes through the file system's guarded delete,
    /// so nothing outside the data folder is ever touched; when the delete
    /// is refused or fails the preferences stay. False when nothing was
    /// wiped (a missing folder included).
    static bool WipeLocalData();
};

}  // namespace Zuzeze::Cheat
