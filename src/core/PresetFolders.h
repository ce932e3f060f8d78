#pragma once

#include <juce_core/juce_core.h>

#include <unordered_map>

namespace Korvanth
{
/** The two folders that hold one kind of preset: one under the user's Music folder, where presets are saved, and one
    under Documents, which is also searched. A preset's name is its file's name without the extension.
*/
class PresetFolders
{
public:
    using Sort = void (*) (juce::StringArray&);

    /** The most that the text of a state or a preset may hold. The plug-in writes some 1.6 MB, at the most, with every
        value at its longest; a text many times longer is no patch of its own, and is refused before it is read.
    */
    static constexpr size_t largestText = 16 << 20;

    /** One sub-menu of a preset menu. */
    struct Folder
    {
        /** Empty for the presets directly in the Music folder. */
        juce::String name;
        juce::StringArray presets;
    };

    /** The file that each name loads. */
    using Files = std::unordered_map<juce::String, juce::File>;

    /** Creates the folders if they are missing. */
    PresetFolders (const char* folderName, const char* fileExtension, Sort sortNames);

    const juce::File& getSaveFolder() const noexcept { return musicFolder; }

    /** The name of the preset in a file, which a menu shows, which loads the file, and which becomes the current
        preset's when the file is saved or loaded: the file's name without the extension, on one line.
    */
    static juce::String nameOf (const juce::File& file);

    /** As a menu shows them: the sub-folders of both folders, then the presets directly in the Music folder. A
        sub-folder's name that is in both is listed twice, with Music's presets.
    */
    std::vector<Folder> listFolders() const;

    /** The presets in the order of a preset menu. */
    static juce::StringArray allPresetsIn (const std::vector<Folder>& folders);
    juce::StringArray getAllPresets() const { return allPresetsIn (listFolders()); }

    /** The first file of each name, Music's first. Also those that no menu lists: deeper in a sub-folder, or directly
        in the Documents folder. One search serves a step that tries many names.
    */
    Files findPresetFiles() const;

protected:
    /** The text of the preset that a name loads, in whichever encoding a text editor saved it; empty if there is none.
     */
    static juce::String readPreset (const Files& files, const juce::String& name);
    juce::String readPreset (const juce::String& name) const { return readPreset (findPresetFiles(), name); }

    /** Replaces a file's content, or else leaves the file as it was. */
    [[nodiscard]] static bool writePreset (const juce::File& file, const juce::String& text);

private:
    juce::StringArray listPresets (const juce::File& folder) const;
    juce::Array<juce::File> findFilesIn (const juce::File& folder, bool inSubFoldersToo) const;
    juce::StringArray sorted (juce::StringArray names) const;

    juce::File musicFolder, documentsFolder;
    const char* extension;
    Sort sort;
};
} // namespace Korvanth
