/*
 * Shows one text or a series of texts in a box, with skip, next and close buttons driven by
 * coroutines. Both Show overloads go through Open, which clears the previous run, and then start
 * Co_Typing directly or through Co_MultiTyping. _isSkip is the signal between them: it turns true
 * when a text is finished or skipped, and the series waits for it. Hide and Reset both end in
 * Close, which stops the coroutines and runs the stored callback once.
 */
#include "game/ui/DialogView.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "framework/util/CoroutineUtil.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::UI {

namespace {

void SetActive(const engine::Handle<engine::GameObject>& obj, bool active)
{
    if (obj) {
        obj->set_active(active);
    }
}

}  // namespace

void DialogView::Open(Action doneCallback, bool withBlocker)
{
    game_object().set_active(true);
    if (engine::UiRect* box = _rtTextBox.get()) {
        box->game_object().set_active(true);
    }
    // False leaves the blocker as it is; it doesn't switch it off.
    if (withBlocker) {
        SetActive(_rayCastBlocker, true);
    }
    if (engine::Animator* animator = _dialogAnimator.get()) {
        animator->set_trigger(ANIM_SHOW_TRIGGER);
    }
    SetActive(BTN_Skip, false);
    SetActive(BTN_Close, false);
    // An earlier run has to stop before the flags are reset, or two coroutines would drive the
    // same label and buttons.
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coTyping);
    _coTyping = {};
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coMultiTyping);
    _coMultiTyping = {};
    _isSkip = false;
    _doneCallback = std::move(doneCallback);
}

void DialogView::Show(const std::string& text, Action doneCallback, float delay)
{
    Open(std::move(doneCallback), true);
    _coTyping = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Typing(text, delay));
    _lastText = text;
}

void DialogView::Show(const std::vector<std::string>& texts, Action doneCallback, float delay)
{
    Open(std::move(doneCallback), false);
    SetActive(BTN_Next, false);
    _coMultiTyping = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_MultiTyping(texts, delay));
}

// The texts are taken by value because the coroutine outlives the call that started it. With two
// texts, the first is shown, Next appears once it is finished and a press brings the second; after
// that one Next has to be pressed again before the loop ends. An empty list goes straight to the
// close button.
engine::Routine DialogView::Co_MultiTyping(std::vector<std::string> texts, float delay)
{
    const engine::Handle<DialogView> me = self<DialogView>();
    for (const std::string& text : texts) {
        // Both flags still hold the previous text's values; left true, they would let the waits
        // below pass at once.
        _isSkip = false;
        _isNext = false;
        _lastText = text;
        _coTyping = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Typing(text, delay));
        engine::Routine typed = Kavendro::Util::CoroutineUtil::WaitUntil([me] { return !me || me->_isSkip; });
        co_await typed;
        if (!me) co_return;
        SetActive(BTN_Next, true);
        engine::Routine next = Kavendro::Util::CoroutineUtil::WaitUntil([me] { return !me || me->_isNext; });
        co_await next;
        if (!me) co_return;
    }
    SetActive(BTN_Close, true);
    SetActive(BTN_Skip, false);
    SetActive(BTN_Next, false);
    _coMultiTyping = {};
}

void DialogView::SetNextText()
{
    _isNext = true;
    SetActive(BTN_Next, false);
}

// Sets the whole text at once, not letter by letter. With a delay of 0 the order is: text, open
// animation, skip button, Wait_Close_Button seconds, close button. The view may be destroyed
// during a wait, so `me` is checked after each one before members are used.
engine::Routine DialogView::Co_Typing(std::string text, float delay)
{
    const engine::Handle<DialogView> me = self<DialogView>();
    if (engine::RichLabel* label = _textFiled.get()) {
        label->set_text(text);
    }
    co_await engine::end_of_frame();
    engine::Routine opened = Kavendro::Util::CoroutineUtil::WaitUntil([me] {
        if (!me) return true;
        const engine::Animator* animator = me->_dialogAnimator.get();
        // A skip, a missing animator or one without a controller ends the wait; otherwise the show
        // state might never be reached and the buttons would not appear.
        if (me->_isSkip || animator == nullptr || animator->controller() == nullptr) return true;
        const engine::AnimatorStateInfo info = animator->current_state_info();
        return info.is_name(ANIM_SHOW_TRIGGER) && info.normalized_time >= OPEN_DONE;
    });
    co_await opened;
    if (!me) co_return;
    SetActive(BTN_Skip, true);
    engine::Routine wait = Kavendro::Util::CoroutineUtil::WaitForSeconds(delay);
    co_await wait;
    if (!me) co_return;
    if (engine::RichLabel* label = _textFiled.get()) {
        label->set_text(text);
    }
    engine::Routine close = Kavendro::Util::CoroutineUtil::WaitForSeconds(Wait_Close_Button);
    co_await close;
    if (!me) co_return;
    // Marks the text as finished, which lets a waiting Co_MultiTyping go on.
    _isSkip = true;
    SetActive(BTN_Skip, false);
    SetActive(BTN_Close, true);
}

// Does the rest of Co_Typing's work at once. The coroutine is stopped first so that it can't
// change the buttons later, and _lastText supplies the text it was showing.
void DialogView::SkipTyping()
{
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coTyping);
    _coTyping = {};
    _isSkip = true;
    SetActive(BTN_Skip, false);
    SetActive(BTN_Close, true);
    if (engine::RichLabel* label = _textFiled.get()) {
        label->set_text(_lastText);
    }
}

void DialogView::Close(bool trigger)
{
    SetActive(BTN_Skip, false);
    SetActive(BTN_Next, false);
    SetActive(BTN_Close, false);
    SetActive(_rayCastBlocker, false);
    _isSkip = false;
    if (trigger) {
        if (engine::Animator* animator = _dialogAnimator.get()) {
            animator->set_trigger(ANIM_HIDE_TRIGGER);
        }
    }
    // Taken out before it runs: the callback may show the next dialog, and
    // a later Hide or Reset must not end this one again.
    const Action done = std::move(_doneCallback);
    // A moved-from value need not be empty, so it is cleared explicitly.
    _doneCallback = {};
    // Stopped before the callback runs: if the callback shows another dialog, stopping afterwards
    // would end the new dialog's coroutines.
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coTyping);
    _coTyping = {};
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coMultiTyping);
    _coMultiTyping = {};
    if (done) {
        done();
    }
}

void DialogView::Hide() { Close(true); }

engine::Button* DialogView::ButtonOf(const engine::Handle<engine::GameObject>& obj)
{
    return obj ? obj->get<engine::Button>() : nullptr;
}

void DialogView::on_create()
{
    // A missing object or one without a Button is skipped, so a view may lack some of the three.
    for (const auto* obj : {&BTN_Skip, &BTN_Next, &BTN_Close}) {
        if (engine::Button* button = ButtonOf(*obj)) {
            BindButton(button->self<engine::Button>());
        }
    }
}

void DialogView::OnButtonEvent(engine::Button& button)
{
    // Buttons are told apart by address. ButtonOf gives null for a missing one, which never
    // matches, and an unknown button is ignored.
    if (&button == ButtonOf(BTN_Skip)) {
        SkipTyping();
    } else if (&button == ButtonOf(BTN_Close)) {
        Hide();
    } else if (&button == ButtonOf(BTN_Next)) {
        SetNextText();
    }
}

void DialogView::Reset() { Close(false); }

void DialogView::visit_refs(engine::RefVisitor& v)
{
    v(_rtTextBox);
    v(_textFiled);
    v(_dialogAnimator);
    v(BTN_Skip);
    v(BTN_Next);
    v(BTN_Close);
    v(_rayCastBlocker);
}

}  // namespace Zuzeze::UI
