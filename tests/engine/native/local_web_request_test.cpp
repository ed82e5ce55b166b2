/*
 * Runs LocalWebRequest::Get on file URLs built around a temporary folder and expects either the
 * exact bytes of the file or a refusal that names the URL and the reason.
 */
#include "engine/native/local_web_request.h"

#include <gtest/gtest.h>

#include "engine/native/file_url.h"
#include "test_files.h"

namespace engine {
namespace {

TEST(LocalWebRequestTest, ReadsAnExistingFileByUrl) {
    TempFolder folder;
    // The length of 16 is explicit because the text holds a NUL: built from the pointer alone, the
    // string would end after the 9 bytes of its first line.
    std::string bytes("line one\n\0binary", 16);
    auto file = folder.Write("data.txt", bytes);
    LocalWebResponse response = LocalWebRequest::Get("file://" + file.string());
    ASSERT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.data, bytes);
    EXPECT_TRUE(response.error.empty());
}

TEST(LocalWebRequestTest, DecodesPercentEscapesInThePath) {
    TempFolder folder;
    // Left unescaped in a URL, '#' would start a fragment and '%' an escape, so this name shows
    // that FromPath encodes what Get decodes.
    auto file = folder.Write("my config #1 100% [x].txt", "hello");
    std::string url = FileUrl::FromPath(file);
    EXPECT_NE(url.find("my%20config%20%231%20100%25%20%5Bx%5D.txt"), std::string::npos) << url;
    LocalWebResponse response = LocalWebRequest::Get(url);
    ASSERT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.data, "hello");
    // The same file through the localhost form, a lower-case escape and a fragment.
    std::string local = "FILE://localhost" + url.substr(7) + "#section";
    // The hex digits of an escape may have either case, so %5b must decode to the same '[' as %5B.
    local.replace(local.find("%5B"), 3, "%5b");
    EXPECT_TRUE(LocalWebRequest::Get(local).ok) << local;
}

struct RefusedCase {
    std::string url;
    std::string reason;
};

TEST(LocalWebRequestTest, RefusesWhatIsNotAReadableLocalFile) {
    TempFolder folder;
    std::string base = FileUrl::FromPath(folder.Path());
    // The escape in "bad%2" ends before its second hex digit, while "bad%zz" has two characters
    // that are not hex. An encoded NUL is refused as well, since a decoded one would end the path
    // early in C file calls.
    const RefusedCase cases[] = {
        {base + "/missing.txt", "file not found"},
        {base, "not a regular file"},
        {"http://example.com/a.txt", "unsupported scheme 'http'"},
        {"https://example.com/a.txt", "unsupported scheme 'https'"},
        {"file://server/share/a.txt", "not a local file (host 'server')"},
        {"file:relative.txt", "expected file://"},
        {"/plain/path", "not a URL"},
        {base + "/bad%2", "bad percent escape"},
        {base + "/bad%zz", "bad percent escape"},
        {base + "/nul%00.txt", "encoded NUL"},
        {"file://localhost", "no path"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.url);
        LocalWebResponse response = LocalWebRequest::Get(c.url);
        EXPECT_FALSE(response.ok);
        EXPECT_TRUE(response.data.empty());
        EXPECT_EQ(response.error.rfind(c.url + ": ", 0), 0u) << response.error;
        EXPECT_NE(response.error.find(c.reason), std::string::npos) << response.error;
    }
}

}  // namespace
}  // namespace engine
