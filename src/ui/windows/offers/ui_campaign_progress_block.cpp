/*
 * Shows progress along a row of steps and the final reward, with each step switching between its
 * number and its arrow.
 */
#include "ui/windows/offers/ui_campaign_progress_block.h"

#include "engine/templates/template_fields.h"
#include "ui/elements/display/price_object.h"

namespace wardwell {

void UICampaignProgressBlock::ProgressStep::Read(FieldReader& read) {
    read("number", Number)("arrow", Arrow);
}

void UICampaignProgressBlock::ProgressStep::SetActivated(bool done) const {
    Number->SetActive(!done);
    Arrow->SetActive(done);
}

void UICampaignProgressBlock::Read(FieldReader& read) {
    read("steps", _steps)("finalReward", _finalReward);
}

void UICampaignProgressBlock::SetCurrentStep(std::int64_t num) {
    std::int64_t number = 0;
    // Steps count from 1: with num 2 and three steps, the first two show arrows; 0 marks none, and
    // a num beyond the row marks all.
    for (const auto& step : _steps) step.SetActivated(num >= ++number);
}

void UICampaignProgressBlock::SetFinalReward(std::string_view amount) {
    _finalReward->SetContent(amount);
}

} // namespace wardwell
