/*
 * Runs the Windows build under Wine from a Linux test process and holds its behaviour against the
 * Linux build. The helpers start Windows programs and read the binaries' tables and manifests
 * through llvm-readobj; the tests then compare pictures, renders, states and presets. The two
 * sides exchange data as files: a test puts its input where homeFile points, passes the bare name
 * to a program, and reads the result back from the same place. Exit codes are therefore asserted
 * before the files are read, so that a failed run is reported as such and not as a difference.
 */
#include "product/DamagedStates.h"
#include "product/Outside.h"

#include <gmock/gmock.h>

using namespace Korvanth::Host;
using namespace Korvanth::Testing;

namespace
{
// Letters of three scripts with spaces between them, used as a file name, a command-line argument,
// a preset name and a property, so that quoting and every change of encoding on the way is put to
// the test.
const juce::String notAscii (u8"Größe Ж 音");

juce::String built (const juce::String& path)
{
    return projectFile ("build/windows/" + path).getFullPathName();
}

// Takes the arguments by value because it puts two more in front. The program goes in first and
// "wine" before it, which gives the order wine, program.exe, arguments.
Outcome runUnderWine (const juce::String& program, juce::StringArray arguments)
{
    arguments.insert (0, built (program + ".exe"));
    arguments.insert (0, "wine");
    return runProgram (arguments);
}

/** The maker's folder in one of the Windows user's folders. */
juce::File makersFolderIn (const juce::String& userFolder)
{
    // Wine keeps drive C: in the prefix's drive_c, so the test can look from the Linux side at
    // what a Windows program saved there.
    const juce::File prefix (juce::SystemStats::getEnvironmentVariable ("WINEPREFIX", {}));
    return prefix.getChildFile ("drive_c/users/" + juce::SystemStats::getLogonName() + "/" + userFolder + "/Ruvel");
}

const auto builtModule = built ("src/Vellicor_artefacts/Release/VST3/Vellicor.vst3/Contents/x86_64-win/Vellicor.vst3");

/** The names in one of the library's tables. */
std::set<std::string> namesIn (const juce::String& table)
{
    // A set sorts the names and merges repeated ones, so callers can list what they expect in
    // alphabetical order.
    std::set<std::string> names;

    // The exit code is not looked at: if the tool fails, no line matches and the set comes back
    // empty. The two leading spaces are part of the match, so names nested more deeply are left
    // out; "  Name: KERNEL32.dll" gives "KERNEL32.dll".
    for (const auto& line :
         juce::StringArray::fromLines (runProgram ({ "llvm-readobj-19", table, builtModule }).output))
        if (line.startsWith ("  Name: "))
            names.insert (line.fromFirstOccurrenceOf (": ", false, false).toStdString());

    return names;
}

/** The manifests among a program's or library's resources, by their numbers, as text. */
std::map<int, std::string> manifestsIn (const juce::String& file)
{
    // Rows are joined without a separator, because the dump cuts the text at a fixed width and a
    // phrase that a test looks for may run across two rows.
    std::map<int, std::string> manifests;
    auto inManifests = false;
    // Both variables carry over from line to line: a data row belongs to the last type and the
    // last number read above it. The number also follows resources of other types, which does no
    // harm as it is used under a manifest only.
    auto number = 0;

    for (const auto& line :
         juce::StringArray::fromLines (runProgram ({ "llvm-readobj-19", "--coff-resources", file }).output))
    {
        const auto text = line.trim();

        if (text.startsWith ("Type: "))
            inManifests = text.startsWith ("Type: MANIFEST (ID 24)");
        else if (text.startsWith ("Name: (ID "))
            number = text.fromFirstOccurrenceOf ("(ID ", false, false).getIntValue();
        else if (inManifests && text.containsChar ('|')) // a row of the data: its bytes, and then them as text
            manifests[number] +=
                text.fromFirstOccurrenceOf ("|", false, false).upToLastOccurrenceOf ("|", false, false).toStdString();
    }

    return manifests;
}

// Both values run from 0 to 255, or are infinite if the pictures differ in size. A part that no
// square falls into stays at 0.
struct Differences
{
    float within = 0.0f, elsewhere = 0.0f;
};

/** The largest differences between two pictures of the same size, over the squares of 16 pixels that meet an area and
    over the others, where each square has its mean taken over the largest difference in any colour of each pixel, in
    steps of 1/255. */
Differences largestDifferences (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    constexpr int square = 16;

    // Infinity fails any upper limit, so callers need no size check of their own for this. Two
    // empty images do have equal bounds and would give 0.
    if (a.getBounds() != b.getBounds())
        return { std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity() };

    Differences largest;

    for (int top = 0; top < a.getHeight(); top += square)
    {
        for (int left = 0; left < a.getWidth(); left += square)
        {
            // Squares at the right and lower edges are cut to the picture: at a width of 842 the
            // last one starts at 832 and is 10 pixels wide.
            const auto region = juce::Rectangle (left, top, square, square).getIntersection (a.getBounds());
            auto sum = 0;

            for (int y = region.getY(); y < region.getBottom(); ++y)
            {
                for (int x = region.getX(); x < region.getRight(); ++x)
                {
                    // The channels are unsigned bytes but are promoted to int before the
                    // subtraction, so a negative difference does not wrap round.
                    const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
                    sum += std::max ({ std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                       std::abs (p.getBlue() - q.getBlue()) });
                }
            }

            // A square that the area merely touches counts wholly as within, so an area on
            // multiples of 16 keeps the two parts apart exactly.
            auto& inPlace = region.intersects (area) ? largest.within : largest.elsewhere;
            // Dividing by the square's own pixel count keeps cut squares comparable with whole
            // ones. In a whole square a single pixel that is off by 255 gives 255 / 256, or about
            // 1.
            inPlace = std::max (inPlace,
                                static_cast<float> (sum) / static_cast<float> (region.getWidth() * region.getHeight()));
        }
    }

    return largest;
}
} // namespace

TEST (Windows, TheLibraryExportsTheEntryPointsAndNeedsOnlyWindowsItself)
{
    // Names stand here without ".dll"; the check below drops the last four characters and ignores
    // case, so "KERNEL32.dll" matches "kernel32".
    const juce::StringArray partsOfWindows { "advapi32", "comctl32", "comdlg32", "d2d1",    "d3d11",   "dbghelp",
                                             "dcomp",    "dwmapi",   "dwrite",   "dxgi",    "gdi32",   "imm32",
                                             "kernel32", "ole32",    "oleaut32", "shell32", "shlwapi", "user32",
                                             "version",  "wininet",  "winmm",    "ws2_32" };

    // The match is exact: a further export fails the test just as a missing one does.
    EXPECT_THAT (namesIn ("--coff-exports"), testing::ElementsAre ("ExitDll", "GetPluginFactory", "InitDll"));

    const auto imports = namesIn ("--coff-imports");
    // Without this, a failed readobj run would leave the loop below nothing to check and the test
    // would pass.
    EXPECT_FALSE (imports.empty());

    for (const juce::String name : imports)
        EXPECT_TRUE (name.startsWith ("api-ms-win-") || partsOfWindows.contains (name.dropLastCharacters (4), true))
            << name;
}

TEST (Windows, EveryProgramAndTheModuleAskForTheCommonControlsThatHaveWhatTheyImport)
{
    // Windows reads a program's manifest from resource 1, and that of a library that others load from resource 2.
    const auto dependency = testing::HasSubstr (R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")");
    // Matching the whole map also rules out a second manifest under another number.
    EXPECT_THAT (manifestsIn (builtModule), testing::ElementsAre (testing::Pair (2, dependency)));

    juce::StringArray programs;

    for (const auto* folder : { "tools", "tests" })
        for (const auto& program : juce::File (built (folder)).findChildFiles (juce::File::findFiles, true, "*.exe"))
            programs.add (program.getFullPathName());

    // An empty or misplaced build folder would otherwise let the loop below pass without checking
    // a program.
    EXPECT_GE (programs.size(), 4) << "the host and the probes";

    for (const auto& program : programs)
        EXPECT_THAT (manifestsIn (program), testing::ElementsAre (testing::Pair (1, dependency))) << program;
}

TEST (Windows, TheEditorShowsWhatItShowsOnLinux)
{
    const auto onLinux =
        runProgram ({ projectFile ("scripts/with-display").getFullPathName(), VELLICOR_EDITOR_PROBE, "linux.png" });
    ASSERT_EQ (onLinux.exitCode, 0) << onLinux.output;
    // The probe exits with 0 only if it wrote its PNG file, so both pictures exist from here on.
    const auto onWindows = runUnderWine ("tests/probes/editor_probe", { "windows.png" });
    ASSERT_EQ (onWindows.exitCode, 0) << onWindows.output;

    const auto linuxPicture = juce::ImageFileFormat::loadFrom (homeFile ("linux.png"));
    const auto windowsPicture = juce::ImageFileFormat::loadFrom (homeFile ("windows.png"));
    // Measured on the Linux picture alone, this shows that it was loaded and has the editor's
    // size; the Windows picture must then match that size exactly, or the differences are
    // infinite.
    EXPECT_NEAR (linuxPicture.getWidth(), 842, 2);
    EXPECT_NEAR (linuxPicture.getHeight(), 520, 2);

    // The two runtimes' maths moves the flanger viewer's curve by a pixel, which differs by 9 in one square; elsewhere
    // the pictures differ by less than 1 in any square, and a missing label of two letters differs by 11 or more.
    const juce::Rectangle flangerViewer (656, 64, 176, 48);
    // The viewer's area starts at column 41 and row 4 of the grid of 16 pixels and covers 11 by 3
    // whole squares, so none of its neighbours gets the looser limit.
    const auto differences = largestDifferences (linuxPicture, windowsPicture, flangerViewer);
    EXPECT_LT (differences.within, 15.0f);
    EXPECT_LT (differences.elsewhere, 5.0f);
}

TEST (Windows, TheModuleUnloadsAfterItsEditorHasDrawnTextOnAThreadThatThenEnds)
{
    const auto outcome = runUnderWine ("tests/probes/editor_probe", { "windows.png" });
    ASSERT_EQ (outcome.exitCode, 0) << outcome.output;
    // The exit code tells only whether the picture was saved; a module that stayed loaded shows in
    // the printed word alone. Trimming removes the line ending.
    EXPECT_EQ (outcome.output.trim(), "unloaded");

    // Only what is drawn analyses text.
    const auto picture = juce::ImageFileFormat::loadFrom (homeFile ("windows.png"));
    // A blank window has one colour or a few, while smoothed text and curves bring many. A picture
    // that could not be loaded has no pixels, leaves the set empty and fails too.
    std::set<juce::uint32> colours;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            colours.insert (picture.getPixelAt (x, y).getARGB());

    EXPECT_GT (colours.size(), 50u) << "the editor was not drawn";
}

TEST (Windows, RendersWhatTheLinuxModuleRenders)
{
    const auto input = notAscii + ".wav";
    homeFile ("empty.rvl").replaceWithText ("<valuetree/>");
    ASSERT_TRUE (projectFile ("tests/product/windows/NothingRandom.rvl").copyFileTo (homeFile ("patch.rvl")));
    // Renders without an input to make the file that both later runs take as theirs, so the two
    // modules process the same samples.
    ASSERT_EQ (runHost ({ "--preset", "empty.rvl", "--out", input }).exitCode, 0);

    ASSERT_EQ (runHost ({ "--in", input, "--preset", "patch.rvl", "--out", "linux.wav" }).exitCode, 0);
    const auto outcome =
        runUnderWine ("tools/host/vellicor_host", { "--in", input, "--preset", "patch.rvl", "--out", "windows.wav" });
    ASSERT_EQ (outcome.exitCode, 0) << outcome.output;

    const auto onLinux = Recording::read (homeFile ("linux.wav")).audio;
    // These two checks give the last one its meaning: two silent files, or two untouched copies of
    // the input, would agree as well.
    EXPECT_GT (onLinux.getRMSLevel (0, 0, onLinux.getNumSamples()), 0.02f);
    EXPECT_GT (largestDifference (onLinux, Recording::read (homeFile (input)).audio), 0.1f);

    // The two runtimes round their sines and exponentials differently.
    EXPECT_LT (largestDifference (onLinux, Recording::read (homeFile ("windows.wav")).audio), 1.0e-4f);
}

TEST (Windows, AStateTravelsFromLinuxToWindowsAndBack)
{
    LoadedPlugin original;
    const auto defaults = allValues (original);
    setAtRandom (original, 1);
    // If the random values equalled the defaults, a state lost on the way could not be told from
    // one that arrived.
    ASSERT_NE (allValues (original), defaults);

    // The preset's name is added to the saved tree, restored and saved again, so the file holds a
    // state that the plugin itself wrote and not one made up here.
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
    // A fresh instance starts from the defaults, so the values compared below can have come from
    // the Windows state only.
    LoadedPlugin restored;
    restored.restoreState (fromWindows);

    EXPECT_THAT (allValues (restored), testing::Pointwise (testing::FloatNear (1.0e-5f), allValues (original)));
    EXPECT_EQ (treeOf (restored.saveState()).getChildWithName ("preset_state")["CurrentPreset"].toString(), notAscii);
}

TEST (Windows, SurvivesADamagedStateAndKeepsThePatchOrTakesItsIntactPart)
{
    // Each call uses a new plugin, so no state leaves traces in the next result.
    const auto valuesAfterRestoring = [] (const juce::MemoryBlock& state)
    {
        LoadedPlugin plugin;
        plugin.restoreState (state);
        return allValues (plugin);
    };

    LoadedPlugin original;
    setAtRandom (original, 1);
    original->getBypassParameter()->setValue (1.0f);
    const auto saved = original.saveState(), defaults = LoadedPlugin().saveState();
    // The expected values have been through a restore too, so that they are compared on equal
    // terms with what the probe restores and saves.
    const auto savedValues = valuesAfterRestoring (saved), defaultValues = valuesAfterRestoring (defaults);

    // A state's position in this list names its files, damaged0 and damaged0.out for the first,
    // and ties each result to its description and expectation in the last loop.
    auto damaged = damagedByHand (saved);
    for (const auto where : { DamagedState::Where::tail, DamagedState::Where::anywhere })
        for (auto& state : damagedAtRandom (saved, where, 100, 20261229 + static_cast<int> (where)))
            damaged.push_back (std::move (state));

    // Each damaged state comes after the defaults, and the intact one after them all.
    juce::StringArray arguments;
    ASSERT_TRUE (homeFile ("defaults.state").replaceWithData (defaults.getData(), defaults.getSize()));
    ASSERT_TRUE (homeFile ("saved.state").replaceWithData (saved.getData(), saved.getSize()));

    // The probe keeps one plugin for the whole run. Restoring the defaults first, with "-" to
    // write nothing, means that a refused state leaves the defaults in place and not the values of
    // the state before it.
    for (size_t i = 0; i < damaged.size(); ++i)
    {
        const auto name = "damaged" + juce::String (i);
        ASSERT_TRUE (homeFile (name).replaceWithData (damaged[i].bytes.getData(), damaged[i].bytes.getSize()));
        arguments.addArray ({ "defaults.state", "-", name, name + ".out" });
    }

    arguments.addArray ({ "saved.state", "saved.out" });
    // All states go through one process, so a crash on any of them shows as a failed exit code
    // here.
    const auto outcome = runUnderWine ("tests/probes/state_probe", arguments);
    ASSERT_EQ (outcome.exitCode, 0) << outcome.output;

    const auto valuesInFile = [] (const juce::String& name)
    {
        juce::MemoryBlock state;
        homeFile (name).loadFileAsData (state);
        return valuesIn (state);
    };

    // The two runtimes write some values' last digits differently.
    const auto alike = [] (const std::vector<float>& a, const std::vector<float>& b)
    {
        // With both ends given, lists of different lengths count as unequal instead of being read
        // past the shorter one's end.
        return std::equal (a.begin(), a.end(), b.begin(), b.end(),
                           [] (float x, float y) { return std::abs (x - y) <= 1.0e-5f; });
    };

    for (size_t i = 0; i < damaged.size(); ++i)
    {
        SCOPED_TRACE (damaged[i].description.toStdString());
        const auto values = valuesInFile ("damaged" + juce::String (i) + ".out");
        const auto kept = alike (values, defaultValues), restored = alike (values, savedValues);

        // The defaults stand for the patch that was there before, so "kept" means equal to them
        // and "restored" equal to the saved patch.
        switch (damaged[i].expected)
        {
            case DamagedState::Expected::kept: EXPECT_TRUE (kept); break;
            case DamagedState::Expected::restored: EXPECT_TRUE (restored); break;
            case DamagedState::Expected::keptOrRestored: EXPECT_TRUE (kept || restored); break;
            // Part of the patch may have come through, so no values can be foretold; the saved
            // state must still hold at least as many as the defaults do.
            case DamagedState::Expected::anyPatch: EXPECT_GE (values.size(), defaultValues.size()); break;
        }
    }

    EXPECT_TRUE (alike (valuesInFile ("saved.out"), savedValues));
}

TEST (Windows, PresetsAreSavedUnderMusicAndFoundUnderDocumentsToo)
{
    const auto music = makersFolderIn ("Music"), documents = makersFolderIn ("Documents");
    const auto probe = [] (const char* command) {
        return runUnderWine ("tests/probes/preset_probe", { command, notAscii });
    };

    ASSERT_TRUE (music.deleteRecursively() && documents.deleteRecursively());
    // The first load has to fail, which shows that no preset from an earlier run can satisfy the
    // later ones.
    ASSERT_EQ (probe ("load").exitCode, 1);
    ASSERT_EQ (probe ("save").exitCode, 0);
    // The volume comes from the plugin preset and 0.25 from the curve preset, which was saved from
    // one LFO and loaded into another.
    EXPECT_EQ (probe ("load").output, "-20 0.25");

    for (const auto& [kind, extension] : { std::pair { "PluginPresets", ".rvl" }, { "GraphPresets", ".grph" } })
    {
        const auto saved = music.getChildFile ("Vellicor").getChildFile (kind).getChildFile (notAscii + extension);
        // The bank is a folder of its own inside the kind's folder, so the last load must also
        // search below the top level.
        const auto bank = documents.getChildFile ("Vellicor").getChildFile (kind).getChildFile (notAscii);

        ASSERT_TRUE (saved.existsAsFile()) << kind;
        // Moving instead of copying leaves nothing under Music, so the last load can succeed
        // through Documents only.
        ASSERT_TRUE (bank.createDirectory().wasOk() && saved.moveFileTo (bank.getChildFile (saved.getFileName())));
    }

    EXPECT_EQ (probe ("load").output, "-20 0.25");
}
