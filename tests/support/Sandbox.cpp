/*
 * Points HOME at a fresh, uniquely named temporary folder, then on destruction restores the former
 * value and deletes the folder.
 */
#include "support/Sandbox.h"

#include <cstdlib>
#include <filesystem>

namespace Korvanth::Testing
{
Sandbox::Sandbox()
    : home (juce::File::getSpecialLocation (juce::File::tempDirectory)
                .getChildFile ("vellicor-" + juce::Uuid().toString())),
      previousHome (juce::SystemStats::getEnvironmentVariable ("HOME", {}))
{
    home.getChildFile ("Music").createDirectory();
    home.getChildFile ("Documents").createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
}

Sandbox::~Sandbox()
{
    setenv ("HOME", previousHome.toRawUTF8(), 1);

    // With an error code remove_all reports a failed deletion without throwing, which would end
    // the program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all (home.getFullPathName().toStdString(), ignored);
}
} // namespace Korvanth::Testing
