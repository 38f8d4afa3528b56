/*
 * Turns the command line into a LaunchOptions, or into one error text. Parse walks the arguments
 * once, sets the plain switches itself, and asks TakesValue whether another flag needs a value,
 * which TakeValue then checks and stores. The error string steers the walk: once it is not empty
 * the loop ends, so the first bad argument is the one reported. Options read before that stay set,
 * so a caller has to look at the error before using them.
 */
#include "engine/automation/LaunchOptions.h"

#include "engine/data/Parse.h"
#include "engine/i18n/Localization.h"

#include <algorithm>

namespace engine::automation {
namespace {

// The flags listed here and the chain in TakeValue have to match: a flag missing here is refused
// as unknown, and one missing there loses its value without an error.
bool TakesValue(const std::string& flag) {
    for (const char* known :
         {"--script", "--data-dir", "--settings", "--lang", "--deeplink", "--scene", "--seed", "--frames"})
        if (flag == known) return true;
    return false;
}

// Options that take a value, and where the value goes.
void TakeValue(LaunchOptions& o, const std::string& flag, const std::string& value, std::string& error) {
    // Text options take any value, also an empty one. A repeated option overwrites the earlier
    // value, except --deeplink, which collects its values in the order given.
    if (flag == "--script")
        o.script = value;
    else if (flag == "--data-dir")
        o.dataDir = value;
    else if (flag == "--settings")
        o.settings = value;
    else if (flag == "--lang") {
        // The comparison is exact, so a code that differs only in case is refused. The codes in
        // the message are written by hand and have to follow SupportedLocales.
        const auto& supported = Localization::SupportedLocales();
        if (std::find(supported.begin(), supported.end(), value) == supported.end())
            error = "--lang needs zh-TW, ja or en, not \"" + value + "\"";
        else
            o.lang = value;
    } else if (flag == "--deeplink")
        o.deeplinks.push_back(value);
    else if (flag == "--scene")
        o.scene = value;
    else if (flag == "--seed") {
        // Read into a type wider than the 32-bit seed, so a number that is too large is seen here
        // and not wrapped by the cast: 4294967295 is accepted, 4294967296 is an error.
        auto seed = Parse::LongLong(value);
        if (!seed || *seed < 0 || *seed > 0xFFFFFFFFLL)
            error = "--seed needs a whole number from 0 to 4294967295";
        else
            o.seed = static_cast<std::uint32_t>(*seed);
    } else if (flag == "--frames") {
        // Zero is a valid count. As frames is optional, it stays distinct from the option not
        // being given.
        auto frames = Parse::Int(value);
        if (!frames || *frames < 0)
            error = "--frames needs a whole number of at least 0";
        else
            o.frames = *frames;
    }
}

} // namespace

// The walk starts at index 0, so args must not hold the program name; it would be refused as an
// unknown option.
LaunchParseResult LaunchOptionsParser::Parse(const std::vector<std::string>& args) {
    LaunchParseResult result;
    auto& o = result.options;
    for (std::size_t i = 0; i < args.size() && result.error.empty(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only, so "--deeplink=x?a=b" gives the flag "--deeplink" and the
        // value "x?a=b". An argument that does not begin with "--" is left whole.
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        if (flag == "--headless")
            o.headless = true;
        else if (flag == "--offline")
            o.offline = true;
        else if (flag == "--check-readable")
            o.checkReadable = true;
        else if (flag == "--help" || flag == "-h")
            o.help = true;
        else if (flag == "--version")
            o.version = true;
        else if (!TakesValue(flag)) {
            result.error = "unknown option " + flag;
        } else {
            std::string value;
            // Tests whether '=' was there, not whether text followed it: "--scene=" means an empty
            // value and does not take the next argument. Otherwise ++i uses that argument up, so
            // in "--frames 5 --offline" the loop goes on at "--offline" and never reads "5" as a
            // flag.
            if (inlineValue)
                value = *inlineValue;
            else if (i + 1 < args.size())
                value = args[++i];
            else {
                // Leaves before TakeValue, which would otherwise handle the empty string as a
                // value the user gave.
                result.error = "missing value for " + flag;
                break;
            }
            TakeValue(o, flag, value, result.error);
        }
    }
    return result;
}

// The text is one literal with the program name put in front. Nothing ties it to the parser, so an
// option added to Parse or TakeValue has to be described here by hand too.
std::string LaunchOptionsParser::Usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless          run without a window, on the virtual clock\n"
           "  --script FILE       run an automation script (implies --headless)\n"
           "  --frames N          run N frames, then exit\n"
           "  --scene NAME        start at this scene instead of \"Root\"\n"
           "  --data-dir DIR      the data folder (default $XDG_DATA_HOME/pellora)\n"
           "  --settings FILE     deployment settings overriding assets/settings.json\n"
           "  --lang CODE         zh-TW, ja or en\n"
           "  --seed N            seed the random generator\n"
           "  --offline           report the network as unreachable\n"
           "  --deeplink URL      deliver a deep link at start\n"
           "  --check-readable    a script's screenshot fails when the frame is hard to read or tap\n"
           "  --help, --version\n"
           "\n"
           "script commands (one a line, # starts a comment; PATH is Scene:/Root/Child or a bare name):\n"
           "  frames N | wait S                 run N frames / S seconds of game time\n"
           "  load SCENE [single|additive]      load a scene; unload SCENE\n"
           "  wait-scene SCENE [T]              run until the scene is loaded (default 10 s)\n"
           "  wait-object PATH [T]              run until the object is active\n"
           "  wait-file FILE [T]                run until FILE exists, T real seconds at most (default 10)\n"
           "  tap PATH | tap-at X Y             a click at the object's centre / a canvas point\n"
           "  touch X Y                         a press and release at a canvas point, whatever is there\n"
           "  drag X1 Y1 X2 Y2                  press, move over ten frames, release\n"
           "  back                              a back press: the topmost screen's way back\n"
           "  relaunch                          after the app quit, start it again in place\n"
           "  monkey SEED N                     N random touches, drags, back presses and pauses, the\n"
           "                                    app checked after each; a failure prints its replay\n"
           "  type PATH TEXT                    type into an input field\n"
           "  expect-text PATH TEXT             fail unless the object shows exactly TEXT\n"
           "  expect-active PATH | expect-inactive PATH | expect-scene SCENE\n"
           "  expect-fill PATH F                a filled image (a ring, a bar) shows F of itself, 0 to 1\n"
           "  expect-file GLOB [COUNT]          files in the data folder matching GLOB (* ? and **/):\n"
           "                                    at least one, or exactly COUNT\n"
           "  expect-file-text GLOB TEXT        a file matching GLOB holds TEXT\n"
           "  deeplink URL                      deliver a deep link\n"
           "  dump [FILE] | screenshot FILE     the scenes as JSON / the frame as PNG\n"
           "  quit\n";
}

} // namespace engine::automation
