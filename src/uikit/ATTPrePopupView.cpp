/*
 * Shows a localized explanation with one button and tells the caller when it is closed. Show()
 * stores the callback, binds the button, fills in the texts and activates the object; a press
 * arrives in OnButtonEvent(), which goes through Hide(). The stored callback doubles as the sign
 * that an earlier Show() is still waiting. Texts are looked up again on every Show(), so a changed
 * device language takes effect the next time the view opens.
 */
#include "uikit/ATTPrePopupView.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kavendro::Core::ATTPrePopup {

namespace {

void Info(const std::string& text) { engine::log(engine::LogType::Log, text); }

}  // namespace

// Each row gives the title, the message and the button caption, in the field order of
// LocalizeText; the caption lands in the field named Update. The rows are positional, so
// reordering the struct's fields would swap texts without a compile error.
const std::map<engine::SystemLanguage, ATTPrePopupView::LocalizeText>& ATTPrePopupView::TextSet()
{
    using SL = engine::SystemLanguage;
    // Built once, on the first call, and then shared, so the returned reference and iterators into
    // it stay valid. The line break in each message is an ordinary "\n" literal between two raw
    // ones, because a raw literal would keep the backslash and the n as two characters.
    static const std::map<SL, LocalizeText> textSet = {
        {SL::English, {R"txt(Better Play)txt", R"txt(We'll reduce unnecessary ads so you can stay focused on the game.)txt" "\n" R"txt(When you choose Allow, you'll see fewer irrelevant ads and more that match your gameplay.)txt", R"txt(Continue)txt"}},
        {SL::Korean, {R"txt(더 나은 플레이)txt", R"txt(게임에 집중할 수 있도록 불필요한 광고는 줄여드릴게요.)txt" "\n" R"txt(허용을 선택하시면 관심 없는 광고는 덜 보고, 게임 플레이에 더 맞는 관련 광고만 보게 됩니다.)txt", R"txt(계속하기)txt"}},
        {SL::Japanese, {R"txt(より良いプレイへ)txt", R"txt(ゲームに集中できるよう、不要な広告を減らします。)txt" "\n" R"txt(許可を選択すると、興味のない広告が減り、ゲームプレイに合った広告だけが表示されます。)txt", R"txt(続行)txt"}},
        {SL::French, {R"txt(Une meilleure expérience de jeu)txt", R"txt(Vous permettre de vous concentrer sur le jeu en réduisant les publicités inutiles.)txt" "\n" R"txt(En choisissant Autoriser, vous verrez moins de publicités non pertinentes et davantage d'annonces adaptées à votre style de jeu.)txt", R"txt(Continuer)txt"}},
        {SL::German, {R"txt(Ein besseres Spielerlebnis)txt", R"txt(Wir reduzieren unnötige Werbung, damit Sie sich auf das Spiel konzentrieren können.)txt" "\n" R"txt(Wenn Sie 'Erlauben' wählen, sehen Sie weniger irrelevante Anzeigen und mehr, die zu Ihrem Gameplay passen.)txt", R"txt(Weiter)txt"}},
        {SL::Portuguese, {R"txt(Uma melhor experiência de jogo)txt", R"txt(Reduziremos anúncios desnecessários para que você possa focar no jogo.)txt" "\n" R"txt(Ao escolher Permitir, você verá menos anúncios irrelevantes e mais anúncios adequados ao seu estilo de jogo.)txt", R"txt(Continuar)txt"}},
        {SL::Spanish, {R"txt(Una mejor experiencia de juego)txt", R"txt(Reduciremos los anuncios innecesarios para que puedas concentrarte en el juego.)txt" "\n" R"txt(Al elegir Permitir, verás menos anuncios irrelevantes y más que coincidan con tu estilo de juego.)txt", R"txt(Continuar)txt"}},
        {SL::Russian, {R"txt(Лучший игровой опыт)txt", R"txt(Мы сократим количество ненужной рекламы, чтобы вы могли сосредоточиться на игре.)txt" "\n" R"txt(Выбрав 'Разрешить', вы будете видеть меньше нерелевантной рекламы и больше той, что соответствует вашему игровому стилю.)txt", R"txt(Продолжить)txt"}},
        {SL::ChineseTraditional, {R"txt(更好的遊戲體驗)txt", R"txt(我們會減少不必要的廣告，讓您更專注於遊戲。)txt" "\n" R"txt(選擇允許後，您將看到更少無關的廣告，以及更多與您的玩法相關的內容。)txt", R"txt(繼續)txt"}},
        {SL::ChineseSimplified, {R"txt(更好的游戏体验)txt", R"txt(我们会减少不必要的广告，让你更专注于游戏。)txt" "\n" R"txt(选择允许后，你将看到更少无关的广告，以及更多与你的玩法相关的内容。)txt", R"txt(继续)txt"}},
        {SL::Italian, {R"txt(Una migliore esperienza di gioco)txt", R"txt(Ridurremo la pubblicità superflua così potrai concentrarti sul gioco.)txt" "\n" R"txt(Scegliendo Consenti, vedrai meno annunci irrilevanti e più annunci pertinenti al tuo gameplay.)txt", R"txt(Continua)txt"}},
        {SL::Vietnamese, {R"txt(Trải nghiệm chơi game tốt hơn)txt", R"txt(Chúng tôi sẽ giảm quảng cáo không cần thiết để bạn tập trung vào trò chơi.)txt" "\n" R"txt(Khi chọn Cho phép, bạn sẽ thấy ít quảng cáo không liên quan và nhiều quảng cáo phù hợp với lối chơi hơn.)txt", R"txt(Tiếp tục)txt"}},
        {SL::Thai, {R"txt(ประสบการณ์การเล่นเกมที่ดีกว่า)txt", R"txt(เราจะลดโฆษณาที่ไม่จำเป็น เพื่อให้คุณโฟกัสกับเกมได้เต็มที่)txt" "\n" R"txt(เมื่อเลือกอนุญาต คุณจะเห็นโฆษณาที่ไม่เกี่ยวข้องน้อยลง และเห็นโฆษณาที่ตรงกับรูปแบบการเล่นของคุณมากขึ้น)txt", R"txt(ดำเนินการต่อ)txt"}},
        {SL::Indonesian, {R"txt(Pengalaman bermain yang lebih baik)txt", R"txt(Kami akan mengurangi iklan yang tidak perlu agar Anda bisa fokus pada game.)txt" "\n" R"txt(Dengan memilih Izinkan, Anda akan melihat lebih sedikit iklan yang tidak relevan dan lebih banyak yang sesuai dengan gameplay Anda.)txt", R"txt(Lanjutkan)txt"}},
        {SL::Arabic, {R"txt(تجربة لعب أفضل)txt", R"txt(سنقلل الإعلانات غير الضرورية لتتمكن من التركيز على اللعبة.)txt" "\n" R"txt(عند اختيار السماح، سترى إعلانات أقل غير مهمة والمزيد من الإعلانات المناسبة لأسلوب لعبك.)txt", R"txt(متابعة)txt"}},
        {SL::Turkish, {R"txt(Daha iyi bir oyun deneyimi)txt", R"txt(Gereksiz reklamları azaltarak oyuna odaklanmanızı sağlıyoruz.)txt" "\n" R"txt(İzin Ver'i seçtiğinizde ilginizi çekmeyen reklamlar azalacak ve oyun tarzınıza uygun reklamlar artacaktır.)txt", R"txt(Devam et)txt"}},
        {SL::Dutch, {R"txt(Een betere spelervaring)txt", R"txt(We verminderen onnodige advertenties zodat je je op het spel kunt focussen.)txt" "\n" R"txt(Door Toestaan te kiezen, zie je minder irrelevante advertenties en meer die aansluiten bij je gameplay.)txt", R"txt(Doorgaan)txt"}},
        {SL::Polish, {R"txt(Lepsze wrażenia z gry)txt", R"txt(Ograniczymy zbędne reklamy, abyś mógł skupić się na grze.)txt" "\n" R"txt(Wybierając Zezwól, zobaczysz mniej nieistotnych reklam i więcej dopasowanych do twojej rozgrywki.)txt", R"txt(Kontynuuj)txt"}},
        {SL::Swedish, {R"txt(En bättre spelupplevelse)txt", R"txt(Vi minskar onödiga annonser så att du kan fokusera på spelet.)txt" "\n" R"txt(När du väljer Tillåt ser du färre irrelevanta annonser och fler som matchar ditt gameplay.)txt", R"txt(Fortsätt)txt"}},
        {SL::Hindi, {R"txt(बेहतर गेम अनुभव)txt", R"txt(हम अनावश्यक विज्ञापनों को कम करेंगे ताकि आप खेल पर ध्यान दे सकें।)txt" "\n" R"txt(Allow चुनने पर आपको कम अप्रासंगिक और आपके गेमप्ले से मेल खाने वाले अधिक विज्ञापन दिखाई देंगे।)txt", R"txt(जारी रखें)txt"}},
        {SL::Afrikaans, {R"txt(n Beter Speelervaring)txt", R"txt(Ons verminder onnodige advertensies sodat jy op die spel kan fokus.)txt" "\n" R"txt(As jy Toelaat kies, sal jy minder irrelevante advertensies sien en meer wat by jou spelstyl pas.)txt", R"txt(Gaan voort)txt"}},
        {SL::Greek, {R"txt(Καλύτερη εμπειρία παιχνιδιού)txt", R"txt(Θα μειώσουμε τις περιττές διαφημίσεις ώστε να εστιάσετε στο παιχνίδι.)txt" "\n" R"txt(Επιλέγοντας Να επιτρέπεται, θα βλέπετε λιγότερες άσχετες διαφημίσεις και περισσότερες που ταιριάζουν στο gameplay σας.)txt", R"txt(Συνέχεια)txt"}},
        {SL::Czech, {R"txt(Lepší herní zážitek)txt", R"txt(Snížíme zbytečné reklamy, abyste se mohli soustředit na hru.)txt" "\n" R"txt(Vyberete-li Povolit, uvidíte méně nerelevantních a více reklam odpovídajících vašemu gameplayi.)txt", R"txt(Pokračovat)txt"}},
        {SL::Hungarian, {R"txt(Jobb játékélmény)txt", R"txt(Csökkentjük a felesleges hirdetéseket, hogy a játékra koncentrálhass.)txt" "\n" R"txt(Ha az Engedélyezést választod, kevesebb irreleváns és több, a játékodhoz illő hirdetést látsz majd.)txt", R"txt(Folytatás)txt"}},
        {SL::Romanian, {R"txt(O experiență de joc mai bună)txt", R"txt(Reducem reclamele inutile pentru a vă putea concentra pe joc.)txt" "\n" R"txt(Alegând Permite, veți vedea mai puține reclame irelevante și mai multe potrivite stilului dvs. de joc.)txt", R"txt(Continuați)txt"}},
        {SL::Ukrainian, {R"txt(Кращий ігровий досвід)txt", R"txt(Ми зменшимо непотрібну рекламу, щоб ви могли зосередитися на грі.)txt" "\n" R"txt(Вибравши Дозволити, ви бачитимете менше нерелевантної реклами й більше тієї, що відповідає вашому стилю гри.)txt", R"txt(Продовжити)txt"}},
        {SL::Hebrew, {R"txt(חוויית משחק טובה יותר)txt", R"txt(נפחית פרסומות מיותרות כדי שתוכלו להתמקד במשחק.)txt" "\n" R"txt(כשאתם בוחרים לאפשר, תראו פחות פרסומות לא רלוונטיות ויותר כאלה שמתאימות לסגנון המשחק שלכם.)txt", R"txt(המשך)txt"}},
    };
    return textSet;
}

// Hands each handle of the base class to the visitor. A handle added to the class needs its own
// line here to be visited.
void ATTPrePopupView_Base::visit_refs(engine::RefVisitor& v)
{
    v(BTN_OK);
    v(TXT_Title);
    v(TXT_Message);
    v(TXT_OK);
}

// Can be called while the view is already up. An empty callback is allowed: the view then just
// closes without telling anyone, and a later Show() finds nothing pending to keep.
void ATTPrePopupView::Show(std::function<void()> onHideCallback)
{
    Info("[ATTPrePopupView] Show called");
    if (_onHideCallback) {
        // Shown again while still up (the manager's flag was cleared): the
        // earlier caller still waits for this screen to close, so both go on
        // when it does, the earlier first.
        _onHideCallback = [earlier = std::move(_onHideCallback), later = std::move(onHideCallback)] {
            // Needs no check, since this branch is entered only when the stored callback holds a
            // function. Wrappers nest: showing with A, then B, then C before closing stores ((A,
            // B), C), and closing runs A, B, C.
            earlier();
            // The newer caller may have passed an empty function, and calling that would throw
            // std::bad_function_call.
            if (later) {
                later();
            }
        };
    } else {
        // Nothing is pending, either on a first showing or after Hide() has emptied the slot, so
        // the new callback stands alone.
        _onHideCallback = std::move(onHideCallback);
    }
    // The button is bound at most once in the view's life, however often it is shown. While BTN_OK
    // is missing the flag stays false, so a later Show() tries again.
    if (!_bound && BTN_OK) {
        BindButton(BTN_OK);
        _bound = true;
    }
    // Texts are set before the object is activated, so the view does not appear with the previous
    // language's wording.
    RefreshView();
    Info("[ATTPrePopupView] Setting gameObject active");
    game_object().set_active(true);
    Info("[ATTPrePopupView] View is now visible");
}

// Looks up the row for the device language and copies it into whichever text fields are present.
// On a device set to Polish, for example, the button reads "Kontynuuj".
void ATTPrePopupView::RefreshView()
{
    // Taken from the platform directly, not from a language setting of the game.
    const engine::SystemLanguage language = engine::platform().system_language();
    Info("[ATTPrePopupView] RefreshView called, Language: " + std::string(engine::system_language_name(language)));
    auto it = TextSet().find(language);
    if (it == TextSet().end()) {
        Info("[ATTPrePopupView] Language not found, falling back to English");
        // The English row must stay in the table: this second result is used without another check
        // for end().
        it = TextSet().find(engine::SystemLanguage::English);
    }
    const LocalizeText& text = it->second;
    Info("[ATTPrePopupView] Setting texts - Title: " + text.Title);
    // The text handles are optional; a layout without one of them still gets the others filled in.
    if (TXT_Title) {
        TXT_Title->text = text.Title;
    }
    if (TXT_Message) {
        TXT_Message->text = text.Message;
    }
    if (TXT_OK) {
        TXT_OK->text = text.Update;
    }
}

// Closes the view for both the button and outside callers. With no callback stored it only
// deactivates the object, so calling it twice does no harm.
void ATTPrePopupView::Hide()
{
    // The slot is emptied before the call, so a callback that itself calls Hide() finds nothing
    // left to run and cannot recurse or be reported twice.
    std::function<void()> callback = std::exchange(_onHideCallback, nullptr);
    if (callback) {
        callback();
    }
    // Comes after the callback, which therefore still runs with the view active.
    game_object().set_active(false);
}

void ATTPrePopupView::OnButtonEvent(engine::Button& button)
{
    // Compares addresses, so only the very button held in BTN_OK closes the view; an event from
    // another button is ignored. The handle is tested first because it may be empty.
    if (BTN_OK && &button == BTN_OK.get()) {
        Hide();
    }
}

}  // namespace Kavendro::Core::ATTPrePopup
