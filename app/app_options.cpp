/*
 * Reads the argument list once from left to right into an AppOptions. An option that takes a value
 * consumes the argument after it, and the first bad option or value ends the parse with nullopt
 * and a message. Callers pass an empty error string, because the shared failure helper keeps a
 * message that is already there. When an option is repeated, the later value replaces the earlier
 * one.
 */
#include "app/app_options.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace app {

namespace {

// The whole text must be the number: no sign for unsigned types, no leading blanks, nothing after.
// Values beyond the type's range are refused rather than wrapped or clamped.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use: "12abc" yields 12 with stop at the
    // 'a', and only the comparison with end refuses it. By then out has been written, so callers
    // must ignore it on false.
    auto [stop, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && stop == end;
}

// A finite number of seconds from `least` to `most`; NaN and infinities never pass.
bool ParseSeconds(const std::string& text, double least, double most, double& out) {
    double v = 0;
    // from_chars accepts "nan" and "inf", and NaN compares false with both limits, so the range
    // tests alone would let it through.
    if (!ParseNumber(text, v) || !std::isfinite(v) || v < least || v > most) return false;
    out = v;
    return true;
}

// Keeps the more specific message of a missing value.
std::nullopt_t Fail(std::string& error, const std::string& message) {
    if (error.empty()) error = message;
    return std::nullopt;
}

std::string Got(const std::string& value) {
    return ", got '" + value + "'";
}

// Run lengths and frame times beyond a day are typing mistakes, not runs anyone waits for.
constexpr double kOneDay = 86400;

}  // namespace

const char* AppUsage() {
    return "usage: brawlsand [--headless] [--seconds N | --frames N] [--fixed-dt S] [--data-dir "
           "DIR]\n"
           "                 [--lang EN|CN] [--ads grant|decline|fail] [--seed N] [--script FILE]\n"
           "                 [--events FILE] [--screenshot FILE] [--scene NAME]\n"
           "                 [--input polling|actions]\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args,
                                          std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop goes on after it. The value may look like an option:
        // "--data-dir --headless" names a folder and leaves the run windowed.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Does not end the parse, so a bad option after --help is still an error.
            o.help = true;
        } else if (a == "--seconds") {
            double seconds = 0;
            // With no value, v stays empty and the message built here is dropped in favour of the
            // one value() has set.
            if (!value(v) || !ParseSeconds(v, 0, kOneDay, seconds))
                return Fail(error, "--seconds needs seconds from 0 to 86400" + Got(v));
            o.seconds = seconds;
        } else if (a == "--frames") {
            long frames = 0;
            if (!value(v) || !ParseNumber(v, frames) || frames < 0 || frames > INT_MAX)
                return Fail(error, "--frames needs a whole number from 0 to " +
                                       std::to_string(INT_MAX) + Got(v));
            o.frames = frames;
        } else if (a == "--fixed-dt") {
            // From one clock tick to one second.
            double dt = 0;
            if (!value(v) || !ParseSeconds(v, 1e-6, 1, dt))
                return Fail(error, "--fixed-dt needs seconds from 0.000001 to 1" + Got(v));
            // Narrowed only after the range check; the smallest accepted step is still above zero
            // as a float.
            o.fixedDt = static_cast<float>(dt);
        } else if (a == "--seed") {
            unsigned seed = 0;
            if (!value(v) || !ParseNumber(v, seed))
                return Fail(error, "--seed needs a whole number from 0 to " +
                                       std::to_string(UINT_MAX) + Got(v));
            o.seed = seed;
        } else if (a == "--ads") {
            // Written straight into the result, which is discarded if the check below fails.
            if (!value(o.ads)) return std::nullopt;
            if (o.ads != "grant" && o.ads != "decline" && o.ads != "fail") {
                error = "--ads takes grant, decline or fail" + Got(o.ads);
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--lang") {
            if (!value(o.language)) return std::nullopt;
        } else if (a == "--script" || a == "--events" || a == "--screenshot") {
            std::string& file = a == "--script"   ? o.scriptFile
                                : a == "--events" ? o.eventsFile
                                                  : o.screenshotFile;
            if (!value(file)) return std::nullopt;
            // An empty name means "not given" to the code that runs the game, so accepting one
            // would silently ignore the option.
            if (file.empty()) return Fail(error, a + " needs a file name");
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--input") {
            if (!value(o.input)) return std::nullopt;
            if (o.input != "polling" && o.input != "actions") {
                error = "--input takes polling or actions" + Got(o.input);
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
