/*
 * Creates the plug-in for the host; the caller owns the returned instance.
 */
#include "processor/TemplateProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new TemplateProcessor();
}
