#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace wardwell {

class UIPriceObject;

/// A row of steps that leads to a reward.
class UICampaignProgressBlock final : public Component {
public:
    void Read(FieldReader& read) override;

    /// Shows the first `num` steps as done.
    void SetCurrentStep(std::int64_t num);
    void SetFinalReward(std::string_view amount);

private:
    /// Shows its number until it is done, and then its mark.
    struct ProgressStep {
        Handle<SceneObject> Number, Arrow;

        void Read(FieldReader& read);
        void SetActivated(bool done) const;
    };

    std::vector<ProgressStep> _steps;
    Handle<UIPriceObject> _finalReward;
};

} // namespace wardwell
