#include "host/LoadedPlugin.h"

/** state_probe IN OUT [IN OUT]...: gives one instance of the module the state in each IN in turn, and writes the state
    that it then saves to the OUT beside it, unless that is "-". */
int main()
{
    const juce::ScopedJuceInitialiser_GUI framework;
    const auto arguments = juce::JUCEApplicationBase::getCommandLineParameterArray();
    const auto folder = juce::File::getCurrentWorkingDirectory();

    if (arguments.isEmpty() || arguments.size() % 2 != 0)
        return EXIT_FAILURE;

    Korvanth::Host::LoadedPlugin plugin;

    for (int i = 0; i < arguments.size(); i += 2)
    {
        juce::MemoryBlock state;

        if (! folder.getChildFile (arguments[i]).loadFileAsData (state))
            return EXIT_FAILURE;

        plugin.restoreState (state);

        if (arguments[i + 1] == "-")
            continue;

        state = plugin.saveState();

        if (! folder.getChildFile (arguments[i + 1]).replaceWithData (state.getData(), state.getSize()))
            return EXIT_FAILURE;
    }

    return EXIT_SUCCESS;
}
