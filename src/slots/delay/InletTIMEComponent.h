#pragma once

#include "slots/InletPage.h"

namespace Korvanth
{
/** The delay's page, with the ping-pong and width switches at its foot. */
class InletTIMEComponent final : public InletPage
{
public:
    InletTIMEComponent (EditorContext& context, SlotAddress slot, SharedControls& sharedControls);

private:
    std::vector<ButtonRole> getButtonRoles (juce::Rectangle<int> controlArea) const override;
    const char* getHelpAfterStep() const override;
};
} // namespace Korvanth
