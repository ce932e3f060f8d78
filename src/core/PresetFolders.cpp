/*
 * Finds, lists, reads and replaces the files of one kind of preset. The constructor makes a folder
 * in each of two places; after that no listing is kept, so each call sees the disk as it is then.
 * listFolders gives the names for a menu, while findPresetFiles decides which file a name loads;
 * both go through Music before Documents.
 */
#include "core/PresetFolders.h"

#include "core/OneLine.h"
#include "core/ProjectDefinition.h"
#include "core/TextFile.h"

namespace Korvanth
{
namespace
{
juce::File createFolderUnder (juce::File::SpecialLocationType location, const char* folderName)
{
    const auto base = juce::File::getSpecialLocation (location);

    // The empty File is no directory, so the searches below find nothing in it.
    if (base == juce::File())
        return {};

    auto folder = base.getChildFile (ProjectDefinition::maker)
                      .getChildFile (ProjectDefinition::product)
                      .getChildFile (folderName);
    folder.createDirectory(); // where it cannot be made, nothing is listed and saving there fails
    return folder;
}

juce::Array<juce::File> findSubFolders (const juce::File& folder)
{
    if (! folder.isDirectory())
        return {};

    auto subFolders = folder.findChildFiles (juce::File::findDirectories, false);
    // Where two sub-folders hold presets of the same name, findPresetFiles keeps the first, so a
    // fixed order makes that choice repeatable.
    subFolders.sort();
    return subFolders;
}
} // namespace

// The extension comes without its dot. Only its pointer is kept, so the string must outlive this
// object.
PresetFolders::PresetFolders (const char* folderName, const char* fileExtension, Sort sortNames)
    : musicFolder (createFolderUnder (juce::File::userMusicDirectory, folderName)),
      documentsFolder (createFolderUnder (juce::File::userDocumentsDirectory, folderName)),
      extension (fileExtension),
      sort (sortNames)
{
}

std::vector<PresetFolders::Folder> PresetFolders::listFolders() const
{
    juce::Array<juce::File> subFolders; // Music's first
    juce::StringArray names;

    // A sub-menu's title is drawn on one line.
    const auto nameOfFolder = [] (const juce::File& folder) { return oneLine (folder.getFileName()); };

    for (const auto& root : { musicFolder, documentsFolder })
        for (const auto& folder : findSubFolders (root))
        {
            subFolders.add (folder);
            names.add (nameOfFolder (folder));
        }

    std::vector<Folder> folders;

    for (const auto& name : sorted (names))
    {
        // A name that both roots hold comes up twice: the first time the search meets Music's
        // folder, which was added first, and the second time those presets are copied. The sort
        // may only reorder the names, since each must still be found in subFolders.
        const auto twin = std::ranges::find (folders, name, &Folder::name);
        auto presets =
            twin != folders.end() ? twin->presets : listPresets (*std::ranges::find (subFolders, name, nameOfFolder));
        folders.push_back ({ name, std::move (presets) });
    }

    folders.push_back ({ {}, listPresets (musicFolder) });
    return folders;
}

juce::String PresetFolders::nameOf (const juce::File& file)
{
    return oneLine (file.getFileNameWithoutExtension());
}

juce::StringArray PresetFolders::allPresetsIn (const std::vector<Folder>& folders)
{
    juce::StringArray names;

    for (const auto& folder : folders)
        names.addArray (folder.presets);

    return names;
}

PresetFolders::Files PresetFolders::findPresetFiles() const
{
    Files files;

    const auto add = [&] (const juce::Array<juce::File>& found)
    {
        // try_emplace keeps a name's first file, so the order of the searches below is the
        // precedence: a "Lead" in a sub-folder of Music beats one directly in Music, and both beat
        // Documents.
        for (const auto& file : found)
            files.try_emplace (nameOf (file), file);
    };

    for (const auto& root : { musicFolder, documentsFolder })
    {
        for (const auto& folder : findSubFolders (root))
            add (findFilesIn (folder, true));

        add (findFilesIn (root, false));
    }

    return files;
}

juce::String PresetFolders::readPreset (const Files& files, const juce::String& name)
{
    const auto found = files.find (name);

    // A file longer than a text may be is refused before it is read.
    return found != files.end() ? TextFile::read (found->second, largestText) : juce::String();
}

// The text goes to a temporary file, which replaces the target only as the last step, so an
// earlier failure leaves the old content. A text of exactly 16 << 20 = 16,777,216 bytes still
// passes.
bool PresetFolders::writePreset (const juce::File& file, const juce::String& text)
{
    // Such a file would not be read again.
    if (file == juce::File() || file.isDirectory() || text.getNumBytesAsUTF8() > largestText)
        return false;

    const juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);

    {
        juce::FileOutputStream stream (temporary.getFile());

        if (! stream.openedOk() || ! stream.write (text.toRawUTF8(), text.getNumBytesAsUTF8()))
            return false;

        // The stream buffers what it is given, so a failed write may show only after the flush.
        // The end of this scope closes the file before it is measured and moved.
        stream.flush();

        if (stream.getStatus().failed())
            return false;
    }

    // A full disk can cut a write short without an error.
    return temporary.getFile().getSize() == static_cast<juce::int64> (text.getNumBytesAsUTF8())
           && temporary.overwriteTargetFileWithTemporary();
}

juce::StringArray PresetFolders::listPresets (const juce::File& folder) const
{
    juce::StringArray names;

    for (const auto& file : findFilesIn (folder, false))
        names.add (nameOf (file));

    return sorted (names);
}

juce::Array<juce::File> PresetFolders::findFilesIn (const juce::File& folder, bool inSubFoldersToo) const
{
    if (! folder.isDirectory())
        return {};

    // Links to folders can loop. The sub-folders that a menu lists may be links; below them none is followed.
    return folder.findChildFiles (juce::File::findFiles, inSubFoldersToo, juce::String ("*.") + extension,
                                  juce::File::FollowSymlinks::no);
}

juce::StringArray PresetFolders::sorted (juce::StringArray names) const
{
    // Sorts in place, which is why the list is taken by value.
    sort (names);
    return names;
}
} // namespace Korvanth
