/*
 * Turns the command line into Options, with a Failure at the first argument that cannot be used.
 * The tempo and the files to write are checked as they are read, while files to read are only made
 * into full paths, as their loaders report on them later. Once all the arguments are known, the
 * targets are compared with the sources, so that a run does not overwrite what it reads.
 */
#include "host/Options.h"

#include "host/Failure.h"

#include <filesystem>

namespace Korvanth::Host
{
namespace
{
double parseTempo (const juce::String& text)
{
    constexpr auto slowest = 10.0, fastest = 999.0;

    auto rest = text.getCharPointer();
    // Moves rest past the number, so anything left over shows up: "120x" leaves "x" and is
    // refused. An empty text reads as 0, which is below the range.
    const auto bpm = juce::CharacterFunctions::readDoubleValue (rest);

    if (rest.isEmpty() && bpm >= slowest && bpm <= fastest)
        return bpm;

    throw Failure ("--bpm needs a number from 10 to 999, not " + text.quoted());
}

juce::File parseFile (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

std::filesystem::path pathOf (const juce::File& file)
{
    // Passed on as UTF-8 by type, since Windows would take plain chars to be in the local code
    // page.
    return std::u8string (reinterpret_cast<const char8_t*> (file.getFullPathName().toRawUTF8()));
}

/** Finds out now, and not after a long render, that a result has no place to go. */
juce::File parseTarget (const juce::String& path)
{
    const auto file = parseFile (path);
    // With an error code the check does not throw. A target whose kind cannot be found out counts
    // as not regular, and is refused.
    std::error_code unknown;

    // A result replaces its target whole, which would turn a folder, a pipe or a device into a file.
    if (file.exists() && ! std::filesystem::is_regular_file (pathOf (file), unknown))
        throw Failure (file, "is no regular file, and is left as it is");

    // For a file that does not exist yet, hasWriteAccess() asks about the folders above it, even
    // past a missing one, so the folder is checked by itself.
    if (! file.getParentDirectory().isDirectory() || ! file.hasWriteAccess())
        throw Failure (file, "cannot be written");

    return file;
}

/** Also through another name or a link. */
bool areTheSameFile (const juce::File& a, const juce::File& b)
{
    // A target that does not exist yet gives an error and false, and so counts as a different
    // file.
    std::error_code oneIsMissing;
    return std::filesystem::equivalent (pathOf (a), pathOf (b), oneIsMissing);
}
} // namespace

const char* const Options::usage = R"(Plays the built Vellicor module as a workstation would.

Usage: vellicor_host [OPTION]...

  --in FILE.wav          play this file instead of the built-in loop
  --out FILE.wav         render into this file instead of playing
  --preset FILE.rvl      load this preset instead of the demonstration patch
  --bpm N                the transport's tempo (120)
  --screenshot FILE.png  save a picture of the editor, and quit
  --help                 show this text

Without a display it renders into a new file in the current folder.
)";

Options Options::parse (const juce::StringArray& arguments)
{
    Options options;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& option = arguments[i];
        const auto takeValue = [&]
        {
            // Steps the loop's own index, so the value is not taken for an option next. Past the
            // end, a StringArray gives an empty string, so a closing "--out" fails here, as does
            // "--bpm --help".
            const auto& value = arguments[++i];

            if (value.isEmpty() || value.startsWith ("--"))
                throw Failure (option + " needs a value");

            return value;
        };

        // A repeated option replaces the earlier value. --help does not stop the parsing, so a bad
        // argument after it still fails.
        if (option == "--in")
            options.input = parseFile (takeValue());
        else if (option == "--out")
            options.output = parseTarget (takeValue());
        else if (option == "--preset")
            options.preset = parseFile (takeValue());
        else if (option == "--bpm")
            options.bpm = parseTempo (takeValue());
        else if (option == "--screenshot")
            options.screenshot = parseTarget (takeValue());
        else if (option == "--help")
            options.wantsHelp = true;
        else
            throw Failure ("unknown option " + option.quoted() + " (--help lists the options)");
    }

    for (const auto& target : { options.output, options.screenshot })
        for (const auto& source : { options.input, options.preset })
            if (target && source && areTheSameFile (*target, *source))
                throw Failure (*target, "is read, and so cannot be written");

    return options;
}
} // namespace Korvanth::Host
