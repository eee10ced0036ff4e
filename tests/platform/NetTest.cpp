/*
 * Checks what Http hands to a callback for whole, broken, slow and oversized replies, which
 * service addresses are accepted, how forms are encoded, and how Keyboard edits its text. Each
 * HTTP case runs a server and a client of its own, polled until the client is idle.
 */
#include "platform/host/Keyboard.h"
#include "tests/support/ScriptedServer.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace std::chrono_literals;

TEST(HttpTest, OnlyACompleteSuccessfulReplyHasABody) {
    using Call = ScriptedServer::Call;
    const auto exchange = [](Http::Limits limits, const std::function<void(const Call&)>& serve, bool repeats = false,
                             std::size_t replyBytes = SIZE_MAX) {
        ScriptedServer server;
        Http http;
        http.limits = limits;
        HttpReply result = "no callback";
        http.Send({.url = server.url + "/x", .replyBytes = replyBytes}, [&](HttpReply reply) { result = reply; });
        const Call call = server.Take("/x");
        for (serve(call); http.isBusy(); http.Poll()) {
            if (repeats)
                call.Write("more");
            std::this_thread::sleep_for(1ms);
        }
        // Poll alone must not run the callback; DeliverReplies does. The starting text differs
        // from both "hello" and an empty reply, so a callback that did not run shows.
        EXPECT_EQ(result, "no callback");
        http.DeliverReplies();
        return result;
    };
    const auto cutShort = [](const Call& call) {
        call.Write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{}");
        call.HangUp();
    };
    const auto endless = [](const Call& call) { call.Write("HTTP/1.1 200 OK\r\n\r\n"); };
    const auto silent = [](const Call&) {};

    EXPECT_EQ(exchange({}, [](const Call& call) { call.Answer("hello"); }), "hello");
    EXPECT_EQ(exchange({}, [](const Call& call) { call.Answer("hello", 500); }), std::nullopt);
    EXPECT_EQ(exchange({}, [](const Call& call) { call.Answer("hello", 302); }), std::nullopt);
    EXPECT_EQ(exchange({}, cutShort), std::nullopt);
    EXPECT_EQ(exchange({.silence = 500ms, .duration = 1h}, silent), std::nullopt);
    // Each "more" adds 4 bytes, so the 26th passes the bound of 100. The flow keeps silence away,
    // and an hour's duration leaves the size to end it.
    EXPECT_EQ(exchange({.duration = 1h, .replyBytes = 100}, endless, true), std::nullopt);
    EXPECT_EQ(exchange({.silence = 1h, .duration = 500ms}, endless, true), std::nullopt);

    // A request's own bound, whether the reply announces its length or not, and the ceiling above it.
    const auto hello = [](const Call& call) { call.Answer("hello"); };
    const auto unannounced = [](const Call& call) {
        call.Write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhello");
        call.HangUp();
    };
    for (const auto& serve : {std::function<void(const Call&)>(hello), std::function<void(const Call&)>(unannounced)}) {
        // The bound is inclusive: "hello" has 5 bytes, so 5 lets it through and 4 does not. The
        // lower of the two bounds decides.
        EXPECT_EQ(exchange({}, serve, false, 5), "hello");
        EXPECT_EQ(exchange({}, serve, false, 4), std::nullopt);
        EXPECT_EQ(exchange({.replyBytes = 4}, serve, false, 5), std::nullopt);
    }
}

TEST(HttpTest, AServiceAddressIsHttpsOrLoopback) {
    for (const char* url : {"https://sync.example", "http://127.0.0.1:80/base", "http://localhost", "http://[::1]:9"})
        EXPECT_EQ(ServiceAddress(url + std::string("/")), url);
    // Two of these only look like loopback: 127.0.0.1.example is another host's name, and before
    // an @ the address is a user name.
    for (const char* url : {"", "sync.example", "http://sync.example", "http://127.0.0.1.example", "file:///etc",
                            "http://127.0.0.1@sync.example", "https://", "https://a.example/?x", "https://a b"})
        EXPECT_EQ(ServiceAddress(url), std::nullopt) << url;
}

TEST(HttpTest, FormsCarryAnyBytes) {
    const Form form{{"a b", std::string("&=+%/\0é", 8)}, {"empty", ""}};
    EXPECT_EQ(EncodeForm(form), "a%20b=%26%3D%2B%25%2F%00%C3%A9&empty=");
    EXPECT_EQ(DecodeForm(EncodeForm(form)), form);
    // A plus is a space, broken escapes stay as they are, and both the empty pair and the name
    // without "=" are dropped.
    EXPECT_EQ(DecodeForm("a=1+%zz%4&&b"), (Form{{"a", "1 %zz%4"}}));
}

TEST(KeyboardTest, EditsWholeCharactersOfOneLine) {
    Keyboard keyboard;
    keyboard.Open("z");
    keyboard.Type("o\té");
    keyboard.Backspace();
    keyboard.Paste("  e@sky.example\r\n");
    // The tab is dropped, giving "zoé"; Backspace takes both bytes of the é, and the paste loses
    // its outer spaces and line end.
    EXPECT_EQ(keyboard.text(), "zoe@sky.example");

    keyboard.Open(std::string(Keyboard::MAX_BYTES - 1, 'a'));
    // One byte is free and an é needs two, so nothing is added, not even half a character.
    keyboard.Paste("éé");
    EXPECT_EQ(keyboard.text(), std::string(Keyboard::MAX_BYTES - 1, 'a'));
}
