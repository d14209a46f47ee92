#pragma once

#include <string>

#include "base/error.h"

namespace wardwell {

/// A way for a loading step to fail, whose kind alone decides what the player sees.
template <FixedString Name>
class LoadingError final : public ErrorKind<Name> {
public:
    LoadingError() : ErrorKind<Name>("A loading step ended with " + std::string(Name.View())) {}
};

using UserCancelError = LoadingError<"UserCancelError">;
/// A request failed on its last retry.
using ServerError = LoadingError<"ServerError">;
using AdsVideoLoadingTimeout = LoadingError<"AdsVideoLoadingTimeout">;
using AdsVideoDisplayError = LoadingError<"AdsVideoDisplayError">;
using AdsVideoNotReady = LoadingError<"AdsVideoNotReady">;
/// The ad was closed before its end.
using AdsVideoNoReward = LoadingError<"AdsVideoNoReward">;

} // namespace wardwell
