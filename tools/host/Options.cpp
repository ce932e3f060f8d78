#include "host/Options.h"

#include "host/Failure.h"

namespace Korvanth::Host
{
namespace
{
double parseTempo (const juce::String& text)
{
    constexpr auto slowest = 10.0, fastest = 999.0;

    auto rest = text.getCharPointer();
    const auto bpm = juce::CharacterFunctions::readDoubleValue (rest);

    if (rest.isEmpty() && bpm >= slowest && bpm <= fastest)
        return bpm;

    throw Failure ("--bpm needs a number from 10 to 999, not " + text.quoted());
}

juce::File parseFile (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

/** Finds out now, and not after a long render, that a result has no place to go. */
juce::File parseTarget (const juce::String& path)
{
    const auto file = parseFile (path);

    if (file.isDirectory() || ! file.getParentDirectory().isDirectory() || ! file.hasWriteAccess())
        throw Failure (file, "cannot be written");

    return file;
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
            const auto& value = arguments[++i];

            if (value.isEmpty() || value.startsWith ("--"))
                throw Failure (option + " needs a value");

            return value;
        };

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

    return options;
}
} // namespace Korvanth::Host
