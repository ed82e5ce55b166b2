/*
 * Converts between file URLs and filesystem paths. ToPath peels the URL from the left (scheme,
 * slashes, host, path), cuts off the query or fragment and only then decodes the percent escapes,
 * returning at the first problem with an error that begins with the URL. FromPath does the reverse
 * and escapes enough for ToPath to give back the same bytes.
 */
#include "engine/native/file_url.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four-iterator form of std::equal also compares lengths, so a mere prefix does not match. The
// casts matter because tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

FileUrl::Parsed Refuse(std::string_view url, std::string_view why) {
    FileUrl::Parsed parsed;
    parsed.error = std::string(url) + ": " + std::string(why);
    return parsed;
}

}  // namespace

FileUrl::Parsed FileUrl::ToPath(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return Refuse(url, "not a URL");
    std::string_view scheme = url.substr(0, colon);
    if (!EqualsIgnoringCase(scheme, "file"))
        return Refuse(url, "unsupported scheme '" + std::string(scheme) +
                               "'; only local file:// URLs are read");
    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return Refuse(url, "expected file:// followed by a path");
    rest.remove_prefix(2);
    size_t slash = rest.find('/');
    std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !EqualsIgnoringCase(host, "localhost"))
        return Refuse(url, "not a local file (host '" + std::string(host) + "')");
    if (slash == std::string_view::npos) return Refuse(url, "no path");
    std::string_view encoded = rest.substr(slash);
    // This must precede decoding: an escaped %3F or %23 is a literal ? or # in the file name and
    // must not end the path.
    encoded = encoded.substr(0, encoded.find_first_of("?#"));

    std::string decoded;
    decoded.reserve(encoded.size());
    for (size_t i = 0; i < encoded.size(); ++i) {
        char c = encoded[i];
        if (c != '%') {
            decoded += c;
            continue;
        }
        // Both digits must lie inside the text: in "/a%4" the sign is at 2 and the size is 4, so 4
        // >= 4 refuses it before encoded[i + 2] is read.
        if (i + 2 >= encoded.size()) return Refuse(url, "bad percent escape in the path");
        int high = HexDigit(encoded[i + 1]);
        int low = HexDigit(encoded[i + 2]);
        if (high < 0 || low < 0) return Refuse(url, "bad percent escape in the path");
        // For %20 this is 2 * 16 + 0 = 32, a space.
        char byte = static_cast<char>(high * 16 + low);
        // A NUL would end the path early in system calls that take C strings, so another file than
        // the one written could be opened.
        if (byte == '\0') return Refuse(url, "encoded NUL in the path");
        decoded += byte;
        i += 2;
    }
    Parsed parsed;
    parsed.ok = true;
    parsed.path = std::filesystem::path(decoded);
    return parsed;
}

std::string FileUrl::FromPath(const std::filesystem::path& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    // Reading bytes as unsigned keeps c >> 4 within 0 to 15 for non-ASCII text; byte 0xC3 becomes
    // %C3.
    for (unsigned char c : path.string()) {
        bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                          c == '/';
        if (unreserved) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

}  // namespace engine
