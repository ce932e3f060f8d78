#include "product/Outside.h"

#include <gmock/gmock.h>

using namespace Korvanth::Host;
using namespace Korvanth::Testing;

namespace
{
const juce::String notAscii (u8"Größe Ж 音");

juce::String built (const juce::String& path)
{
    return projectFile ("build/windows/" + path).getFullPathName();
}

Outcome runUnderWine (const juce::String& program, juce::StringArray arguments)
{
    arguments.insert (0, built (program + ".exe"));
    arguments.insert (0, "wine");
    return runProgram (arguments);
}

/** The maker's folder in one of the Windows user's folders. */
juce::File makersFolderIn (const juce::String& userFolder)
{
    const juce::File prefix (juce::SystemStats::getEnvironmentVariable ("WINEPREFIX", {}));
    return prefix.getChildFile ("drive_c/users/" + juce::SystemStats::getLogonName() + "/" + userFolder + "/Ruvel");
}

/** The names in one of the library's tables. */
std::set<std::string> namesIn (const juce::String& table)
{
    const auto library = built ("src/Vellicor_artefacts/Release/VST3/Vellicor.vst3/Contents/x86_64-win/Vellicor.vst3");
    std::set<std::string> names;

    for (const auto& line : juce::StringArray::fromLines (runProgram ({ "llvm-readobj-19", table, library }).output))
        if (line.startsWith ("  Name: "))
            names.insert (line.fromFirstOccurrenceOf (": ", false, false).toStdString());

    return names;
}

std::vector<float> allValues (const LoadedPlugin& plugin)
{
    std::vector<float> values;

    for (const auto& child : treeOf (plugin.saveState()))
        if (child.hasType ("PARAM"))
            values.push_back (child["value"]);

    return values;
}
} // namespace

TEST (Windows, TheLibraryExportsTheEntryPointsAndNeedsOnlyWindowsItself)
{
    const juce::StringArray partsOfWindows { "advapi32", "comctl32", "comdlg32", "d2d1",    "d3d11",   "dbghelp",
                                             "dcomp",    "dwmapi",   "dwrite",   "dxgi",    "gdi32",   "imm32",
                                             "kernel32", "ole32",    "oleaut32", "shell32", "shlwapi", "user32",
                                             "version",  "wininet",  "winmm",    "ws2_32" };

    EXPECT_THAT (namesIn ("--coff-exports"), testing::ElementsAre ("ExitDll", "GetPluginFactory", "InitDll"));

    const auto imports = namesIn ("--coff-imports");
    EXPECT_FALSE (imports.empty());

    for (const juce::String name : imports)
        EXPECT_TRUE (name.startsWith ("api-ms-win-") || partsOfWindows.contains (name.dropLastCharacters (4), true))
            << name;
}

TEST (Windows, RendersWhatTheLinuxModuleRenders)
{
    const auto input = notAscii + ".wav";
    homeFile ("empty.rvl").replaceWithText ("<valuetree/>");
    ASSERT_TRUE (projectFile ("tests/product/windows/NothingRandom.rvl").copyFileTo (homeFile ("patch.rvl")));
    ASSERT_EQ (runHost ({ "--preset", "empty.rvl", "--out", input }).exitCode, 0);

    ASSERT_EQ (runHost ({ "--in", input, "--preset", "patch.rvl", "--out", "linux.wav" }).exitCode, 0);
    const auto outcome =
        runUnderWine ("tools/host/vellicor_host", { "--in", input, "--preset", "patch.rvl", "--out", "windows.wav" });
    ASSERT_EQ (outcome.exitCode, 0) << outcome.output;

    const auto onLinux = Recording::read (homeFile ("linux.wav")).audio;
    EXPECT_GT (onLinux.getRMSLevel (0, 0, onLinux.getNumSamples()), 0.02f);
    EXPECT_GT (largestDifference (onLinux, Recording::read (homeFile (input)).audio), 0.1f);

    // The two runtimes round their sines and exponentials differently.
    EXPECT_LT (largestDifference (onLinux, Recording::read (homeFile ("windows.wav")).audio), 1.0e-4f);
}

TEST (Windows, AStateTravelsFromLinuxToWindowsAndBack)
{
    LoadedPlugin original;
    const auto defaults = allValues (original);
    juce::Random random (1);

    for (auto* parameter : original->getParameters())
        parameter->setValue (random.nextFloat());

    // Only with a block do a host's changes reach the processor.
    juce::AudioBuffer<float> block (2, 64);
    juce::MidiBuffer midi;
    block.clear();
    original->prepareToPlay (48000.0, block.getNumSamples());
    original->processBlock (block, midi);
    ASSERT_NE (allValues (original), defaults);

    auto tree = treeOf (original.saveState());
    tree.getOrCreateChildWithName ("preset_state", nullptr).setProperty ("CurrentPreset", notAscii, nullptr);
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (*tree.createXml(), state);
    original.restoreState (state);
    state = original.saveState();

    ASSERT_TRUE (homeFile ("linux.state").replaceWithData (state.getData(), state.getSize()));
    const auto outcome = runUnderWine ("tests/probes/state_probe", { "linux.state", "windows.state" });
    ASSERT_EQ (outcome.exitCode, 0) << outcome.output;

    juce::MemoryBlock fromWindows;
    ASSERT_TRUE (homeFile ("windows.state").loadFileAsData (fromWindows));
    LoadedPlugin restored;
    restored.restoreState (fromWindows);

    EXPECT_THAT (allValues (restored), testing::Pointwise (testing::FloatNear (1.0e-5f), allValues (original)));
    EXPECT_EQ (treeOf (restored.saveState()).getChildWithName ("preset_state")["CurrentPreset"].toString(), notAscii);
}

TEST (Windows, PresetsAreSavedUnderMusicAndFoundUnderDocumentsToo)
{
    const auto music = makersFolderIn ("Music"), documents = makersFolderIn ("Documents");
    const auto probe = [] (const char* command) {
        return runUnderWine ("tests/probes/preset_probe", { command, notAscii });
    };

    ASSERT_TRUE (music.deleteRecursively() && documents.deleteRecursively());
    ASSERT_EQ (probe ("load").exitCode, 1);
    ASSERT_EQ (probe ("save").exitCode, 0);
    EXPECT_EQ (probe ("load").output, "-20 0.25");

    for (const auto& [kind, extension] : { std::pair { "PluginPresets", ".rvl" }, { "GraphPresets", ".grph" } })
    {
        const auto saved = music.getChildFile ("Vellicor").getChildFile (kind).getChildFile (notAscii + extension);
        const auto bank = documents.getChildFile ("Vellicor").getChildFile (kind).getChildFile (notAscii);

        ASSERT_TRUE (saved.existsAsFile()) << kind;
        ASSERT_TRUE (bank.createDirectory().wasOk() && saved.moveFileTo (bank.getChildFile (saved.getFileName())));
    }

    EXPECT_EQ (probe ("load").output, "-20 0.25");
}
