#pragma once
// Binds the game's cheat console once per run and opens it on request;
// compiled into developer builds only. The console's cheats are bound in
// here as they come; for now Init marks the binding made and Show opens the
// console, recording that it is open.

namespace Zuzeze::Cheat {

class CheatBinder {
public:
    static constexpr const char* ALREADY_INITIALIZED = "[Cheat] CheatBinder is already initialized";

    /// The first call binds the console; every later one only logs
    /// ALREADY_INITIALIZED.
    static void Init();
    /// Opens the console, binding it first when Init has not run.
    static void Show();

    [[nodiscard]] static bool IsInitialized();
    [[nodiscard]] static int ShowCount();

    CheatBinder() = delete;
};

}  // namespace Zuzeze::Cheat
