/*
 * Opens the maker's social pages and reads their reward amounts, with remote configuration able to
 * override the built-in addresses. The enabled flag and the address table are read on first use
 * and cached for the runtime, so a configuration value that arrives later does not change them.
 * Reward amounts are not cached and follow the configuration at each call.
 */
#include "app/SNSLinker.h"

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/AppHooks.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/system/Platform.h"

namespace Kavendro::Core {

namespace {

// An empty optional means "not read yet", which keeps it apart from a cached false.
struct State {
    std::optional<bool> enabled;
    std::optional<std::map<SNSLinker::ESNSType, std::string>> urlSet;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

// Without an installed hook every key counts as absent, so the callers use their defaults.
std::optional<std::string> Value(const std::string& key)
{
    const auto& hook = AppHooks::Current().RemoteConfigValue;
    return hook ? hook(key) : std::nullopt;
}

const char* AddressKey(SNSLinker::ESNSType type)
{
    switch (type) {
    case SNSLinker::ESNSType::Instagram: return "SNS_A_I";
    case SNSLinker::ESNSType::TikTok: return "SNS_A_T";
    case SNSLinker::ESNSType::Youtube: return "SNS_A_Y";
    }
    return "";
}

const char* RewardKey(SNSLinker::ESNSType type)
{
    switch (type) {
    case SNSLinker::ESNSType::Instagram: return "SNS_A_I_RA";
    case SNSLinker::ESNSType::TikTok: return "SNS_A_T_RA";
    case SNSLinker::ESNSType::Youtube: return "SNS_A_Y_RA";
    }
    return "";
}

// The maker's own pages; the remote configuration may point elsewhere.
const char* DefaultAddress(SNSLinker::ESNSType type)
{
    switch (type) {
    case SNSLinker::ESNSType::Instagram: return "https://social.example.com/kavendro/photos";
    case SNSLinker::ESNSType::Youtube: return "https://social.example.com/kavendro/videos";
    case SNSLinker::ESNSType::TikTok: return "https://social.example.com/kavendro/clips";
    }
    return "";
}

// Decimal digits with an optional sign and surrounding blanks, as the
// framework's converters read remote-configuration integers.
int IntValue(std::string_view text, int fallback)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Reached with nothing left for empty text, blanks alone or a lone sign.
    if (text.empty()) {
        return fallback;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return fallback;
        }
        value = value * 10 + (c - '0');
        // Checked after every digit, so the 64-bit value cannot overflow however long the text is.
        // The limit is one above the largest int because "-2147483648" is valid; the same digits
        // without the minus are turned away by the check after the loop.
        if (value > 2147483648LL) {
            return fallback;
        }
    }
    value = negative ? -value : value;
    if (value > 2147483647LL) {
        return fallback;
    }
    return static_cast<int>(value);
}

// The address table is filled from this list, so a type left out of it has no address and
// TryOpenSNS returns false for it.
constexpr SNSLinker::ESNSType kTypes[] = {SNSLinker::ESNSType::Instagram, SNSLinker::ESNSType::Youtube,
                                          SNSLinker::ESNSType::TikTok};

}  // namespace

const char* SNSLinker::TypeName(ESNSType type)
{
    switch (type) {
    case ESNSType::Instagram: return "Instagram";
    case ESNSType::Youtube: return "Youtube";
    case ESNSType::TikTok: return "TikTok";
    }
    return "";
}

bool SNSLinker::Enabled()
{
    State& s = state();
    if (!s.enabled.has_value()) {
        const auto value = Value(KEY_ENABLED);
        // A missing key means enabled. A key that is present must be exactly "1", so "true" or "1
        // " disables the links.
        s.enabled = !value.has_value() || *value == "1";
    }
    return *s.enabled;
}

// Does not look at Enabled, which is left to the caller. True means that an address was handed to
// the platform, not that the page opened.
bool SNSLinker::TryOpenSNS(ESNSType type)
{
    State& s = state();
    if (!s.urlSet.has_value()) {
        std::map<ESNSType, std::string> urls;
        for (const ESNSType t : kTypes) {
            urls[t] = DefaultAddress(t);
            // An empty configured value keeps the default address, so the configuration can
            // replace a link but not blank it out.
            if (const auto value = Value(AddressKey(t)); value.has_value() && !value->empty()) {
                urls[t] = *value;
            }
        }
        s.urlSet = std::move(urls);
    }
    const auto it = s.urlSet->find(type);
    if (it == s.urlSet->end() || it->second.empty()) {
        engine::log(engine::LogType::Warning,
                    engine::compat::format("[Kavendro.SNSLinker.TryOpenSNS] Not found {0} url.", TypeName(type)));
        return false;
    }
    engine::platform().open_url(it->second);
    return true;
}

int SNSLinker::GetRewardAmount(ESNSType type)
{
    const auto value = Value(RewardKey(type));
    if (!value.has_value()) {
        return 0;
    }
    // "25" gives 25, while "abc" gives the fallback 0 and "-5" is raised to 0, so the result is
    // never negative.
    const int amount = IntValue(*value, 0);
    return amount < 0 ? 0 : amount;
}

}  // namespace Kavendro::Core
