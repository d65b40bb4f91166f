/*
 * Builds the customer-service texts from constant tables. A lookup takes the table's entry for the
 * current language and, where the table is nested, then the string for a message type or platform;
 * a miss at either step yields an empty string, not an error. Titles and bodies then get their
 * tokens replaced with facts read from the platform, while the guide and the refund texts go out
 * as stored. Nothing is cached here, so each call reads the facts it needs afresh.
 */
#include "framework/cs/CustomerServiceMessageDB.h"

#include <map>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/system/Platform.h"

namespace Kavendro::Core::Common::CS {

namespace {

using SL = engine::SystemLanguage;
using Type = ECustomerServiceMessageType;
using engine::RuntimePlatform;

// V is a plain string, or a second map when the text also depends on the message type or the
// platform.
template <class V>
using ByLanguage = std::map<SL, V>;

// A new message type needs an entry here and one under each language of kBodySet; without them its
// title or body reads empty.
const std::map<Type, std::string> kTitleSet = {
    {Type::General, "[CS] $GAME_NAME$"},
    {Type::Refund, "[REFUND] $GAME_NAME$"},
};

// A language added here must carry every message type, because the fallback to English covers a
// missing language, not a missing type. With a Korean entry holding only General, a Korean Refund
// body would be empty instead of English.
const ByLanguage<std::map<Type, std::string>> kBodySet = {
    {SL::English,
     {
         {Type::General,
          "Thank you for playing our game.\n\nThis email is exclusively for [Customer Support] inquiries.\nPlease describe the issue you need assistance with.\n\nDate of occurrence : \nIssue encountered : \n\nWe appreciate your patience and will do our best to assist you."},
         {Type::Refund,
          "Thank you for playing our game.\n\nThis email is exclusively for [Refund] requests.\nPlease provide the details regarding your refund request.\n\nDate of Purchase : \nPurchased Item Name : \nEmail Account Used for Purchase : \n\nPlease check the [Receipt Verification Guide] below and attach your receipt.\n\nWe appreciate your patience and will do our best to assist you."},
     }},
};

const ByLanguage<std::map<RuntimePlatform, std::string>> kReceiptVerificationGuideSet = {
    {SL::English,
     {
         {RuntimePlatform::Android,
          "How to verify and attach Google Play receipt\n1. Launch the Gmail application.\n2. Tap the Google Play receipt for the purchased item in your mail list.\n3. Please attach a screenshot of the details page including the order number, order date, and product name to this email."},
         {RuntimePlatform::IPhone,
          "How to verify and attach Apple App Store receipt\n1. On your iPhone/iPad device, go to [Settings] - [Your Name] - [Media & Purchases] - [Purchase History].\n2. Tap [Total] on the receipt of the purchased item in the [Purchase History] list.\n3. Please attach a screenshot of the details page including the order number, order date, and product name to this email.\n* Please note that if you attach the purchase history list instead of the total amount charged, we may not be able to assist you."},
     }},
};

const ByLanguage<std::string> kIOSRefundTitleSet = {
    {SL::Korean, R"txt(iOS 환불안내)txt"},
    {SL::English, R"txt(iOS Refund Guide)txt"},
    {SL::ChineseSimplified, R"txt(iOS 退款指南)txt"},
    {SL::ChineseTraditional, R"txt(iOS 退款指南)txt"},
    {SL::Japanese, R"txt(iOS 返金ガイド)txt"},
    {SL::German, R"txt(iOS Rückerstattungsanleitung)txt"},
    {SL::French, R"txt(Guide de remboursement iOS)txt"},
    {SL::Spanish, R"txt(Guía de reembolso iOS)txt"},
    {SL::Portuguese, R"txt(Guia de reembolso iOS)txt"},
    {SL::Russian, R"txt(Руководство по возврату iOS)txt"},
    {SL::Italian, R"txt(Guida al rimborso iOS)txt"},
    {SL::Turkish, R"txt(iOS İade Kılavuzu)txt"},
};

// Each table falls back on its own, so one language can mix: Turkish finds its title in
// kIOSRefundTitleSet but gets the English message from here.
const ByLanguage<std::string> kIOSRefundMessageSet = {
    {SL::English,
     "Thank you for playing our game.\n\nRefunds on iOS are subject to Apple's policies and must be requested through the App Store directly.\n\nRefund Request Method.\n1. iPhone Settings -> Apple ID -> Media & Purchases -> Purchase History\n2. Select the item you want to refund -> Click Report Problem\n3. Select the reason for refund and submit\n\nAlternatively, you can use the website.\nYou can request a refund by logging in with your Apple ID on the website below.\n\nThe approval status of the refund is determined by Apple, and you can usually receive the result within 48 hours.\nThank you."},
};

const ByLanguage<std::string> kIOSRefundWebsiteLinkSet = {
    {SL::Korean, R"txt(웹 사이트 링크:)txt"},
    {SL::English, R"txt(Website Link:)txt"},
    {SL::ChineseSimplified, R"txt(网站链接:)txt"},
    {SL::ChineseTraditional, R"txt(網站連結:)txt"},
    {SL::Japanese, R"txt(ウェブサイトのリンク:)txt"},
    {SL::German, R"txt(Website-Link:)txt"},
    {SL::French, R"txt(Lien du site web:)txt"},
    {SL::Spanish, R"txt(Enlace del sitio web:)txt"},
    {SL::Portuguese, R"txt(Link do site:)txt"},
    {SL::Russian, R"txt(Ссылка на сайт:)txt"},
    {SL::Italian, R"txt(Link del sito web:)txt"},
    {SL::Turkish, R"txt(Web sitesi bağlantısı:)txt"},
};

const ByLanguage<std::string> kIOSRefundBtnOKCaptionSet = {
    {SL::Korean, R"txt(확인)txt"},
    {SL::English, R"txt(OK)txt"},
    {SL::ChineseSimplified, R"txt(确定)txt"},
    {SL::ChineseTraditional, R"txt(確定)txt"},
    {SL::Japanese, R"txt(確定)txt"},
    {SL::German, R"txt(OK)txt"},
    {SL::French, R"txt(OK)txt"},
    {SL::Spanish, R"txt(OK)txt"},
    {SL::Portuguese, R"txt(OK)txt"},
    {SL::Russian, R"txt(OK)txt"},
    {SL::Italian, R"txt(OK)txt"},
    {SL::Turkish, R"txt(OK)txt"},
};

/// The current language's entry, else English's, else null.
template <class V>
const V* Localized(const ByLanguage<V>& table)
{
    auto it = table.find(CustomerServiceMessageDB::CurrentLanguage());
    if (it == table.end()) {
        it = table.find(SL::English);
    }
    // Points into the table itself, so the table must outlive the result. The tables above last as
    // long as the program, but they are filled during static initialization, so static
    // initializers in other source files must not rely on them.
    return it == table.end() ? nullptr : &it->second;
}

// Takes a pointer so that the null from Localized can be passed straight in. The find keeps an
// unknown key from throwing, as at() would, and the string is returned as a copy that callers may
// edit.
template <class K>
std::string Entry(const std::map<K, std::string>* table, K key)
{
    if (table == nullptr) {
        return {};
    }
    const auto it = table->find(key);
    return it == table->end() ? std::string() : it->second;
}

std::string LocalizedText(const ByLanguage<std::string>& table)
{
    const std::string* text = Localized(table);
    return text == nullptr ? std::string() : *text;
}

// Edits the text in place. The token must not be empty, since an empty one matches at every
// position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& token, const std::string& value)
{
    // The search resumes after the inserted value, so a value that contains the token is not
    // expanded again. With "[CS] $GAME_NAME$" and the value "Foo", the match at 5 spans 11
    // characters, the text becomes "[CS] Foo", and the next search starts at 8, its end.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
}

}  // namespace

engine::SystemLanguage CustomerServiceMessageDB::CurrentLanguage() { return App::Language(); }

std::string CustomerServiceMessageDB::DeviceOS()
{
    return std::string(engine::runtime_platform_name(engine::platform().app().platform));
}

std::string CustomerServiceMessageDB::GetTitle(ECustomerServiceMessageType type)
{
    // This is a copy, so the replacement below leaves the table's token in place for the next
    // call.
    std::string title = Entry(&kTitleSet, type);
    ReplaceAll(title, TOKEN_GAME_NAME, engine::platform().app().product_name);
    return title;
}

// The refund body tells the player to look at the receipt guide below, but the guide is not added
// here; it comes separately from GetReceiptCheckGuide.
std::string CustomerServiceMessageDB::GetBody(ECustomerServiceMessageType type)
{
    std::string body = Entry(Localized(kBodySet), type);
    // One copy supplies both the product name and the version.
    const engine::AppInfo app = engine::platform().app();
    ReplaceAll(body, TOKEN_GAME_NAME, app.product_name);
    ReplaceAll(body, TOKEN_DEVICE_OS, DeviceOS());
    ReplaceAll(body, TOKEN_DEVICE_MODEL, engine::platform().device().model);
    ReplaceAll(body, TOKEN_APP_VERSION, app.version);
    return body;
}

std::string CustomerServiceMessageDB::GetReceiptCheckGuide()
{
    // The platform is the inner key, so the language is settled first and the fallback to English
    // happens before the platform is looked up.
    return Entry(Localized(kReceiptVerificationGuideSet), engine::platform().app().platform);
}

std::string CustomerServiceMessageDB::GetiOSRefundTitle() { return LocalizedText(kIOSRefundTitleSet); }

std::string CustomerServiceMessageDB::GetiOSRefundMessage() { return LocalizedText(kIOSRefundMessageSet); }

std::string CustomerServiceMessageDB::GetiOSRefundWebsiteLine() { return LocalizedText(kIOSRefundWebsiteLinkSet); }

std::string CustomerServiceMessageDB::GetiOSRefundBtnOKCaption() { return LocalizedText(kIOSRefundBtnOKCaptionSet); }

}  // namespace Kavendro::Core::Common::CS
