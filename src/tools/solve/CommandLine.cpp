/*
 * Turns the argument list into a CommandLine in two steps. A single walk over the arguments writes
 * output options and the separator straight into the result, and parks in Given whatever depends
 * on the form of the command. Then the batch or the one-triangle form, chosen by whether --batch
 * was seen, refuses what does not belong to it and fills in the rest. A fault discards the
 * half-filled result and returns a fresh one with UsageError and its text.
 */
#include "tools/solve/CommandLine.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/locale/DecimalSeparatorRule.h"
#include "tools/solve/ModeBaseParsing.h"
#include "tools/solve/PrintableText.h"

namespace keskor::solve_cli {
namespace {

using Action = CommandLine::Action;

// The --jobs value: a whole number from 1 to kMaxJobs.
constexpr unsigned kMaxJobs = 256;
std::optional<unsigned> ParseJobs(std::string_view text)
{
    unsigned value = 0;
    // from_chars accepts neither a plus sign nor leading blanks, and the check on `end` refuses
    // trailing text: "8" gives 8, while "+8", "8x", "0", "257" and an empty text give nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxJobs)
        return std::nullopt;
    return value;
}

CommandLine Usage(std::string error)
{
    CommandLine line;
    line.action = Action::UsageError;
    line.error = std::move(error);
    return line;
}

// What the arguments asked for, before the batch and the one-triangle forms
// are told apart.
struct Given {
    bool batch = false;
    // Kept as typed and parsed only for one triangle, so a batch refuses --base whatever its value
    // is.
    std::optional<std::string_view> base;
    std::optional<unsigned> jobs;
    std::vector<std::string_view> positional;
};

// An option name; anything else, "-5" included, is a mode, a value or the batch file.
bool LooksLikeOption(std::string_view arg)
{
    // A lone "-" is too short to be an option and stays positional, so it can name standard input.
    // "--" does pass here, and the caller handles it.
    return arg.size() >= 2 && arg[0] == '-' && (arg[1] == '-' || arg == "-h");
}

bool TakesValue(std::string_view name)
{
    // Keep this list in step with TakeValue, whose last branch takes a name it does not test for
    // as --decimal-separator.
    return name == "--base" || name == "--decimal-separator" || name == "--svg" || name == "--jobs";
}

// Sets what a flag asks for; false when `arg` is no flag.
bool TakeFlag(std::string_view arg, Given &given, CommandLine &line)
{
    if (arg == "--batch") {
        given.batch = true;
    } else if (arg == "--all-solutions") {
        line.output.allSolutions = true;
    } else if (arg == "--more") {
        line.output.more = true;
    } else if (arg == "--json") {
        line.output.json = true;
    } else {
        // Flags match whole, so "--json=1" ends up here and is then refused as an unknown option
        // by the caller.
        return false;
    }
    return true;
}

// Takes the value of an option that has one; why it cannot, empty when it can.
std::string TakeValue(std::string_view name, std::string_view value, Given &given, CommandLine &line)
{
    if (name == "--base") {
        given.base = value;
    } else if (name == "--svg") {
        // An empty svgFile stands for no drawing, so "--svg=" would otherwise be ignored without a
        // word.
        if (value.empty())
            return "--svg needs a file name";
        line.svgFile = std::string(value);
    } else if (name == "--jobs") {
        given.jobs = ParseJobs(value);
        if (!given.jobs)
            return "--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs);
    } else {
        if (std::string why = platform::DecimalSeparatorProblem(value); !why.empty())
            return why;
        line.format.decimalSeparator = std::string(value);
        line.separatorGiven = true;
    }
    return {};
}

CommandLine BatchCommand(CommandLine line, const Given &given)
{
    if (given.base)
        return Usage("--base is for one triangle; a batch gives the base in each row");
    if (!line.svgFile.empty())
        return Usage("--svg is for one triangle");
    if (given.jobs)
        line.jobs = *given.jobs;
    if (given.positional.size() > 1)
        return Usage("--batch reads one file at most");
    // With no file named, batchFile keeps its default "-", standard input.
    if (!given.positional.empty())
        line.batchFile = std::string(given.positional.front());
    line.action = Action::Batch;
    return line;
}

CommandLine OneTriangleCommand(CommandLine line, const Given &given)
{
    if (given.jobs)
        return Usage("--jobs is for --batch");
    if (given.positional.empty())
        return Usage("no mode given");
    const std::optional<solver::Mode> mode = ParseMode(given.positional.front());
    // Checked before the number of values, so a mistyped mode is named even when values are
    // missing too.
    if (!mode)
        return Usage("unknown mode '" + Printable(given.positional.front()) + "' (" + ModeChoices(Letters::Lower) +
                     ")");
    if (given.positional.size() != 4)
        return Usage("a triangle needs a mode and three values");
    line.one.mode = *mode;
    for (std::size_t i = 0; i < 3; ++i)
        line.one.values[i] = std::string(given.positional[i + 1]);
    if (given.base) {
        const std::optional<solver::Base> parsed = ParseBase(*given.base);
        if (!parsed)
            return Usage("unknown base '" + Printable(*given.base) + "' (A, B or C)");
        line.one.base = *parsed;
    }
    line.action = Action::OneTriangle;
    return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view> &args, const std::string &defaultSeparator)
{
    CommandLine line;
    line.format.decimalSeparator = defaultSeparator;
    Given given;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || !LooksLikeOption(arg)) {
            given.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            // Help wins over anything after it, but a fault in an earlier argument has already
            // been returned.
            line.action = Action::Help;
            return line;
        }
        if (TakeFlag(arg, given, line))
            continue;

        // Options with a value: "--name VALUE" or "--name=VALUE".
        std::string_view name = arg;
        std::optional<std::string_view> value;
        // Only the first '=' splits, so "--svg=a=b.svg" names the file "a=b.svg". "--base=" has an
        // empty value, which is not the same as having none.
        if (const std::size_t equals = arg.find('='); equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        }
        if (!TakesValue(name))
            return Usage("unknown option '" + Printable(name) + "'");
        if (!value) {
            if (i + 1 == args.size())
                return Usage(std::string(name) + " needs a value");
            // The next argument is taken whatever it looks like, even "--" or another option's
            // name, and the walk skips it.
            value = args[++i];
        }
        if (std::string why = TakeValue(name, *value, given, line); !why.empty())
            return Usage(why);
    }
    return given.batch ? BatchCommand(std::move(line), given) : OneTriangleCommand(std::move(line), given);
}

}  // namespace keskor::solve_cli
