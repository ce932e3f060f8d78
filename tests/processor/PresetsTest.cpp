/*
 * Checks that a patch survives the two ways it is stored, as a block of state handed to the host
 * and as a preset file, and that a single LFO curve survives in a curve file. Most tests fill one
 * instance, save it, load the result into a second instance that held something else, and compare
 * values, labels and the current preset's name. Others feed in damaged, oversized or odd input and
 * check that it is refused without a trace or brought into range. The file tests work in the Music
 * and Documents folders of the user's home, where the preset managers look.
 */
#include "processor/SavedState.h"
#include "support/ParagraphSeparators.h"
#include "support/Rig.h"
#include "support/Utf32.h"

#include <gmock/gmock.h>

using namespace Korvanth;
using namespace Korvanth::Testing;
using juce::File;
using juce::String;

namespace
{
const auto masterVolume = InletMETADefinitions::masterVolumeId;

juce::MemoryBlock saveState (Rig& rig)
{
    juce::MemoryBlock data;
    rig.processor->getStateInformation (data);
    return data;
}

void restoreState (Rig& rig, const juce::MemoryBlock& data)
{
    rig.processor->setStateInformation (data.getData(), static_cast<int> (data.getSize()));
}

// Builds a state by hand: four characters of magic, the length as a 32-bit little-endian number,
// then the text in UTF-8 with a closing zero. The text therefore starts at byte 8. A length given
// by the caller may contradict the text, to imitate a damaged header.
juce::MemoryBlock asState (const String& xml, std::optional<int> length = {})
{
    juce::MemoryOutputStream stream;
    stream << "VC2!";
    stream.writeInt (length.value_or (static_cast<int> (xml.getNumBytesAsUTF8())));
    stream.writeString (xml);
    return stream.getMemoryBlock();
}

void randomise (Rig& rig, int seed)
{
    juce::Random random (seed);

    for (auto* parameter : rig.processor->getParameters())
        parameter->setValueNotifyingHost (random.nextFloat());
}

File userFolder (const String& path)
{
    return File::getSpecialLocation (File::userHomeDirectory).getChildFile (path);
}

File writeFile (const File& file, const juce::MemoryBlock& content)
{
    EXPECT_TRUE (file.getParentDirectory().createDirectory());
    // JUCE opens an existing file for appending, so the old content has to go first.
    file.deleteFile();
    // An empty block has a null pointer, which JUCE's write asserts on, so an empty text is
    // written from "" instead.
    EXPECT_TRUE (
        juce::FileOutputStream (file).write (content.begin() != nullptr ? content.begin() : "", content.getSize()));
    return file;
}

File writeFile (const File& file, const String& text)
{
    return writeFile (file, juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()));
}

String presetWithVolume (const String& value)
{
    // The value goes in without escaping. Tests rely on this to smuggle in references, entities or
    // a second attribute.
    return "<valuetree><PARAM id=\"A.HDR.VLM\" value=\"" + value + "\"/></valuetree>";
}

void addMacroLabel (Rig& rig, const String& label)
{
    rig.state().withTree (
        [&] (juce::ValueTree& tree) {
            // This appends without looking for an earlier label, and the reader takes the first
            // match, so it is meant for an instance that has no such label yet.
            tree.appendChild ({ "PARAM", { { "id", "M2.LBL" }, { "M2.LBL", label } } }, nullptr);
        });
}

String readMacroLabel (Rig& rig)
{
    return rig.state().snapshot().getChildWithProperty ("id", "M2.LBL")["M2.LBL"];
}

constexpr bool isHighHalf (char32_t code)
{
    return code >= 0xd800 && code <= 0xdbff;
}

constexpr bool isHalf (char32_t code)
{
    return code >= 0xd800 && code <= 0xdfff;
}

/** A text as a Windows text editor may leave it: besides whole characters, UTF-16 halves that stand alone or in pairs.
 */
std::u32string randomText (juce::Random& random)
{
    // About one text in ten is far longer than a label or name may be, to exercise the cutting;
    // the others have up to 41 characters, since a pair can overshoot by one.
    const auto length = static_cast<size_t> (random.nextInt (10) == 0 ? 100000 : 1 + random.nextInt (40));
    std::u32string text;

    while (text.size() < length)
    {
        // The kinds are control characters, XML's special characters, the range from the space to
        // 0x7f, the rest of the basic plane below the halves, characters beyond that plane, a
        // proper pair of halves, and a lone half. Zero is left out because it would end the
        // string. Two lone halves may meet and form a pair by chance, which the expected text
        // allows for.
        switch (random.nextInt (7))
        {
            case 0: text += static_cast<char32_t> (1 + random.nextInt (31)); break;
            case 1: text += U"\"'<>&;#"[random.nextInt (7)]; break;
            case 2: text += static_cast<char32_t> (0x20 + random.nextInt (0x60)); break;
            case 3: text += static_cast<char32_t> (0xa0 + random.nextInt (0xd800 - 0xa0)); break;
            case 4: text += static_cast<char32_t> (0x10000 + random.nextInt (0x100000)); break;
            case 5:
                text += { static_cast<char32_t> (0xd800 + random.nextInt (0x400)),
                          static_cast<char32_t> (0xdc00 + random.nextInt (0x400)) };
                break;
            default: text += static_cast<char32_t> (0xd800 + random.nextInt (0x800)); break;
        }
    }

    return text;
}

/** The text once read back as a free text that keeps so many characters: a pair of halves is its character, a half
    alone U+FFFD, and a paragraph separator a space.
*/
std::u32string asRead (const std::u32string& text, size_t longest)
{
    std::u32string read;

    for (size_t i = 0; i < text.size(); ++i)
    {
        if (isHighHalf (text[i]) && i + 1 < text.size() && isHalf (text[i + 1]) && ! isHighHalf (text[i + 1]))
        {
            // For 0xd83c and 0xdfb8 this is 0x10000 + (0x3c << 10) + 0x3b8 = 0x1f3b8. The second
            // half is then skipped, or it would be read again as a lone one.
            read += 0x10000 + ((text[i] - 0xd800) << 10) + (text[i + 1] - 0xdc00);
            ++i;
        }
        else
        {
            read += isHalf (text[i]) ? U'\ufffd' : text[i];
        }
    }

    // The cut comes after the pairs are joined, so a pair counts as one character towards the
    // limit.
    return withSpacesForSeparators (read.substr (0, longest));
}

const std::array<String, 5> macroLabels { "M1.LBL", "M2.LBL", "M3.LBL", "M4.LBL", "M5.LBL" };

String readText (Rig& rig, const String& key)
{
    // The preset's name is a property of a child of its own, while a label sits in a PARAM child
    // whose id is also the name of the property.
    const auto tree = rig.state().snapshot();
    return key == "CurrentPreset" ? tree.getChildWithName ("preset_state")[key].toString()
                                  : tree.getChildWithProperty ("id", key)[key].toString();
}

const String awkwardName = juce::CharPointer_UTF8 ("~B\xc3\xa4ss; *v1.2? <&\"\\>");

// Two instances, so that what one saves can be loaded into another. The managers belong to the
// first, and the curve manager is the one for LFO 1, whose ids begin with G_1. The instances must
// stay declared ahead of the references, which are initialised from one of them.
struct Presets : testing::Test
{
    File presetFile (const String& name) const
    {
        // The path is joined as text because getChildFile would take a name that starts with a
        // tilde, as the awkward name does, for an absolute path.
        return File (presets.getSaveFolder().getFullPathName() + "/" + name + ".rvl");
    }
    File curveFile (const String& name) const
    {
        return File (curves.getSaveFolder().getFullPathName() + "/" + name + ".grph");
    }

    Rig rig, other;
    Service::PresetManager& presets = rig.processor->getPresetManager();
    GraphPresetManager& curves = rig.processor->getGraphPresetManagers()[1];
};
} // namespace

TEST_F (Presets, AStateComesBackWholeInAnInstanceThatHeldSomethingElse)
{
    randomise (rig, 1);
    // The second instance gets other values, so a parameter missing from the state would show up
    // as a difference.
    randomise (other, 2);
    addMacroLabel (rig, awkwardName + "\n");
    rig.processor->setLastEditorSize (1000, 617);
    ASSERT_TRUE (presets.savePreset (presetFile (awkwardName)));

    // A minimap flag on each side of every slot's control: more names than a tree otherwise holds.
    rig.state().withTree (
        [] (juce::ValueTree& tree)
        {
            const auto setFlags = [&tree] (const BindableIds& control)
            {
                for (const auto& side : control.sides)
                    tree.setProperty (side.source + InletDefinitions::minimapSuffix, 1, nullptr);
            };

            for (int chain = 0; chain < InletDefinitions::chainCount; ++chain)
                for (int slot = 0; slot < InletDefinitions::slotsPerChain; ++slot)
                {
                    // With two chains of ten slots, eight controls to a slot and two sides to a
                    // control, this adds 320 distinct property names. The comparison of property
                    // counts below shows whether they came through.
                    for (int slider = 0; slider < InletDefinitions::slidersPerSlot; ++slider)
                        setFlags (BindableIds::slotSlider ({ chain, slot }, slider));

                    for (int button = 0; button < InletDefinitions::buttonsPerSlot; ++button)
                        setFlags (BindableIds::slotButton ({ chain, slot }, button));
                }
        });

    const auto data = saveState (rig);
    restoreState (other, data);

    EXPECT_THAT (other.allValues(), testing::Pointwise (testing::FloatNear (1.0e-5f), rig.allValues()));
    EXPECT_EQ (readMacroLabel (other), awkwardName + " "); // drawn on one line
    EXPECT_EQ (other.processor->getPresetManager().getCurrentPreset(), awkwardName);
    EXPECT_EQ (std::pair (other.processor->getLastEditorWidth(), other.processor->getLastEditorHeight()),
               std::pair (1000, 617));
    EXPECT_EQ (other.state().snapshot().getNumProperties(), rig.state().snapshot().getNumProperties());

    const String text (juce::CharPointer_UTF8 (data.begin() + 8));
    // Rebuilding the block from its own text proves magic, length and closing zero in one
    // comparison.
    EXPECT_EQ (data, asState (text));
    EXPECT_FALSE (text.containsAnyOf ("\r\n"));
}

TEST_F (Presets, APresetComesBackWholeAndLeavesNothingOfTheLastPatch)
{
    const auto curve = BindableIds::chainMix().sides[0].curve;
    rig.draw (curve, { { 0.0f, 0.99f, 0.0f }, { 63.0f / 64, 1.0f, 0.981f }, { 1.0f, 0.0f, 1.0f } });
    rig.setEffect ({ 1, 9 }, EffectKind::delay, 24);
    addMacroLabel (rig, awkwardName);
    randomise (other, 2);

    // A decoy whose name begins like the awkward one. Loading has to match the whole name as it
    // stands, although it contains characters that have a meaning in search patterns; a lone star
    // must likewise find nothing.
    writeFile (presetFile ("~B; anything"), presetWithVolume ("3"));
    ASSERT_TRUE (presets.savePreset (presetFile (awkwardName)));
    ASSERT_TRUE (other.processor->getPresetManager().loadPreset (awkwardName));

    // The second instance held random values, so equality also means that parameters absent from
    // the file went back to their defaults.
    EXPECT_EQ (other.allValues(), rig.allValues());
    EXPECT_EQ (readMacroLabel (other), awkwardName);
    EXPECT_EQ (other.processor->getPresetManager().getCurrentPreset(), awkwardName);
    EXPECT_FALSE (presets.loadPreset ("*"));
}

TEST_F (Presets, APresetFileLeavesOutUnusedNodesAndTheWindow)
{
    const auto inactive = CurveIds::lfo (0).node (5);
    rig.set (inactive.x, 0.99f);
    rig.set (inactive.y, 0.98f);
    rig.set (inactive.active, 0.05f);
    rig.processor->setLastEditorSize (1000, 617);
    rig.state().withTree ([] (juce::ValueTree& tree) { tree.setProperty ("PRST.CHNG", true, nullptr); });
    ASSERT_TRUE (presets.savePreset (presetFile ("Bass")));

    const auto text = userFolder ("Music/Ruvel/Vellicor/PluginPresets/Bass.rvl").loadFileAsString().toStdString();
    // Four parameters for each node: 40 nodes in each of 12 LFOs, and 14 nodes, two curves of 7,
    // for each control that takes modulation. Those are 160 in the slots, 6 in the footers, the
    // chain mix, 12 LFO rates and 5 macros, 184 in all. The product is 4 * (480 + 2576) = 12224.
    constexpr auto nodeParameters = 4 * (12 * 40 + 14 * (20 * 8 + 6 + 1 + 12 + 5));

    EXPECT_THAT (text, testing::StartsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<valuetree "
                                            "PRST.CHNG=\"1\">\r\n  <PARAM id=\"A.HDR.VLM\" value=\"0.0\"/>\r\n"));
    EXPECT_THAT (text, testing::HasSubstr ("G_0P05_.Y"));
    // Of 13364 parameters 1140 belong to no node, and the one child more is the Y of the node
    // changed above. Its X at 0.99 and its active flag at 0.05 are close enough to the defaults of
    // 1 and 0 to be left out, while 0.98 is written. Nothing is left over for a window size.
    EXPECT_EQ (juce::parseXML (text)->getNumChildElements(), 13364 - nodeParameters + 1);
}

TEST_F (Presets, OddValuesAreBroughtIntoRange)
{
    for (const auto& [text, expected] : { std::pair { "-12.5", -12.5f },
                                          { "nan", 0.0f },
                                          { "inf", 0.0f },
                                          { "1e999", 0.0f },
                                          { "loud", 0.0f },
                                          { "", 0.0f },
                                          { "1e300", 24.0f },
                                          { "-65", -64.0f } })
    {
        // Starting from 7 tells a value set to the default 0 from one that was not touched. Text
        // that is no finite number gives the default, also when it overflows like 1e999, whereas a
        // finite number out of range goes to the nearer end.
        rig.set (masterVolume, 7);
        // The stated length is far larger than the data, which must not keep the state from being
        // read.
        restoreState (rig, asState (presetWithVolume (text), 1 << 30));
        EXPECT_NEAR (rig.get (masterVolume), expected, 1.0e-5) << text;
    }
}

TEST_F (Presets, DamagedStatesAndPresetsChangeNothing)
{
    rig.set (masterVolume, -6);
    ASSERT_TRUE (presets.savePreset (presetFile ("Good")));
    const auto before = saveState (rig);
    const auto good = presetWithVolume ("3");
    String manyNames;

    for (int i = 0; i < 2'000; ++i)
        manyNames << "<n" << i << "/>";

    // The texts cover wrong or unmatched tags, a cut end, two roots, loose text, broken
    // references, a declared entity, deep nesting, too many distinct names and a doubled
    // attribute. JUCE reads an attribute with the prefix base64: as a binary block whose size
    // stands before the dot, so that one asks for two billion bytes.
    for (const auto& text :
         std::vector<String> { "", "no XML", good.replace ("valuetree", "other"), good.dropLastCharacters (3),
                               good.replace ("</valuetree", "</other"), good + good, good.replace ("/>", "/>text"),
                               presetWithVolume ("&#x"), presetWithVolume ("&#0;"),
                               "<!DOCTYPE valuetree [<!ENTITY a \"3\">]>" + presetWithVolume ("&a;"),
                               "<valuetree base64:x=\"2000000000.AAAA\"/>",
                               "<valuetree>" + String::repeatedString ("<a>", 100000)
                                   + String::repeatedString ("</a>", 100000) + "</valuetree>",
                               good.replace ("</valuetree>", manyNames + "</valuetree>"),
                               presetWithVolume ("3\" value=\"4"), String::repeatedString ("&#", 1 << 17) })
    {
        SCOPED_TRACE (text.substring (0, 80));
        // The same text goes in by both routes, as a state and as a preset file.
        restoreState (rig, asState (text));
        writeFile (presetFile ("Bad"), text);
        EXPECT_FALSE (presets.loadPreset ("Bad"));
    }

    auto wrongMagic = asState (good);
    wrongMagic[0] = 'W';

    // No data at all, a header without text, a wrong first character, and lengths of zero, below
    // zero and shorter than the text.
    for (const auto& data : { juce::MemoryBlock(), juce::MemoryBlock (asState (good).getData(), 8), wrongMagic,
                              asState (good, 0), asState (good, -1), asState (good, 20) })
        restoreState (rig, data);

    // One comparison at the end is enough, because a change made by any of the inputs would have
    // stayed in the state.
    EXPECT_EQ (saveState (rig), before);
}

TEST_F (Presets, ATextAtTheLimitsComesBackWholeAfterThePluginHasWrittenAllItCan)
{
    // Each a text of so many names, elements, attributes or references that the plug-in does not know.
    const std::pair<const char*, std::function<std::string (int)>> fillings[] {
        { "names",
          [] (int count)
          {
              std::string elements;

              for (int i = 0; i < count; ++i)
                  elements += "<n" + std::to_string (i) + "/>";

              return elements;
          } },
        { "elements",
          [] (int count)
          {
              std::string elements;

              for (int i = 0; i < count; ++i)
                  elements += "<a/>";

              return elements;
          } },
        { "attributes",
          [] (int count)
          {
              std::string elements;

              // Packs a hundred attributes into an element and closes the last one early: a count
              // of 150 gives one element with a0 to a99 and one with a0 to a49.
              for (int i = 0; i < count; ++i)
                  elements += (i % 100 == 0 ? "<a a" : " a") + std::to_string (i % 100) + "=''"
                              + (i % 100 == 99 || i + 1 == count ? "/>" : "");

              return elements;
          } },
        { "references",
          [] (int count)
          {
              std::string value;

              for (int i = 0; i < count; ++i)
                  value += "&amp;";

              return "<a b='" + value + "'/>";
          } },
    };

    // The labels and the preset's name hold what the user typed, of which JUCE writes some characters as references.
    const String typed = juce::CharPointer_UTF8 ("Low & w\xc3\xaf"
                                                 "de");

    for (const auto& [what, filling] : fillings)
    {
        SCOPED_TRACE (what);
        const auto text = [&filling] (int count)
        {
            const auto xml = R"(<valuetree><PARAM id="A.HDR.VLM" value="3"/>)" + filling (count) + "</valuetree>";
            return asState (String::fromUTF8 (xml.data(), static_cast<int> (xml.size())));
        };

        // The most that is taken.
        int taken = 0, refused = 1 << 18;

        // Bisects for the largest count that is taken. The lower bound is taken to pass and the
        // upper one to be refused, and each round halves the gap of 262144, so 18 rounds settle
        // it. This holds as long as a text with more of the same filling is not accepted where a
        // smaller one is refused.
        while (refused - taken > 1)
        {
            const auto middle = (taken + refused) / 2;
            // The texts set the volume to 3, so putting it back to 0 makes a refusal visible.
            rig.set (masterVolume, 0);
            restoreState (rig, text (middle));
            (rig.get (masterVolume) == 3 ? taken : refused) = middle;
        }

        // The last probe may have been a refused one, so the largest accepted text is loaded once
        // more.
        restoreState (rig, text (taken));
        ASSERT_EQ (rig.get (masterVolume), 3);

        // On top of a text that already uses up a limit, this adds what the plug-in writes by
        // itself: flags, labels, the window's size and, through the save, the preset's name. What
        // it then saves must still be accepted by another instance, so the limit for incoming
        // texts has to leave room for these additions.
        rig.state().withTree (
            [&typed] (juce::ValueTree& tree)
            {
                tree.setProperty (InletDefinitions::presetChangeKey, true, nullptr);
                tree.setProperty (InletDefinitions::showDropBoxKey, 1.0, nullptr);

                for (const auto& control : BindableIds::all())
                    for (const auto& side : control.sides)
                        tree.setProperty (side.source + InletDefinitions::minimapSuffix, true, nullptr);

                for (int macro = 0; macro < InletDefinitions::macroCount; ++macro)
                    tree.appendChild (
                        { "PARAM", { { "id", macroLabelKey (macro) }, { macroLabelKey (macro), typed } } }, nullptr);
            });
        rig.processor->setLastEditorSize (1000, 617);
        ASSERT_TRUE (presets.savePreset (presetFile (typed)));

        randomise (other, 3);
        restoreState (other, saveState (rig));
        EXPECT_EQ (other.allValues(), rig.allValues());
        EXPECT_EQ (other.state().snapshot().getNumProperties(), rig.state().snapshot().getNumProperties());
        EXPECT_EQ (other.state().snapshot().getNumChildren(), rig.state().snapshot().getNumChildren());
        EXPECT_EQ (readText (other, macroLabelKey (4)), typed);
        EXPECT_EQ (other.processor->getPresetManager().getCurrentPreset(), typed);
    }
}

TEST_F (Presets, APresetOfALongLabelKeepsItsBeginningAndOneLongerThanAStateIsRefused)
{
    constexpr int largest = 16 << 20;
    // Fills the label until the whole text has exactly the wanted size. Head and tail are plain
    // ASCII, so their length in characters is also their length in bytes.
    const auto withLabel = [] (int bytes)
    {
        const String head = R"(<valuetree><PARAM id="A.HDR.VLM" value="3"/><PARAM id="M2.LBL" M2.LBL=")",
                     tail = "\"/></valuetree>";
        return head + String::repeatedString ("a", bytes - head.length() - tail.length()) + tail;
    };

    for (const auto& [bytes, isTaken] : { std::pair (largest, true), { largest + 1, false } })
    {
        // Sets a known label and, by leaving the volume out, its default of 0. A refused file must
        // leave both, while a file of exactly 16 MiB is taken with its label cut to 64 characters.
        restoreState (rig, asState (R"(<valuetree><PARAM id="M2.LBL" M2.LBL="Before"/></valuetree>)"));
        writeFile (presetFile ("Long"), withLabel (bytes));

        EXPECT_EQ (presets.loadPreset ("Long"), isTaken) << bytes;
        EXPECT_EQ (rig.get (masterVolume), isTaken ? 3 : 0) << bytes;
        EXPECT_EQ (readMacroLabel (rig), isTaken ? String::repeatedString ("a", 64) : "Before") << bytes;
    }
}

TEST_F (Presets, APresetKeepsOnlyTheWindowsSizeOfThePatchBefore)
{
    ASSERT_TRUE (presets.savePreset (presetFile ("Plain")));
    // The size comes with two more attributes. After the preset is loaded just the width and the
    // height may remain.
    restoreState (rig, asState (R"(<valuetree><lastSize width="900" height="600" s0="" s1=""/></valuetree>)"));
    ASSERT_TRUE (presets.loadPreset ("Plain"));

    const auto size = rig.state().snapshot().getChildWithName ("lastSize");
    EXPECT_EQ (size.getNumProperties(), 2);
    EXPECT_EQ (std::pair (rig.processor->getLastEditorWidth(), rig.processor->getLastEditorHeight()),
               std::pair (900, 600));
}

TEST_F (Presets, AFailedSaveKeepsTheOldName)
{
    ASSERT_TRUE (presets.savePreset (presetFile ("Old")));
    ASSERT_TRUE (presetFile ("Folder").createDirectory());

    // Three targets that cannot be written: a path that runs through a file, a path that is a
    // folder, and no path at all.
    for (const auto& file : { presetFile ("Old").getChildFile ("New.rvl"), presetFile ("Folder"), File() })
    {
        EXPECT_FALSE (presets.savePreset (file));
        EXPECT_FALSE (curves.savePreset (file));
    }

    EXPECT_EQ (presets.getCurrentPreset(), "Old");
    EXPECT_EQ (curves.getCurrentPreset(), "Default");
}

TEST_F (Presets, AreListedByFolderAndFoundInMusicFirst)
{
    for (const auto& [kind, extension] : { std::pair { "PluginPresets/", ".rvl" }, { "GraphPresets/", ".grph" } })
    {
        const auto music = userFolder (String ("Music/Ruvel/Vellicor/") + kind),
                   documents = userFolder (String ("Documents/Ruvel/Vellicor/") + kind);

        for (const String path : { "Loose", "v1.0/b10", "v1.0/B9", "Both/Twin", "Both/Deep/Hidden" })
            writeFile (music.getChildFile (path + extension), presetWithVolume ("1"));

        for (const String path : { "Unlisted", "Both/Shadowed", "Alone/Twin" })
            writeFile (documents.getChildFile (path + extension), presetWithVolume ("2"));

        // The links lead back to the top folder, so a search that followed them would go round in
        // circles.
        for (const auto* link : { "Both/Deep/Up", "Both/Deep/UpAgain" })
            ASSERT_TRUE (music.createSymbolicLink (music.getChildFile (link), false));
    }

    juce::StringArray menu;

    for (const auto& [folder, names] : presets.listFolders())
        menu.add (folder + ": " + names.joinIntoString (" "));

    // One level of folders is listed, with the loose presets last under an empty name. "Both"
    // exists in Music and in Documents and shows Music's content both times, which is why
    // "Shadowed" is missing; files at the top of Documents and files two levels down are not
    // listed either.
    EXPECT_EQ (menu.joinIntoString (", "), "Alone: Twin, Both: Twin, Both: Twin, v1.0: B9 b10, : Loose");
    EXPECT_EQ (presets.getAllPresets().joinIntoString (" "), "Twin Twin Twin B9 b10 Loose");
    // Presets sort by the value of a number, 9 before 10, but curves by single characters
    // regardless of case, so b10 precedes B9.
    EXPECT_EQ (curves.getAllPresets().joinIntoString (" "), "Twin Twin Twin b10 B9 Loose");

    // Loading reaches further than the menu: "Unlisted" and "Hidden" are found by name. "Twin"
    // exists in both places, and the volume of 1 shows that Music's file wins.
    for (const auto& [name, volume] : { std::pair { "Twin", 1.0f }, { "Unlisted", 2.0f }, { "Hidden", 1.0f } })
    {
        EXPECT_TRUE (presets.loadPreset (name));
        EXPECT_NEAR (rig.get (masterVolume), volume, 1.0e-5) << name;
    }

    EXPECT_FALSE (presets.loadPreset ("Missing"));
}

TEST_F (Presets, AFileOrFolderNamedWithParagraphSeparatorsIsListedLoadedAndSavedAsWithSpaces)
{
    // The menus draw each name on one line.
    const auto name = [] (const std::u32string& text) { return fromUtf32 (text); };
    const auto folderName = name (U"Odd\u2029ones");
    std::vector<std::u32string> files;

    // The digit is the index in the list, so the names stay distinct once their separators have
    // all become spaces.
    for (const auto separator : paragraphSeparators)
        files.push_back (U"A" + std::u32string (1, separator) + static_cast<char32_t> (U'0' + files.size()));

    presets.getSaveFolder().getChildFile (folderName).createDirectory();
    curves.getSaveFolder().getChildFile (folderName).createDirectory();
    juce::StringArray expected;

    for (int volume = -1; const auto& file : files)
    {
        rig.set (masterVolume, static_cast<float> (volume--));
        ASSERT_TRUE (presets.savePreset (presetFile (folderName + "/" + name (file))));
        ASSERT_TRUE (curves.savePreset (curveFile (folderName + "/" + name (file))));
        expected.add (name (withSpacesForSeparators (file)));
    }

    for (const auto* manager : { static_cast<PresetFolders*> (&presets), static_cast<PresetFolders*> (&curves) })
    {
        const auto folders = manager->listFolders();
        ASSERT_EQ (folders.size(), 2);
        EXPECT_EQ (folders[0].name, String ("Odd ones"));
        EXPECT_EQ (folders[0].presets.joinIntoString ("|"), expected.joinIntoString ("|"));
    }

    ASSERT_TRUE (presets.loadPreset ("A 3"));
    // The volumes run down from -1, so the file with index 3 was saved at -4. The name with a
    // space has thus led to the file whose real name holds the separator.
    EXPECT_EQ (rig.get (masterVolume), -4.0f);
    EXPECT_EQ (presets.getCurrentPreset(), "A 3");
    ASSERT_TRUE (curves.loadPreset ("A 3"));
    EXPECT_EQ (curves.getCurrentPreset(), "A 3");

    // The name of a file saved becomes the current one as the menu lists it, so that the menu shows it selected.
    ASSERT_TRUE (presets.savePreset (presetFile (name (U"Saved\u001chere"))));
    EXPECT_EQ (presets.getCurrentPreset(), "Saved here");
    EXPECT_TRUE (presets.getAllPresets().contains ("Saved here"));
    ASSERT_TRUE (curves.savePreset (curveFile (name (U"Saved\u0085here"))));
    EXPECT_EQ (curves.getCurrentPreset(), "Saved here");
    EXPECT_GE (curves.indexOfCurrentPreset(), 0);
}

TEST (PresetFolders, ThatCannotBeMadeListNothing)
{
    // Files take the place of both folders before the Rig is made, so no preset folder can be
    // created inside them.
    for (const auto* name : { "Music", "Documents" })
        writeFile (userFolder (name), String ("a file in the folder's place"));

    const Rig rig;
    EXPECT_TRUE (rig.processor->getPresetManager().getAllPresets().isEmpty());
    EXPECT_FALSE (rig.processor->getGraphPresetManagers()[0].loadPreset ("Any"));
}

TEST_F (Presets, ACurveIsWrittenAsOneLineAndComesBackInAnyLfo)
{
    const std::vector<Node> nodes { { 0.0f, 0.25f }, { 63.0f / 64, 1.0e-6f, 0.1f }, { 1.0f, 0.999f, 1.0f } };
    rig.draw (CurveIds::lfo (1), nodes);
    ASSERT_TRUE (curves.savePreset (curveFile (awkwardName)));
    EXPECT_EQ (curves.indexOfCurrentPreset(), 0);

    const auto text = curveFile (awkwardName).loadFileAsString();
    // An entry holds X, Y, skew and active flag as strings, here with the node's default skew of
    // 0.5. There are 50 entries although an LFO has 40 nodes, and the unused ones read 1, 1, 1, 0.
    EXPECT_TRUE (text.startsWith (R"([  ["P00_", ["0.0", "0.25", "0.5", "1.0" ]],  ["P01_", ["0.984375", )")) << text;
    EXPECT_TRUE (text.endsWith (R"(]],  ["P49_", ["1.0", "1.0", "1.0", "0.0" ]]])")) << text;
    EXPECT_EQ (juce::JSON::parse (text).size(), 50);

    // The target starts with all 40 nodes in use, so nodes left over from the old curve would
    // show.
    other.draw (CurveIds::lfo (10), std::vector<Node> (40, { 0.5f, 0.5f }));
    ASSERT_TRUE (other.processor->getGraphPresetManagers()[10].loadPreset (awkwardName));

    // Moves the curve in the first instance from LFO 1 to LFO 10, which is the state the second
    // should now have.
    rig.draw (CurveIds::lfo (1), {});
    rig.draw (CurveIds::lfo (10), nodes);
    EXPECT_EQ (other.allValues(), rig.allValues());
}

TEST_F (Presets, ACurveFileIsTakenWholeOrNotAtAll)
{
    juce::StringArray entries;

    // The accepted form is looser than the written one: nodes in reverse order, 40 of them rather
    // than 50, numbers beside strings, and values out of range. X = 39 is brought to 1 and a skew
    // of -3 to 0, as checked at the end.
    for (int node = 39; node >= 0; --node)
        entries.add (String::formatted ("[\"P%02d_\",[%d,\"0.5\",-3,1]]", node, node));

    const auto good = "[" + entries.joinIntoString (",\n") + "]";
    const auto before = rig.allValues();

    // In turn: an unknown node name, a node given twice while another is missing, a missing entry,
    // a value that is no number, three values instead of four, a cut end, deep nesting, an object
    // instead of a list, and a valid curve padded to one byte over 16 MiB.
    for (const auto& text :
         { good.replace ("P00_", "0P00_"), good.replace ("P07_", "P08_"), good.replace (entries[0] + ",", ""),
           good.replace ("[0,", "[\"nan\","), good.replace ("[0,", "["), good.dropLastCharacters (1),
           String::repeatedString ("[", 100000), String ("{}"),
           good + String::repeatedString (" ", (16 << 20) + 1 - good.length()) })
    {
        writeFile (curveFile ("Bad"), text);
        EXPECT_FALSE (curves.loadPreset ("Bad")) << text.substring (0, 80);
    }

    EXPECT_EQ (rig.allValues(), before);
    EXPECT_EQ (curves.getCurrentPreset(), "Default");

    writeFile (curveFile ("Good"), good);
    ASSERT_TRUE (curves.loadPreset ("Good"));
    EXPECT_EQ (rig.get ("G_1P00_.X"), 0.0f);
    EXPECT_EQ (rig.get ("G_1P39_.X"), 1.0f);
    EXPECT_EQ (rig.get ("G_1P39_.ZY"), 0.0f);
}

TEST_F (Presets, MutatedFilesNeitherCrashNorLeaveAParameterOutOfRange)
{
    constexpr int seed = 20261226;
    SCOPED_TRACE ("seed " + std::to_string (seed));
    juce::Random random (seed);

    const auto mutate = [&] (juce::MemoryBlock data)
    {
        static const juce::StringArray pieces { "<", ">", "&",   "\"",  "'",  "[",    "]",
                                                "-", "9", "e99", "nan", "&#", "<!--", "/>" };

        for (auto count = 1 + random.nextInt (3); --count >= 0;)
        {
            // The block must not be empty here. Three edits remove at most 21 bytes, far fewer
            // than the texts used below contain.
            const auto place = static_cast<size_t> (random.nextInt (static_cast<int> (data.getSize())));
            const auto& piece = pieces[random.nextInt (pieces.size())];

            switch (random.nextInt (3))
            {
                case 0: data[place] = static_cast<char> (random.nextInt (256)); break;
                case 1: data.removeSection (place, static_cast<size_t> (random.nextInt (8))); break;
                default: data.insert (piece.toRawUTF8(), piece.getNumBytesAsUTF8(), place); break;
            }
        }

        return data;
    };

    // The long runs of digits give many edits a harmless place to land, so a fair share of the
    // mutated texts still parses and brings odd values as far as the parameters.
    const String xml =
        R"(<?xml version="1.0"?><valuetree a="&lt;&#228;"><PARAM id="A.HDR.VLM" value="-12.345678901234"/><PARAM id="I0_C0_IN.CHCES" value="4.0000000000000"/><PARAM id="C0_LSTBX.COUNT" value="1.0000000000000"/><lastSize width="900"/></valuetree>)";
    juce::MemoryBlock curve;
    ASSERT_TRUE (curves.savePreset (curveFile ("Mutant")) && curveFile ("Mutant").loadFileAsData (curve));
    rig.prepare();
    auto taken = 0;

    for (int round = 0; round < 150; ++round)
    {
        restoreState (rig, mutate (asState (xml)));
        writeFile (presetFile ("Mutant"), mutate ({ xml.toRawUTF8(), xml.getNumBytesAsUTF8() }));
        writeFile (curveFile ("Mutant"), mutate (curve));
        taken += presets.loadPreset ("Mutant") + curves.loadPreset ("Mutant");
        // Rendering after each load lets the audio code meet whatever has been accepted.
        rig.render (noise (512, 0.1f));

        // Both comparisons are false for NaN, so this catches it along with values out of range.
        for (const auto* parameter : rig.processor->getParameters())
            ASSERT_TRUE (parameter->getValue() >= 0.0f && parameter->getValue() <= 1.0f) << round;
    }

    EXPECT_GT (taken, 10) << "the mutations are too coarse to reach the values";
}

TEST_F (Presets, AnyTextComesBackThroughStateAndPreset)
{
    constexpr int seed = 20260114;
    SCOPED_TRACE ("seed " + std::to_string (seed));
    juce::Random random (seed);

    for (int round = 0; round < 8; ++round)
    {
        std::map<String, std::u32string> texts;

        for (const auto& key : macroLabels)
            texts[key] = randomText (random);

        texts["CurrentPreset"] = randomText (random);

        rig.state().withTree (
            [&] (juce::ValueTree& tree)
            {
                for (const auto& [key, text] : texts)
                {
                    // From the second round on the children exist already, and their text is
                    // replaced. Appending again would leave the old label in front, where the
                    // reader finds it first.
                    if (key == "CurrentPreset")
                        tree.getOrCreateChildWithName ("preset_state", nullptr)
                            .setProperty (key, fromUtf32 (text), nullptr);
                    else if (auto child = tree.getChildWithProperty ("id", key); child.isValid())
                        child.setProperty (key, fromUtf32 (text), nullptr);
                    else
                        tree.appendChild ({ "PARAM", { { "id", key }, { key, fromUtf32 (text) } } }, nullptr);
                }
            });

        restoreState (other, saveState (rig));

        for (const auto& [key, text] : texts)
            EXPECT_TRUE (readText (other, key)
                         == fromUtf32 (asRead (text, key == "CurrentPreset" ? SavedState::longestPresetName
                                                                            : InletDefinitions::longestLabel)))
                << "state, round " << round << ", " << key;

        ASSERT_TRUE (presets.savePreset (presetFile ("Any text")));
        ASSERT_TRUE (other.processor->getPresetManager().loadPreset ("Any text"));

        // The preset's name is not compared here, since saving and loading have replaced it with
        // the name of the file.
        for (const auto& key : macroLabels)
            EXPECT_TRUE (readText (other, key) == fromUtf32 (asRead (texts[key], InletDefinitions::longestLabel)))
                << "preset, round " << round << ", " << key;
    }
}

TEST_F (Presets, HalvesInAPresetsNameOrInAnOlderStateAreRead)
{
    // A proper pair and then a high half alone: the pair comes back as one character, the single
    // half as U+FFFD.
    const std::u32string name = U"Twin \xd83c\xdfb8 \xd83c";
    ASSERT_TRUE (presets.savePreset (presetFile (fromUtf32 (name))));
    restoreState (other, saveState (rig));
    EXPECT_EQ (other.processor->getPresetManager().getCurrentPreset(), fromUtf32 (U"Twin \U0001f3b8 \ufffd"));

    // Here the halves are written as numeric references, in decimal and in hexadecimal. 55356 and
    // 57272 are 0xd83c and 0xdfb8 and join up; the later two stand in the wrong order, low before
    // high, so each becomes U+FFFD.
    restoreState (
        other, asState (R"(<valuetree><PARAM id="M2.LBL" M2.LBL="&#55356;&#57272; &#xdfb8;&#55356;"/></valuetree>)"));
    EXPECT_EQ (readText (other, "M2.LBL"), fromUtf32 (U"\U0001f3b8 \ufffd\ufffd"));
}

TEST_F (Presets, APresetWhoseFileNameIsNotUtf8KeepsTheStateReadable)
{
    // JUCE reads these bytes of a Linux file name as a code beyond Unicode's last, and its writer writes that code.
    const std::string bytes = "Broken \xf4\x90\x80\x80";
    const auto path = presets.getSaveFolder().getFullPathName().toStdString() + "/" + bytes + ".rvl";
    rig.set (masterVolume, -6.0f);
    ASSERT_TRUE (presets.savePreset (presetFile ("Plain")));
    // The file is renamed through the C library so that the raw bytes reach the file system
    // unchanged. They decode to 0x110000, one past the last Unicode code.
    ASSERT_EQ (std::rename (presetFile ("Plain").getFullPathName().toRawUTF8(), path.c_str()), 0);
    ASSERT_TRUE (presets.loadPreset (String (juce::CharPointer_UTF8 (bytes.c_str()))));

    // The state must stay readable as a whole: the volume has to arrive, and the bad code in the
    // name is replaced.
    restoreState (other, saveState (rig));
    EXPECT_EQ (other.get (masterVolume), rig.get (masterVolume));
    EXPECT_EQ (other.processor->getPresetManager().getCurrentPreset(), fromUtf32 (U"Broken \ufffd"));
}
