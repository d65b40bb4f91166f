/*
 * Runs one dialog view on behalf of static callers and keeps the flag they poll to learn that a
 * fixed dialog has ended. A fixed dialog lowers the flag, moves the camera and hands the view a
 * closure; when the view closes, that closure runs the caller's callback, returns the camera and
 * raises the flag. Init has to come first, because it fills the texts and makes the view that
 * ShowDialog relies on.
 */
#include "game/ui/DialogManager.h"

#include <map>
#include <utility>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"
#include "game/ui/DialogView.h"
#include "game/world/GenerateManager.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/common/ELocation.h"

namespace Zuzeze::UI {

namespace {

struct State {
    bool inited = false;
    // True means that no fixed dialog is waiting to be closed, the reverse of what the name
    // suggests. It starts true, so IsDone holds before the first request.
    bool isOpenDialog = true;
    engine::Handle<DialogView> view;
    std::map<DialogManager::BasicDialog, std::string> texts;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

// None and Max have no entry, which sends them down the no-text path of ShowDialog. The enum value
// is one below the stage number in the name: NewStage_2 is 1.
std::map<DialogManager::BasicDialog, std::string> DefaultTexts()
{
    using B = DialogManager::BasicDialog;
    return {
        {B::FirstOpenWorldMap,
         "Look around.\nEven the neighboring cities\nhave turned into <color=#D44345>dens of criminals</color>.\nOne "
         "prison may not be enough.\nWe need <color=#D44345>more prisons!</color>"},
        {B::NewStage_2,
         "A new prison is under construction\nin the <color=#D44345>snowy highlands</color> of the north.\nIn this "
         "cold, desolate facility,\ncriminals will face the <color=#D44345>weight of their sins</color>. "},
        {B::NewStage_3,
         "This place offers criminals a <color=#D44345>unique</color>\nand <color=#D44345>powerful</color> experience "
         "like no other.\nHere, they must confront\ntheir <color=#D44345>primal instinct to survive</color>\nand the "
         "<color=#D44345>heavy hand of discipline</color>. "},
        {B::NewStage_4,
         "A new desert prison opens, surrounded by\n<color=#D44345>endless sandstorms</color> and "
         "<color=#D44345>scorching heat</color>.\nIn this harsh, isolated environment,\ncriminals will "
         "<color=#D44345>repent their wrongdoings</color>. "},
        {B::NewStage_5,
         "A maritime prison opens in the vast ocean,\nsurrounded by <color=#D44345>deep waters</color> and "
         "<color=#D44345>sharks</color>.\nEscape is nothing more\nthan <color=#D44345>a hopeless dream</color>. "},
        {B::FirstAppOpen,
         "It's time to <color=#D44345>restore peace</color> to this\n<color=#D44345>crime-infested</color> "
         "place.\nAs the new <color=#D44345>prison warden</color>,\nit is your duty to reform criminals\nand make "
         "this land a <color=#D44345>safer place</color>. "},
    };
}

}  // namespace

void DialogManager::Init()
{
    Kavendro::Util::CallJournal::Record("DialogManager.Init");
    State& s = state();
    // A repeated Init keeps a live view and makes a new one only when the handle is empty.
    if (!s.view) {
        s.view = Zuzeze::GenerateManager::GenerateObject<DialogView>(VIEW_NAME, VIEW_PATH, {});
    }
    if (s.texts.empty()) {
        s.texts = DefaultTexts();
    }
    // Reset closes without the hide animation but still runs a stored callback, so calling Init
    // during a fixed dialog ends that dialog.
    if (DialogView* view = s.view.get()) {
        view->Reset();
    }
    s.inited = true;
}

bool DialogManager::IsInited() { return state().inited; }

bool DialogManager::IsDone() { return state().isOpenDialog; }

std::string DialogManager::DialogText(BasicDialog basicDialog)
{
    // Before Init the map is empty and the defaults are used instead. Either way this is a local
    // copy, so the iterator stays valid until the return.
    const auto texts = state().texts.empty() ? DefaultTexts() : state().texts;
    const auto it = texts.find(basicDialog);
    return it == texts.end() ? std::string{} : it->second;
}

engine::Handle<DialogView> DialogManager::View() { return state().view; }

void DialogManager::ShowDialog(BasicDialog basicDialog, std::function<void()> doneCallback, float /*delay*/)
{
    Kavendro::Util::CallJournal::Record("DialogManager.ShowDialog", std::to_string(static_cast<int>(basicDialog)));
    State& s = state();
    s.isOpenDialog = false;
    // Before Init no kind is found here, so each request ends at once with its callback run.
    const auto it = s.texts.find(basicDialog);
    if (it == s.texts.end()) {
        // Nothing to show: the caller must not wait for a close that never comes.
        s.isOpenDialog = true;
        if (doneCallback) doneCallback();
        return;
    }
    // The camera moves before the view is looked up, which is why the branch without a view has to
    // send it back too.
    Zuzeze::CameraController::SetTarkcer(
        Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::OpeningStartPos));
    DialogView* view = s.view.get();
    if (view == nullptr) {
        // No view to close: end the request at once, as a closed dialog would.
        if (doneCallback) doneCallback();
        Zuzeze::CameraController::SetTargetPlayer();
        s.isOpenDialog = true;
        return;
    }
    // The view stores this closure and runs it from its Close, whether that was started by the
    // close button, HideDialog or Reset. It fetches the state again when it runs.
    view->Show(it->second,
               [done = std::move(doneCallback)] {
                   if (done) done();
                   Zuzeze::CameraController::SetTargetPlayer();
                   state().isOpenDialog = true;
               },
               0.0f);
}

void DialogManager::ShowDialog(const std::string& text, float /*delay*/)
{
    if (DialogView* view = state().view.get()) {
        view->Show(text, {}, 0.0f);
    }
}

void DialogManager::HideDialog(const std::string& /*text*/)
{
    State& s = state();
    // Raised before Hide, so a callback run by Hide already sees IsDone as true; with the close
    // button the callback runs while it is still false.
    s.isOpenDialog = true;
    if (DialogView* view = s.view.get()) {
        view->Hide();
    }
}

}  // namespace Zuzeze::UI
