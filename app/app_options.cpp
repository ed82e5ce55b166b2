#include "app/app_options.h"

#include <charconv>

namespace app {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            double v = std::stod(text, &used);
            if (used != text.size()) return false;
            out = static_cast<T>(v);
            return true;
        } catch (...) {
            return false;
        }
    } else {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}

// Keeps the more specific message of a missing value.
std::nullopt_t Fail(std::string& error, const char* message) {
    if (error.empty()) error = message;
    return std::nullopt;
}

}  // namespace

const char* AppUsage() {
    return "usage: brawlsand [--headless] [--seconds N | --frames N] [--fixed-dt S] [--data-dir "
           "DIR]\n"
           "                 [--lang EN|CN] [--ads grant|decline|fail] [--seed N] [--script FILE]\n"
           "                 [--events FILE] [--scene NAME]\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args,
                                          std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
            o.help = true;
        } else if (a == "--seconds") {
            double seconds = 0;
            if (!value(v) || !ParseNumber(v, seconds) || seconds < 0)
                return Fail(error, "--seconds needs a number >= 0");
            o.seconds = seconds;
        } else if (a == "--frames") {
            long frames = 0;
            if (!value(v) || !ParseNumber(v, frames) || frames < 0)
                return Fail(error, "--frames needs a whole number >= 0");
            o.frames = frames;
        } else if (a == "--fixed-dt") {
            float dt = 0;
            if (!value(v) || !ParseNumber(v, dt) || dt <= 0 || dt > 1)
                return Fail(error, "--fixed-dt needs seconds in (0, 1]");
            o.fixedDt = dt;
        } else if (a == "--seed") {
            unsigned seed = 0;
            if (!value(v) || !ParseNumber(v, seed))
                return Fail(error, "--seed needs a whole number");
            o.seed = seed;
        } else if (a == "--ads") {
            if (!value(o.ads)) return std::nullopt;
            if (o.ads != "grant" && o.ads != "decline" && o.ads != "fail") {
                error = "--ads takes grant, decline or fail";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--lang") {
            if (!value(o.language)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return std::nullopt;
        } else if (a == "--events") {
            if (!value(o.eventsFile)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
