#pragma once

namespace wardwell {

class IEncoder;

/// Something that writes itself into the save.
class IEncodable {
public:
    virtual ~IEncodable() = default;
    virtual void Encode(IEncoder& encoder) const = 0;
};

} // namespace wardwell
