/*
 * Follows a request to open a page along the kit's two routes, Kit().OpenUrlByBrowser and
 * MVZUtils::OpenBrowserUrl, to the handler installed in UrlOpener. RequestBoth uses both routes,
 * so each accepted address is expected twice. The tests cover a run without a handler, one with a
 * recording handler, and addresses that must be rejected before they reach it. In none of them may
 * the log reveal a rejected or unopened address.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "kit_fixture.h"
#include "publisher/mvz_utils.h"
#include "publisher/url_opener.h"

namespace publisher::testing {
namespace {

// The address carries an identifier that must never reach the log.
constexpr const char* kPage = "https://example.com/terms?player=ID-7731";

class BrowserRequestTest : public KitFixture {
protected:
    void TearDown() override {
        // Handlers in these tests refer to local vectors that are gone by now, so the handler is
        // dropped before the base class takes the kit down.
        UrlOpener::SetHandler({});
        KitFixture::TearDown();
    }

    // Both ways the kit asks for a page.
    void RequestBoth(const std::string& url) {
        Kit().OpenUrlByBrowser(url);
        MVZUtils::OpenBrowserUrl(url);
        // Lets work queued by the requests finish before a test looks at the results.
        Deliver();
    }

    // Searches the messages of all records whatever their level, so an address can't slip through
    // in a debug line.
    static bool AnyRecordHolds(const engine::LogCapture& capture, const std::string& text) {
        for (const engine::LogRecord& record : capture.Records())
            if (record.message.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(BrowserRequestTest, HeadlessRequestIsLoggedWithoutItsAddressAndOpensNothing) {
    StartKit();
    // Starting the kit makes native calls of its own, which must not count against the check for
    // no calls below.
    service->ClearCalls();
    engine::LogCapture capture;
    RequestBoth(kPage);
    size_t requested = 0;
    for (const engine::LogRecord& record : capture.Records())
        if (record.message.find("a browser page was requested") != std::string::npos) ++requested;
    // One line for each route.
    EXPECT_EQ(requested, 2u);
    EXPECT_FALSE(AnyRecordHolds(capture, "example.com"));
    EXPECT_FALSE(AnyRecordHolds(capture, "ID-7731"));
    // Nothing went to the native service, and no opener was set behind the kit's back.
    EXPECT_TRUE(service->Calls().empty());
    // SetHandler returns the previous handler, so an empty result shows that none was installed.
    EXPECT_FALSE(UrlOpener::SetHandler({}));
}

TEST_F(BrowserRequestTest, InstalledOpenerReceivesTheAddress) {
    StartKit();
    std::vector<std::string> opened;
    UrlOpener::SetHandler([&](const std::string& url) { opened.push_back(url); });
    RequestBoth(kPage);
    EXPECT_EQ(opened, (std::vector<std::string>{kPage, kPage}));
}

// Hardening: only web pages reach the opener. A file address or an application's own scheme,
// coming from outside, must not start a program.
TEST_F(BrowserRequestTest, OnlyWebAddressesReachTheOpener) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/a?b=c", true},
        {"http://example.com/", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"steam://run/42", false},
        {"ftp://example.com/", false},
        {"mailto:someone@example.com", false},
        {"/usr/bin/xterm", false},
        {"https:example.com", false},
        {"http://", false},
        {"https://example.com/\nrm -rf /", false},
        {"https://exa mple.com/", false},
        {"", false},
    };
    StartKit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::vector<std::string> opened;
        // Refers to this row's vector. The next row replaces the handler before any further
        // request, and TearDown removes the last one.
        UrlOpener::SetHandler([&](const std::string& url) { opened.push_back(url); });
        engine::LogCapture capture;
        RequestBoth(c.url);
        EXPECT_EQ(opened.size(), c.opened ? 2u : 0u);
        if (!c.opened) {
            EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "not a web address"));
            // Empty text is found in every message, so the search would always report a match for
            // the empty address.
            if (*c.url) {
                EXPECT_FALSE(AnyRecordHolds(capture, c.url));
            }
        }
    }
}

}  // namespace
}  // namespace publisher::testing
