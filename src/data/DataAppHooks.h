#pragma once

namespace Kavendro::Statics {

/// Puts the sheet load and the remote-configuration table into App's slots
/// for the current runtime.
class DataAppHooks {
public:
    static void Register();
    DataAppHooks() = delete;
};

}  // namespace Kavendro::Statics
