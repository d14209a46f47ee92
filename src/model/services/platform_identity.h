#pragma once

namespace wardwell {

/// The platforms that content can tell apart.
enum class PlatformKind { Android, IPhone, Other };

/// Tells what the game runs on, for offers that are made on one platform only.
class IPlatformIdentity {
public:
    virtual ~IPlatformIdentity() = default;
    virtual PlatformKind Platform() const = 0;
};

} // namespace wardwell
