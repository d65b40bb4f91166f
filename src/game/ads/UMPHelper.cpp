/*
 * Drives the user-consent flow and reports its steps as funnel events. RunUMPProc is the full
 * path: Init refreshes the consent info, LoadAndShowConsentFormIfRequired follows if ads may not
 * be requested yet, then MarkedAsNotFirst runs and the caller is told. The functions share one
 * State per runtime, and CanRequestAds answers false until an Init has succeeded. Funnel events go
 * out only in a first run, recognised by a missing marker file, which the component writes in its
 * update.
 */
#include "game/ads/UMPHelper.h"

#include "app/FileSaveUtil.h"
#include "app/LogClassPrinter.h"
#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "game/analytics/AnalyticsSender.h"
#include "services/ConsentService.h"
#include "services/ServiceHub.h"

namespace Kavendro::Ads {

namespace {

using services::ConsentStatus;

// isFirst gates the funnel events, isInited is set only by an update without error, and
// updateFailed holds the outcome of the latest update.
struct State {
    Util::LogClassPrinter logPrinter{"UMPHelper", "#9932cc"};
    bool isFirst = false;
    bool isInited = false;
    bool updateFailed = false;
    // Created by Init only when the marker file is missing, so it has to be tested before use.
    engine::Handle<UMPHelper::_Component> comp;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

services::ConsentService& Consent() { return *services::ServiceHub::Current().consent; }
// Read from the service on every call and not cached, so a query after the form closes sees the
// user's new answer.
ConsentStatus Status() { return static_cast<ConsentStatus>(Consent().consent_status()); }

Util::FuncLogPrinter& Printer(const std::string& op) { return state().logPrinter.GetFuncPrinter(op); }

void SendFunnelEvent(UMPHelper::EFunnelType step)
{
    // MarkedAsNotFirst clears this flag, so any step sent after it is dropped.
    if (!state().isFirst) {
        return;
    }
    Analytics::AnalyticsSender::FunnelEvent().SendFunnelEvent(Analytics::EFunnelCategory::Normal,
                                                              Analytics::EFunnelAction::Start,
                                                              std::string(UMPHelper::ToString(step)));
}

bool MarkerExists() { return Core::FileSaveUtil::Exists(UMPHelper::SAVE_FILE_NAME, true); }

int StatusNumber() { return static_cast<int>(Status()); }

}  // namespace

void UMPHelper::_Component::update()
{
    if (!_flagNotFirst) {
        return;
    }
    // Cleared before saving, so one request leads to one write. Once the file exists, MarkerExists
    // makes later runs count as not first.
    _flagNotFirst = false;
    Core::FileSaveUtil::Save(SAVE_FILE_NAME, "notfirst", true, true);
}

// These texts are sent to analytics as the step names, so changing one changes what is reported. A
// value outside the enumerators gives an empty string.
std::string_view UMPHelper::ToString(EFunnelType step)
{
    switch (step) {
        case EFunnelType::ump_0100_call_init: return "ump_0100_call_init";
        case EFunnelType::ump_0110_call_update: return "ump_0110_call_update";
        case EFunnelType::ump_0111_callback_update: return "ump_0111_callback_update";
        case EFunnelType::ump_0112_update_haserror: return "ump_0112_update_haserror";
        case EFunnelType::ump_0113_done_update: return "ump_0113_done_update";
        case EFunnelType::ump_0200_callback_init: return "ump_0200_callback_init";
        case EFunnelType::ump_0210_failed_init: return "ump_0210_failed_init";
        case EFunnelType::ump_0220_canrequestads: return "ump_0220_canrequestads";
        case EFunnelType::ump_0221_notrequired: return "ump_0221_notrequired";
        case EFunnelType::ump_0221_obtained: return "ump_0221_obtained";
        case EFunnelType::ump_0221_required: return "ump_0221_required";
        case EFunnelType::ump_0221_unknown: return "ump_0221_unknown";
        case EFunnelType::ump_0300_call_showpopup: return "ump_0300_call_showpopup";
        case EFunnelType::ump_0310_callback_shopopup: return "ump_0310_callback_shopopup";
        case EFunnelType::ump_0320_haserror: return "ump_0320_haserror";
        case EFunnelType::ump_0330_isok: return "ump_0330_isok";
        case EFunnelType::ump_0331_notrequired: return "ump_0331_notrequired";
        case EFunnelType::ump_0331_obtained: return "ump_0331_obtained";
        case EFunnelType::ump_0331_required: return "ump_0331_required";
        case EFunnelType::ump_0331_unknown: return "ump_0331_unknown";
    }
    return "";
}

namespace {

// Picks the 0221 group for the status right after the update and the 0331 group for the status
// after the form: Obtained gives ump_0331_obtained when afterForm is true. Unknown shares the
// final return with any unlisted value.
UMPHelper::EFunnelType ByStatus(bool afterForm)
{
    using F = UMPHelper::EFunnelType;
    switch (Status()) {
        case ConsentStatus::NotRequired: return afterForm ? F::ump_0331_notrequired : F::ump_0221_notrequired;
        case ConsentStatus::Required: return afterForm ? F::ump_0331_required : F::ump_0221_required;
        case ConsentStatus::Obtained: return afterForm ? F::ump_0331_obtained : F::ump_0221_obtained;
        case ConsentStatus::Unknown: break;
    }
    return afterForm ? F::ump_0331_unknown : F::ump_0221_unknown;
}

}  // namespace

// The callback carries no result and also runs after a failure, so the caller has to ask
// CanRequestAds or HasUserConsent for the outcome.
void UMPHelper::RunUMPProc(const std::function<void()>& done)
{
    // One answer whatever path the flow takes.
    auto answered = std::make_shared<bool>(false);
    // The lambdas below copy this closure. The flag sits behind a shared_ptr so that all copies
    // see the same value; a plain captured bool would let each copy answer once.
    auto finish = [done, answered] {
        if (*answered) {
            return;
        }
        *answered = true;
        if (done) {
            done();
        }
    };
    // Set before the first event, which would otherwise be dropped because isFirst starts as
    // false.
    state().isFirst = !MarkerExists();
    Printer("RunUMPProc").Call("Init");
    SendFunnelEvent(EFunnelType::ump_0100_call_init);
    Init([finish](bool updated) {
        Printer("RunUMPProc")
            .Callback("Init", engine::compat::format("Result: {0},  consentStatus: {1}", updated, StatusNumber()));
        SendFunnelEvent(EFunnelType::ump_0200_callback_init);
        // The order of the tests matters: after a failed update isInited is still false, and
        // CanRequestAds would log an error about it.
        if (updated && !CanRequestAds()) {
            Printer("RunUMPProc").Call("LoadAndShowConsentFormIfRequired");
            SendFunnelEvent(EFunnelType::ump_0300_call_showpopup);
            LoadAndShowConsentFormIfRequired([finish](const std::optional<services::ConsentError>& error) {
                Util::FuncLogPrinter& p = Printer("RunUMPProc");
                p.Callback("LoadAndShowConsentFormIfRequired");
                SendFunnelEvent(EFunnelType::ump_0310_callback_shopopup);
                if (error) {
                    SendFunnelEvent(EFunnelType::ump_0320_haserror);
                    p.Error("Failed to load or show consent form");
                } else {
                    SendFunnelEvent(EFunnelType::ump_0330_isok);
                    SendFunnelEvent(ByStatus(true));
                    p.Log(engine::compat::format("consentStatus: {0}", StatusNumber()));
                }
                // Comes after the funnel events because it ends the first run. A form that failed
                // to load or show ends it as well.
                MarkedAsNotFirst();
                p.Log("LoadAndShowConsentFormIfRequired. Done");
                finish();
            });
            // The form's callback finishes the flow. Falling through would mark the run and answer
            // the caller before the user has decided.
            return;
        }
        if (updated) {
            SendFunnelEvent(EFunnelType::ump_0220_canrequestads);
            SendFunnelEvent(ByStatus(false));
        } else {
            SendFunnelEvent(EFunnelType::ump_0210_failed_init);
        }
        // Also runs after a failed update, so later launches send no funnel events even if this
        // one never got a consent status.
        MarkedAsNotFirst();
        finish();
    });
}

void UMPHelper::Init(const std::function<void(bool)>& done)
{
    State& s = state();
    Util::FuncLogPrinter& p = Printer("Init");
    // Answers at once, inside the call, without a new request and without touching isFirst.
    if (s.isInited) {
        p.Stop("Already inited");
        if (done) {
            done(true);
        }
        return;
    }
    s.isFirst = !MarkerExists();
    p.Log(engine::compat::format("isfirst: {0}", s.isFirst));
    // After a failed update Init can run again; testing the handle keeps it from creating a second
    // object.
    if (s.isFirst && !s.comp) {
        engine::Handle<engine::GameObject> object = engine::create_object(OBJECT_NAME);
        // The marker is written from the component's update, so the object has to survive a scene
        // change that happens during the flow.
        engine::keep_across_loads(object);
        s.comp = object->add<UMPHelper::_Component>();
        if (s.comp) {
            p.Log("created COMP");
        } else {
            p.Log("failed to create comp");
        }
    }
    p.Log("FOR RELEASE");
    p.Call("RequestConsentInfoUpdate");
    SendFunnelEvent(EFunnelType::ump_0110_call_update);
    Consent().request_info_update(services::Json::object(), [done](std::optional<services::ConsentError> error) {
        Printer("Init").Callback("RequestConsentInfoUpdate");
        SendFunnelEvent(EFunnelType::ump_0111_callback_update);
        // Recorded before the branch so that HasUserConsent reflects success and failure alike.
        OnInfoUpdated(error);
        if (error) {
            // An app without its publisher configuration yet is not an error
            // of this build.
            if (error->message.find("Failed to read publisher's account configuration") == std::string::npos) {
                engine::log(engine::LogType::Error,
                            "[Kavendro.UMPHelper.UpdateConsentStatus] Failed to get the consent info: " +
                                error->message);
            }
            // isInited stays false on this path, so a later Init sends a new request.
            SendFunnelEvent(EFunnelType::ump_0112_update_haserror);
            if (done) {
                done(false);
            }
            return;
        }
        SendFunnelEvent(EFunnelType::ump_0113_done_update);
        // Set before the callback, because RunUMPProc calls CanRequestAds from inside it.
        state().isInited = true;
        if (done) {
            done(true);
        }
    });
}

// An empty error means that no form was needed or that it was dismissed without an error; the
// caller cannot tell these two apart from the argument.
void UMPHelper::LoadAndShowConsentFormIfRequired(
    const std::function<void(const std::optional<services::ConsentError>&)>& onDismissed)
{
    Util::FuncLogPrinter& p = Printer("LoadAndShowConsentFormIfRequired");
    if (CanRequestAds()) {
        p.Stop("true == canRequestAds");
        if (onDismissed) {
            onDismissed(std::nullopt);
        }
        return;
    }
    p.Call("LoadConsentForm");
    Consent().load_form([onDismissed](std::shared_ptr<services::ConsentForm> form,
                                      std::optional<services::ConsentError> error) {
        Printer("LoadAndShowConsentFormIfRequired").Callback("LoadConsentForm");
        // A missing form without an error is treated as a failure too. It is passed on as an error
        // with code 0 and the text "no form", since an empty error would read as success.
        if (error || !form) {
            const std::string message = error ? error->message : std::string("no form");
            engine::log(engine::LogType::Error,
                        "[Kavendro.UMPHelper.LoadAndShowConsentFormIfRequired] Failed to load the form: " + message);
            if (onDismissed) {
                onDismissed(error ? error : std::optional<services::ConsentError>(services::ConsentError{0, message}));
            }
            return;
        }
        form->show([onDismissed](std::optional<services::ConsentError> dismissError) {
            if (onDismissed) {
                onDismissed(dismissError);
            }
        });
    });
}

// Only requests the write: the component saves the file in its update. isFirst is cleared at once,
// so a repeated call does nothing.
void UMPHelper::MarkedAsNotFirst()
{
    State& s = state();
    if (!s.isFirst) {
        return;
    }
    if (s.comp) {
        s.comp->_flagNotFirst = true;
    }
    s.isFirst = false;
}

bool UMPHelper::CanRequestAds()
{
    if (!state().isInited) {
        engine::log(engine::LogType::Error,
                    "[Kavendro.UMPHelper.CanRequestAds] You must first initialize the UMPHelper class and then use the "
                    "features.");
        return false;
    }
    // Required and Unknown both give false, and in RunUMPProc either one leads to the form.
    const ConsentStatus status = Status();
    return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

bool UMPHelper::IsNotRequiredStatus() { return Status() == ConsentStatus::NotRequired; }
bool UMPHelper::IsInited() { return state().isInited; }
bool UMPHelper::IsFirst() { return state().isFirst; }

void UMPHelper::OnInfoUpdated(const std::optional<services::ConsentError>& error)
{
    // Overwritten by each update, so a successful retry clears an earlier failure.
    state().updateFailed = error.has_value();
}

bool UMPHelper::HasUserConsent()
{
    // Unlike CanRequestAds, this neither needs Init nor logs. A failed latest update gives false
    // even if the service still reports Obtained; before any update the service's status alone
    // decides.
    if (state().updateFailed) {
        return false;
    }
    const ConsentStatus status = Status();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

}  // namespace Kavendro::Ads
