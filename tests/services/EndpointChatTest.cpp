/*
 * Exercises a fake chat service: posting a message, asking for an upload address, sending a file
 * there and completing the upload. Each test scripts replies on objects built over the fixture's
 * transport, sends engine requests through it, and reads back what those objects recorded. The
 * bearer token belongs on the calls to the service but not on the upload, and recorded requests
 * must show it redacted.
 */
#include "services/EndpointChat.h"

#include "EndpointFixture.h"

#include "engine/web/MultipartForm.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using services::Json;
using services::endpoints::Chat;
using services::endpoints::ChatSettings;
using services::endpoints::ChatUpload;
using services::endpoints::ChatUploadUrl;
using services::endpoints::FormPart;

namespace {

class EndpointChatTest : public endpoint_tests::EndpointTest {
protected:
    // Made at run time, so no literal token sits in the tests.
    const std::string token = "tk-" + std::to_string(40 + 2) + "-zz";
    // Built from token, and members are initialised in declaration order, so token has to stay
    // declared above this.
    const ChatSettings settings{token, "http://127.0.0.1:8097/chat/post", "http://127.0.0.1:8097/files/url",
                                "http://127.0.0.1:8097/files/complete"};
    const std::string upload_address = "http://127.0.0.1:8098/up/F1";

    // Takes the request by value and hands it back with the header set, so a call can be wrapped
    // in place. Requests not passed through here carry no token.
    WebRequest authorised(WebRequest r) {
        r.set_header("Authorization", settings.bearer());
        return r;
    }
    WebRequest post_json(const std::string& url, const Json& body) {
        return authorised(WebRequest::post(url, body.dump(), "application/json; charset=utf-8"));
    }
};

TEST_F(EndpointChatTest, EachStepAnswersOkOrRefuses) {
    struct Case {
        const char* name;
        std::function<void(Chat&)> script;
        std::function<WebRequest(Chat&)> send;
        // The expected "ok" member of the JSON reply, not the web result, which is Success for
        // refusals too.
        bool ok;
    } cases[] = {
        {"message posted", [](Chat& c) { c.message().posts("171.0001"); },
         [&](Chat& c) { return post_json(c.settings().message_url, {{"channel", "C1"}, {"text", "x"}}); }, true},
        {"message refused", [](Chat& c) { c.message().refuses("channel_not_found"); },
         [&](Chat& c) { return post_json(c.settings().message_url, {{"channel", "C9"}}); }, false},
        {"upload url granted", [&](Chat& c) { c.upload_url().grants(upload_address, "F1"); },
         [&](Chat& c) { return authorised(WebRequest::get(ChatUploadUrl::url_for(c.settings(), "a.png", 10))); },
         true},
        {"upload url refused", [](Chat& c) { c.upload_url().refuses("invalid_auth"); },
         [&](Chat& c) { return authorised(WebRequest::get(ChatUploadUrl::url_for(c.settings(), "a.png", 10))); },
         false},
        {"complete", [](Chat& c) { c.complete().completes("F1", "a.png", 10); },
         [&](Chat& c) { return post_json(c.settings().complete_url, {{"files", {{{"id", "F1"}}}}}); }, true},
        {"complete refused", [](Chat& c) { c.complete().refuses("file_not_found"); },
         [&](Chat& c) { return post_json(c.settings().complete_url, {{"files", Json::array()}}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share addresses, such as the message url in the first two, so the old routes go
        // before a new Chat is scripted; otherwise an earlier reply could answer.
        fake->clear_routes();
        Chat chat(fake, settings);
        c.script(chat);
        const endpoint_tests::Reply r = fetch(c.send(chat));
        ASSERT_TRUE(r.done);
        ASSERT_EQ(r.result, WebResult::Success);
        // With exceptions turned off, text that is not JSON gives a discarded value, which then
        // fails the object check with the text shown.
        const Json body = Json::parse(r.text, nullptr, false);
        ASSERT_TRUE(body.is_object()) << r.text;
        EXPECT_EQ(body["ok"], c.ok);
        // A missing "error" reads as empty, so this asks for an error text exactly when the call
        // was refused.
        EXPECT_EQ(body.value("error", "").empty(), c.ok);
    }
}

TEST_F(EndpointChatTest, AFullReportIsRecordedWithTheTokenRedacted) {
    Chat chat(fake, settings);
    chat.message().posts("171.0001");
    chat.upload_url().grants(upload_address, "F1");
    ChatUpload upload = chat.upload(upload_address);
    upload.accepts();
    chat.complete().completes("F1", "shot 1.png", 5);

    // The token is put in the message text as well as in the header, so redaction of the body is
    // tested too: "boom " plus the token must be recorded as "boom <redacted>".
    ASSERT_EQ(fetch(post_json(settings.message_url, {{"channel", "C1"}, {"text", "boom " + token}})).result,
              WebResult::Success);
    ASSERT_EQ(fetch(authorised(WebRequest::get(ChatUploadUrl::url_for(settings, "shot 1.png", 5)))).result,
              WebResult::Success);
    MultipartForm form;
    form.add_file("file", std::string("\x89PNG\r\n", 6), "shot 1.png", "image/png");
    // Sent without authorised(), unlike the other three calls; the carried_token check below
    // depends on that.
    ASSERT_EQ(fetch(WebRequest::post_form(upload_address, form)).result, WebResult::Success);
    ASSERT_EQ(fetch(post_json(settings.complete_url, {{"files", {{{"id", "F1"}, {"title", "shot 1.png"}}}},
                                                      {"thread_ts", "171.0001"}}))
                  .result,
              WebResult::Success);

    EXPECT_TRUE(chat.message().authorised());
    EXPECT_TRUE(chat.upload_url().authorised());
    EXPECT_TRUE(chat.complete().authorised());
    EXPECT_FALSE(upload.carried_token()) << "the granted address takes no bearer token";

    EXPECT_EQ(chat.message().last_request().header("Authorization"), "Bearer <redacted>");
    EXPECT_EQ(chat.message().messages()[0]["text"], "boom <redacted>");
    // The name travelled in the query of the address, and its space has to survive the escaping
    // there and back.
    EXPECT_EQ(chat.upload_url().filenames(), (std::vector<std::string>{"shot 1.png"}));
    EXPECT_EQ(chat.upload_url().lengths(), (std::vector<std::string>{"5"}));
    const std::vector<FormPart> parts = upload.uploads();
    // Stops the test here if the count is wrong, since the lines below index the first part.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].name, "file");
    EXPECT_EQ(parts[0].filename, "shot 1.png");
    EXPECT_EQ(parts[0].mime, "image/png");
    // The content itself ends in CR LF, the same pair that separates a part from the next
    // boundary, so equality shows that only the separator was removed.
    EXPECT_EQ(parts[0].data, std::string("\x89PNG\r\n", 6));
    EXPECT_EQ(chat.complete().completions()[0]["thread_ts"], "171.0001");

    // Looks for the raw token in each request recorded by the three authorised endpoints, beyond
    // the single fields compared above.
    for (const auto& requests : {chat.message().requests(), chat.upload_url().requests(), chat.complete().requests()})
        for (const HttpRequest& r : requests) {
            EXPECT_EQ(r.body.find(token), std::string::npos);
            EXPECT_EQ(r.header("Authorization").find(token), std::string::npos);
        }
}

TEST_F(EndpointChatTest, AMissingOrWrongTokenIsNotAuthorised) {
    Chat chat(fake, settings);
    EXPECT_FALSE(chat.message().authorised()) << "no request is not proof of a header";
    chat.message().posts("1");
    (void)fetch(WebRequest::post(settings.message_url, "{}", "application/json"));
    EXPECT_FALSE(chat.message().authorised());

    ChatUpload leaky = chat.upload(upload_address);
    leaky.accepts();
    WebRequest up = WebRequest::post(upload_address, "x", "application/octet-stream");
    // Puts the token on an upload on purpose. This shows carried_token can turn true, which gives
    // the false result in the full report its meaning.
    up.set_header("Authorization", settings.bearer());
    (void)fetch(up);
    EXPECT_TRUE(leaky.carried_token());
}

// parse_form is called on plain text without an object, so this test needs neither the runtime nor
// a transport.
TEST(EndpointChatUploadForm, BodiesThatDoNotParseGiveNoParts) {
    MultipartForm form;
    form.add_field("channels", "C1");
    // The content starts with two dashes like a boundary line, but must be kept as data because it
    // is not this form's boundary.
    form.add_file("file", "--not-the-boundary", "a.png", "image/png");
    const std::vector<FormPart> parts = ChatUpload::parse_form(form.content_type(), form.body());
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].name, "channels");
    EXPECT_EQ(parts[0].data, "C1");
    EXPECT_TRUE(parts[0].filename.empty());
    EXPECT_EQ(parts[1].data, "--not-the-boundary");

    // The body is the valid one from above; the content type alone makes it give no parts.
    EXPECT_TRUE(ChatUpload::parse_form("application/json", form.body()).empty());
    EXPECT_TRUE(ChatUpload::parse_form(form.content_type(), "garbage").empty());
    // Half the body has lost its closing boundary. The result is empty, with no partial list of
    // what came before the cut.
    const std::string cut = form.body().substr(0, form.body().size() / 2);
    EXPECT_TRUE(ChatUpload::parse_form(form.content_type(), cut).empty());
}

}  // namespace
