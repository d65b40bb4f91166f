/*
 * Shows an update notice in one of two modes and reports the player's answer to a callback. Show()
 * stores the mode and callback, picks the texts and sets which buttons are visible; presses then
 * go from OnButtonEvent() to ReportResult(). An optional notice closes after one answer, while a
 * forced one stays up and can report again. The mode, the callback and the button lock are shared
 * by these steps and are renewed by each Show().
 */
#include "uikit/AppUpdateNotifyPopupView.h"

#include <utility>

#include "app/App.h"
#include "app/BuildSetting.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "uikit/SimpleToastMessage.h"

namespace Kavendro::Core::AppUpdateNotify {

using EResult = AppUpdateNotifyManager::EResult;

// Wording for the optional notice. Each row holds the title, the message, the update caption and
// the caption for declining, in that order.
const AppUpdateNotifyPopupView::TextMap& AppUpdateNotifyPopupView::TextSet()
{
    using SL = engine::SystemLanguage;
    static const TextMap textSet = {
        {SL::English, {R"txt(Notice)txt", R"txt(This feature requires an update.)txt", R"txt(UPDATE)txt", R"txt(Not now)txt"}},
        {SL::Korean, {R"txt(Notice)txt", R"txt(이 기능을 사용하려면 업데이트가 필요합니다.)txt", R"txt(업데이트)txt", R"txt(나중에 하기)txt"}},
        {SL::Japanese, {R"txt(知らせ)txt", R"txt(この機能にはアップデートが必要です。)txt", R"txt(アップデート)txt", R"txt(今じゃない)txt"}},
        {SL::ChineseSimplified, {R"txt(注意)txt", R"txt(此功能需要更新。)txt", R"txt(更新)txt", R"txt(现在不要)txt"}},
        {SL::ChineseTraditional, {R"txt(注意)txt", R"txt(此功能需要更新。)txt", R"txt(更新)txt", R"txt(現在不要)txt"}},
        {SL::German, {R"txt(Beachten)txt", R"txt(Für diese Funktion ist ein Update erforderlich.)txt", R"txt(AKTUALISIEREN)txt", R"txt(Nicht jetzt)txt"}},
        {SL::French, {R"txt(Avis)txt", R"txt(Cette fonctionnalité nécessite une mise à jour.)txt", R"txt(MISE À JOUR)txt", R"txt(Pas maintenant)txt"}},
        {SL::Spanish, {R"txt(Aviso)txt", R"txt(Esta característica requiere una actualización.)txt", R"txt(ACTUALIZAR)txt", R"txt(Ahora no)txt"}},
        {SL::Thai, {R"txt(สังเกต)txt", R"txt(คุณลักษณะนี้ต้องมีการอัปเดต)txt", R"txt(อัปเดต)txt", R"txt(ไม่ใช่ตอนนี้)txt"}},
        {SL::Indonesian, {R"txt(Melihat)txt", R"txt(Fitur ini memerlukan pembaruan.)txt", R"txt(MEMPERBARUI)txt", R"txt(Tidak sekarang)txt"}},
        {SL::Portuguese, {R"txt(Perceber)txt", R"txt(Este recurso requer uma atualização.)txt", R"txt(ATUALIZAR)txt", R"txt(Agora não)txt"}},
        {SL::Arabic, {R"txt(يلاحظ)txt", R"txt(هذه الميزة تتطلب التحديث.)txt", R"txt(تحديث)txt", R"txt(ليس الآن)txt"}},
        {SL::Turkish, {R"txt(Fark etme)txt", R"txt(Bu özellik bir güncelleme gerektirir.)txt", R"txt(GÜNCELLEME)txt", R"txt(Şimdi değil)txt"}},
        {SL::Italian, {R"txt(Avviso)txt", R"txt(Questa funzionalità richiede un aggiornamento.)txt", R"txt(AGGIORNAMENTO)txt", R"txt(Non adesso)txt"}},
        {SL::Russian, {R"txt(Уведомление)txt", R"txt(Эта функция требует обновления.)txt", R"txt(ОБНОВЛЯТЬ)txt", R"txt(Не сейчас)txt"}},
    };
    return textSet;
}

// Wording for the forced notice. It covers the same 15 languages as TextSet(), so the choice of
// mode does not change which languages fall back to English; keep the two in step when adding one.
const AppUpdateNotifyPopupView::TextMap& AppUpdateNotifyPopupView::ForcedUpdateTextSet()
{
    using SL = engine::SystemLanguage;
    static const TextMap forcedUpdateTextSet = {
        {SL::English, {R"txt(Notice)txt", R"txt(A new version has been released. Please update to continue playing.)txt", R"txt(UPDATE)txt", R"txt(Not now)txt"}},
        {SL::Korean, {R"txt(Notice)txt", R"txt(새 버전이 출시되었습니다. 게임을 계속 하려면 업데이트 해주세요.)txt", R"txt(업데이트)txt", R"txt(나중에 하기)txt"}},
        {SL::Japanese, {R"txt(知らせ)txt", R"txt(新しいバージョンがリリースされました。続けてお楽しみください。)txt", R"txt(アップデート)txt", R"txt(今じゃない)txt"}},
        {SL::ChineseSimplified, {R"txt(注意)txt", R"txt(新版本已发布。请更新以继续游戏。)txt", R"txt(更新)txt", R"txt(现在不要)txt"}},
        {SL::ChineseTraditional, {R"txt(注意)txt", R"txt(新版本已發布。請更新以繼續遊戲。)txt", R"txt(更新)txt", R"txt(現在不要)txt"}},
        {SL::German, {R"txt(Beachten)txt", R"txt(Eine neue Version wurde veröffentlicht. Bitte aktualisieren Sie, um weiterzuspielen.)txt", R"txt(AKTUALISIEREN)txt", R"txt(Nicht jetzt)txt"}},
        {SL::French, {R"txt(Avis)txt", R"txt(Une nouvelle version a été publiée. Veuillez mettre à jour pour continuer à jouer.)txt", R"txt(MISE À JOUR)txt", R"txt(Pas maintenant)txt"}},
        {SL::Spanish, {R"txt(Aviso)txt", R"txt(Se ha lanzado una nueva versión. Por favor, actualice para continuar jugando.)txt", R"txt(ACTUALIZAR)txt", R"txt(Ahora no)txt"}},
        {SL::Thai, {R"txt(สังเกต)txt", R"txt(ได้มีการอัปเดตเวอร์ชันใหม่ กรุณาอัปเดตเพื่อดำเนินการต่อ)txt", R"txt(อัปเดต)txt", R"txt(ไม่ใช่ตอนนี้)txt"}},
        {SL::Indonesian, {R"txt(Melihat)txt", R"txt(Versi baru telah dirilis. Silakan perbarui untuk melanjutkan bermain.)txt", R"txt(PERBARUI)txt", R"txt(Tidak sekarang)txt"}},
        {SL::Portuguese, {R"txt(Perceber)txt", R"txt(Uma nova versão foi lançada. Por favor, atualize para continuar jogando.)txt", R"txt(ATUALIZAR)txt", R"txt(Agora não)txt"}},
        {SL::Arabic, {R"txt(يلاحظ)txt", R"txt(تم إصدار إصدار جديد. يرجى التحديث للمتابعة)txt", R"txt(تحديث)txt", R"txt(ليس الآن)txt"}},
        {SL::Turkish, {R"txt(Fark etme)txt", R"txt(Yeni bir sürüm yayınlandı. Devam etmek için lütfen güncelleyin.)txt", R"txt(GÜNCELLEME)txt", R"txt(Şimdi değil)txt"}},
        {SL::Italian, {R"txt(Avviso)txt", R"txt(Una nuova versione è stata rilasciata. Per continuare a giocare, si prega di aggiornare.)txt", R"txt(AGGIORNAMENTO)txt", R"txt(Non adesso)txt"}},
        {SL::Russian, {R"txt(Уведомление)txt", R"txt(Выпущена новая версия. Пожалуйста, обновитесь, чтобы продолжить игру.)txt", R"txt(ОБНОВЛЯТЬ)txt", R"txt(Не сейчас)txt"}},
    };
    return forcedUpdateTextSet;
}

// Passes every button and text handle listed here to the visitor; a new handle has to be added to
// be visited.
void AppUpdateNotifyPopupView_Base::visit_refs(engine::RefVisitor& v)
{
    v(BTN_Update);
    v(BTN_NotNow);
    v(BTN_DeviceId);
    v(TXT_Title);
    v(TXT_Message);
    v(TXT_UpdateCaption);
    v(TXT_NotNowCaption);
    v(TXT_DeviceId);
}

// Prepares everything first and activates the object last. If no text can be found, the caller
// gets FailedToShow and the object's active state is left as it was.
void AppUpdateNotifyPopupView::Show(bool mvfOn, AppUpdateNotifyManager::HideCallback onHideCallback)
{
    if (!_bound) {
        // Missing buttons are skipped, but the flag below is set all the same, so the handles must
        // be in place before the first Show(): one assigned later is not bound.
        for (const engine::Handle<engine::Button>& button : {BTN_Update, BTN_NotNow, BTN_DeviceId}) {
            if (button) {
                BindButton(button);
            }
        }
        _bound = true;
    }
    // An optional notice leaves its buttons locked when it closes; without this a second showing
    // would ignore every press.
    _lockedButtons = false;
    _onHideCallback = std::move(onHideCallback);
    // Must be set before RefreshTexts(), which reads it to choose between the two tables.
    _mvfOn = mvfOn;
    if (!RefreshTexts()) {
        // Emptied before the call, so a callback that calls Show() again can store a new one
        // without it being wiped afterwards.
        const AppUpdateNotifyManager::HideCallback callback = std::exchange(_onHideCallback, nullptr);
        if (callback) {
            callback(EResult::FailedToShow);
        }
        return;
    }
    if (BTN_NotNow) {
        // A forced notice offers no way to decline. The state is set in both directions because
        // the same view may be forced once and optional the next time.
        BTN_NotNow->game_object().set_active(!_mvfOn);
    }
    if (BTN_DeviceId) {
        // The build setting picks the branch at compile time. Outside a template both branches
        // still have to compile, so neither may use something that exists in only one kind of
        // build.
        if constexpr (BuildTools::BuildSetting::IS_DEV()) {
            if (TXT_DeviceId) {
                TXT_DeviceId->text = engine::platform().device().unique_identifier;
            }
            BTN_DeviceId->game_object().set_active(true);
        } else {
            BTN_DeviceId->game_object().set_active(false);
        }
    }
    game_object().set_active(true);
}

// Fills in the captions for the current mode and returns false, with no text changed, only when
// neither the wanted language nor English is in the table.
bool AppUpdateNotifyPopupView::RefreshTexts()
{
    const TextMap& texts = _mvfOn ? ForcedUpdateTextSet() : TextSet();
    // Uses the app's language. Vietnamese, for example, is in neither table, so a Vietnamese
    // player reads the English row.
    auto it = texts.find(App::Language());
    if (it == texts.end()) {
        it = texts.find(engine::SystemLanguage::English);
    }
    // Both tables have an English row, so this holds only if that row is removed; it keeps the end
    // iterator from being dereferenced.
    if (it == texts.end()) {
        return false;
    }
    const LocalizeText& text = it->second;
    if (TXT_Title) {
        TXT_Title->text = text.Title;
    }
    if (TXT_Message) {
        TXT_Message->text = text.Message;
    }
    if (TXT_UpdateCaption) {
        TXT_UpdateCaption->text = text.Update;
    }
    if (TXT_NotNowCaption) {
        TXT_NotNowCaption->text = text.NotNow;
    }
    return true;
}

// Closing from outside counts as declining. A forced notice reports NotNow too, yet stays on
// screen.
void AppUpdateNotifyPopupView::Hide() { ReportResult(EResult::NotNow); }

void AppUpdateNotifyPopupView::OnButtonEvent(engine::Button& button)
{
    // Drops presses that arrive after an optional notice has been answered, until the next Show().
    if (_lockedButtons) {
        return;
    }
    if (BTN_Update && &button == BTN_Update.get()) {
        ReportResult(EResult::Update);
    } else if (BTN_NotNow && &button == BTN_NotNow.get()) {
        ReportResult(EResult::NotNow);
    } else if (BTN_DeviceId && &button == BTN_DeviceId.get()) {
        // Copying is not an answer: the notice stays open and no result is reported.
        CopyDeviceId();
    }
}

// Tells the caller first, then closes the view if the notice was optional. An empty callback is
// allowed and changes nothing about the closing.
void AppUpdateNotifyPopupView::ReportResult(EResult result)
{
    // The callback may show the notice again: keep what this report needs.
    const AppUpdateNotifyManager::HideCallback callback = _onHideCallback;
    // Read before the callback runs, since a nested Show() would overwrite _mvfOn and this report
    // would then follow the wrong mode.
    const bool forced = _mvfOn;
    if (callback) {
        callback(result);
    }
    // The callback and the unlocked buttons are kept, so a player who presses Update, returns from
    // the store without updating and presses again is reported a second time.
    if (forced) {
        return;
    }
    // With the lock set and the callback cleared, one optional notice gives one answer: a late
    // press is ignored, and a later Hide() finds no callback to run.
    _lockedButtons = true;
    _onHideCallback = nullptr;
    game_object().set_active(false);
}

void AppUpdateNotifyPopupView::CopyDeviceId()
{
    // Release builds hide the button; the identifier never leaves through it.
    if constexpr (!BuildTools::BuildSetting::IS_DEV()) {
        return;
    }
    // Copies the text on display, which Show() filled in, instead of asking the platform again;
    // with no text field the clipboard gets an empty string.
    engine::platform().set_clipboard(TXT_DeviceId ? TXT_DeviceId->text : std::string());
    Util::STM::SimpleToastMessage::Show(COPIED_TOAST, nullptr, COPIED_TOAST_ORDER);
}

}  // namespace Kavendro::Core::AppUpdateNotify
