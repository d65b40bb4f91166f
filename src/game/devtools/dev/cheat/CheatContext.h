#pragma once
// What one cheat item is: its kind, name, description and the callables its
// view turns presses into. The console builds the contexts (wrapping the
// game's callbacks so that values are remembered) and the item views only
// call them. Developer builds only.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Kavendro::Util::Cheat {

enum class E_CheatType : std::int32_t {
    Button = 0,
    CheckBox = 1,
    InputField = 2,
    Slider = 3,
    Label = 4,
    Dropdown = 5,
};

}  // namespace Kavendro::Util::Cheat

namespace Kavendro::Util::Cheat::Context {

class ICheatContext {
public:
    virtual ~ICheatContext() = default;

    [[nodiscard]] virtual const std::string& Name() const = 0;
    virtual void Name(std::string value) = 0;
    [[nodiscard]] virtual const std::string& Description() const = 0;
    virtual void Description(std::string value) = 0;
    /// The context's callable, untyped: a std::function of the kind's own
    /// signature, or empty.
    [[nodiscard]] virtual std::any OnCheatExecute() const = 0;
    [[nodiscard]] virtual E_CheatType CheatType() const = 0;
    virtual void CheatType(E_CheatType value) = 0;
};

/// The shared part of the six contexts.
class CheatContextBase : public ICheatContext {
public:
    [[nodiscard]] const std::string& Name() const override { return _name; }
    void Name(std::string value) override { _name = std::move(value); }
    [[nodiscard]] const std::string& Description() const override { return _description; }
    void Description(std::string value) override { _description = std::move(value); }
    [[nodiscard]] E_CheatType CheatType() const override { return _cheatType; }
    void CheatType(E_CheatType value) override { _cheatType = value; }

    /// Never filled by the console.
    std::string GroupName;

private:
    std::string _name;
    std::string _description;
    E_CheatType _cheatType = E_CheatType::Button;
};

class CheatButtonContext final : public CheatContextBase {
public:
    std::function<void()> OnClick;
    [[nodiscard]] std::any OnCheatExecute() const override { return OnClick; }
};

class CheatCheckboxContext final : public CheatContextBase {
public:
    std::function<void(bool)> OnToggle;
    [[nodiscard]] std::any OnCheatExecute() const override { return OnToggle; }
};

class CheatInputFieldContext final : public CheatContextBase {
public:
    std::function<void(const std::string&)> OnClick;
    /// May be empty: the field then keeps what was last entered.
    std::function<std::string()> OnChangePlaceholder;
    [[nodiscard]] std::any OnCheatExecute() const override { return OnClick; }
};

class CheatSliderContext final : public CheatContextBase {
public:
    std::function<void(float)> OnClick;
    [[nodiscard]] std::any OnCheatExecute() const override { return OnClick; }
};

class CheatLabelContext final : public CheatContextBase {
public:
    std::function<std::string()> OnUpdate;
    [[nodiscard]] std::any OnCheatExecute() const override { return OnUpdate; }
};

class CheatDropdownContext final : public CheatContextBase {
public:
    using IndexCallback = std::function<void(std::int32_t)>;

    /// Takes the chosen option's index.
    IndexCallback Execute;
    std::vector<std::string> StringOptions;
    std::int32_t DefaultIndex = 0;
    [[nodiscard]] std::any OnCheatExecute() const override { return Execute; }
    void OnCheatExecute(IndexCallback value) { Execute = std::move(value); }
};

}  // namespace Kavendro::Util::Cheat::Context
