#include "core/PresetFolders.h"

#include "core/ProjectDefinition.h"

namespace Korvanth
{
namespace
{
/** Some twenty times the size of a preset with nothing pruned. */
constexpr juce::int64 largestFileSize = 16 << 20;

juce::File createFolderUnder (juce::File::SpecialLocationType location, const char* folderName)
{
    const auto base = juce::File::getSpecialLocation (location);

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
    subFolders.sort();
    return subFolders;
}
} // namespace

PresetFolders::PresetFolders (const char* folderName, const char* fileExtension, Sort sortNames)
    : musicFolder (createFolderUnder (juce::File::userMusicDirectory, folderName)),
      documentsFolder (createFolderUnder (juce::File::userDocumentsDirectory, folderName)),
      extension (fileExtension),
      sort (sortNames)
{
}

juce::StringArray PresetFolders::getPresetNames() const
{
    return listPresets (musicFolder);
}

juce::StringArray PresetFolders::getFolderNames() const
{
    juce::StringArray names;

    for (const auto& root : { musicFolder, documentsFolder })
        for (const auto& folder : findSubFolders (root))
            names.add (folder.getFileName());

    return sorted (names);
}

juce::StringArray PresetFolders::getPresetsInFolder (const juce::String& folderName) const
{
    if (folderName.isEmpty())
        return getPresetNames();

    for (const auto& root : { musicFolder, documentsFolder })
        for (const auto& folder : findSubFolders (root))
            if (folder.getFileName() == folderName)
                return listPresets (folder);

    return {};
}

juce::StringArray PresetFolders::getAllPresets() const
{
    juce::StringArray names;

    for (const auto& folderName : getFolderNames())
        names.addArray (getPresetsInFolder (folderName));

    names.addArray (getPresetNames());
    return names;
}

juce::String PresetFolders::readPreset (const juce::String& name) const
{
    const auto file = findPreset (name);
    const auto size = file.getSize();
    return size > 0 && size <= largestFileSize ? file.loadFileAsString() : juce::String();
}

bool PresetFolders::writePreset (const juce::File& file, const juce::String& text)
{
    if (file == juce::File() || file.isDirectory())
        return false;

    const juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);

    {
        juce::FileOutputStream stream (temporary.getFile());

        if (! stream.openedOk() || ! stream.write (text.toRawUTF8(), text.getNumBytesAsUTF8()))
            return false;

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

    for (const auto& file : findPresetFiles (folder, false))
        names.add (file.getFileNameWithoutExtension());

    return sorted (names);
}

juce::Array<juce::File> PresetFolders::findPresetFiles (const juce::File& folder, bool inSubFoldersToo) const
{
    if (! folder.isDirectory())
        return {};

    // Links to folders can loop. The sub-folders that a menu lists may be links; below them none is followed.
    return folder.findChildFiles (juce::File::findFiles, inSubFoldersToo, juce::String ("*.") + extension,
                                  juce::File::FollowSymlinks::no);
}

juce::StringArray PresetFolders::sorted (juce::StringArray names) const
{
    sort (names);
    return names;
}

juce::File PresetFolders::findPreset (const juce::String& name) const
{
    for (const auto& root : { musicFolder, documentsFolder })
    {
        juce::Array<juce::File> files;

        for (const auto& folder : findSubFolders (root))
            files.addArray (findPresetFiles (folder, true));

        files.addArray (findPresetFiles (root, false));

        for (const auto& file : files)
            if (file.getFileNameWithoutExtension() == name)
                return file;
    }

    return {};
}
} // namespace Korvanth
