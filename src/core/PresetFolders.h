#pragma once

#include <juce_core/juce_core.h>

namespace Korvanth
{
/** The two folders that hold one kind of preset: one under the user's Music folder, where presets are saved, and one
    under Documents, which is also searched. A preset's name is its file's name without the extension.
*/
class PresetFolders
{
public:
    using Sort = void (*) (juce::StringArray&);

    /** Creates the folders if they are missing. */
    PresetFolders (const char* folderName, const char* fileExtension, Sort sortNames);

    const juce::File& getSaveFolder() const noexcept { return musicFolder; }

    /** The presets directly in the Music folder. */
    juce::StringArray getPresetNames() const;

    /** The sub-folders of both folders. A name that is in both is listed twice. */
    juce::StringArray getFolderNames() const;

    /** The presets of a sub-folder: Music's if it has one of that name, else Documents'. */
    juce::StringArray getPresetsInFolder (const juce::String& folderName) const;

    /** In the order of a preset menu: each sub-folder's presets, then those directly in the Music folder. */
    juce::StringArray getAllPresets() const;

protected:
    /** The text of the first preset of exactly this name; empty if there is none. */
    juce::String readPreset (const juce::String& name) const;

    /** Replaces a file's content, or else leaves the file as it was. */
    [[nodiscard]] static bool writePreset (const juce::File& file, const juce::String& text);

private:
    juce::StringArray listPresets (const juce::File& folder) const;
    juce::Array<juce::File> findPresetFiles (const juce::File& folder, bool inSubFoldersToo) const;
    juce::StringArray sorted (juce::StringArray names) const;
    juce::File findPreset (const juce::String& name) const;

    juce::File musicFolder, documentsFolder;
    const char* extension;
    Sort sort;
};
} // namespace Korvanth
